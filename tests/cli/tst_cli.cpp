// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lekarium-calc run as a process: what it prints, where, and its exit status.
#include "lekariumcalc.h"

#include <QFile>
#include <QTest>

using clitest::Run;
using clitest::calc;

namespace {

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
    void calculatorHelp_data();
    void calculatorHelp();
    void everyCalculatorHasHelp();
    void fieldsInTheirOwnOrder();
    void writeFailure_data();
    void writeFailure();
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
    QTest::newRow("a semicolon separator reads and writes")
        << QStringList{"temperature", "--value=37;5", "--to=fahrenheit", "--separator=;"} << "C.UTF-8"
        << "в Фаренгейтах: 99;50\n";
    QTest::newRow("a letter other than E can separate")
        << QStringList{"oxygen", "--pressure=2x5", "--capacity=4", "--separator=x"} << "C.UTF-8"
        << "V кислорода = 10x00\n";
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
    QCOMPARE(r.status, 0);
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
    QCOMPARE(r.status, 1);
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
    QTest::newRow("empty separator") << QStringList{"oxygen", "--separator="};
    // A separator that already has a part in a number would make texts mean
    // two things ("1-5": one and a half, or 1 and a sign?).
    const std::pair<const char*, QString> ambiguous[]{
        {"0", "0"}, {"5", "5"}, {"9", "9"}, {"plus", "+"}, {"minus", "-"}, {"E", "E"}, {"e", "e"},
        {"blank", " "}, {"tab", "\t"}, {"newline", "\n"}, {"control character 1", QString(QChar(1))},
        {"DEL", QString(QChar(0x7F))}, {"Latin-1 letter", QString::fromUtf8("é")},
        {"Arabic decimal separator", QString::fromUtf8("٫")}};
    for (const auto& [name, c] : ambiguous)
        QTest::newRow(qPrintable(QString("separator: ") + name))
            << QStringList{"oxygen", "--pressure=150", "--capacity=40", "--separator=" + c};
    QTest::newRow("field given twice") << QStringList{"oxygen", "--pressure=1", "--capacity=2", "--pressure=3"};
    QTest::newRow("field given twice, same text") << QStringList{"oxygen", "--pressure=1", "--pressure=1"};
    QTest::newRow("empty field given twice") << QStringList{"oxygen", "--pressure=", "--pressure=5"};
    QTest::newRow("choice given twice")
        << QStringList{"temperature", "--value=1", "--to=fahrenheit", "--to=celsius"};
    QTest::newRow("separator given twice") << QStringList{"oxygen", "--separator=,", "--separator=."};
    QTest::newRow("look-up without its item") << QStringList{"laryngeal-mask"};
    QTest::newRow("tube without its item") << QStringList{"tracheal-tube", "--separator=,"};
    QTest::newRow("line break in a bad value stays on one line")
        << QStringList{"temperature", "--to=a\nb"};
    QTest::newRow("line break in an unknown name stays on one line") << QStringList{"kel\nvin"};
    QTest::newRow("--list takes nothing after it") << QStringList{"--list", "oxygen"};
    QTest::newRow("--version takes nothing after it") << QStringList{"--version", "--help"};
    QTest::newRow("--self-test takes nothing after it") << QStringList{"--self-test", "x"};
}

void Cli::usageError()
{
    QFETCH(QStringList, args);
    const Run r = calc(args);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.startsWith("lekarium-calc: "), qPrintable(r.err));
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY(r.err.endsWith('\n'));
}

void Cli::list()
{
    const Run r = calc({"--list"});
    QCOMPARE(r.status, 0);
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
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.startsWith("usage: lekarium-calc NAME"));
        QVERIFY(r.out.contains("--list"));
        QCOMPARE(r.err, QString());
    }
}

// NAME --help: the calculator's fields in reading order and its choices with
// their values and defaults.
void Cli::calculatorHelp_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("lines");   // lines the help holds, in this order
    QTest::newRow("temperature")
        << QStringList{"temperature", "--help"}
        << QStringList{"  --value=TEXT", "  --to=celsius|fahrenheit  default: celsius, as the window starts"};
    QTest::newRow("quetelet, after other options")
        << QStringList{"quetelet", "--height=1,8", "--bogus", "-h"}
        << QStringList{"  --height=TEXT", "  --mass=TEXT", "  --sex=men|women  default: men, as the window starts"};
    QTest::newRow("vital-capacity")
        << QStringList{"vital-capacity", "--help"}
        << QStringList{"  --height=TEXT", "  --age=TEXT", "  --sex=men|women  default: men, as the window starts"};
    QTest::newRow("dopamine")
        << QStringList{"dopamine", "--help"}
        << QStringList{"  --mass=TEXT", "  --ampoule=TEXT", "  --solvent=TEXT",
                       "  --range=0|1|2  default: 0, as the window starts"};
    QTest::newRow("laryngeal-mask: no default item")
        << QStringList{"laryngeal-mask", "--help"}
        << QStringList{"usage: lekarium-calc laryngeal-mask --item=0|1|2|3|4 [--separator=C]",
                       "  --item=0|1|2|3|4  no default: the window starts with none chosen"};
}

void Cli::calculatorHelp()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, lines);
    const Run r = calc(args);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QString());
    const QStringList out = r.out.split('\n');
    qsizetype at = -1;
    for (const QString& line : lines) {
        const qsizetype found = out.indexOf(line);
        QVERIFY2(found > at, qPrintable(line + "\nin:\n" + r.out));
        at = found;
    }
}

// Every listed calculator has its help, naming its fields as --list does.
void Cli::everyCalculatorHasHelp()
{
    for (const QString& line : calc({"--list"}).out.split('\n', Qt::SkipEmptyParts)) {
        const QString name = line.section(' ', 0, 0);
        const Run r = calc({name, "--help"});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.startsWith("usage: lekarium-calc " + name + ' '), qPrintable(r.out));
        QStringList fields;
        for (const QString& option : line.split(' ').mid(1))
            if (option.endsWith("=TEXT"))
                fields << "  " + option;
        QStringList helped;
        for (const QString& l : r.out.split('\n'))
            if (l.endsWith("=TEXT") && l.startsWith("  --"))
                helped << l;
        QCOMPARE(helped, fields);
    }
}

// Each calculator reads its fields in its own order, whatever the order of the
// options: the outcome is the same in any order.  Where the order shows (the
// child dose names the first field it cannot read), it is the calculator's.
void Cli::fieldsInTheirOwnOrder()
{
    const QStringList values{"3", "17", "2", "11"};
    int compared = 0;
    for (const QString& line : calc({"--list"}).out.split('\n', Qt::SkipEmptyParts)) {
        QStringList options;
        for (const QString& option : line.split(' ').mid(1))
            if (option.endsWith("=TEXT"))
                options << option.chopped(4) + values[options.size() % values.size()];
        if (options.size() < 2)
            continue;
        const QString name = line.section(' ', 0, 0);
        QStringList reversed(options.rbegin(), options.rend());
        const Run inOrder = calc(QStringList{name, "--separator=,"} + options);
        const Run backwards = calc(QStringList{name} + reversed + QStringList{"--separator=,"});
        QVERIFY2(inOrder.status == 0 || inOrder.status == 1, qPrintable(name));
        QCOMPARE(backwards.out, inOrder.out);
        QCOMPARE(backwards.err, inOrder.err);
        QCOMPARE(backwards.status, inOrder.status);
        ++compared;
    }
    QVERIFY(compared >= 12);

    const Run dose = calc({"child-dose", "--age=x", "--dose=y"});
    QCOMPARE(dose.err, QString("'y' is not a valid floating point value.\n"));
    QCOMPARE(dose.status, 1);
}

// A result that cannot be written is no success: status 3 and, where stderr
// still takes it, a message.  A lekarium-calc that cannot see the failed
// write (WebAssembly under node) ends with the status it would have had.
void Cli::writeFailure_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("stdoutFull");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("unseenStatus");
    const QString cannot = "lekarium-calc: cannot write the output: No space left on device\n";
    QTest::newRow("result") << QStringList{"oxygen", "--pressure=150", "--capacity=40"} << true << cannot << 0;
    QTest::newRow("failure's label") << QStringList{"oxygen", "--pressure=150"} << true << cannot << 1;
    QTest::newRow("--list") << QStringList{"--list"} << true << cannot << 0;
    QTest::newRow("--help") << QStringList{"--help"} << true << cannot << 0;
    QTest::newRow("calculator's help") << QStringList{"dopamine", "--help"} << true << cannot << 0;
    QTest::newRow("--version") << QStringList{"--version"} << true << cannot << 0;
    QTest::newRow("--self-test") << QStringList{"--self-test"} << true << cannot << 0;
    QTest::newRow("failure message") << QStringList{"oxygen", "--pressure=150"} << false << QString() << 1;
    QTest::newRow("usage error") << QStringList{"oxygen", "--volume=1"} << false << QString() << 2;
}

void Cli::writeFailure()
{
    QFETCH(QStringList, args);
    QFETCH(bool, stdoutFull);
    QFETCH(QString, err);
    if (!QFile::exists("/dev/full"))
        QSKIP("no /dev/full");
    QProcess p;
    if (stdoutFull)
        p.setStandardOutputFile("/dev/full");
    else
        p.setStandardErrorFile("/dev/full");
    p.start(QStringLiteral(LEKARIUM_CALC_PATH), args);
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    if (!LEKARIUM_CALC_SEES_WRITE_FAILURES) {
        QFETCH(int, unseenStatus);
        QCOMPARE(p.exitCode(), unseenStatus);
        return;
    }
    QCOMPARE(p.exitCode(), 3);
    if (stdoutFull)
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), err);
}

QTEST_APPLESS_MAIN(Cli)
#include "tst_cli.moc"
