// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The temperature calculator: radio group, two compute buttons, one clear;
// what the direction changes.  Its conversions and failure are the wiring
// test's.
#include "formtest.h"
#include "lekarium.h"
#include "widgets/radiogroup.h"

#include <QRadioButton>

using namespace formtest;

namespace {
// Which of these three are visible tells the calculator's state: Button1 computes for item 0,
// Button2 for item 1, and Button3 clears the result.
const QStringList kButtons{"Button1", "Button2", "Button3"};
}

class TemperatureForm : public QObject, formtest::Fixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startState();
    void directionChangeUnderResult();
    void reselectingTheSameItemChangesNothing();
    void layout();

private:
    void choose(int item);
};

void TemperatureForm::init()
{
    QVERIFY(open());
}

void TemperatureForm::cleanup()
{
    close();
}

// Goes through a real mouse click on the radio button, so the group reacts as it does for the
// user.
void TemperatureForm::choose(int item)
{
    QTest::mouseClick(find<lekarium::RadioGroup>(form, "RadioGroup1")->button(item), Qt::LeftButton);
}

// Until the direction is first changed, the field's caption is neutral and names no scale,
// although item 0 is already selected.
void TemperatureForm::startState()
{
    QCOMPARE(find<QLabel>(form, "Label2")->text(), QString("температура"));
    QCOMPARE(find<lekarium::RadioGroup>(form, "RadioGroup1")->itemIndex(), 0);
    QVERIFY(find<lekarium::RadioGroup>(form, "RadioGroup1")->button(0)->isChecked());
    QCOMPARE(visible(form, kButtons), QStringList{"Button1"});
}

void TemperatureForm::directionChangeUnderResult()
{
    type(form, "Edit1", "100");
    click(form, "Button1");
    // Changing direction with a result on show swaps the compute button and the field's caption,
    // but leaves the old result and its clear button in place.
    choose(1);
    QCOMPARE(find<QLabel>(form, "Label2")->text(), QString("t по Цельсию"));
    QCOMPARE(visible(form, kButtons), (QStringList{"Button2", "Button3"}));
    QCOMPARE(caption(form, "Label1"), QString("в шкале Цельсия: 37,78"));
    click(form, "Button3");
    QCOMPARE(visible(form, kButtons), QStringList{"Button2"});
    // Back at item 0 the caption now names Fahrenheit; the neutral wording from the start does not
    // return.
    choose(0);
    QCOMPARE(find<QLabel>(form, "Label2")->text(), QString("t по Фаренгейту"));
    QCOMPARE(visible(form, kButtons), QStringList{"Button1"});
}

void TemperatureForm::reselectingTheSameItemChangesNothing()
{
    // Item 0 is already selected, so this click is no change of direction and must not replace the
    // neutral caption.
    choose(0);
    QCOMPARE(find<QLabel>(form, "Label2")->text(), QString("температура"));
}

void TemperatureForm::layout()
{
    QCOMPARE(find<QWidget>(form, "GroupBox1")->geometry(), QRect(8, 8, 265, 153));
    QCOMPARE(find<QWidget>(form, "Button1")->geometry(), QRect(16, 112, 242, 34));
    // Button2 lies one pixel higher and is one pixel wider than the other two, so its numbers are
    // not interchangeable with theirs.
    QCOMPARE(find<QWidget>(form, "Button2")->geometry(), QRect(16, 111, 243, 34));
    QCOMPARE(find<QWidget>(form, "Button3")->geometry(), QRect(16, 112, 242, 34));
    QCOMPARE(find<QWidget>(form, "Edit1")->toolTip(), QString("пересчитываемая температура"));
    QCOMPARE(find<QWidget>(form, "RadioGroup1")->toolTip(), QString("выбрать вид пересчета"));
    // The escape spells out the Cyrillic letter that looks just like a Latin C, so a mix-up of the
    // two would fail the comparison.
    QCOMPARE(find<lekarium::RadioGroup>(form, "RadioGroup1")->items(),
             (QStringList{"из F в C", "из \u0421 в F"}));
    // The clear button lies above both compute buttons.
    QWidget* box = find<QWidget>(form, "GroupBox1");
    // Qt keeps child widgets in stacking order, so a later index in children() means nearer the
    // top.
    const auto stack = box->children();
    QVERIFY(stack.indexOf(find<QWidget>(form, "Button3")) > stack.indexOf(find<QWidget>(form, "Button2")));
    // Tab order: field, radio group, the compute button.
    QWidget* edit = find<QWidget>(form, "Edit1");
    // Looks at the focus chain itself, which includes widgets whether or not Tab would stop at
    // them.
    QCOMPARE(edit->nextInFocusChain(), find<QWidget>(form, "RadioGroup1"));
}

LEKARIUM_FORM_TEST_MAIN(TemperatureForm)
#include "tst_temperature.moc"
