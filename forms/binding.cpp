// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "binding.h"

#include "accessibility.h"
#include "hints.h"
#include "lekarium_version.h"
#include "messages.h"
#include "separator.h"
#include "widgets/crlabel.h"
#include "widgets/labelededit.h"
#include "widgets/radiogroup.h"
#include "windowtexts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>

namespace {

// A field whose value no patient could have: a frame with a corner, and the
// hint as its tooltip and accessible description in place of its own, which
// come back with the mark's removal.  Nothing moves; an unmarked field is left exactly
// as it was drawn.
const char* const kMarked = "lekariumMarked";
// The frame, and a red corner at the field's top right (a hard stop of a
// gradient over the field's base: no widget added, the text keeps its room).
const char* const kMarkStyle =
    "QLineEdit { border: 2px solid #c00000; background: qlineargradient(x1:1, y1:0, x2:0.517, y2:0.193, "
    "stop:0 #c00000, stop:0.5 #c00000, stop:0.501 palette(base), stop:1 palette(base)); }";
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
    field->setStyleSheet(hint.isEmpty() ? QString() : QString::fromLatin1(kMarkStyle));
    field->setToolTip(hint.isEmpty() ? field->property(kOwnToolTip).toString() : hint);
    field->setAccessibleDescription(hint.isEmpty() ? field->property(kOwnDescription).toString() : hint);
}

}  // namespace

namespace lekarium {

namespace {

// Shows `caption` on the caption label of an input field or a list: its own
// (a labelled edit) or the label whose buddy it is.
void showCaption(QWidget* control, const std::string& caption)
{
    if (auto* labelled = qobject_cast<LabeledEdit*>(control)) {
        labelled->setLabelText(shown(caption));
        return;
    }
    for (auto* label : control->window()->findChildren<QLabel*>())
        if (label->buddy() == control)
            label->setText(shown(caption));
}

void showItems(const std::vector<QWidget*>& controls, const catalog::Choice& choice)
{
    QStringList captions;
    for (const auto& item : choice.items)
        captions << shown(item.caption);
    if (controls.size() == 1) {
        if (auto* list = qobject_cast<QComboBox*>(controls.front())) {
            list->clear();
            list->addItems(captions);
            list->setCurrentIndex(choice.start);
            return;
        }
        if (auto* group = qobject_cast<RadioGroup*>(controls.front())) {
            group->setItems(captions);
            group->setItemIndex(choice.start);
            return;
        }
    }
    for (std::size_t k = 0; k < controls.size() && k < choice.items.size(); ++k) {
        auto* radio = static_cast<QAbstractButton*>(controls[k]);
        radio->setText(captions[static_cast<qsizetype>(k)]);
        radio->setChecked(static_cast<int>(k) == choice.start);
    }
}

// The boxes around `control` (its own, then the outer one) and the tabs
// that hold it (the sheet, then the tab), or the window's title where no tab
// holds it.
void showPlace(QWidget* control, const catalog::Place& place)
{
    std::vector<QGroupBox*> boxes;
    std::vector<std::pair<QTabWidget*, int>> tabs;
    for (QWidget* w = control; w && w->parentWidget(); w = w->parentWidget()) {
        if (auto* box = qobject_cast<QGroupBox*>(w->parentWidget()))
            boxes.push_back(box);
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* t = qobject_cast<QTabWidget*>(p)) {
                if (t->indexOf(w) >= 0)
                    tabs.emplace_back(t, t->indexOf(w));
                break;
            }
    }
    const std::string* titles[] = {&place.box, &place.group};
    for (std::size_t k = 0; k < boxes.size() && k < 2; ++k)
        if (!titles[k]->empty())
            boxes[k]->setTitle(shown(*titles[k]));
    if (tabs.empty()) {
        control->window()->setWindowTitle(shown(place.tab));
        return;
    }
    const std::string* names[] = {place.sheet.empty() ? &place.tab : &place.sheet, &place.tab};
    for (std::size_t k = 0; k < tabs.size() && k < 2; ++k)
        tabs[k].first->setTabText(tabs[k].second, shown(*names[k]));
}

}  // namespace

void Bindings::showTexts(std::size_t first) const
{
    for (std::size_t k = first; k < rows_.size(); ++k) {
        const Binding& r = rows_[k];
        const catalog::Calculator& c = catalog::calculator(r.calculator);
        for (std::size_t k = 0; k < r.fields.size() && k < c.fields.size(); ++k)
            showCaption(r.fields[k], c.fields[k].caption);
        if (!c.choices.empty()) {
            const catalog::Choice& choice = c.choices.front();
            if (!r.items.empty())
                showItems(r.items, choice);
            if (r.list && !choice.caption.empty())
                showCaption(r.list, choice.caption);
        }
        for (std::size_t k = 0; k < r.resultCaptions.size() && k < c.resultCaptions.size(); ++k)
            r.resultCaptions[k]->setText(shown(c.resultCaptions[k]));
        if (!c.startText.empty())
            r.label->setCaption(shown(c.startText));
        if (r.compute) {
            // A compute button that stands for an item of the choice (the
            // temperature's directions) has that item's caption.
            std::string text = c.buttons.compute;
            if (!c.choices.empty() && !r.choices.empty()) {
                const int item = r.choices.front()();
                const auto& items = c.choices.front().items;
                if (item >= 0 && static_cast<std::size_t>(item) < items.size() && !items[item].button.empty())
                    text = items[item].button;
            }
            r.compute->setText(shown(text));
        }
        if (r.clear)
            r.clear->setText(shown(c.buttons.clear));
        if (r.opensWindow && c.opensWindow) {
            r.opensWindow->setText(shown(catalog::windowTexts().secondWindowButton));
            r.opensWindow->setToolTip(shown(catalog::windowTexts().secondWindowHint));
        }
        showPlace(r.label, c.place);
    }
}

void Bindings::connect(QObject* context) const
{
    std::vector<const QObject*> connected;
    for (const auto& r : rows_) {
        const Binding* row = &r;
        if (r.compute)
            QObject::connect(r.compute, &QAbstractButton::clicked, context, [this, row] { compute(*row); });
        if (r.list)
            QObject::connect(r.list, &QComboBox::activated, context, [this, row] { compute(*row); });
        // A clear button shared by two rows (the temperature's) clears once.
        if (r.clear && std::find(connected.begin(), connected.end(), r.clear) == connected.end()) {
            connected.push_back(r.clear);
            QObject::connect(r.clear, &QAbstractButton::clicked, context, [this, row] { clear(*row); });
        }
    }
}

void Bindings::compute(const Binding& r) const
{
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
        // Each label shows its own text of the entry's.
        std::vector<CrLabel*> labels{r.label};
        labels.insert(labels.end(), r.moreLabels.begin(), r.moreLabels.end());
        const std::vector<std::string> texts = calculator.labelTexts(outcome.label);
        for (std::size_t k = 0; k < labels.size(); ++k)
            writeLabel(labels[k], k < texts.size() ? shown(texts[k]) : QString(), r.labelSizing);
        // Each label copies the whole result with its data; the first says the hints.
        if (!outcome.failure) {
            const QString record = shown(catalog::record(calculator, in, outcome.label, hints, LEKARIUM_VERSION));
            for (CrLabel* label : labels)
                label->setRecord(record, label == r.label ? said : QStringList());
        }
    }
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

void Bindings::clear(const Binding& r) const
{
    const catalog::Calculator& calculator = catalog::calculator(r.calculator);
    const bool focused = r.clear->window()->focusWidget() == r.clear;
    for (QLineEdit* field : r.fields) {
        emptyField(field);
        mark(field, {});
    }
    writeLabel(r.label, shown(calculator.afterClear()), r.labelSizing);
    announceCleared(r.label);
    if (r.swap != Binding::Swap::ComputeStays)
        r.compute->show();
    // The focus goes back to the compute button on show (the temperature's
    // two share this clear), or into the first field where the table says
    // so; before the clear button is hidden, which would pass it on.
    QWidget* focus = nullptr;
    if (calculator.focusAfterClear && !r.fields.empty())
        focus = r.fields.front();
    else if (focused)
        for (const auto& other : rows_)
            if (other.clear == r.clear && other.compute && !other.compute->isHidden())
                focus = other.compute;
    if (focus)
        focus->setFocus();
    r.clear->hide();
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
