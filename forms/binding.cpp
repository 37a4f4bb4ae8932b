// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "binding.h"

#include "hints.h"
#include "lekarium_version.h"
#include "messages.h"
#include "separator.h"
#include "widgets/crlabel.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {

// A field whose value no patient could have: a frame, and the hint as its
// tooltip and accessible description in place of its own, which come back
// with the mark's removal.  Nothing moves; an unmarked field is left exactly
// as it was drawn.
const char* const kMarked = "lekariumMarked";
const char* const kOwnToolTip = "lekariumOwnToolTip";
const char* const kOwnDescription = "lekariumOwnDescription";

void mark(QLineEdit* field, const QString& hint)
{
    const bool marked = field->property(kMarked).toBool();
    if (marked ? field->toolTip() == hint : hint.isEmpty())
        return;   // as it is already
    if (!marked) {
        field->setProperty(kOwnToolTip, field->toolTip());
        field->setProperty(kOwnDescription, field->accessibleDescription());
    }
    field->setProperty(kMarked, !hint.isEmpty());
    field->setStyleSheet(hint.isEmpty() ? QString() : QStringLiteral("QLineEdit { border: 2px solid #c00000; }"));
    field->setToolTip(hint.isEmpty() ? field->property(kOwnToolTip).toString() : hint);
    field->setAccessibleDescription(hint.isEmpty() ? field->property(kOwnDescription).toString() : hint);
}

}  // namespace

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
    const std::vector<catalog::Hint> hints = catalog::hints(calculator, in);
    std::vector<QString> marks(r.fields.size());
    QStringList said;
    for (const auto& h : hints) {
        marks[h.field] = shown(h.text);
        said << marks[h.field];
    }
    for (std::size_t k = 0; k < r.fields.size(); ++k)
        mark(r.fields[k], marks[k]);
    if (outcome.written) {
        writeLabel(r.label, shown(outcome.label), r.labelSizing);
        if (!outcome.failure)
            r.label->setRecord(shown(catalog::record(calculator, in, outcome.label, hints, LEKARIUM_VERSION)), said);
    }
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
    for (QLineEdit* field : r.fields) {
        emptyField(field);
        mark(field, {});
    }
    writeLabel(r.label, r.afterClear, r.labelSizing);
    if (r.swap != Binding::Swap::ComputeStays)
        r.compute->show();
    r.clear->hide();
    if (r.focusFieldAfterClear && !r.fields.empty())
        r.fields.front()->setFocus();
}

}  // namespace lekarium
