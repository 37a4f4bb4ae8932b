// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in both windows: every input field named by its
// caption label, every button by its caption, every group box by its own
// title, every result label by the text it shows and labelled by its
// calculator's box, all of it reachable through the accessibility tree.
#include "formtest.h"
#include "lekarium.h"
#include "ofp.h"
#include "widgets/radiogroup.h"

#include "accessibility.h"
#include "calculators.h"
#include "widgets/clickgroupbox.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>

using namespace formtest;

namespace {

// Every object the accessibility tree of `window` reaches, with its interface.
QHash<QObject*, QAccessibleInterface*> walk(QWidget* window)
{
    // The interfaces belong to Qt's accessibility cache, so the map holds plain pointers that
    // callers must not delete and may use only while the widgets live.
    QHash<QObject*, QAccessibleInterface*> found;
    // A list of work still to do, taken from its end, so the walk goes depth first without
    // recursion. The order does not matter, since results are looked up by object.
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(window)};
    while (!pending.isEmpty()) {
        QAccessibleInterface* iface = pending.takeLast();
        // A child slot may yield a null or dead interface; it is passed over together with
        // whatever would lie below it.
        if (!iface || !iface->isValid())
            continue;
        // An interface need not stand for a QObject. One that does not is left out of the map, but
        // its children are still visited below.
        if (iface->object())
            found.insert(iface->object(), iface);
        for (int k = 0; k < iface->childCount(); ++k)
            pending << iface->child(k);
    }
    return found;
}

// Takes the null that QHash::value() gives for a widget the walk did not meet, and turns it into a
// readable mismatch instead of a crash. The placeholder is not empty, so a test that only asks for
// a non-empty name must check the interface first.
QString name(QAccessibleInterface* iface)
{
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<not in the tree>");
}

// The objects that `iface` has the relation to.
QList<QObject*> related(QAccessibleInterface* iface, QAccessible::Relation relation)
{
    // The direction matters: asked for Label, an interface gives the objects that label it; asked
    // for Labelled, the objects it labels.
    QList<QObject*> objects;
    for (const auto& [other, kind] : iface->relations(relation))
        if (kind & relation)
            objects << other->object();
    return objects;
}

}  // namespace

class Accessibility : public QObject, formtest::Fixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fieldsAreNamedByTheirCaptions_data();
    void fieldsAreNamedByTheirCaptions();
    void listsAreLabelledByTheirCaptions_data();
    void listsAreLabelledByTheirCaptions();
    void nothingLacksAName_data();
    void nothingLacksAName();
    void resultLabelsExposeTheirText();
    void aChangedCaptionRenamesItsField();
    void groupBoxesNamedByTheirOwnTitles();
    void resultLabelsBelongToTheirCalculator_data();
    void resultLabelsBelongToTheirCalculator();
    void noLabelHasANameOfItsOwn();
    void emptyListIsNotNamedAfterItsCaption_data();
    void emptyListIsNotNamedAfterItsCaption();
    void noLayeredPanes();
    void stopIconIsDescribed();
    void radioItemsCaptionedByTheirGroup_data();
    void radioItemsCaptionedByTheirGroup();
    void defaultFailureMeaningInRussian_data();
    void defaultFailureMeaningInRussian();

private:
    // Any name but "Form2" gives the main form. The cast brings both branches of the conditional
    // to one pointer type.
    QWidget* window(const QString& which) { return which == "Form2" ? static_cast<QWidget*>(form2) : form; }
};

void Accessibility::init()
{
    QVERIFY(open({.form2 = true}));
    form2->show();
    // show() only asks for the window; the tests start once the window system has exposed it.
    QVERIFY(QTest::qWaitForWindowExposed(form2));
}

void Accessibility::cleanup()
{
    close();
}

void Accessibility::fieldsAreNamedByTheirCaptions_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("caption");
    // Object names are unique only within a window: LabeledEdit1 is "рост (см)" in Form1 and
    // "Масса тела" in Form2, so a row needs both. Captions repeat as well (Edit16, Edit17 and
    // Edit18 are all "возраст"), which is why the row title carries all three parts.
    const QList<QStringList> rows{
        {"Form1", "Edit1", "температура"},
        {"Form1", "Edit2", "% р-ра."},
        {"Form1", "Edit3", "объем в мл"},
        {"Form1", "Edit4", "кол-во мг"},
        {"Form1", "Edit5", "объем р-ра"},
        {"Form1", "Edit6", "давление на манометре"},
        {"Form1", "Edit7", "емкость пустого баллона (л)"},
        {"Form1", "Edit8", "масса полного баллона (кг)"},
        {"Form1", "Edit9", "масса пустого баллона (кг)"},
        {"Form1", "Edit10", "рост (см)"},
        {"Form1", "Edit11", "рост в м"},
        {"Form1", "Edit12", "масса тела"},
        {"Form1", "Edit13", "рост (см)"},
        {"Form1", "Edit14", "масса"},
        {"Form1", "Edit15", "рост (см)"},
        {"Form1", "Edit16", "возраст"},
        {"Form1", "LabeledEdit1", "рост (см)"},
        {"Form1", "LabeledEdit2", "окружность живота (см)"},
        {"Form1", "LabeledEdit3", "окружность запястья (см)"},
        {"Form1", "LabeledEdit4", "окружность бедра (см)"},
        {"Form1", "Edit17", "возраст"},
        {"Form1", "Edit18", "возраст"},
        {"Form1", "Edit19", "масса"},
        {"Form1", "Edit20", "года"},
        {"Form1", "Edit21", "мт в N"},
        {"Form1", "Edit22", "мт факт."},
        {"Form1", "Edit23", "мг в ампуле:"},
        {"Form1", "Edit24", "масса тела (кг):"},
        {"Form1", "Edit25", "к-во растворителя (мл):"},
        {"Form1", "Edit26", "% ожога"},
        {"Form1", "Edit27", "ОФП (мл)"},
        {"Form1", "Edit28", "масса тела"},
        {"Form1", "Edit29", "взрослая доза"},
        {"Form1", "Edit30", "возраст ребенка"},
        {"Form2", "LabeledEdit1", "Масса тела"},
    };
    for (const auto& r : rows)
        QTest::newRow(qPrintable(r[0] + ' ' + r[1] + " -> " + r[2])) << r[0] << r[1] << r[2];
}

void Accessibility::fieldsAreNamedByTheirCaptions()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, caption);
    // `this->` is needed because the fetched string hides the method of the same name.
    const auto tree = walk(this->window(window));
    QCOMPARE(name(tree.value(find<QLineEdit>(this->window(window), field))), caption);
}

// On Linux a list's name is its chosen item; the caption is its label.
void Accessibility::listsAreLabelledByTheirCaptions_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("caption");
    QTest::newRow("ComboBox2 -> масса тела") << "ComboBox2" << "масса тела";
    QTest::newRow("ComboBox3 -> возраст") << "ComboBox3" << "возраст";
}

void Accessibility::listsAreLabelledByTheirCaptions()
{
    QFETCH(QString, list);
    QFETCH(QString, caption);
    QAccessibleInterface* iface = walk(form).value(find<QComboBox>(form, list));
    // Stops here if the list is not in the tree, since the loop below dereferences the pointer.
    QVERIFY(iface);
    QStringList labels;
    // Collected in the order the interface reports them, because the check below looks at the
    // first label only. Further labels are allowed and appear in the failure message.
    for (const auto& [other, relation] : iface->relations(QAccessible::Label))
        labels << other->text(QAccessible::Name);
    // the caption first, then the group box around it
    QVERIFY2(!labels.isEmpty() && labels.first() == caption, qPrintable(labels.join(", ")));
}

void Accessibility::nothingLacksAName_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("Form1") << "Form1";
    QTest::newRow("Form2") << "Form2";
}

void Accessibility::nothingLacksAName()
{
    QFETCH(QString, window);
    QWidget* w = this->window(window);
    const auto tree = walk(w);
    int fields = 0, buttons = 0, results = 0;
    // Goes through the widgets, not through the accessibility tree: a widget missing from the tree
    // would not show up in a walk of the tree, but here its lookup gives null and fails.
    for (QWidget* child : w->findChildren<QWidget*>()) {
        const QString what = child->objectName();
        QAccessibleInterface* iface = tree.value(child);
        if (auto* field = qobject_cast<QLineEdit*>(child)) {
            ++fields;
            QVERIFY2(iface, qPrintable(what + " is not in the tree"));
            // Named by a caption label of its own, not by its group box.
            bool captioned = false;
            // Two things must hold for one and the same label: it is the field's buddy, and its
            // text is the field's name. A name equal to some other text nearby does not count.
            for (QLabel* label : w->findChildren<QLabel*>())
                captioned = captioned || (label->buddy() == field && label->text() == name(iface));
            QVERIFY2(!name(iface).isEmpty() && captioned, qPrintable(what + ": " + name(iface)));
        } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            ++buttons;
            QVERIFY2(iface, qPrintable(what + " is not in the tree"));
            QVERIFY2(!name(iface).isEmpty(), qPrintable(what));
            // A button without text, such as one showing only a picture, has no caption to compare
            // with; for it a non-empty name is enough.
            if (!button->text().isEmpty())
                QCOMPARE(name(iface), button->text());
        } else if (auto* label = qobject_cast<lekarium::CrLabel*>(child)) {
            ++results;
            QVERIFY2(iface, qPrintable(what + " is not in the tree"));
            // A name set on the widget would take the place of its text and go stale when the
            // result changes, so the name has to come from the text itself.
            QVERIFY2(label->accessibleName().isEmpty(), qPrintable(what + " has a name of its own"));
            QCOMPARE(name(iface), label->text());
        }
    }
    // The walk met the fields and result labels that the table of the
    // windows' calculators names, and no others.
    int namedFields = 0, namedResults = 0;
    for (const auto& c : formtest::calculators())
        if (window == c.window) {
            // Each calculator of this window adds its input fields and exactly one result label.
            namedFields += int(c.fields.size());
            ++namedResults;
        }
    // Lookups have result labels but add no fields here, and they are counted for the main form
    // alone.
    if (window == "Form1")
        for (const auto& l : formtest::lookups())
            namedResults += int(l.labels.size());
    // The extra parentheses keep the preprocessor from splitting the braced lists at their commas
    // into separate macro arguments.
    QCOMPARE((QList<int>{fields, results}), (QList<int>{namedFields, namedResults}));
    // Equal totals of zero would pass the comparison above without a single widget having been
    // examined.
    QVERIFY(fields > 0 && results > 0);
    if (window == "Form2")
        QCOMPARE(buttons, 2);
}

// Whatever a result label shows, a screen reader hears; an empty label at
// start is no exception, so write into every one.
void Accessibility::resultLabelsExposeTheirText()
{
    for (QWidget* w : {static_cast<QWidget*>(form), static_cast<QWidget*>(form2)}) {
        // Walked once, before the captions change: the interfaces already held must report the new
        // text, not a copy taken earlier.
        const auto tree = walk(w);
        for (auto* label : w->findChildren<lekarium::CrLabel*>()) {
            // The carriage return must reach the reader as a line feed: for Label1 the caption
            // "итог\rLabel1" is read as "итог\nLabel1". The object name makes the texts differ, so
            // a label answering with another one's text is caught.
            label->setCaption(QStringLiteral("итог\r") + label->objectName());
            QCOMPARE(name(tree.value(label)), QStringLiteral("итог\n") + label->objectName());
        }
    }
}

void Accessibility::aChangedCaptionRenamesItsField()
{
    // Button 1 is the second item, "из С в F". Choosing it changes the caption beside Edit1 from
    // "температура" to "t по Цельсию", and the field's name must follow.
    QTest::mouseClick(find<lekarium::RadioGroup>(form, "RadioGroup1")->button(1), Qt::LeftButton);
    QCOMPARE(name(walk(form).value(find<QLineEdit>(form, "Edit1"))), QString("t по Цельсию"));
}

// A box inside another is named by its own title and not labelled by the
// outer box, which a reader would speak in place of the title.
void Accessibility::groupBoxesNamedByTheirOwnTitles()
{
    int boxes = 0;
    for (QWidget* w : {static_cast<QWidget*>(form), static_cast<QWidget*>(form2)}) {
        const auto tree = walk(w);
        for (auto* box : w->findChildren<QGroupBox*>()) {
            ++boxes;
            QAccessibleInterface* iface = tree.value(box);
            QVERIFY2(iface, qPrintable(box->objectName() + " is not in the tree"));
            QCOMPARE(name(iface), box->title());
            // An untitled box has passed with an empty name. It may be labelled by the box around
            // it, as it has no title for that label to displace.
            if (box->title().isEmpty())
                continue;
            for (QObject* label : related(iface, QAccessible::Label))
                QVERIFY2(!qobject_cast<QGroupBox*>(label),
                         qPrintable(box->objectName() + " labelled by " + label->objectName()));
        }
    }
    // Guards the loop itself: a box added or lost without a matching change in the calculators'
    // table shows up here.
    QCOMPARE(boxes, calculatorBoxes() + 1);   // the calculators' boxes and the radio group
}

void Accessibility::resultLabelsBelongToTheirCalculator_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("box");
    // A box can own more than one result: Label49 and Label50 share one, Label44 and Label54
    // another. Titles are compared whole, so the closing full stop in "расчет массы тела." counts.
    const QList<QStringList> rows{
        {"Label1", "перевод температурных шкал"},
        {"Label3", "количество мг в растворе"},
        {"Label8", "определение % -ой концентрации раствора"},
        {"Label11", "Кислород"},
        {"Label14", "Закись азота"},
        {"Label16", "расчет массы тела."},
        {"Label19", "расчет индекса Кетле (массы тела)"},
        {"Label22", "расчет площади тела"},
        {"Label23", "расчет ЖЕЛ"},
        {"Label45", "точное определение массы"},
        {"Label27", "масса тела у детей 1-8 лет"},
        {"Label29", "масса тела у детей 8-13 лет"},
        {"Label30", "по массе"},
        {"Label33", "по возрасту"},
        {"Label36", "определение % потери массы"},
        {"Label49", "размеры ларингеальных масок"},
        {"Label50", "размеры ларингеальных масок"},
        {"Label56", "определение размера интубационной трубки"},
        {"Label40", "Допамин"},
        {"Label44", "Расчет инфузии при ожогах для детей и расчет детской дозы препарата."},
        {"Label54", "Расчет инфузии при ожогах для детей и расчет детской дозы препарата."},
    };
    for (const auto& r : rows)
        QTest::newRow(qPrintable(r[0] + " -> " + r[1])) << r[0] << r[1];
}

// Labelled by the box (its labelled-by relation, which Orca speaks with the
// label), listed by the box among what it labels, and still named by its text.
void Accessibility::resultLabelsBelongToTheirCalculator()
{
    QFETCH(QString, label);
    QFETCH(QString, box);
    auto* result = find<lekarium::CrLabel>(form, label);
    // Filled in first, because a result label may be empty at start. With text in it, the name
    // check below shows that the box's title does not replace what the label says.
    result->setCaption(QStringLiteral("V кислорода = 6000,00"));
    const auto tree = walk(form);
    QAccessibleInterface* iface = tree.value(result);
    QVERIFY(iface);
    QCOMPARE(name(iface), QString("V кислорода = 6000,00"));
    QStringList labels;
    for (QObject* o : related(iface, QAccessible::Label))
        labels << name(tree.value(o));
    // The whole list is compared, so a second label, such as an outer box, fails as well as a
    // missing one.
    QCOMPARE(labels, QStringList{box});
    QObject* owner = related(iface, QAccessible::Label).value(0);
    // The relation has to hold from both ends: the label names its box, and the box lists the
    // label. The owner exists, since the comparison above has found exactly one.
    QVERIFY(related(tree.value(owner), QAccessible::Labelled).contains(result));
}

void Accessibility::noLabelHasANameOfItsOwn()
{
    const auto failure = lekarium::makeFailureBox("Че считать?! Цифры где?");
    const auto stop = lekarium::makeDefaultFailureBox(calc::FloatError(calc::FailureKind::Overflow));
    for (QWidget* w : {static_cast<QWidget*>(form), static_cast<QWidget*>(form2),
                       static_cast<QWidget*>(failure.get()), static_cast<QWidget*>(stop.get())}) {
        int labels = 0;
        for (auto* label : w->findChildren<QLabel*>()) {
            ++labels;
            QVERIFY2(label->accessibleName().isEmpty(), qPrintable(label->objectName()));
            if (!label->text().isEmpty())
                QCOMPARE(name(QAccessible::queryAccessibleInterface(label)), label->text());
        }
        QVERIFY(labels > 0);
    }
}

// A list with nothing chosen is not named after its caption, which would
// sound like a chosen item; its caption labels it (see above).
void Accessibility::emptyListIsNotNamedAfterItsCaption_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("itemText");
    // `item` counts from zero, and `itemText` is only the beginning of the entry: index 1 of
    // ComboBox2 must start with "6,5-20", index 0 of ComboBox3 with "<1мес".
    QTest::newRow("ComboBox2") << "ComboBox2" << "GroupBox20" << 1 << "6,5-20";
    QTest::newRow("ComboBox3") << "ComboBox3" << "GroupBox21" << 0 << "<1мес";
}

void Accessibility::emptyListIsNotNamedAfterItsCaption()
{
    QFETCH(QString, list);
    QFETCH(QString, box);
    QFETCH(int, item);
    QFETCH(QString, itemText);
    auto* combo = find<QComboBox>(form, list);
    QAccessibleInterface* iface = walk(form).value(combo);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    // The chosen item is also the list's text, which Orca reads as its
    // value when the focus reaches it.
    const auto value = [iface] {
        QAccessibleTextInterface* text = iface->textInterface();
        return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text>");
    };
    QCOMPARE(name(iface), QString(lekarium::kNothingChosen));
    QCOMPARE(value(), QString(lekarium::kNothingChosen));
    combo->setCurrentIndex(item);
    QVERIFY(combo->currentText().startsWith(itemText));
    QCOMPARE(name(iface), combo->currentText());
    QCOMPARE(value(), combo->currentText());
    // A click on the box's own area empties the list again.
    auto* group = find<lekarium::ClickGroupBox>(form, box);
    QTest::mouseClick(group, Qt::LeftButton, {}, QPoint(group->width() - 3, group->height() - 3));
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(name(iface), QString(lekarium::kNothingChosen));
    QCOMPARE(value(), QString(lekarium::kNothingChosen));
    // Its list of items is its one child while it is on show, as Qt has it;
    // on a page or sheet not on show it has none, whose items a reader's
    // flat review would read over the page on show.
    const auto showPagesOf = [](QWidget* widget, bool shown) {
        for (QWidget* w = widget; w && w->parentWidget(); w = w->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()); tabs && tabs->indexOf(w) >= 0)
                tabs->setCurrentIndex(shown ? tabs->indexOf(w) : (tabs->indexOf(w) + 1) % tabs->count());
    };
    showPagesOf(combo, true);
    QVERIFY(combo->isVisible());
    QCOMPARE(iface->childCount(), 1);
    QCOMPARE(iface->child(0)->object(), combo->view());
    QCOMPARE(iface->child(0)->parent()->object(), combo);
    QCOMPARE(iface->indexOfChild(iface->child(0)), 0);
    showPagesOf(combo, false);
    QVERIFY(!combo->isVisible());
    QCOMPARE(iface->childCount(), 0);
    QCOMPARE(iface->child(0), nullptr);
}

// The stack of a tab control's pages is a pane without a name, which a
// reader does not say; Qt's layered pane it said before every box the focus
// entered from outside the page.
void Accessibility::noLayeredPanes()
{
    int stacks = 0;
    for (QWidget* w : {static_cast<QWidget*>(form), static_cast<QWidget*>(form2)})
        for (QAccessibleInterface* iface : walk(w)) {
            QVERIFY2(iface->role() != QAccessible::LayeredPane, qPrintable(iface->object()->objectName()));
            if (auto* stack = qobject_cast<QStackedWidget*>(iface->object())) {
                ++stacks;
                QCOMPARE(iface->role(), QAccessible::Pane);
                QCOMPARE(name(iface), QString());
                // Its pages in the tabs' order, whichever is shown (the stack
                // raises the page it shows): a reader keeps what it learnt.
                for (int shown = stack->count() - 1; shown >= 0; --shown) {
                    stack->setCurrentIndex(shown);
                    QCOMPARE(iface->childCount(), stack->count());
                    for (int k = 0; k < stack->count(); ++k) {
                        QCOMPARE(iface->child(k)->object(), stack->widget(k));
                        QCOMPARE(iface->indexOfChild(iface->child(k)), k);
                    }
                }
            }
        }
    QCOMPARE(stacks, 2);   // the tabs and the sheets
}

void Accessibility::stopIconIsDescribed()
{
    const auto stop = lekarium::makeDefaultFailureBox(calc::FloatError(calc::FailureKind::Overflow));
    stop->show();
    QStringList described;
    for (QAccessibleInterface* iface : walk(stop.get()))
        if (auto* label = qobject_cast<QLabel*>(iface->object()); label && !label->pixmap().isNull())
            described << iface->text(QAccessible::Description);
    QCOMPARE(described, QStringList{"Ошибка"});
}

// A reader says a radio item with its group's caption: the box it stands in
// when the group has no title of its own.
void Accessibility::radioItemsCaptionedByTheirGroup_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("group");   // a radio group, or a box holding the items
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("itemName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("checked");
    QTest::newRow("temperature, first item: the box's title") << 0 << "RadioGroup1" << 0 << "из F в C"
                                                             << "перевод температурных шкал" << true;
    QTest::newRow("temperature, second item") << 0 << "RadioGroup1" << 1 << "из С в F"
                                              << "перевод температурных шкал" << false;
    // GroupBox10 is a plain box that holds its radio buttons directly, so this row takes the other
    // branch of the lookup in the test.
    QTest::newRow("vital capacity, жен") << 1 << "GroupBox10" << 1 << "жен" << "расчет ЖЕЛ" << false;
}

void Accessibility::radioItemsCaptionedByTheirGroup()
{
    QFETCH(int, tab);
    QFETCH(QString, group);
    QFETCH(int, item);
    QFETCH(QString, itemName);
    QFETCH(QString, caption);
    QFETCH(bool, checked);
    // Turns to the page that holds the group, so that its items are on show when they are
    // examined.
    find<QTabWidget>(form, "PageControl1")->setCurrentIndex(tab);
    QWidget* holder = find<QWidget>(form, group);
    QList<QRadioButton*> items;
    // Two ways of building a group lead to one list. A RadioGroup hands out its buttons by index;
    // for a plain box the direct children are taken, so radio buttons of a nested box do not shift
    // the numbering.
    if (auto* radios = qobject_cast<lekarium::RadioGroup*>(holder))
        for (int k = 0; k < radios->items().size(); ++k)
            items << radios->button(k);
    else
        items = holder->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(items.at(item));
    QCOMPARE(iface->role(), QAccessible::RadioButton);
    QCOMPARE(name(iface), itemName);
    QCOMPARE(iface->state().checked, checked);
    QStringList labels;
    for (QObject* label : related(iface, QAccessible::Label))
        labels << name(QAccessible::queryAccessibleInterface(label));
    // Exactly one caption is accepted: a second label, or none, fails.
    QCOMPARE(labels, QStringList{caption});
}

// The default failure display keeps its English text; its OK button, which
// has the focus, tells a reader what the failure's kind means.
void Accessibility::defaultFailureMeaningInRussian_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meaning");
    const int invalid = int(calc::FailureKind::InvalidNumberText);
    QTest::newRow("an empty field") << invalid << "" << "'' is not a valid floating point value."
                                    << "Ошибка: в поле не число.";
    QTest::newRow("a field holding 12a") << invalid << "12a" << "'12a' is not a valid floating point value."
                                         << "Ошибка: в поле не число.";
    QTest::newRow("a field quoted cut in its middle")
        << invalid << QString(400, 'a') << "'" + QString(150, 'a') + "\u2026" + QString(150, 'a')
               + "' is not a valid floating point value."
        << "Ошибка: в поле не число.";
    QTest::newRow("division by zero") << int(calc::FailureKind::DivisionByZero) << ""
                                      << "Floating point division by zero." << "Ошибка: деление на ноль.";
    QTest::newRow("invalid operation") << int(calc::FailureKind::InvalidOperation) << ""
                                       << "Invalid floating point operation."
                                       << "Ошибка: недопустимая операция с числами.";
    QTest::newRow("overflow") << int(calc::FailureKind::Overflow) << "" << "Floating point overflow."
                              << "Ошибка: слишком большое число.";
}

void Accessibility::defaultFailureMeaningInRussian()
{
    QFETCH(int, kind);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, meaning);
    const auto box = lekarium::makeDefaultFailureBox(
        kind == int(calc::FailureKind::InvalidNumberText) ? calc::FloatError::invalidNumberText(field.toStdString())
                                                          : calc::FloatError(calc::FailureKind(kind)));
    QCOMPARE(box->text(), text);
    QCOMPARE(box->buttons().size(), 1);
    QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(box->buttons().first());
    QCOMPARE(ok->text(QAccessible::Description), meaning);
    QCOMPARE(ok->text(QAccessible::Name), QString("OK"));
}

LEKARIUM_FORM_TEST_MAIN(Accessibility)
#include "tst_accessibility.moc"
