// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "binding.h"

#include "guarded.h"
#include "messages.h"
#include "separator.h"
#include "widgets/crlabel.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace lekarium {

namespace {
void write(const Binding& row, const QString& text)
{
    row.label->setCaption(text);
    if (row.sizedLabel)
        row.label->adjustSize();
}
}  // namespace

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
        write(r, QString::fromStdString(outcome.label));
    if (outcome.failure) {
        if (!calculator.defaultDisplay())
            messageSink().failure(QString::fromStdString(outcome.message));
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
    for (QLineEdit* field : r.fields)
        emptyField(field);
    write(r, r.afterClear);
    if (r.swap != Binding::Swap::ComputeStays)
        r.compute->show();
    r.clear->hide();
    if (r.focusFieldAfterClear && !r.fields.empty())
        r.fields.front()->setFocus();
}

}  // namespace lekarium
