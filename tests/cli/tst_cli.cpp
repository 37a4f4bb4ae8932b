// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lekarium-calc run as a process: what it prints, where, and its exit status.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QString out, err;
};

Run calc(const QStringList& args, const QString& lcAll = "C.UTF-8")
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("LANG");
    env.remove("LC_NUMERIC");
    env.insert("LC_ALL", lcAll);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(LEKARIUM_CALC_PATH), args);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The names in the order of the window's tabs.
const QStringList kWindowOrder{
    "temperature",    "solution-mg",     "solution-percent",   "oxygen",
    "nitrous-oxide",  "body-mass",       "quetelet",           "body-surface",
    "vital-capacity", "precise-mass",    "child-mass-1-8",     "child-mass-8-13",
    "child-surface-mass", "child-surface-age", "mass-loss",    "laryngeal-mask",
    "tracheal-tube",  "dopamine",        "burn",               "child-dose",
    "fluid-need",
};

}  // namespace

class Cli : public QObject {
    Q_OBJECT
private slots:
    void result_data();
    void result();
    void calculatorFailure_data();
    void calculatorFailure();
    void usageError_data();
    void usageError();
    void list();
    void help();
};

void Cli::result_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("out");
    QTest::newRow("37,5 to Fahrenheit")
        << QStringList{"temperature", "--value=37,5", "--to=fahrenheit", "--separator=,"} << "C.UTF-8"
        << "в Фаренгейтах: 99,50\n";
    QTest::newRow("to Celsius by default")
        << QStringList{"temperature", "--value=100", "--separator=,"} << "C.UTF-8" << "в шкале Цельсия: 37,78\n";
    QTest::newRow("solution-mg 5 %, 10 ml")
        << QStringList{"solution-mg", "--percent=5", "--volume=10", "--separator=,"} << "C.UTF-8"
        << "количество мг= 500,00\n";
    QTest::newRow("solution-mg, fields the other way round")
        << QStringList{"solution-mg", "--volume=1000", "--separator=,", "--percent=10"} << "C.UTF-8"
        << "количество мг= 1E5\n";
    QTest::newRow("solution-percent 500 mg, 10 ml")
        << QStringList{"solution-percent", "--volume=10", "--mg=500", "--separator=,"} << "C.UTF-8"
        << "концентрация раствора в %= 5,00\n";
    QTest::newRow("oxygen 150 x 40")
        << QStringList{"oxygen", "--pressure=150", "--capacity=40", "--separator=,"} << "C.UTF-8"
        << "V кислорода = 6000,00\n";
    QTest::newRow("nitrous-oxide empty heavier: negative, no failure")
        << QStringList{"nitrous-oxide", "--empty=12", "--full=10", "--separator=,"} << "C.UTF-8"
        << "объем закиси =-1000,00\n";
    QTest::newRow("separator from C locale: full stop")
        << QStringList{"oxygen", "--pressure=2.5", "--capacity=4"} << "C.UTF-8" << "V кислорода = 10.00\n";
    QTest::newRow("unreadable locale: full stop")
        << QStringList{"oxygen", "--pressure=2.5", "--capacity=4"} << "xx_NOSUCH.UTF-8"
        << "V кислорода = 10.00\n";
    QTest::newRow("--separator overrides the locale")
        << QStringList{"nitrous-oxide", "--full=14,2", "--empty=13,9", "--separator=,"} << "C.UTF-8"
        << "объем закиси =150,00\n";
}

void Cli::result()
{
    QFETCH(QStringList, args);
    QFETCH(QString, lcAll);
    QFETCH(QString, out);
    const Run r = calc(args, lcAll);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, out);
    QCOMPARE(r.exitCode, 0);
}

// stdout: the result label's start text; stderr: the window's message.
void Cli::calculatorFailure_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("temperature, no value") << QStringList{"temperature", "--separator=,"} << "\n"
                                           << "Че считать?! Цифры где?\n";
    QTest::newRow("comma under the full-stop separator")
        << QStringList{"temperature", "--value=37,5", "--separator=."} << "\n" << "Че считать?! Цифры где?\n";
    QTest::newRow("solution-mg, no volume: prompt with its blank")
        << QStringList{"solution-mg", "--percent=5"} << "введите данные \n"
        << "а цифры кто кто вводить будет?!\n";
    QTest::newRow("solution-percent, volume 0")
        << QStringList{"solution-percent", "--mg=1000", "--volume=0"} << "введите данные\n"
        << "не оставляйте поля ввода пустыми!\n";
    QTest::newRow("oxygen, empty capacity") << QStringList{"oxygen", "--pressure=150", "--capacity="} << "\n"
                                            << "введите цифры плиз!\n";
    QTest::newRow("nitrous-oxide, letters") << QStringList{"nitrous-oxide", "--full=2a", "--empty=1"} << "\n"
                                            << "введите цифры плиз!\n";
}

void Cli::calculatorFailure()
{
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run r = calc(args);
    QCOMPARE(r.out, out);
    QCOMPARE(r.err, err);
    QCOMPARE(r.exitCode, 1);
}

void Cli::usageError_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("unknown calculator") << QStringList{"kelvin", "--value=1"};
    QTest::newRow("unknown option") << QStringList{"oxygen", "--pressure=1", "--volume=2"};
    QTest::newRow("another calculator's field") << QStringList{"oxygen", "--value=1"};
    QTest::newRow("bad choice") << QStringList{"temperature", "--value=1", "--to=kelvin"};
    QTest::newRow("choice on a calculator without one") << QStringList{"oxygen", "--to=celsius"};
    QTest::newRow("not --OPTION=VALUE") << QStringList{"oxygen", "--pressure", "150"};
    QTest::newRow("separator of two characters") << QStringList{"oxygen", "--separator=,,"};
}

void Cli::usageError()
{
    QFETCH(QStringList, args);
    const Run r = calc(args);
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.startsWith("lekarium-calc: "), qPrintable(r.err));
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY(r.err.endsWith('\n'));
}

void Cli::list()
{
    const Run r = calc({"--list"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString());
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    for (const char* expected :
         {"temperature --value=TEXT --to=celsius|fahrenheit", "solution-mg --percent=TEXT --volume=TEXT",
          "solution-percent --mg=TEXT --volume=TEXT", "oxygen --pressure=TEXT --capacity=TEXT",
          "nitrous-oxide --full=TEXT --empty=TEXT"})
        QVERIFY2(lines.contains(QString(expected)), expected);
    // Every listed name is a known one, and they come in the window's order.
    qsizetype last = -1;
    for (const QString& line : lines) {
        const qsizetype at = kWindowOrder.indexOf(line.section(' ', 0, 0));
        QVERIFY2(at > last, qPrintable(line));
        last = at;
    }
}

void Cli::help()
{
    for (const char* flag : {"--help", "-h"}) {
        const Run r = calc({flag});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.startsWith("usage: lekarium-calc NAME"));
        QVERIFY(r.out.contains("--list"));
        QCOMPARE(r.err, QString());
    }
}

QTEST_APPLESS_MAIN(Cli)
#include "tst_cli.moc"
