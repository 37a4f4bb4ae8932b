// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The physiological-need window: its layout, the clear that gives the field
// the focus, and how the main window shows it (centred the first time, not
// modal, kept while hidden).  Its computes and failure are the wiring test's.
#include "formtest.h"
#include "lekarium.h"
#include "ofp.h"
#include "widgets/labelededit.h"

#include <QTabWidget>

using namespace formtest;

namespace {
// Checks the small second window on its own, for geometry, colours, focus order and its clear
// button, and as the main window drives it through Button33. init opens the fixture with form2
// switched on, and the window starts hidden. centredOver is tested as arithmetic over a table of
// rectangles, and the test of the first show then relies on it for the expected place. Later shows
// must keep the position, the input and the result.
const QString kPrompt = "Введите массу больного и нажмите на кнопку \"расчет\"";
const QStringList kButtons{"Button1", "Button2"};
}

class Form2Test : public QObject, formtest::Fixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startState();
    void clearPutsPromptBackAndFocusesField();
    void centredOver_data();
    void centredOver();
    void shownByMainWindow();
    void closingHidesAndKeepsEverything();

};

void Form2Test::init()
{
    QVERIFY(open({.form2 = true}));
}

void Form2Test::cleanup()
{
    close();
}

void Form2Test::startState()
{
    QVERIFY(form2->isHidden());
    QCOMPARE(form2->windowTitle(), QString("ОПРЕДЕЛЕНИЕ ОФП"));
    QCOMPARE(form2->size(), QSize(294, 115));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(form2->minimumSize(), form2->maximumSize());
    QVERIFY(form2->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(form2->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(caption(form2, "Label1"), kPrompt);
    // The window is not shown yet, so isVisible() would be false for both buttons; isHidden()
    // tells the state of each button itself.
    QCOMPARE(find<QWidget>(form2, "Button1")->isHidden(), false);
    QCOMPARE(find<QWidget>(form2, "Button2")->isHidden(), true);

    // The labelled edit: blue bold text, its black bold label 3 pixels above.
    auto* field = find<lekarium::LabeledEdit>(form2, "LabeledEdit1");
    QCOMPARE(field->geometry(), QRect(16, 17, 60, 21));
    QCOMPARE(field->parentWidget()->objectName(), QString("Panel1"));
    QVERIFY(field->font().bold());
    QCOMPARE(field->palette().color(QPalette::Text), QColor(0, 0, 255));
    QLabel* label = field->editLabel();
    QCOMPARE(label->text(), QString("Масса тела"));
    QVERIFY(label->font().bold());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(label->x(), 16);
    // bottom() is the label's last row, so + 1 is the first row below it, and 3 more reach the
    // field's top at 17.
    QCOMPARE(label->geometry().bottom() + 1 + 3, 17);
    QVERIFY(label->width() >= label->sizeHint().width());

    QCOMPARE(find<QWidget>(form2, "Panel1")->geometry(), QRect(0, 0, 294, 115));
    QCOMPARE(find<QWidget>(form2, "Button1")->geometry(), QRect(96, 8, 185, 35));
    // The same rectangle as Button1, which is why the stacking order is checked further down.
    QCOMPARE(find<QWidget>(form2, "Button2")->geometry(), QRect(96, 8, 185, 35));
    QCOMPARE(find<QWidget>(form2, "Panel2")->geometry(), QRect(1, 52, 292, 62));
    auto* result = find<lekarium::CrLabel>(form2, "Label1");
    QCOMPARE(result->geometry(), QRect(8, 8, 273, 49));
    QVERIFY(result->font().bold() && result->wordWrap());
    QCOMPARE(result->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    // The clear button lies above the compute button; tab order field, buttons.
    const auto stack = find<QWidget>(form2, "Panel1")->children();
    QVERIFY(stack.indexOf(find<QWidget>(form2, "Button2")) > stack.indexOf(find<QWidget>(form2, "Button1")));
    // The focus chain also links widgets that Tab skips, so the loop steps over them. It is
    // circular and the field itself takes Tab, so the walk ends.
    QWidget* next = field->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    QCOMPARE(next->objectName(), QString("Button1"));
}

void Form2Test::clearPutsPromptBackAndFocusesField()
{
    form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(form2));
    type(form2, "LabeledEdit1", "8");
    click(form2, "Button1");
    QCOMPARE(caption(form2, "Label1"), QString("Объем физиологической потребности равен 32,00 мл/час"));
    click(form2, "Button2");
    QCOMPARE(caption(form2, "Label1"), kPrompt);
    QCOMPARE(find<QLineEdit>(form2, "LabeledEdit1")->text(), QString());
    QCOMPARE(visible(form2, kButtons), QStringList{"Button1"});
    // This asks the window for its own focus child, so form2 need not be the active window.
    QCOMPARE(form2->focusWidget(), find<QWidget>(form2, "LabeledEdit1"));
}

void Form2Test::centredOver_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QPoint>("place");
    // (555 - 294) / 2 = 130 and (402 - 115) / 2 = 143: the halves drop their fraction.
    QTest::newRow("main window at its start place") << QRect(258, 136, 555, 402) << QPoint(388, 279);
    // -100 + 130 = 30 and 50 + 143 = 193: the main window is partly off the screen but the result
    // is not, so nothing is clamped.
    QTest::newRow("partly off the left edge") << QRect(-100, 50, 555, 402) << QPoint(30, 193);
    // -400 + 130 = -270 and -300 + 143 = -157, and each is raised to 0.
    QTest::newRow("negative results become 0") << QRect(-400, -300, 555, 402) << QPoint(0, 0);
    // A window narrower than Form2: -193 / 2 drops its fraction towards zero.
    QTest::newRow("narrow window: -96, not -97") << QRect(300, 300, 101, 115) << QPoint(204, 300);
}

// In the narrow row (101 - 294) / 2 is -96.5, cut to -96, so x = 300 - 96 = 204; rounding down
// would give 203. The heights are equal there, so y stays 300.
void Form2Test::centredOver()
{
    QFETCH(QRect, main);
    QFETCH(QPoint, place);
    QWidget window;
    window.setGeometry(main);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // setGeometry places the area inside the frame, while move places the frame itself. Without
    // this call a title bar or border could shift the window away from the tested corner.
    window.move(main.topLeft());   // the frame's top left
    QCOMPARE(form2->centredOver(window), place);
}

void Form2Test::shownByMainWindow()
{
    // Button33 lies on the tab with index 2, so that tab has to be in front before the click.
    find<QTabWidget>(form, "PageControl1")->setCurrentIndex(2);
    click(form, "Button33");
    QVERIFY(QTest::qWaitForWindowExposed(form2));
    QVERIFY(form2->isVisible());
    QVERIFY(!form2->isModal());
    QCOMPARE(form2->windowModality(), Qt::NonModal);
    QCOMPARE(form2->pos(), form2->centredOver(*form));
    // The first row of the centring table; it holds only if the main window opened at (258, 136).
    QCOMPARE(form2->pos(), QPoint(388, 279));
    // The main window stays usable beside it.
    type(form, "Edit30", "12");
    type(form, "Edit29", "100");
    click(form, "Button36");
    // 100 * 12 / (12 + 12) = 50.
    QCOMPARE(caption(form, "Label54"), QString("доза препарата для ребенка= 50"));
    // Pressed again while shown: still there, in front, at the same place.
    form2->move(40, 50);
    click(form, "Button33");
    QVERIFY(form2->isVisible());
    // Centring again would have put it back at (388, 279).
    QCOMPARE(form2->pos(), QPoint(40, 50));
    QVERIFY(QTest::qWaitForWindowActive(form2));
}

void Form2Test::closingHidesAndKeepsEverything()
{
    find<QTabWidget>(form, "PageControl1")->setCurrentIndex(2);
    click(form, "Button33");
    QVERIFY(QTest::qWaitForWindowExposed(form2));
    type(form2, "LabeledEdit1", "70");
    click(form2, "Button1");
    // 10 * 4 + 10 * 2 + 50 * 1 = 110, which agrees with the 8 * 4 = 32 of the clear test.
    const QString result = "Объем физиологической потребности равен 110,00 мл/час";
    QCOMPARE(caption(form2, "Label1"), result);
    form2->move(120, 90);

    // A QPointer turns null when its object is destroyed, so it tells a window hidden by close()
    // from one deleted by it.
    QPointer<TForm2> alive(form2);
    QVERIFY(form2->close());
    QVERIFY(alive);
    QVERIFY(form2->isHidden());

    // Shown again: same input, result, buttons and place, not centred again.
    click(form, "Button33");
    QVERIFY(QTest::qWaitForWindowExposed(form2));
    QCOMPARE(find<QLineEdit>(form2, "LabeledEdit1")->text(), QString("70"));
    QCOMPARE(caption(form2, "Label1"), result);
    // The window was closed with a result on show, so the clear button must still be the visible
    // one.
    QCOMPARE(visible(form2, kButtons), QStringList{"Button2"});
    QCOMPARE(form2->pos(), QPoint(120, 90));
}

LEKARIUM_FORM_TEST_MAIN(Form2Test)
#include "tst_form2.moc"
