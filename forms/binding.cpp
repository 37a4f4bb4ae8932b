// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "binding.h"

#include "accessibility.h"
#include "messages.h"
#include "separator.h"
#include "widgets/crlabel.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace lekarium {

const Binding& Bindings::row(const QAbstractButton* button, QAbstractButton* Binding::*which) const
{
    for (const auto& r : rows_)
        if (r.*which == button)
            return r;
    qFatal("no binding for button %s", qPrintable(button->objectName()));
}

void Bindings::compute(const QAbstractButton* button) const
{
    const Binding& r = row(button, &Binding::compute);
    const catalog::Calculator& calculator = catalog::calculator(r.calculator);
    catalog::Inputs in;
    for (const QLineEdit* field : r.fields)
        in.fields.push_back(field->text().toStdString());
    for (const auto& choice : r.choices)
        in.choices.push_back(choice());
    in.separator = decimalSeparator();
    in.label = r.label->caption().toStdString();

    const catalog::Outcome outcome = calculator.run(in);
    if (outcome.written)
        writeLabel(r.label, shown(outcome.label), r.labelSizing);
    if (outcome.failure) {
        if (!calculator.defaultDisplay())
            messageSink().failure(shown(outcome.message));
        else
            showDefaultFailure(*outcome.failure);
        return;
    }
    // The keyboard focus goes on to the clear button that takes the pressed
    // button's place (or covers it), before the button is hidden: Qt would
    // pass the focus on along the tab order, or to the tab bar, and a reader
    // would say that control first.
    if (r.clear && r.compute->window()->focusWidget() == r.compute) {
        r.clear->show();
        r.clear->setFocus();
    }
    switch (r.swap) {
    case Binding::Swap::HideComputeFirst:
        r.compute->hide();
        if (r.clear)
            r.clear->show();
        break;
    case Binding::Swap::ShowClearFirst:
        r.clear->show();
        r.compute->hide();
        break;
    case Binding::Swap::ComputeStays:
        if (r.clear)
            r.clear->show();
        break;
    }
}

void Bindings::clear(const QAbstractButton* button) const
{
    const Binding& r = row(button, &Binding::clear);
    const bool focused = r.clear->window()->focusWidget() == r.clear;
    for (QLineEdit* field : r.fields)
        emptyField(field);
    writeLabel(r.label, r.afterClear, r.labelSizing);
    announceCleared(r.label);
    if (r.swap != Binding::Swap::ComputeStays)
        r.compute->show();
    // The focus goes back to the compute button on show (the temperature's
    // two share this clear), or into the first field where the row says so.
    QWidget* focus = nullptr;
    if (r.focusFieldAfterClear && !r.fields.empty())
        focus = r.fields.front();
    else if (focused)
        for (const auto& other : rows_)
            if (other.clear == r.clear && !other.compute->isHidden())
                focus = other.compute;
    if (focus)
        focus->setFocus();
    r.clear->hide();
}

}  // namespace lekarium
