// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lekarium-calc prints what the infusions tab and the physiological-need window
// would show.
#include "lekariumcalc.h"

#include <QTest>

// Runs the command-line calculator once per table row and holds its standard output, error text
// and exit status to exact values. Qt Test calls run_data() first, then run() for each row, which
// fetches the four columns by name. The rows fix three outcomes: status 0 with a result and no
// message, 1 with a message beside whatever the label holds, and 2 with no label at all when an
// argument is rejected.
class InfusionsCli : public QObject {
    Q_OBJECT
private slots:
    void run_data();
    void run();
};

void InfusionsCli::run_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("status");
    const QString rate = " ml приготовленного р-ра в мин ) или ";
    const QString line1 = "в 1мл данного р-ра содержится 4000 мкг допамина\n";
    // 200 in 50 ml makes 4 per ml, printed as 4000 мкг. At mass 70 the limits agree with 1.5 x 70
    // = 105 and 3.5 x 70 = 245; divided by 4000 they give 0,02625 and 0,06125.
    QTest::newRow("dopamine, fields in any order, range 0 by default")
        << QStringList{"dopamine", "--solvent=50", "--ampoule=200", "--mass=70", "--separator=,"}
        << line1 + " дозировка:\nот 105 мкг/мин ( 0,02625" + rate + "1 капель/мин  до 245 мкг/мин ( 0,06125"
               + rate + "1 капель/мин\n"
        << "" << 0;
    // At mass 10 the lower limit is again 105, now as 10.5 x 10, and the upper one is 21.5 x 10 =
    // 215; 215 / 4000 = 0,05375.
    QTest::newRow("dopamine, high range from 10.5")
        << QStringList{"dopamine", "--mass=10", "--ampoule=200", "--solvent=50", "--range=2",
                       "--separator=,"}
        << line1 + " дозировка:\nот 105 мкг/мин ( 0,02625" + rate + "1 капель/мин  до 215 мкг/мин ( 0,05375"
               + rate + "1 капель/мин\n"
        << "" << 0;
    QTest::newRow("dopamine, ampoule 0: the concentration line stays")
        << QStringList{"dopamine", "--mass=70", "--ampoule=0", "--solvent=50", "--separator=,"}
        << "в 1мл данного р-ра содержится 0 мкг допамина\n\n"
        << "заполните все поля ввода!\nа потом уже будем допамин считать!\n" << 1;
    QTest::newRow("dopamine, solvent 0: nothing written")
        << QStringList{"dopamine", "--mass=70", "--ampoule=200", "--solvent=0"} << "\n"
        << "заполните все поля ввода!\nа потом уже будем допамин считать!\n" << 1;
    // The figures agree with 80 x 20 + 2 x 20 x 15 = 2200; a third is 733,3, two thirds are 1466,7
    // and each half is 1100,0.
    QTest::newRow("burn example")
        << QStringList{"burn", "--need=80", "--mass=20", "--area=15", "--separator=,"}
        << "Объем в 1е сутки = 2200 ml белковых препаратов = 733,3 ml\n"
           " объем кристаллоидов = 1466,7 ml объем в первые 8 часов 1100,0 ml \n"
           "объем в следующие 16 часов 1100,0 ml\n"
        << "" << 0;
    QTest::newRow("burn, field missing") << QStringList{"burn", "--need=80", "--mass=20"} << "\n"
                                         << "заполните все поля ввода!\n" << 1;
    QTest::newRow("child dose") << QStringList{"child-dose", "--dose=7", "--age=12"}
                                << "доза препарата для ребенка= 4\n" << "" << 0;
    QTest::newRow("child dose, empty field: the default display's text")
        << QStringList{"child-dose", "--age=12"} << "\n"
        << "'' is not a valid floating point value.\n" << 1;
    QTest::newRow("child dose, age -12") << QStringList{"child-dose", "--dose=100", "--age=-12"}
                                         << "\n" << "Floating point division by zero.\n" << 1;
    QTest::newRow("fluid need, full-stop separator")
        << QStringList{"fluid-need", "--mass=12.345", "--separator=."}
        << "Объем физиологической потребности равен 44.70 мл/час\n" << "" << 0;
    QTest::newRow("fluid need, empty: the prompt stays")
        << QStringList{"fluid-need"} << "Введите массу больного и нажмите на кнопку \"расчет\"\n"
        << "введите массу!\n" << 1;
    // The range is rejected although the three fields are missing too, and stdout stays wholly
    // empty, without even the newline that ends an empty label.
    QTest::newRow("dopamine, no such range") << QStringList{"dopamine", "--range=3"} << ""
                                             << "lekarium-calc: bad value '3' for --range, expected one of "
                                                "0|1|2 (see lekarium-calc dopamine --help)\n"
                                             << 2;
}

void InfusionsCli::run()
{
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, status);
    const clitest::Run r = clitest::calc(args);
    QCOMPARE(r.out, out);
    QCOMPARE(r.err, err);
    QCOMPARE(r.status, status);
}

QTEST_GUILESS_MAIN(InfusionsCli)
#include "tst_infusions.moc"
