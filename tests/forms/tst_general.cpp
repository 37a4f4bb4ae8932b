// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The solution-strength and gas-cylinder calculators of the general tab.
#include "formtest.h"
#include "lekarium.h"

#include <QGroupBox>
#include <QPushButton>

using namespace formtest;

namespace {
const QStringList kButtons{"Button4", "Button5", "Button6", "Button7",
                           "Button8", "Button9", "Button10", "Button11"};
const QStringList kReady{"Button4", "Button6", "Button8", "Button10"};
const QString kPrompt = "введите данные";

// One calculator: its two fields, its buttons and its result label.
struct Calculator {
    QString first, second, compute, clear, label;
};
const Calculator kMg{"Edit2", "Edit3", "Button4", "Button5", "Label3"};
const Calculator kPercent{"Edit4", "Edit5", "Button6", "Button7", "Label8"};
const Calculator kOxygen{"Edit6", "Edit7", "Button8", "Button9", "Label11"};
const Calculator kNitrous{"Edit8", "Edit9", "Button10", "Button11", "Label14"};
}  // namespace

Q_DECLARE_METATYPE(Calculator)

class GeneralForm : public QObject, formtest::Fixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startState();
    void compute_data();
    void compute();
    void failureChangesNothing_data();
    void failureChangesNothing();
    void nitrousClearLiesOverCompute();
    void tabOrder();
    void resultColours();

private:
    QString text(const QString& field) { return find<QLineEdit>(form, field)->text(); }
};

void GeneralForm::init()
{
    QVERIFY(open());
}

void GeneralForm::cleanup()
{
    close();
}

void GeneralForm::startState()
{
    QCOMPARE(caption(form, "Label3"), QString("введите данные "));
    QCOMPARE(caption(form, "Label8"), kPrompt);
    QCOMPARE(caption(form, "Label11"), QString());
    QCOMPARE(caption(form, "Label14"), QString());
    QCOMPARE(visible(form, kButtons), kReady);
    for (const char* field : {"Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9"})
        QCOMPARE(text(field), QString());
}

void GeneralForm::compute_data()
{
    QTest::addColumn<Calculator>("calc");
    QTest::addColumn<QString>("firstKeys");
    QTest::addColumn<QString>("secondKeys");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("cleared");
    QTest::newRow("5 %, 10 ml -> 500,00 mg") << kMg << "5" << "10" << "количество мг= 500,00" << kPrompt;
    QTest::newRow("10 %, 1000 ml -> 1E5 mg") << kMg << "10" << "1000" << "количество мг= 1E5" << kPrompt;
    QTest::newRow("typed 0.5 %, 2.5 ml -> 12,50 mg") << kMg << "0.5" << "2.5" << "количество мг= 12,50" << kPrompt;
    QTest::newRow("500 mg, 10 ml -> 5,00 %") << kPercent << "500" << "10"
                                            << "концентрация раствора в %= 5,00" << kPrompt;
    QTest::newRow("O2 150 x 40 -> 6000,00") << kOxygen << "150" << "40" << "V кислорода = 6000,00" << "";
    QTest::newRow("O2 150 x 1000 -> 1,5E5") << kOxygen << "150" << "1000" << "V кислорода = 1,5E5" << "";
    QTest::newRow("N2O 20 - 15 -> 2500,00") << kNitrous << "20" << "15" << "объем закиси =2500,00" << "";
    QTest::newRow("N2O 10 - 12 -> -1000,00") << kNitrous << "10" << "12" << "объем закиси =-1000,00" << "";
}

void GeneralForm::compute()
{
    QFETCH(Calculator, calc);
    QFETCH(QString, firstKeys);
    QFETCH(QString, secondKeys);
    QFETCH(QString, result);
    QFETCH(QString, cleared);
    type(form, calc.first, firstKeys);
    type(form, calc.second, secondKeys);
    click(form, calc.compute);
    QVERIFY(messages.shown.empty());
    QCOMPARE(caption(form, calc.label), result);
    QStringList showing = kReady;
    showing[showing.indexOf(calc.compute)] = calc.clear;
    std::sort(showing.begin(), showing.end(), [](const QString& a, const QString& b) {
        return kButtons.indexOf(a) < kButtons.indexOf(b);
    });
    QCOMPARE(visible(form, kButtons), showing);
    // Editing a field changes neither the result nor the state.
    type(form, calc.second, "7");
    QCOMPARE(caption(form, calc.label), result);
    QCOMPARE(visible(form, kButtons), showing);
    // Clear empties both fields, resets the label, brings compute back.
    click(form, calc.clear);
    QCOMPARE(text(calc.first), QString());
    QCOMPARE(text(calc.second), QString());
    QCOMPARE(caption(form, calc.label), cleared);
    QCOMPARE(visible(form, kButtons), kReady);
}

void GeneralForm::failureChangesNothing_data()
{
    QTest::addColumn<Calculator>("calc");
    QTest::addColumn<QString>("firstKeys");
    QTest::addColumn<QString>("secondKeys");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("startText");
    QTest::newRow("mg: empty volume") << kMg << "5" << "" << "а цифры кто кто вводить будет?!"
                                      << "введите данные ";
    QTest::newRow("mg: only a comma twice") << kMg << ",," << "10" << "а цифры кто кто вводить будет?!"
                                            << "введите данные ";
    QTest::newRow("%: 1000 mg in 0 ml") << kPercent << "1000" << "0" << "не оставляйте поля ввода пустыми!"
                                        << kPrompt;
    QTest::newRow("%: 0 mg in 0 ml") << kPercent << "0" << "0" << "не оставляйте поля ввода пустыми!" << kPrompt;
    QTest::newRow("%: empty amount") << kPercent << "" << "10" << "не оставляйте поля ввода пустыми!" << kPrompt;
    QTest::newRow("O2: empty capacity") << kOxygen << "150" << "" << "введите цифры плиз!" << "";
    QTest::newRow("N2O: empty full") << kNitrous << "" << "15" << "введите цифры плиз!" << "";
}

void GeneralForm::failureChangesNothing()
{
    QFETCH(Calculator, calc);
    QFETCH(QString, firstKeys);
    QFETCH(QString, secondKeys);
    QFETCH(QString, message);
    QFETCH(QString, startText);
    type(form, calc.first, firstKeys);
    type(form, calc.second, secondKeys);
    click(form, calc.compute);
    QCOMPARE(messages.texts(), QStringList{message});
    QCOMPARE(messages.shown[0].kind, Recorded::Failure);
    QCOMPARE(caption(form, calc.label), startText);
    QCOMPARE(text(calc.first), firstKeys);
    QCOMPARE(text(calc.second), secondKeys);
    QCOMPARE(visible(form, kButtons), kReady);
}

// Button11 belongs to the outer box and covers Button10 exactly: what the
// user sees and clicks at that place is "расчет" when ready, "очистка" after.
void GeneralForm::nitrousClearLiesOverCompute()
{
    auto* outer = find<QGroupBox>(form, "GroupBox4");
    auto* compute = find<QPushButton>(form, "Button10");
    auto* clear = find<QPushButton>(form, "Button11");
    QCOMPARE(clear->parentWidget(), outer);
    QCOMPARE(QRect(compute->mapTo(outer, QPoint(0, 0)), compute->size()), clear->geometry());
    QCOMPARE(clear->geometry(), QRect(16, 249, 75, 25));
    const QPoint spot = clear->geometry().center();
    QCOMPARE(outer->childAt(spot), compute);

    type(form, "Edit8", "20");
    type(form, "Edit9", "15");
    click(form, "Button10");
    QCOMPARE(outer->childAt(spot), clear);
    QCOMPARE(clear->text(), QString("очистка"));
    QTest::mouseClick(outer->childAt(spot), Qt::LeftButton);
    QCOMPARE(outer->childAt(spot), compute);
    QCOMPARE(compute->text(), QString("расчет"));
    QCOMPARE(caption(form, "Label14"), QString());
}

// Tab runs through each box's fields and its visible button, box after box;
// the nitrous-oxide clear button comes after the controls of its box.
void GeneralForm::tabOrder()
{
    QVERIFY(QTest::qWaitForWindowActive(form));
    const auto walk = [&](const QString& from, int steps) {
        find<QWidget>(form, from)->setFocus();
        QStringList seen;
        for (int k = 0; k < steps; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        return seen;
    };
    QCOMPARE(walk("Edit2", 11), (QStringList{"Edit3", "Button4", "Edit4", "Edit5", "Button6", "Edit6",
                                             "Edit7", "Button8", "Edit8", "Edit9", "Button10"}));
    type(form, "Edit8", "20");
    type(form, "Edit9", "15");
    click(form, "Button10");
    QCOMPARE(walk("Edit8", 2), (QStringList{"Edit9", "Button11"}));
}

void GeneralForm::resultColours()
{
    const QColor navy(0, 0, 128);
    for (const char* label : {"Label3", "Label8", "Label11"}) {
        auto* l = find<QLabel>(form, label);
        QCOMPARE(l->palette().color(QPalette::WindowText), navy);
        QVERIFY(!l->font().bold());
    }
    auto* black = find<QLabel>(form, "Label14");
    QCOMPARE(black->palette().color(QPalette::WindowText), form->palette().color(QPalette::WindowText));
    QVERIFY(black->palette().color(QPalette::WindowText) != navy);
    for (const char* field : {"Edit2", "Edit5", "Edit6", "Edit9"}) {
        auto* e = find<QLineEdit>(form, field);
        QCOMPARE(e->palette().color(QPalette::Text), navy);
        QVERIFY(e->font().bold());
    }
}

LEKARIUM_FORM_TEST_MAIN(GeneralForm)
#include "tst_general.moc"
