// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Each calculator of both windows is wired to its own controls: its handler
// reads its own fields in its own order, writes its own label, swaps its own
// buttons and no other calculator's, shows its own failure message and
// changes nothing else, keeps its result while a field is edited under it,
// and its clear empties every one of its fields.  The values typed into one
// calculator's fields all differ, so that a swapped or forgotten field gives
// another text.  The controls are those of the layout (calculators.h); the
// expected texts are written out here.
#include "calculators.h"
#include "formtest.h"
#include "lekarium.h"
#include "ofp.h"
#include "widgets/clickgroupbox.h"
#include "widgets/crlabel.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>

#include <map>

using namespace formtest;

namespace {

const CalculatorControls& controlsOf(const QString& name)
{
    for (const auto& c : calculators())
        if (name == c.name)
            return c;
    qFatal("no calculator %s", qPrintable(name));
}

QStringList buttonsOf(const CalculatorControls& c)
{
    return c.clear.isEmpty() ? c.computes : c.computes + QStringList{c.clear};
}

// What a field shows after `keys` are typed into it: a filtered field keeps
// digits and the separator, a full stop typed as the comma.
QString typedText(const QString& field, const QString& keys)
{
    if (kUnfilteredFields.contains(field))
        return keys;
    QString shown;
    for (const QChar k : keys)
        if (k.isDigit())
            shown += k;
        else if (k == '.' || k == ',')
            shown += ',';
    return shown;
}

}  // namespace

class Wiring : public QObject, formtest::Fixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void computeAndClear_data();
    void computeAndClear();
    void editingUnderAResultChangesNothing_data();
    void editingUnderAResultChangesNothing();
    void failureShowsOwnMessage_data();
    void failureShowsOwnMessage();
    void childDoseNamesTheFieldThatFailed_data();
    void childDoseNamesTheFieldThatFailed();
    void keyFilterOnEveryField_data();
    void keyFilterOnEveryField();
    void lookups_data();
    void lookups();

private:
    QWidget* windowOf(const CalculatorControls& c) { return QString(c.window) == "Form2" ? static_cast<QWidget*>(form2) : form; }
    void bringIntoView(QWidget* control);
    void choose(const CalculatorControls& c, int choice);
    void fill(const CalculatorControls& c, const QStringList& typed, bool pasted = false);
    void pressCompute(const CalculatorControls& c, int choice);
    // Which of the calculator's buttons are shown (not hidden, whether or not
    // its tab is in view).
    QStringList shownButtons(const CalculatorControls& c);
    // Whether each button of every other calculator of both windows is
    // hidden, by name.
    std::map<QString, bool> otherButtons(const CalculatorControls& c);
    // Its buttons under a result computed with `choice`.
    QStringList underResult(const CalculatorControls& c, int choice) const;
    void checkLabelFits(const CalculatorControls& c);

};

void Wiring::init()
{
    QVERIFY(open({.form2 = true}));
}

void Wiring::cleanup()
{
    close();
}

// Shows the window and the tabs that hold `control`, as the user would.
void Wiring::bringIntoView(QWidget* control)
{
    formtest::bringIntoView(control);
    QVERIFY(control->isVisible());
}

void Wiring::choose(const CalculatorControls& c, int choice)
{
    QWidget* window = windowOf(c);
    if (QString(c.name) == "temperature") {
        if (choice == 1) {
            auto* group = find<QWidget>(window, "RadioGroup1");
            const auto items = group->findChildren<QRadioButton*>();
            QVERIFY(items.size() == 2);
            QTest::mouseClick(items.at(1), Qt::LeftButton);
        }
        return;
    }
    if (c.choice.isEmpty())
        return;
    if (auto* list = window->findChild<QComboBox*>(c.choice.front())) {
        bringIntoView(list);
        list->setFocus();
        // The user steps through the list with the arrow keys to the item.
        QTest::keyClick(list, Qt::Key_Home);
        for (int k = 0; k < choice; ++k)
            QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex(), choice);
        return;
    }
    auto* radio = find<QRadioButton>(window, c.choice.at(choice));
    bringIntoView(radio);
    QTest::mouseClick(radio, Qt::LeftButton);
    QVERIFY(radio->isChecked());
}

// Types the texts into the calculator's fields, or pastes them (a minus sign
// cannot be typed into a filtered field).
void Wiring::fill(const CalculatorControls& c, const QStringList& typed, bool pasted)
{
    QCOMPARE(typed.size(), c.fields.size());
    for (int k = 0; k < typed.size(); ++k) {
        auto* field = find<QLineEdit>(windowOf(c), c.fields[k]);
        bringIntoView(field);
        if (pasted) {
            field->insert(typed[k]);
            QCOMPARE(field->text(), typed[k]);
        } else {
            QTest::keyClicks(field, typed[k]);
            QCOMPARE(field->text(), typedText(c.fields[k], typed[k]));
        }
    }
}

QStringList Wiring::shownButtons(const CalculatorControls& c)
{
    QStringList shown;
    for (const QString& b : buttonsOf(c))
        if (!find<QWidget>(windowOf(c), b)->isHidden())
            shown << b;
    return shown;
}

std::map<QString, bool> Wiring::otherButtons(const CalculatorControls& c)
{
    std::map<QString, bool> hidden;
    for (const auto& other : calculators())
        if (QString(other.name) != c.name)
            for (const QString& b : buttonsOf(other))
                hidden[QString(other.window) + '.' + b] = find<QWidget>(windowOf(other), b)->isHidden();
    return hidden;
}

QStringList Wiring::underResult(const CalculatorControls& c, int choice) const
{
    QStringList shown;
    if (c.computeStays)
        shown << c.computes.at(c.computes.size() > 1 ? choice : 0);
    if (!c.clear.isEmpty())
        shown << c.clear;
    return shown;
}

// A label that does not wrap is wide enough for every line of its text.
void Wiring::checkLabelFits(const CalculatorControls& c)
{
    auto* label = find<lekarium::CrLabel>(windowOf(c), c.label);
    if (label->wordWrap())
        return;
    for (const QString& line : label->caption().split('\r'))
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(line),
                 qPrintable(c.label + " too narrow for " + line));
}

void Wiring::pressCompute(const CalculatorControls& c, int choice)
{
    const QString button = c.computes.size() > 1 ? c.computes.at(choice) : c.computes.front();
    bringIntoView(find<QWidget>(windowOf(c), button));
    click(windowOf(c), button);
}

void Wiring::computeAndClear_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("result");
    const auto row = [](const char* name, const char* calculator, QStringList typed, int choice,
                        const QString& result) {
        QTest::newRow(name) << QString(calculator) << typed << choice << result;
    };
    row("temperature 100 F", "temperature", {"100"}, 0, "в шкале Цельсия: 37,78");
    row("temperature 37,5 C", "temperature", {"37,5"}, 1, "в Фаренгейтах: 99,50");
    row("temperature typed 37.5 C", "temperature", {"37.5"}, 1, "в Фаренгейтах: 99,50");
    row("temperature 1000000 C", "temperature", {"1000000"}, 1, "в Фаренгейтах: 1,8E6");
    row("5 % of 30 ml", "solution-mg", {"5", "30"}, 0, "количество мг= 1500,00");
    row("5 % of 10 ml", "solution-mg", {"5", "10"}, 0, "количество мг= 500,00");
    row("10 % of 1000 ml: 1E5", "solution-mg", {"10", "1000"}, 0, "количество мг= 1E5");
    row("typed 0.5 % of 2.5 ml", "solution-mg", {"0.5", "2.5"}, 0, "количество мг= 12,50");
    row("500 mg in 10 ml", "solution-percent", {"500", "10"}, 0, "концентрация раствора в %= 5,00");
    row("oxygen 150 x 40", "oxygen", {"150", "40"}, 0, "V кислорода = 6000,00");
    row("oxygen 150 x 1000: 1,5E5", "oxygen", {"150", "1000"}, 0, "V кислорода = 1,5E5");
    row("nitrous oxide 20 - 15", "nitrous-oxide", {"20", "15"}, 0, "объем закиси =2500,00");
    row("nitrous oxide 10 - 12: negative", "nitrous-oxide", {"10", "12"}, 0, "объем закиси =-1000,00");
    row("body mass 180", "body-mass", {"180"}, 0, "масса тела= 75,0 кг");
    row("Quetelet 1,8 m 65 kg men", "quetelet", {"1,8", "65"}, 0, "индекс Кетле= 20,06 масса тела снижена");
    row("Quetelet 1,8 m 65 kg women", "quetelet", {"1,8", "65"}, 1, "индекс Кетле= 20,06 идеальный вес");
    row("Quetelet typed 1.6 m 67 kg men", "quetelet", {"1.6", "67"}, 0, "индекс Кетле= 26,17 идеальный вес");
    row("body surface 180 80", "body-surface", {"180", "80"}, 0, "площадь тела равна 2,00");
    row("body surface 170 65", "body-surface", {"170", "65"}, 0, "площадь тела равна 1,75");
    row("vital capacity 180 30 men", "vital-capacity", {"180", "30"}, 0, "жизненная емкость легких = 4367,0");
    row("vital capacity 180 30 women", "vital-capacity", {"180", "30"}, 1, "жизненная емкость легких = 3375,0");
    row("vital capacity 30 20 men", "vital-capacity", {"30", "20"}, 0, "жизненная емкость легких = 761,5");
    row("precise mass 170 90 17 55", "precise-mass", {"170", "90", "17", "55"}, 0, "масса тела равна 81 кг");
    row("precise mass 160 70 15 50", "precise-mass", {"160", "70", "15", "50"}, 0, "масса тела равна 53 кг");
    row("child 2,25 years", "child-mass-1-8", {"2,25"}, 0, "масса тела = 13,5");
    row("child typed 2.25 years", "child-mass-1-8", {"2.25"}, 0, "масса тела = 13,5");
    // An age out of range is reported in the label, and the buttons swap all
    // the same.
    row("child 8,5 years: too old", "child-mass-1-8", {"8,5"}, 0, "расчет до 8 лет!");
    row("child 0 years: too young", "child-mass-1-8", {"0"}, 0, "не, тут другая формула");
    row("child 10,5 years", "child-mass-8-13", {"10,5"}, 0, "масса ребенка 31,5");
    row("child 7,9 years: out of range", "child-mass-8-13", {"7,9"}, 0, "неправильный возраст!");
    row("child 13,1 years: out of range", "child-mass-8-13", {"13,1"}, 0, "неправильный возраст!");
    row("surface by mass 10", "child-surface-mass", {"10"}, 0, "S = 0,5 кв м.");
    row("surface by age 5", "child-surface-age", {"5"}, 0, "S = 0,7 кв.м");
    row("mass lost 20 -> 18", "mass-loss", {"20", "18"}, 0, "процент потери массы тела = 10,0");
    row("mass lost 30 -> 28", "mass-loss", {"30", "28"}, 0, "процент потери массы тела = 6,7");
    row("dopamine 60 kg 200 mg 50 ml, middle range", "dopamine", {"60", "200", "50"}, 1,
        "в 1мл данного р-ра содержится 4000 мкг допамина\r дозировка:\r"
        "от 240 мкг/мин ( 0,06 ml приготовленного р-ра в мин ) или 1 капель/мин "
        " до 600 мкг/мин ( 0,15 ml приготовленного р-ра в мин ) или 3 капель/мин");
    row("burn need 80 mass 20 area 15", "burn", {"80", "20", "15"}, 0,
        "Объем в 1е сутки = 2200 ml белковых препаратов = 733,3 ml\r"
        " объем кристаллоидов = 1466,7 ml объем в первые 8 часов 1100,0 ml \r"
        "объем в следующие 16 часов 1100,0 ml");
    row("child dose 100 at 6 years", "child-dose", {"100", "6"}, 0, "доза препарата для ребенка= 33");
    row("fluid need 25 kg", "fluid-need", {"25"}, 0, "Объем физиологической потребности равен 65,00 мл/час");
    row("fluid need typed 12.345 kg, letters dropped", "fluid-need", {"1a2.345"}, 0,
        "Объем физиологической потребности равен 44,70 мл/час");
    row("fluid need 10 kg: the middle band", "fluid-need", {"10"}, 0,
        "Объем физиологической потребности равен 40,00 мл/час");
}

void Wiring::computeAndClear()
{
    QFETCH(QString, calculator);
    QFETCH(QStringList, typed);
    QFETCH(int, choice);
    QFETCH(QString, result);
    const CalculatorControls& c = controlsOf(calculator);
    QWidget* window = windowOf(c);
    QCOMPARE(caption(window, c.label), c.startText);
    for (const QString& field : c.fields)
        QCOMPARE(find<QLineEdit>(window, field)->text(), QString());
    QCOMPARE(shownButtons(c), QStringList{c.computes.front()});
    const auto others = otherButtons(c);
    fill(c, typed);
    choose(c, choice);   // a dose range chosen computes at once
    pressCompute(c, choice);
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(caption(window, c.label), result);
    checkLabelFits(c);
    QCOMPARE(shownButtons(c), underResult(c, choice));
    QCOMPARE(otherButtons(c), others);
    if (c.clear.isEmpty())
        return;
    QVERIFY(find<QWidget>(window, c.clear)->isVisible());
    click(window, c.clear);
    for (const QString& field : c.fields) {
        auto* edit = find<QLineEdit>(window, field);
        QVERIFY2(edit->text().isEmpty(), qPrintable(field + " not emptied"));
        // Emptied with its undo history, which would otherwise keep what was
        // pasted there (megabytes, in a long paste) until the program ends.
        QVERIFY2(!edit->isUndoAvailable(), qPrintable(field + " keeps its undo history"));
    }
    QCOMPARE(caption(window, c.label), c.clearedText);
    QVERIFY(find<QWidget>(window, c.computes.at(c.computes.size() > 1 ? choice : 0))->isVisible());
    QVERIFY(!find<QWidget>(window, c.clear)->isVisible());
    QCOMPARE(shownButtons(c), QStringList{c.computes.at(c.computes.size() > 1 ? choice : 0)});
    QCOMPARE(otherButtons(c), others);
    QCOMPARE(messages.texts(), QStringList());
}

// A key typed into each field in turn under a result: the label keeps the
// result and the buttons stay as the compute left them, until the clear.
void Wiring::editingUnderAResultChangesNothing_data()
{
    QTest::addColumn<QString>("calculator");
    for (const auto& c : calculators())
        QTest::addRow("%s", c.name) << QString(c.name);
}

void Wiring::editingUnderAResultChangesNothing()
{
    QFETCH(QString, calculator);
    const CalculatorControls& c = controlsOf(calculator);
    QWidget* window = windowOf(c);
    fill(c, c.filling);
    choose(c, 0);
    pressCompute(c, 0);
    QCOMPARE(messages.texts(), QStringList());
    const QString result = caption(window, c.label);
    QVERIFY(result != c.startText);
    const QStringList swapped = shownButtons(c);
    QCOMPARE(swapped, underResult(c, 0));
    for (const QString& field : c.fields) {
        auto* edit = find<QLineEdit>(window, field);
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, "7");
        QCOMPARE(caption(window, c.label), result);
        QCOMPARE(shownButtons(c), swapped);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(caption(window, c.label), result);
        QCOMPARE(shownButtons(c), swapped);
    }
    QCOMPARE(messages.texts(), QStringList());
    if (c.clear.isEmpty())
        return;
    click(window, c.clear);
    QCOMPARE(caption(window, c.label), c.clearedText);
    QCOMPARE(shownButtons(c), QStringList{c.computes.front()});
}

// Every field in turn left empty, the others filled, and the inputs that
// read but cannot be computed: the calculator's own message and nothing else
// changed.
void Wiring::failureShowsOwnMessage_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("pasted");
    for (const auto& c : calculators()) {
        if (c.failure.isEmpty())
            continue;
        const QStringList& values = c.filling;
        for (int k = 0; k < c.fields.size(); ++k) {
            QStringList typed = values;
            typed[k].clear();
            QTest::addRow("%s without %s", c.name, qPrintable(c.fields[k])) << QString(c.name) << typed << false;
        }
    }
    const auto row = [](const char* name, const char* calculator, QStringList typed, bool pasted = false) {
        QTest::newRow(name) << QString(calculator) << typed << pasted;
    };
    row("solution-mg: only a comma twice", "solution-mg", {",,", "10"});
    row("solution-percent: 1000 mg in 0 ml", "solution-percent", {"1000", "0"});
    row("solution-percent: 0 mg in 0 ml", "solution-percent", {"0", "0"});
    row("quetelet: height 0", "quetelet", {"0", "65"});
    row("precise-mass: wrist and thigh 0", "precise-mass", {"170", "90", "0", "0"});
    row("child-mass-8-13: letters", "child-mass-8-13", {"abc"});
    row("child-surface-mass: pasted -90", "child-surface-mass", {"-90"}, true);
    row("mass-loss: normal mass 0", "mass-loss", {"0", "5"});
}

void Wiring::failureShowsOwnMessage()
{
    QFETCH(QString, calculator);
    QFETCH(QStringList, typed);
    QFETCH(bool, pasted);
    const CalculatorControls& c = controlsOf(calculator);
    QWidget* window = windowOf(c);
    const auto others = otherButtons(c);
    fill(c, typed, pasted);
    QStringList kept;
    for (const QString& field : c.fields)
        kept << find<QLineEdit>(window, field)->text();
    pressCompute(c, 0);
    QCOMPARE(messages.shown.size(), std::size_t(1));
    QCOMPARE(messages.shown[0].kind, Recorded::Failure);
    QCOMPARE(messages.shown[0].text, c.failure);
    QCOMPARE(caption(window, c.label), c.startText);
    QVERIFY(find<QWidget>(window, c.computes.front())->isVisible());
    if (!c.clear.isEmpty())
        QVERIFY(!find<QWidget>(window, c.clear)->isVisible());
    QCOMPARE(shownButtons(c), QStringList{c.computes.front()});
    QCOMPARE(otherButtons(c), others);
    for (int k = 0; k < c.fields.size(); ++k)
        QCOMPARE(find<QLineEdit>(window, c.fields[k])->text(), kept[k]);
}

// The child dose has no message of its own: the stop-icon display names what
// failed, the dose read before the age.
void Wiring::childDoseNamesTheFieldThatFailed_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("both unreadable: the dose's text") << QStringList{"1,,2", "3,,4"}
                                                      << "'1,,2' is not a valid floating point value.";
    QTest::newRow("age unreadable") << QStringList{"100", "3,,4"} << "'3,,4' is not a valid floating point value.";
    QTest::newRow("dose empty") << QStringList{"", "6"} << "'' is not a valid floating point value.";
}

void Wiring::childDoseNamesTheFieldThatFailed()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, shown);
    const CalculatorControls& c = controlsOf("child-dose");
    fill(c, typed);
    pressCompute(c, 0);
    QCOMPARE(messages.shown.size(), std::size_t(1));
    QCOMPARE(messages.shown[0].kind, Recorded::DefaultFailure);
    QCOMPARE(messages.shown[0].text, shown);
    QCOMPARE(caption(form, c.label), c.startText);
    QVERIFY(find<QWidget>(form, c.computes.front())->isVisible());
}

// Typed keys: digits and the backspace pass, a full stop becomes the comma,
// everything else is dropped; the one unfiltered field takes every key.
void Wiring::keyFilterOnEveryField_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("kept");
    for (const auto& c : calculators())
        for (const QString& field : c.fields)
            QTest::addRow("%s %s", c.window, qPrintable(field))
                << QString(c.window) << field << (kUnfilteredFields.contains(field) ? "1a .e+-5" : "1,5");
}

void Wiring::keyFilterOnEveryField()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, kept);
    auto* edit = find<QLineEdit>(window == "Form2" ? static_cast<QWidget*>(form2) : form, field);
    bringIntoView(edit);
    QTest::keyClicks(edit, "1a .e+-5");
    QCOMPARE(edit->text(), kept);
    // Ctrl+V types character 22, which a filtered field drops as well.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), kept.chopped(1));
}

void Wiring::lookups_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("mask for 20-30 kg") << "ComboBox2" << 2 << QStringList{"2,5", "до 15"};
    QTest::newRow("tube at 12 years") << "ComboBox3" << 13
                                      << QStringList{"расстояние голосовая щель- карина 65мм;\r"
                                                     "внутренний диаметр 7,5 внешний 10,2;\r"
                                                     "длинна от резцов 18см от крыла носа 21см"};
}

void Wiring::lookups()
{
    QFETCH(QString, list);
    QFETCH(int, item);
    QFETCH(QStringList, shown);
    const LookupControls* l = nullptr;
    for (const auto& each : formtest::lookups())
        if (each.list == list)
            l = &each;
    QVERIFY(l);
    auto* combo = find<QComboBox>(form, l->list);
    bringIntoView(combo);
    combo->setFocus();
    for (int k = 0; k <= item; ++k)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), item);
    QStringList labels;
    for (const QString& label : l->labels)
        labels << caption(form, label);
    QCOMPARE(labels, shown);
    // A click on the box's own area empties the labels and the list.
    auto* box = find<lekarium::ClickGroupBox>(form, l->box);
    QPoint free;
    for (int y = box->height() - 2; y > 0 && free.isNull(); --y)
        if (!box->childAt(QPoint(box->width() - 3, y)))
            free = QPoint(box->width() - 3, y);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, free);
    QCOMPARE(combo->currentIndex(), -1);
    for (const QString& label : l->labels)
        QCOMPARE(caption(form, label), QString());
}

LEKARIUM_FORM_TEST_MAIN(Wiring)
#include "tst_wiring.moc"
