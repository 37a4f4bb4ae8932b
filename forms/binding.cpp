// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "binding.h"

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
    const catalog::Calculator& calculator = catalog::calculator(r.calculator);
    for (QLineEdit* field : r.fields)
        emptyField(field);
    writeLabel(r.label, shown(calculator.afterClear()), r.labelSizing);
    if (r.swap != Binding::Swap::ComputeStays)
        r.compute->show();
    r.clear->hide();
    if (calculator.focusAfterClear && !r.fields.empty())
        r.fields.front()->setFocus();
}

bool Bindings::takesAnyCharacter(const QLineEdit* field) const
{
    for (const auto& r : rows_) {
        const auto& fields = catalog::calculator(r.calculator).fields;
        for (std::size_t k = 0; k < r.fields.size() && k < fields.size(); ++k)
            if (r.fields[k] == field)
                return fields[k].anyCharacter;
    }
    return false;
}

}  // namespace lekarium
