// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The children sheet: mass by age, body surface, mass lost and the airway
// look-ups; their boxes, controls and tab order, the labels that append to
// their prompts, the one unfiltered field, the lists.  Their computes, clears
// and failures are the wiring test's.
#include "formtest.h"
#include "lekarium.h"
#include "widgets/clickgroupbox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>

using namespace formtest;

// Two helpers drive the lists, choose by keyboard and pick by mouse, so both ways of selecting are
// exercised. The look-up tests read the result labels afterwards, and the click tests check which
// clicks on a box undo a choice.
class ChildrenForm : public QObject, formtest::Fixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void groupBoxes_data();
    void groupBoxes();
    void controls();
    void tabOrder();
    void surfaceLabelsAppendToTheirPrompts_data();
    void surfaceLabelsAppendToTheirPrompts();
    void edit18TakesAnyCharacter();
    void listsArePickOnly();
    void maskChosenByMouseAndKeyboard();
    void tubeShowsThreeLines();
    void clickOnOwnAreaResets_data();
    void clickOnOwnAreaResets();
    void clickOnChildDoesNotReset_data();
    void clickOnChildDoesNotReset();

private:
    QComboBox* combo(const char* name) { return find<QComboBox>(form, name); }
    void choose(QComboBox* box, int index);
    void pick(QComboBox* box, int index);
};

void ChildrenForm::init()
{
    // Sheet 1 of the same tab holds the children's boxes; the adults test opens sheet 0.
    QVERIFY(open({.tab = 1, .sheet = 1}));
}

void ChildrenForm::cleanup()
{
    close();
}

// Chooses an item from the keyboard: Home, then Down to the item.
void ChildrenForm::choose(QComboBox* box, int index)
{
    // Home gives a known starting point from any state, also from no selection. For index 0 the
    // loop below does not run. For a higher index each item on the way is selected in turn, so the
    // result labels pass through their texts too.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int k = 0; k < index; ++k)
        QTest::keyClick(box, Qt::Key_Down);
    // A failure here leaves just this helper. It is recorded, but the calling test goes on.
    QCOMPARE(box->currentIndex(), index);
}

// Chooses an item with the mouse: opens the list and clicks the item.
void ChildrenForm::pick(QComboBox* box, int index)
{
    box->showPopup();
    QAbstractItemView* view = box->view();
    // The popup is a window of its own and has to be on screen before a click can land in it.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex item = view->model()->index(index, 0);
    // An item scrolled out of sight has a rectangle outside the viewport, and a click at its
    // centre would miss the list.
    view->scrollTo(item);
    // The click goes to the viewport because item views take their mouse events there, and the
    // item's rectangle is in viewport coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    // The list may close a little after the click, so this waits for it instead of checking once.
    QTRY_VERIFY(!view->isVisible());
}

void ChildrenForm::groupBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("GroupBox11") << "GroupBox11" << "TabSheet4" << "масса тела у детей 1-8 лет" << QRect(8, 8, 249, 81);
    QTest::newRow("GroupBox12") << "GroupBox12" << "TabSheet4" << "масса тела у детей 8-13 лет" << QRect(8, 96, 250, 84);
    QTest::newRow("GroupBox13") << "GroupBox13" << "TabSheet4" << "площадь тела у детей" << QRect(264, 8, 257, 173);
    // This box and the next lie inside GroupBox13, so their positions count from its corner: on
    // the sheet this one starts at 264 + 8 = 272 across and 8 + 12 = 20 down. It ends at row 12 +
    // 77 - 1 = 88, just above the next one's 89.
    QTest::newRow("GroupBox14") << "GroupBox14" << "GroupBox13" << "по массе" << QRect(8, 12, 241, 77);
    QTest::newRow("GroupBox15") << "GroupBox15" << "GroupBox13" << "по возрасту" << QRect(8, 89, 241, 78);
    QTest::newRow("GroupBox16") << "GroupBox16" << "TabSheet4" << "определение % потери массы" << QRect(8, 184, 250, 82);
    QTest::newRow("GroupBox20") << "GroupBox20" << "TabSheet4" << "размеры ларингеальных масок" << QRect(8, 267, 249, 75);
    QTest::newRow("GroupBox21") << "GroupBox21" << "TabSheet4" << "определение размера интубационной трубки" << QRect(264, 184, 256, 157);
}

void ChildrenForm::groupBoxes()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, title);
    QFETCH(QRect, geometry);
    auto* box = find<QGroupBox>(form, name);
    // The parent is part of the row because two of the boxes are nested, and their geometry is
    // relative to the outer box.
    QCOMPARE(box->parentWidget()->objectName(), parent);
    QCOMPARE(box->title(), title);
    QCOMPARE(box->geometry(), geometry);
}

void ChildrenForm::controls()
{
    // The lookup by plain QWidget says nothing about the class, so the cast is the real check: it
    // gives null for any other type. The reset by a click on the box's own area is tested on these
    // two boxes.
    QVERIFY(qobject_cast<lekarium::ClickGroupBox*>(find<QWidget>(form, "GroupBox20")));
    QVERIFY(qobject_cast<lekarium::ClickGroupBox*>(find<QWidget>(form, "GroupBox21")));
    QCOMPARE(find<QWidget>(form, "Button28")->geometry(), QRect(122, 24, 121, 25));
    QCOMPARE(find<QWidget>(form, "Button29")->geometry(), QRect(121, 24, 121, 25));
    // This clear button has its own wording; the four others on the sheet share another.
    QCOMPARE(find<QAbstractButton>(form, "Button29")->text(), QString("очистить"));
    for (const char* b : {"Button21", "Button23", "Button25", "Button27"})
        QCOMPARE(find<QAbstractButton>(form, b)->text(), QString("очистка"));
    for (const auto& [compute, clear] : {std::pair{"Button20", "Button21"}, {"Button22", "Button23"},
                                         {"Button24", "Button25"}, {"Button26", "Button27"},
                                         {"Button28", "Button29"}}) {
        // The buttons of a pair overlap almost fully: Button28 covers columns 122 to 242 and
        // Button29 columns 121 to 241. The later child lies on top, and that must be the clear
        // button.
        auto* c = find<QWidget>(form, compute);
        const auto siblings = c->parentWidget()->children();
        QVERIFY2(siblings.indexOf(find<QWidget>(form, clear)) > siblings.indexOf(c), clear);
    }
    // The mask labels are larger, the tube label as the others; all navy bold.
    for (const char* label : {"Label49", "Label50"}) {
        auto* l = find<QLabel>(form, label);
        // The pixel size is -1 for a font set in points, so this also requires a size given in
        // pixels.
        QCOMPARE(l->font().pixelSize(), 16);
        QVERIFY(l->font().bold());
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }
    auto* tube = find<lekarium::CrLabel>(form, "Label56");
    // Unlike the labels that grow with their text, this one has a fixed area and wraps within it.
    QCOMPARE(tube->geometry(), QRect(8, 7, 225, 90));
    QVERIFY(tube->wordWrap() && tube->font().bold());
    QCOMPARE(tube->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    // The first prompt has a space on both sides of the equals sign. A clear puts back a different
    // one, which the append test follows through.
    QCOMPARE(caption(form, "Label30"), QString("S = "));
    QCOMPARE(caption(form, "Label33"), QString("S = "));
}

void ChildrenForm::tabOrder()
{
    // Both buttons of each pair are in the list, although a calculator shows one of them at a
    // time. The two lists of the look-ups come last.
    const QStringList order{
        "Edit17", "Button20", "Button21", "Edit18", "Button22", "Button23",
        "Edit19", "Button24", "Button25", "Edit20", "Button26", "Button27",
        "Edit21", "Edit22", "Button28", "Button29", "ComboBox2", "ComboBox3",
    };
    QCOMPARE(focusOrder(find<QWidget>(form, "Edit17"), order), order);
}

void ChildrenForm::surfaceLabelsAppendToTheirPrompts_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("compute");
    QTest::addColumn<QString>("clear");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("cleared");
    QTest::addColumn<QString>("second");
    // The result is added to whatever prompt stands in the label: "S = " gives "S = 0,5 кв м.",
    // the clear leaves "S= ", and the second compute gives "S= 0,5 кв м.". The row by age has a
    // leading space after its clear and writes the unit differently, so the texts cannot be
    // shared.
    QTest::newRow("by mass") << "Edit19" << "Button24" << "Button25" << "Label30" << "10"
                             << "S = 0,5 кв м." << "S= " << "S= 0,5 кв м.";
    QTest::newRow("by age") << "Edit20" << "Button26" << "Button27" << "Label33" << "5"
                            << "S = 0,7 кв.м" << " S= " << " S= 0,7 кв.м";
}

void ChildrenForm::surfaceLabelsAppendToTheirPrompts()
{
    QFETCH(QString, field);
    QFETCH(QString, compute);
    QFETCH(QString, clear);
    QFETCH(QString, label);
    QFETCH(QString, keys);
    QFETCH(QString, first);
    QFETCH(QString, cleared);
    QFETCH(QString, second);
    auto* l = find<lekarium::CrLabel>(form, label);
    type(form, field, keys);
    click(form, compute);
    QCOMPARE(l->caption(), first);
    // The label has to widen with the appended text, or the end of the result would be cut off.
    QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(first));
    // Compute and clear swap places, so a second compute has to go through a clear. Results
    // therefore do not pile up in the label.
    QCOMPARE(visible(form, {compute, clear}), QStringList{clear});
    click(form, clear);
    QCOMPARE(l->caption(), cleared);
    QCOMPARE(find<QLineEdit>(form, field)->text(), QString());
    QCOMPARE(visible(form, {compute, clear}), QStringList{compute});
    type(form, field, keys);
    click(form, compute);
    // The expected text is built on the cleared prompt, not on the one the form opened with.
    QCOMPARE(l->caption(), second);
    QVERIFY(messages.shown.empty());
}

void ChildrenForm::edit18TakesAnyCharacter()
{
    type(form, "Edit18", "10.5a ");
    // The point, the letter and the trailing space must all survive; the neighbour below turns the
    // same keys into "10,5".
    QCOMPARE(find<QLineEdit>(form, "Edit18")->text(), QString("10.5a "));
    // Its neighbour's field filters as ever.
    type(form, "Edit17", "10.5a ");
    QCOMPARE(find<QLineEdit>(form, "Edit17")->text(), QString("10,5"));
    // Typing adds to what is there, so without this the field would hold both entries.
    find<QLineEdit>(form, "Edit18")->clear();
    type(form, "Edit18", "10.5");
    click(form, "Button22");
    // The point reaches the compute unchanged and is not accepted as a decimal sign. The message
    // speaks of empty fields although this one holds text, and the result label stays blank.
    QCOMPARE(messages.texts(), QStringList{"не оставляйте пустыми поля ввода!"});
    QCOMPARE(caption(form, "Label29"), QString());
}

void ChildrenForm::listsArePickOnly()
{
    const QStringList masks{"менее 6,5", "6,5-20", "20-30", "30-70", "больше 70"};
    const QStringList ages{"<1мес", "1 мес",  "2 мес",  "6 мес",  "1 год",
                           "2 года", "3 года", "4 года", "5 лет",  "6 лет",
                           "8 лет",  "9 лет",  "10 лет", "12 лет", "14 лет"};
    for (const auto& [name, items] : {std::pair{"ComboBox2", masks}, {"ComboBox3", ages}}) {
        QComboBox* box = combo(name);
        QVERIFY(!box->isEditable());
        QStringList shown;
        for (int k = 0; k < box->count(); ++k)
            shown << box->itemText(k);
        QCOMPARE(shown, items);
        // Nothing is selected at the start, so even the first item is a change when it is chosen.
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), QString());
    }
    QCOMPARE(caption(form, "Label49"), QString());
    QCOMPARE(caption(form, "Label50"), QString());
    QCOMPARE(caption(form, "Label56"), QString());
}

void ChildrenForm::maskChosenByMouseAndKeyboard()
{
    // Index 2 is the range 20-30 and gives mask 2,5 with a volume up to 15. Starting from no
    // selection, this goes straight to the item, with no steps through the others.
    pick(combo("ComboBox2"), 2);
    QCOMPARE(caption(form, "Label49"), QString("2,5"));
    QCOMPARE(caption(form, "Label50"), QString("до 15"));
    pick(combo("ComboBox2"), 4);
    QCOMPARE(caption(form, "Label49"), QString("4"));
    QCOMPARE(caption(form, "Label50"), QString("до 30"));
    auto* size = find<QLabel>(form, "Label49");
    QVERIFY(size->width() >= size->fontMetrics().horizontalAdvance("4"));
    // The arrow keys choose too.
    combo("ComboBox2")->setFocus();
    // One step up from index 4 lands on 3, the range 30-70, and both labels must follow without
    // the list being opened.
    QTest::keyClick(combo("ComboBox2"), Qt::Key_Up);
    QCOMPARE(combo("ComboBox2")->currentIndex(), 3);
    QCOMPARE(caption(form, "Label49"), QString("3"));
    QCOMPARE(caption(form, "Label50"), QString("до 20"));
}

void ChildrenForm::tubeShowsThreeLines()
{
    choose(combo("ComboBox3"), 0);
    // The three lines are separated by carriage returns alone, and the spelling and punctuation
    // are compared as they stand.
    QCOMPARE(caption(form, "Label56"),
             QString("расстояние голосовая щель- карина 35мм;\rвнутренний диаметр 2,5. внешний 3,3;\r"
                     "длинна от резцов 10см, от крыла носа 12см;"));
    choose(combo("ComboBox3"), 1);
    // Asking for part 1 through value gives an empty string when there are fewer parts, so a text
    // without separators fails the comparison and does not crash.
    QCOMPARE(caption(form, "Label56").split('\r').value(1), QString("внутренний диаметр 3,0 внешний 4,2;"));
    choose(combo("ComboBox3"), 13);
    // Index 13 is "12 лет". The length counts the separators too, so a lost or doubled one is
    // noticed.
    QCOMPARE(caption(form, "Label56").size(), 117);
    QVERIFY(!caption(form, "Label56").contains('\n'));
}

void ChildrenForm::clickOnOwnAreaResets_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QPoint>("at");
    // Points are relative to the box. GroupBox20 is 249 by 75, so (120, 70) lies near its lower
    // edge and (0, 40) on its left frame; y = 4 falls in the title strip.
    QTest::newRow("mask caption") << "GroupBox20" << QPoint(40, 4);
    QTest::newRow("mask empty area") << "GroupBox20" << QPoint(120, 70);
    QTest::newRow("mask frame") << "GroupBox20" << QPoint(0, 40);
    QTest::newRow("tube caption") << "GroupBox21" << QPoint(60, 4);
    QTest::newRow("tube empty area") << "GroupBox21" << QPoint(200, 140);
}

void ChildrenForm::clickOnOwnAreaResets()
{
    QFETCH(QString, box);
    QFETCH(QPoint, at);
    // The mask box fills two labels and the tube box one; the flag picks the list, the labels and
    // the expected text together.
    const bool masks = box == "GroupBox20";
    QComboBox* list = combo(masks ? "ComboBox2" : "ComboBox3");
    // A choice has to stand first, or the checks for an empty list and blank labels would pass
    // without any reset.
    choose(list, 1);
    QTest::mouseClick(find<QWidget>(form, box), Qt::LeftButton, {}, at);
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->currentText(), QString());
    const QStringList labels = masks ? QStringList{"Label49", "Label50"} : QStringList{"Label56"};
    for (const auto& l : labels)
        QCOMPARE(caption(form, l), QString());
    // The same item again shows its texts again.
    choose(list, 1);
    // Index 1 is mask 2 in one list and the tube for "1 мес" in the other. The first label of the
    // set is enough to show that the list still works after a reset.
    QCOMPARE(caption(form, labels[0]), QString(masks ? "2" : "расстояние голосовая щель- карина 35мм;\r"
                                                           "внутренний диаметр 3,0 внешний 4,2;\r"
                                                           "длинна от резцов 10см от крыла носа 12см"));
}

void ChildrenForm::clickOnChildDoesNotReset_data()
{
    QTest::addColumn<QString>("child");
    QTest::newRow("caption label") << "Label46";
    QTest::newRow("result panel") << "Panel3";
    QTest::newRow("result label") << "Label49";
    QTest::newRow("volume label") << "Label50";
}

void ChildrenForm::clickOnChildDoesNotReset()
{
    QFETCH(QString, child);
    choose(combo("ComboBox2"), 0);
    QWidget* w = find<QWidget>(form, child);
    // Qt passes a mouse event that a child ignores on to its parent, so the box may see this click
    // as well and has to tell it from one on its own area.
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    // A reset would have put the index to -1 and emptied both labels.
    QCOMPARE(combo("ComboBox2")->currentIndex(), 0);
    QCOMPARE(caption(form, "Label49"), QString("1"));
    QCOMPARE(caption(form, "Label50"), QString("2-3"));
}

LEKARIUM_FORM_TEST_MAIN(ChildrenForm)
#include "tst_children.moc"
