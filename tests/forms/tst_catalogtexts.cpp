// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of calculators speaks of each calculator with the window's own
// words (where it sits, its box, its field captions, its buttons, its items),
// and the other faces (the command line's help, the web page) show them from
// there.  Here every one of those texts is read off the windows and must be
// the table's, to the letter: the start texts and start items too, and the
// windows' own texts (catalog/windowtexts.h).
#include "calculators.h"
#include "formtest.h"
#include "windowtexts.h"
#include "widgets/labelededit.h"
#include "widgets/radiogroup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace formtest;

namespace {

QString shown(const std::string& text) { return QString::fromStdString(text); }

// The caption label of an input field: its own (a labelled edit) or the label
// whose buddy it is.
QString captionOf(QWidget* field)
{
    if (auto* labelled = qobject_cast<lekarium::LabeledEdit*>(field))
        return labelled->labelText();
    for (auto* label : field->window()->findChildren<QLabel*>())
        if (label->buddy() == field)
            return label->text();
    return QStringLiteral("(no caption label)");
}

// The titles of the boxes around `control`, innermost first.
QStringList boxesAround(QWidget* control)
{
    QStringList titles;
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        if (auto* box = qobject_cast<QGroupBox*>(w); box && !box->title().isEmpty())
            titles << box->title();
    return titles;
}

// The captions of the tabs that hold `control`, outermost first.
QStringList tabsAround(QWidget* control)
{
    QStringList tabs;
    for (QWidget* w = control; w && w->parentWidget(); w = w->parentWidget())
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* t = qobject_cast<QTabWidget*>(p)) {
                if (t->indexOf(w) >= 0)
                    tabs.prepend(t->tabText(t->indexOf(w)));
                break;
            }
    return tabs;
}

// Where the table places a calculator, as the same lists.
QStringList boxesOf(const catalog::Place& place)
{
    QStringList titles;
    for (const auto& t : {place.box, place.group})
        if (!t.empty())
            titles << shown(t);
    return titles;
}

QStringList tabsOf(const catalog::Place& place)
{
    QStringList tabs{shown(place.tab)};
    if (!place.sheet.empty())
        tabs << shown(place.sheet);
    return tabs;
}

QStringList itemCaptions(const catalog::Choice& choice)
{
    QStringList captions;
    for (const auto& item : choice.items)
        captions << shown(item.caption);
    return captions;
}

}  // namespace

class CatalogTexts : public QObject, formtest::Fixture {
    Q_OBJECT
private slots:
    void init() { QVERIFY(open({.form2 = true})); }
    void cleanup() { close(); }
    void calculator_data();
    void calculator();
    void lookup_data();
    void lookup();
    void temperatureDirections();
    void windowTexts();
};

void CatalogTexts::calculator_data()
{
    QTest::addColumn<QString>("name");
    for (const auto& c : calculators())
        QTest::newRow(c.name) << QString(c.name);
}

void CatalogTexts::calculator()
{
    QFETCH(QString, name);
    const CalculatorControls* controls = nullptr;
    for (const auto& c : calculators())
        if (name == c.name)
            controls = &c;
    const catalog::Calculator& entry = *catalog::find(name.toStdString());
    QWidget* window = QString(controls->window) == "Form2" ? static_cast<QWidget*>(form2) : form;

    QCOMPARE(int(entry.fields.size()), int(controls->fields.size()));
    for (int k = 0; k < controls->fields.size(); ++k)
        QCOMPARE(captionOf(find<QWidget>(window, controls->fields[k])), shown(entry.fields[k].caption));

    auto* label = find<QWidget>(window, controls->label);
    QCOMPARE(caption(window, controls->label), shown(entry.startText));
    QCOMPARE(boxesAround(label), boxesOf(entry.place));
    if (window == form2)
        QCOMPARE(tabsAround(label) << window->windowTitle(), QStringList{shown(entry.place.tab)});
    else
        QCOMPARE(tabsAround(label), tabsOf(entry.place));

    // The temperature's compute buttons come with its directions.
    if (controls->computes.size() == 1)
        QCOMPARE(find<QAbstractButton>(window, controls->computes[0])->text(), shown(entry.buttons.compute));
    if (!controls->clear.isEmpty())
        QCOMPARE(find<QAbstractButton>(window, controls->clear)->text(), shown(entry.buttons.clear));
    else
        QCOMPARE(shown(entry.buttons.clear), QString());

    if (controls->choice.size() > 1) {   // radio buttons
        QStringList radios;
        for (const auto& r : controls->choice)
            radios << find<QRadioButton>(window, r)->text();
        QCOMPARE(radios, itemCaptions(entry.choices.at(0)));
    } else if (controls->choice.size() == 1) {   // a list
        auto* list = find<QComboBox>(window, controls->choice[0]);
        QStringList items;
        for (int k = 0; k < list->count(); ++k)
            items << list->itemText(k);
        QCOMPARE(items, itemCaptions(entry.choices.at(0)));
    }
}

void CatalogTexts::lookup_data()
{
    QTest::addColumn<QString>("name");
    for (const auto& l : lookups())
        QTest::newRow(l.name) << QString(l.name);
}

void CatalogTexts::lookup()
{
    QFETCH(QString, name);
    const LookupControls* controls = nullptr;
    for (const auto& l : lookups())
        if (name == l.name)
            controls = &l;
    const catalog::Calculator& entry = *catalog::find(name.toStdString());
    auto* list = find<QComboBox>(form, controls->list);
    QStringList items;
    for (int k = 0; k < list->count(); ++k)
        items << list->itemText(k);
    QCOMPARE(items, itemCaptions(entry.choices.at(0)));
    QCOMPARE(list->currentIndex(), entry.choices[0].start);
    QCOMPARE(captionOf(list), shown(entry.choices[0].caption));
    QCOMPARE(boxesAround(list), boxesOf(entry.place));
    QCOMPARE(tabsAround(list), tabsOf(entry.place));

    // The captions beside the result labels: the labels of the look-up's box
    // that are neither the list's caption nor a result.
    QStringList captions;
    for (auto* l : find<QGroupBox>(form, controls->box)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<lekarium::CrLabel*>(l) && l->buddy() != list)
            captions << l->text();
    QStringList expected;
    for (const auto& c : entry.resultCaptions)
        expected << shown(c);
    QCOMPARE(captions, expected);
}

// The radio group of the temperature brings up one compute button and one
// field caption per direction.
void CatalogTexts::temperatureDirections()
{
    const catalog::Calculator& entry = catalog::calculator(catalog::Id::Temperature);
    auto* group = find<lekarium::RadioGroup>(form, "RadioGroup1");
    QCOMPARE(group->items(), itemCaptions(entry.choices.at(0)));
    const QStringList buttons{"Button1", "Button2"};
    for (int k = 0; k < 2; ++k) {
        const catalog::Item& item = entry.choices.at(0).items.at(std::size_t(k));
        group->setItemIndex(k);
        emit group->clicked();
        QCOMPARE(find<QAbstractButton>(form, buttons[k])->text(), shown(item.button));
        QVERIFY(find<QWidget>(form, buttons[k])->isVisibleTo(form));
        QCOMPARE(find<QLabel>(form, "Label2")->text(), shown(item.fieldCaption));
    }
}

// The texts that are no calculator's, as the window shows them.
void CatalogTexts::windowTexts()
{
    const catalog::WindowTexts& texts = catalog::windowTexts();
    QCOMPARE(form->windowTitle(), shown(texts.caption));
    auto* tabs = find<QTabWidget>(form, "PageControl1");
    QCOMPARE(tabs->tabText(tabs->indexOf(find<QWidget>(form, "TabSheet10"))), shown(texts.aboutTab));
    QCOMPARE(find<QPlainTextEdit>(form, "Memo1")->toPlainText(), shown(texts.aboutText));
    QCOMPARE(find<QLabel>(form, "StaticText1")->text(), shown(texts.siteInvitation));
    QCOMPARE(find<QAbstractButton>(form, "Button33")->text(), shown(texts.secondWindowButton));
    QCOMPARE(find<QWidget>(form, "Button33")->toolTip(), shown(texts.secondWindowHint));
}

LEKARIUM_FORM_TEST_MAIN(CatalogTexts)
#include "tst_catalogtexts.moc"
