// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lekarium-calc for the adults and children sheets and the airway look-ups.
#include "lekariumcalc.h"

#include <QTest>

using clitest::Run;
using clitest::calc;

// Each row is one run of the program, checked on exit status, stdout and stderr together. Status 0
// is a result or a verdict, 1 a calculation that failed, 2 a command line that was refused.
class AnthropometryCli : public QObject {
    Q_OBJECT
private slots:
    void runs_data();
    void runs();
};

void AnthropometryCli::runs_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // Appends the comma separator to every row, so the expected decimal commas do not depend on
    // the locale the test runs in.
    const auto row = [](const char* tag, const QStringList& args, int status, const char* out,
                        const char* err) {
        QTest::newRow(tag) << (args + QStringList{"--separator=,"}) << status << QString::fromUtf8(out)
                           << QString::fromUtf8(err);
    };
    row("body-mass", {"body-mass", "--height=180"}, 0, "масса тела= 75,0 кг\n", "");
    // 65 / (1,8 x 1,8) = 20,06 for both sexes; only the verdict after the number changes, so this
    // row and the next together show that the choice reaches the calculation.
    row("quetelet, men by default", {"quetelet", "--mass=65", "--height=1,8"}, 0,
        "индекс Кетле= 20,06 масса тела снижена\n", "");
    row("quetelet women", {"quetelet", "--height=1,8", "--mass=65", "--sex=women"}, 0,
        "индекс Кетле= 20,06 идеальный вес\n", "");
    // The result label starts empty and stays so on failure, yet its line break is still printed.
    row("quetelet height 0 fails", {"quetelet", "--height=0", "--mass=65"}, 1, "\n",
        "заполните все поля!\n");
    row("body-surface", {"body-surface", "--height=180", "--mass=80"}, 0,
        "площадь тела равна 2,00\n", "");
    row("vital-capacity by age", {"vital-capacity", "--height=180", "--age=30", "--sex=women"}, 0,
        "жизненная емкость легких = 3375,0\n", "");
    // For status 2 the last column is not compared; runs() only asks for some text on stderr.
    row("vital-capacity has no mass field", {"vital-capacity", "--height=180", "--mass=30"}, 2, "", "");
    row("precise-mass", {"precise-mass", "--height=170", "--abdomen=90", "--wrist=17", "--thigh=55"},
        0, "масса тела равна 81 кг\n", "");
    // An age outside the range is answered in the label and ends with status 0; it is no failure.
    row("child-mass-1-8 out of range", {"child-mass-1-8", "--age=8,5"}, 0, "расчет до 8 лет!\n", "");
    row("child-mass-8-13", {"child-mass-8-13", "--age=10,5"}, 0, "масса ребенка 31,5\n", "");
    row("child-surface-mass appends to the start prompt", {"child-surface-mass", "--mass=10"}, 0,
        "S = 0,5 кв м.\n", "");
    row("child-surface-mass failure keeps the prompt", {"child-surface-mass", "--mass=-90"}, 1,
        "S = \n", "не оставляте пустыми поля ввода!\n");
    row("child-surface-age", {"child-surface-age", "--age=5"}, 0, "S = 0,7 кв.м\n", "");
    // (10 - 12) / 10 = -20 %: a gain in weight comes out as a negative loss, without a failure.
    row("mass-loss", {"mass-loss", "--normal=10", "--actual=12"}, 0,
        "процент потери массы тела = -20,0\n", "");
    row("laryngeal-mask: size, then cuff", {"laryngeal-mask", "--item=2"}, 0, "2,5\nдо 15\n", "");
    row("laryngeal-mask item 5 is no item", {"laryngeal-mask", "--item=5"}, 2, "", "");
    row("tracheal-tube: three lines", {"tracheal-tube", "--item=0"}, 0,
        "расстояние голосовая щель- карина 35мм;\nвнутренний диаметр 2,5. внешний 3,3;\n"
        "длинна от резцов 10см, от крыла носа 12см;\n",
        "");
}

void AnthropometryCli::runs()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run r = calc(args);
    QCOMPARE(r.status, status);
    QCOMPARE(r.out, out);
    if (status == 2)
        QVERIFY(!r.err.isEmpty());   // a one-line explanation
    else
        QCOMPARE(r.err, err);
}

// The guiless main creates a QCoreApplication but needs no display.
QTEST_GUILESS_MAIN(AnthropometryCli)
#include "tst_anthropometry.moc"
