// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The infusions tab: dopamine in stages with its dose-range list, the burn
// infusion, and the unguarded child dose.
#include "formtest.h"
#include "infusions.h"
#include "lekarium.h"
#include "ofp.h"
#include "widgets/ownerdrawcombobox.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QTabWidget>

using namespace formtest;

namespace {

// The recorder keeps the text with its bare carriage returns, so the expected messages are written
// with \r.
const QString kDopamineFailure = "заполните все поля ввода!\rа потом уже будем допамин считать!";
const QString kRate = " ml приготовленного р-ра в мин ) или ";

// The result is written in stages, and a failure in a later one leaves the earlier ones standing.
// One function for each stage lets the tests put together a complete text or a broken-off one. The
// numbers are passed as ready text, so rounding and the decimal comma are compared as well.
QString stage1(const QString& c)
{
    return "в 1мл данного р-ра содержится " + c + " мкг допамина\r";
}
// The lower end of the dose range: q in µg/min, r in ml/min and n in whole drops per minute. The
// blanks at both ends belong to the caption.
QString stage2(const QString& q, const QString& r, const QString& n)
{
    return " дозировка:\rот " + q + " мкг/мин ( " + r + kRate + n + " капель/мин ";
}
// The upper end of the range, with the same three figures; unlike the lower one it ends without a
// blank.
QString stage3(const QString& q, const QString& r, const QString& n)
{
    return " до " + q + " мкг/мин ( " + r + kRate + n + " капель/мин";
}

// A = 200, V = 50, M = 70 (item 0) and M = 10 (item 2).
const QString kExample =
    stage1("4000") + stage2("105", "0,02625", "1") + stage3("245", "0,06125", "1");
// The high range runs from 10.5 to 21.5 µg/kg/min. For 10 kg that is 105 and 215 µg/min, and at
// 4000 µg/ml 215 / 4000 = 0.05375 ml/min. Its lower end gives the same 105 as 70 kg in the first
// range, so only the upper end tells the two texts apart.
const QString kHighRange =
    stage1("4000") + stage2("105", "0,02625", "1") + stage3("215", "0,05375", "1");

// The figures hang together: 2200 / 3 = 733.3, the remainder is 1466.7, and each of the two
// periods gets half of the 2200.
const QString kBurnExample =
    "Объем в 1е сутки = 2200 ml белковых препаратов = 733,3 ml\r"
    " объем кристаллоидов = 1466,7 ml объем в первые 8 часов 1100,0 ml \r"
    "объем в следующие 16 часов 1100,0 ml";

// In each pair the compute button comes first and the clear button second. They occupy nearly the
// same place on the tab, and the tests expect exactly one of the two to be visible.
const QStringList kBurnButtons{"Button31", "Button32"};
const QStringList kDoseButtons{"Button36", "Button37"};

}  // namespace

// Each data row works on a window of its own, so no field, caption or list selection carries over
// from one row to the next.
class InfusionsForm : public QObject, formtest::Fixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startState();
    void dopamineByButton();
    void listChangeRecomputes();
    void listChangeWithEmptyFieldFails();
    void dopamineFailureLeavesStages_data();
    void dopamineFailureLeavesStages();
    void burn();
    void burnFailureChangesNothing();
    void childDose_data();
    void childDose();
    void childDoseFailureReachesDefaultDisplay_data();
    void childDoseFailureReachesDefaultDisplay();
    void layout_data();
    void layout();
    void fontsHintsAndTabOrder();

private:
    void fill(const QString& ampoule, const QString& mass, const QString& solvent);
    lekarium::OwnerDrawComboBox* list() const;
};

void InfusionsForm::init()
{
    // The infusions tab must be the current page: widgets on a hidden page are not visible, and
    // the checks through visible() would come out empty.
    QVERIFY(open({.tab = 2}));
}

void InfusionsForm::cleanup()
{
    close();
}

// Looked up anew on each call and not kept in a member, since the window is replaced between rows
// and a stored pointer would dangle.
lekarium::OwnerDrawComboBox* InfusionsForm::list() const
{
    return find<lekarium::OwnerDrawComboBox>(form, "ComboBox1");
}

// The arguments go to Edit23, Edit24 and Edit25 in this order. The fields are emptied first, so a
// second call within a test does not type on to the end of the earlier text.
void InfusionsForm::fill(const QString& ampoule, const QString& mass, const QString& solvent)
{
    for (const char* name : {"Edit23", "Edit24", "Edit25"})
        find<QLineEdit>(form, name)->clear();
    type(form, "Edit23", ampoule);
    type(form, "Edit24", mass);
    type(form, "Edit25", solvent);
}

void InfusionsForm::startState()
{
    // The list's selection was set while the window was built: no run.
    QCOMPARE(list()->currentIndex(), 0);
    // The expected items come from the calculator's own table of ranges, because the list's index
    // picks the range: the items must match it in number and order.
    QCOMPARE(list()->count(), int(std::size(calc::dopamine::kRanges)));
    for (int k = 0; k < list()->count(); ++k)
        QCOMPARE(list()->itemText(k), QString::fromUtf8(calc::dopamine::kRanges[k].text.data()));
    // All fields are empty here, so a run set off by building the list would have failed and left
    // a message.
    QVERIFY(messages.shown.empty());
    for (const char* label : {"Label40", "Label44", "Label54"})
        QCOMPARE(caption(form, label), QString());
    for (int n = 23; n <= 30; ++n)
        QCOMPARE(find<QLineEdit>(form, QStringLiteral("Edit%1").arg(n))->text(), QString());
    // The two clear buttons, Button32 and Button37, are hidden until their calculators have a
    // result.
    QCOMPARE(visible(form, {"Button30", "Button31", "Button32", "Button33", "Button36", "Button37"}),
             (QStringList{"Button30", "Button31", "Button33", "Button36"}));
}

void InfusionsForm::dopamineByButton()
{
    fill("200", "70", "50");
    click(form, "Button30");
    // 200 mg in 50 ml is 4000 µg/ml. The first range, 1.5 to 3.5 µg/kg/min, gives 105 and 245
    // µg/min for 70 kg, so 0.02625 and 0.06125 ml/min. At 20 drops to the millilitre that is 0.525
    // and 1.225, both rounded to 1.
    QCOMPARE(caption(form, "Label40"), kExample);
    QVERIFY(messages.shown.empty());
    // No clear button: the button stays and a second run gives the same text.
    QVERIFY(find<QWidget>(form, "Button30")->isVisible());
    click(form, "Button30");
    QCOMPARE(caption(form, "Label40"), kExample);
    // Typed full stops become commas and read.
    fill("200.0", "10", "50");
    // Each key press runs the calculator, the first with the middle range. Only the caption after
    // the second is compared.
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Down);
    QCOMPARE(caption(form, "Label40"), kHighRange);
}

void InfusionsForm::listChangeRecomputes()
{
    fill("200", "70", "50");
    // The arrow key changes the range and runs the calculator.
    QTest::keyClick(list(), Qt::Key_Down);
    QCOMPARE(list()->currentIndex(), 1);
    // The middle range, 4 to 10 µg/kg/min, gives 280 and 700 µg/min for 70 kg, so 0.07 and 0.175
    // ml/min. That is 1.4 and 3.5 drops, shown as 1 and 4.
    QCOMPARE(caption(form, "Label40"),
             stage1("4000") + stage2("280", "0,07", "1") + stage3("700", "0,175", "4"));
    // So does a pick with the mouse from the dropped list: the high range
    // starts at 10.5 µg/kg/min.
    find<QLineEdit>(form, "Edit24")->clear();
    type(form, "Edit24", "10");
    list()->showPopup();
    QAbstractItemView* view = list()->view();
    // The dropped list is a window of its own and must be on the screen before a click can reach
    // it.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex high = view->model()->index(2, 0);
    QCOMPARE(view->visualRect(high).height(), 13);
    // An item view takes its mouse events through the viewport, and visualRect() is in the
    // viewport's coordinates, so the click has to go there and not to the view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(high).center());
    QCOMPARE(list()->currentIndex(), 2);
    QCOMPARE(caption(form, "Label40"), kHighRange);
    QVERIFY(messages.shown.empty());
}

// The list has already moved to the next range when the run fails on the empty solvent. The label
// keeps the text of the earlier range, and the failure is reported once.
void InfusionsForm::listChangeWithEmptyFieldFails()
{
    fill("200", "70", "50");
    click(form, "Button30");
    find<QLineEdit>(form, "Edit25")->clear();
    QTest::keyClick(list(), Qt::Key_Down);
    QCOMPARE(messages.texts(), QStringList{kDopamineFailure});
    QCOMPARE(messages.shown[0].kind, Recorded::Failure);
    QCOMPARE(caption(form, "Label40"), kExample);
}

void InfusionsForm::dopamineFailureLeavesStages_data()
{
    QTest::addColumn<QString>("ampoule");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("solvent");
    // What the label is expected to hold after the failure, which depends on how many stages were
    // written before it.
    QTest::addColumn<QString>("left");
    QTest::newRow("empty mass: the earlier text stays") << "200" << "" << "50" << kExample;
    QTest::newRow("solvent 0: the earlier text stays") << "200" << "70" << "0" << kExample;
    // The concentration, 0 * 1000 / 50, is a valid 0 and gets written. The failure comes in the
    // next stage, which divides the dose by it.
    QTest::newRow("ampoule 0: the concentration line with 0") << "0" << "70" << "50" << stage1("0");
    // 1 mg in 1 ml is 1000 µg/ml. The lower end gives 1.5 * 2E20 = 3E20 µg/min, 3E17 ml/min and
    // 6E18 drops, which still fits into int64, whose limit is about 9.22E18. The upper end would
    // need 1.4E19 drops, so the third stage is never written.
    QTest::newRow("high drops beyond int64: stages 1 and 2")
        << "1" << "2E20" << "1" << stage1("1000") + stage2("3E20", "3E17", "6E18");
}

void InfusionsForm::dopamineFailureLeavesStages()
{
    QFETCH(QString, ampoule);
    QFETCH(QString, mass);
    QFETCH(QString, solvent);
    QFETCH(QString, left);
    // A successful run comes first, so that a caption left alone can be told from one that was
    // emptied.
    fill("200", "70", "50");
    click(form, "Button30");
    // Typing drops the E, so the large mass is put in as a paste would.
    fill(ampoule, "", solvent);
    find<QLineEdit>(form, "Edit24")->setText(mass);
    click(form, "Button30");
    QCOMPARE(messages.texts(), QStringList{kDopamineFailure});
    QCOMPARE(caption(form, "Label40"), left);
    QVERIFY(find<QWidget>(form, "Button30")->isVisible());
}

void InfusionsForm::burn()
{
    // 15 is the burn percentage, 20 the body mass and 80 the value in the field labelled ОФП. They
    // are typed in the order of the tab key, which puts Edit28 before Edit27.
    type(form, "Edit26", "15");
    type(form, "Edit28", "20");
    type(form, "Edit27", "80");
    click(form, "Button31");
    QCOMPARE(caption(form, "Label44"), kBurnExample);
    // A result swaps the two buttons, so the clear button is now the only way on.
    QCOMPARE(visible(form, kBurnButtons), QStringList{"Button32"});
    // Editing a field leaves the result.
    type(form, "Edit26", "5");
    QCOMPARE(caption(form, "Label44"), kBurnExample);
    click(form, "Button32");
    // Clearing empties the three inputs as well as the result and brings the compute button back.
    for (const char* name : {"Edit26", "Edit27", "Edit28"})
        QCOMPARE(find<QLineEdit>(form, name)->text(), QString());
    QCOMPARE(caption(form, "Label44"), QString());
    QCOMPARE(visible(form, kBurnButtons), QStringList{"Button31"});
    QVERIFY(messages.shown.empty());
}

void InfusionsForm::burnFailureChangesNothing()
{
    // The body mass, Edit28, is left empty. The run must fail before it touches anything: the
    // label stays empty, the buttons are not swapped and what was typed is kept.
    type(form, "Edit26", "15");
    type(form, "Edit27", "80");
    click(form, "Button31");
    QCOMPARE(messages.texts(), QStringList{"заполните все поля ввода!"});
    QCOMPARE(messages.shown[0].kind, Recorded::Failure);
    QCOMPARE(caption(form, "Label44"), QString());
    QCOMPARE(visible(form, kBurnButtons), QStringList{"Button31"});
    QCOMPARE(find<QLineEdit>(form, "Edit26")->text(), QString("15"));
}

void InfusionsForm::childDose_data()
{
    QTest::addColumn<QString>("dose");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("result");
    // The results fit D * Y / (Y + 12), with D the adult dose and Y the age: 100 * 12 / 24 = 50.
    QTest::newRow("D 100, Y 12 -> 50") << "100" << "12" << "доза препарата для ребенка= 50";
    // 500 * 6 / 18 = 166.67, rounded up to 167.
    QTest::newRow("D 500, Y 6 -> 167") << "500" << "6" << "доза препарата для ребенка= 167";
    // 5 * 12 / 24 = 2.5 lies exactly between two whole numbers and goes to the even one, 2.
    // Rounding halves up would give 3.
    QTest::newRow("D 5, Y 12 (2.5) -> 2") << "5" << "12" << "доза препарата для ребенка= 2";
}

void InfusionsForm::childDose()
{
    QFETCH(QString, dose);
    QFETCH(QString, age);
    QFETCH(QString, result);
    // The dose belongs in Edit29 and the age in Edit30, although Edit30 stands above Edit29 on the
    // tab.
    type(form, "Edit29", dose);
    type(form, "Edit30", age);
    click(form, "Button36");
    QCOMPARE(caption(form, "Label54"), result);
    QCOMPARE(visible(form, kDoseButtons), QStringList{"Button37"});
    click(form, "Button37");
    QCOMPARE(find<QLineEdit>(form, "Edit29")->text(), QString());
    QCOMPARE(find<QLineEdit>(form, "Edit30")->text(), QString());
    QCOMPARE(caption(form, "Label54"), QString());
    QCOMPARE(visible(form, kDoseButtons), QStringList{"Button36"});
    QVERIFY(messages.shown.empty());
}

void InfusionsForm::childDoseFailureReachesDefaultDisplay_data()
{
    QTest::addColumn<QString>("dose");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("message");
    // The message quotes the offending text, so an empty field shows as two quotation marks with
    // nothing between them.
    QTest::newRow("empty fields") << "" << "" << "'' is not a valid floating point value.";
    QTest::newRow("pasted 12a as the dose") << "12a" << "6"
                                             << "'12a' is not a valid floating point value.";
    // The divisor, the age plus 12, becomes 0.
    QTest::newRow("age -12: division by zero") << "100" << "-12"
                                                << "Floating point division by zero.";
    // 1E300 is a valid number and so is half of it, but the result cannot be turned into a 64-bit
    // whole number.
    QTest::newRow("dose beyond int64") << "1E300" << "12" << "Invalid floating point operation.";
}

void InfusionsForm::childDoseFailureReachesDefaultDisplay()
{
    QFETCH(QString, dose);
    QFETCH(QString, age);
    QFETCH(QString, message);
    // Texts the key filter would not let through are pasted.
    find<QLineEdit>(form, "Edit29")->setText(dose);
    find<QLineEdit>(form, "Edit30")->setText(age);
    // The failure stays in its handler: unwinding through Qt's delivery of
    // the click would skip the button's later receivers (and leak).
    int laterReceivers = 0;
    // Slots run in the order in which they were connected, so this one comes after the form's own
    // handler. It counts 1 only if no exception left that handler.
    connect(find<QAbstractButton>(form, "Button36"), &QAbstractButton::clicked, form, [&] { ++laterReceivers; });
    click(form, "Button36");
    QCOMPARE(laterReceivers, 1);
    QCOMPARE(messages.shown.size(), size_t(1));
    // This calculator has no message of its own, so the failure is recorded as the default
    // display's and not as Recorded::Failure, the kind the burn and dopamine tests expect.
    QCOMPARE(messages.shown[0].kind, Recorded::DefaultFailure);
    QCOMPARE(messages.shown[0].text, message);
    QCOMPARE(caption(form, "Label54"), QString());
    QCOMPARE(visible(form, kDoseButtons), QStringList{"Button36"});
    // The window goes on working.
    find<QLineEdit>(form, "Edit29")->setText("100");
    find<QLineEdit>(form, "Edit30")->setText("12");
    click(form, "Button36");
    QCOMPARE(caption(form, "Label54"), QString("доза препарата для ребенка= 50"));
    // Still the one message from the failed run: the good run after it added none.
    QCOMPARE(messages.shown.size(), size_t(1));
}

void InfusionsForm::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    // A place is x, y, width and height within the parent, which is why each row names the parent
    // too. The text is left out for widgets that layout() does not compare by text.
    const auto row = [](const char* name, const char* parent, QRect place, const QString& text = {}) {
        QTest::newRow(name) << QString(name) << QString(parent) << place << text;
    };
    row("GroupBox17", "TabSheet8", {1, 8, 545, 161}, "Допамин");
    row("Label39", "GroupBox17", {8, 16, 78, 13}, "мг в ампуле:");
    row("Edit23", "GroupBox17", {7, 32, 49, 21});
    row("Label37", "GroupBox17", {8, 56, 98, 13}, "масса тела (кг):");
    row("Edit24", "GroupBox17", {7, 72, 49, 21});
    row("Label38", "GroupBox17", {7, 96, 144, 13}, "к-во растворителя (мл):");
    row("Edit25", "GroupBox17", {7, 112, 49, 21});
    row("ComboBox1", "GroupBox17", {153, 16, 177, 19});
    row("Button30", "GroupBox17", {344, 12, 192, 31}, "Расчет");
    row("Panel2", "GroupBox17", {161, 48, 377, 106});
    row("Label40", "Panel2", {8, 8, 361, 89});
    row("GroupBox18", "TabSheet8", {1, 172, 544, 198},
        "Расчет инфузии при ожогах для детей и расчет детской дозы препарата.");
    row("Edit26", "GroupBox18", {7, 18, 49, 21});
    row("Label41", "GroupBox18", {58, 22, 50, 13}, "% ожога");
    row("Edit28", "GroupBox18", {7, 44, 49, 21});
    row("Label43", "GroupBox18", {59, 46, 69, 13}, "масса тела");
    row("Edit27", "GroupBox18", {7, 70, 49, 21});
    row("Label42", "GroupBox18", {60, 73, 59, 13}, "ОФП (мл)");
    row("Button33", "GroupBox18", {7, 94, 99, 31}, "вычисление ОФП");
    // Button32 and Button31 overlap almost entirely, which works because only one of them is shown
    // at a time. Button36 and Button37 share a place in the same way.
    row("Button32", "GroupBox18", {7, 158, 402, 37}, "очистить");
    row("Button31", "GroupBox18", {9, 158, 399, 37}, "расчет");
    row("Panel1", "GroupBox18", {130, 16, 280, 137});
    row("Label44", "Panel1", {7, 6, 266, 123});
    row("Edit30", "GroupBox18", {456, 15, 80, 21});
    row("Label53", "GroupBox18", {432, 39, 102, 13}, "возраст ребенка");
    row("Edit29", "GroupBox18", {456, 61, 80, 21});
    row("Label52", "GroupBox18", {445, 82, 89, 13}, "взрослая доза");
    row("Button36", "GroupBox18", {424, 101, 112, 25}, "пересчитать дозу");
    row("Panel21", "GroupBox18", {424, 130, 112, 62});
    row("Label54", "Panel21", {6, 6, 99, 49});
    row("Button37", "GroupBox18", {424, 101, 111, 25}, "очистить");
}

void InfusionsForm::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QWidget* w = find<QWidget>(form, name);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), place);
    // Which text is compared depends on the widget's type. Result labels are left out, since their
    // text is the calculator's output, and so are fields, the list and the panels, whose rows give
    // no text.
    if (auto* box = qobject_cast<QGroupBox*>(w))
        QCOMPARE(box->title(), text);
    else if (auto* label = qobject_cast<QLabel*>(w); label && !qobject_cast<lekarium::CrLabel*>(w))
        QCOMPARE(label->text(), text);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        QCOMPARE(button->text(), text);
}

void InfusionsForm::fontsHintsAndTabOrder()
{
    const QColor navy(0, 0, 128);
    for (const char* name : {"Edit23", "Edit24", "Edit25", "Edit26", "Edit27", "Edit28", "Edit29", "Edit30"}) {
        auto* edit = find<QLineEdit>(form, name);
        QVERIFY2(edit->font().bold(), name);
        QCOMPARE(edit->palette().color(QPalette::Text), navy);
    }
    // The three result labels wrap because their texts run over several lines of a panel of fixed
    // size.
    for (const char* name : {"Label40", "Label44", "Label54"}) {
        auto* label = find<lekarium::CrLabel>(form, name);
        QVERIFY(label->font().bold());
        QVERIFY(label->wordWrap());
        QCOMPARE(label->palette().color(QPalette::WindowText), navy);
    }
    // The plain labels are bold too, but keep the form's own text colour in place of navy.
    for (const char* name : {"Label37", "Label38", "Label39", "Label41", "Label42", "Label43",
                             "Label52", "Label53"}) {
        auto* label = find<QLabel>(form, name);
        QVERIFY2(label->font().bold(), name);
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 form->palette().color(QPalette::WindowText));
    }
    QCOMPARE(list()->itemHeight(), 13);
    QVERIFY(!list()->isEditable());

    // The three hints, and no others on the tab.
    QMap<QString, QString> hints{{"Edit27", "объем физиолог. потребности"},
                                 {"Label42", "ну ты как нибудь сам...посчитай!"},
                                 {"Button33", "определить объем физиологической потребности"}};
    // value() returns an empty string for a name that is not in the map, so one loop checks the
    // three hints and also that every other widget on the tab has none.
    for (QWidget* w : find<QWidget>(form, "TabSheet8")->findChildren<QWidget*>())
        QCOMPARE(w->toolTip(), hints.value(w->objectName()));

    // Tab order: dopamine, then burn, then child dose; panels take no focus.
    const QStringList order{"Edit23", "Edit24", "Edit25", "ComboBox1", "Button30",
                            "Edit26", "Edit28", "Edit27", "Button33", "Button32",
                            "Button31", "Edit30", "Edit29", "Button36", "Button37"};
    // The focus chain is a ring through all widgets, including those that take no focus from the
    // tab key, so the inner loop steps over these. Hidden widgets stay in the chain, which is why
    // both buttons of a pair can appear in the order.
    for (int k = 0; k + 1 < order.size(); ++k) {
        QWidget* next = find<QWidget>(form, order[k])->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), order[k + 1]);
    }
    for (const char* panel : {"Panel1", "Panel2", "Panel21"})
        QCOMPARE(find<QWidget>(form, panel)->focusPolicy(), Qt::NoFocus);
}

LEKARIUM_FORM_TEST_MAIN(InfusionsForm)
#include "tst_infusions.moc"
