// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Each calculator of both windows is wired to its own controls: its handler
// reads its own fields in its own order, writes its own label, shows its own
// failure message, and its clear empties every one of its fields.  The values
// typed into one calculator's fields all differ, so that a swapped or
// forgotten field gives another text.  The controls are those of the layout
// (calculators.h); the expected texts are written out here.
#include "calculators.h"
#include "formtest.h"
#include "lekarium.h"
#include "ofp.h"
#include "widgets/clickgroupbox.h"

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

}  // namespace

class Wiring : public QObject, formtest::Fixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void computeAndClear_data();
    void computeAndClear();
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
    void fill(const CalculatorControls& c, const QStringList& typed);
    void pressCompute(const CalculatorControls& c, int choice);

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

void Wiring::fill(const CalculatorControls& c, const QStringList& typed)
{
    QCOMPARE(typed.size(), c.fields.size());
    for (int k = 0; k < typed.size(); ++k) {
        auto* field = find<QLineEdit>(windowOf(c), c.fields[k]);
        bringIntoView(field);
        QTest::keyClicks(field, typed[k]);
        QCOMPARE(field->text(), typed[k]);
    }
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
    row("5 % of 30 ml", "solution-mg", {"5", "30"}, 0, "количество мг= 1500,00");
    row("500 mg in 10 ml", "solution-percent", {"500", "10"}, 0, "концентрация раствора в %= 5,00");
    row("oxygen 150 x 40", "oxygen", {"150", "40"}, 0, "V кислорода = 6000,00");
    row("nitrous oxide 20 - 15", "nitrous-oxide", {"20", "15"}, 0, "объем закиси =2500,00");
    row("body mass 180", "body-mass", {"180"}, 0, "масса тела= 75,0 кг");
    row("Quetelet 1,8 m 65 kg men", "quetelet", {"1,8", "65"}, 0, "индекс Кетле= 20,06 масса тела снижена");
    row("Quetelet 1,8 m 65 kg women", "quetelet", {"1,8", "65"}, 1, "индекс Кетле= 20,06 идеальный вес");
    row("body surface 180 80", "body-surface", {"180", "80"}, 0, "площадь тела равна 2,00");
    row("vital capacity 180 30 men", "vital-capacity", {"180", "30"}, 0, "жизненная емкость легких = 4367,0");
    row("vital capacity 180 30 women", "vital-capacity", {"180", "30"}, 1, "жизненная емкость легких = 3375,0");
    row("precise mass 170 90 17 55", "precise-mass", {"170", "90", "17", "55"}, 0, "масса тела равна 81 кг");
    row("child 2,25 years", "child-mass-1-8", {"2,25"}, 0, "масса тела = 13,5");
    row("child 10,5 years", "child-mass-8-13", {"10,5"}, 0, "масса ребенка 31,5");
    row("surface by mass 10", "child-surface-mass", {"10"}, 0, "S = 0,5 кв м.");
    row("surface by age 5", "child-surface-age", {"5"}, 0, "S = 0,7 кв.м");
    row("mass lost 20 -> 18", "mass-loss", {"20", "18"}, 0, "процент потери массы тела = 10,0");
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
    fill(c, typed);
    choose(c, choice);   // a dose range chosen computes at once
    pressCompute(c, choice);
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(caption(window, c.label), result);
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
}

// Every field in turn left empty, the others filled: the calculator's own
// message and nothing else changed.
void Wiring::failureShowsOwnMessage_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QStringList>("typed");
    for (const auto& c : calculators()) {
        if (c.failure.isEmpty())
            continue;
        const QStringList& values = c.filling;
        for (int k = 0; k < c.fields.size(); ++k) {
            QStringList typed = values;
            typed[k].clear();
            QTest::addRow("%s without %s", c.name, qPrintable(c.fields[k])) << QString(c.name) << typed;
        }
    }
}

void Wiring::failureShowsOwnMessage()
{
    QFETCH(QString, calculator);
    QFETCH(QStringList, typed);
    const CalculatorControls& c = controlsOf(calculator);
    QWidget* window = windowOf(c);
    fill(c, typed);
    pressCompute(c, 0);
    QCOMPARE(messages.shown.size(), std::size_t(1));
    QCOMPARE(messages.shown[0].kind, Recorded::Failure);
    QCOMPARE(messages.shown[0].text, c.failure);
    QCOMPARE(caption(window, c.label), c.startText);
    QVERIFY(find<QWidget>(window, c.computes.front())->isVisible());
    if (!c.clear.isEmpty())
        QVERIFY(!find<QWidget>(window, c.clear)->isVisible());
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
