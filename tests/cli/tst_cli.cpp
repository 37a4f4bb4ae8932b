// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lekarium-calc run as a process: what it prints, where, and its exit status.
#include "lekariumcalc.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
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

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// not a test: it fills the table for the slot named without the suffix, which then runs once per
// row. The exit statuses expected throughout are 0 for an answer, 1 for a calculator that could
// not compute, 2 for a usage error and 3 for output that could not be written. A new test needs
// its declaration under private slots, or Qt Test does not run it.
class Cli : public QObject {
    Q_OBJECT
private slots:
    // Runs before every other slot. If it fails, Qt Test runs none of them, so a machine that
    // lacks the locale gives one clear message instead of many wrong numbers.
    void initTestCase();
    void result_data();
    void result();
    void fieldsAsTyped_data();
    void fieldsAsTyped();
    void json_data();
    void json();
    void jsonUsageError_data();
    void jsonUsageError();
    void jsonOfBytesNotUtf8();
    void jsonOfEveryAnswer_data();
    void jsonOfEveryAnswer();
    void listJsonIsTheTable();
    void longArgumentCutOnACharacter();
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
    void closedPipe_data();
    void closedPipe();
};

void Cli::initTestCase()
{
    // The rows under kCommaLocale need a locale that really has the comma. With an unreadable one
    // the program falls back to the full stop, so 38.5 would print 3.61 where the table says 3,61,
    // and the cause would be hard to see.
    QVERIFY2(!clitest::commaLocaleDir().isEmpty(), "localedef cannot build ru_RU.UTF-8 (package locales)");
}

// Runs that succeed. The table has no columns for stderr and status, since result() asks for an
// empty stderr and status 0 in every row. Most rows name the separator, so that their numbers do
// not depend on lcAll; the rows without it test what the locale alone decides.
void Cli::result_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("out");
    QTest::newRow("37,5 to Fahrenheit")
        << QStringList{"temperature", "--value=37,5", "--to=fahrenheit", "--separator=,"} << "C.UTF-8"
        << "в Фаренгейтах: 99,50\n";
    // Without --to the run goes to Celsius: (100 - 32) / 1.8 = 37.777..., printed with two
    // decimals as 37,78. The row above goes the other way, 37.5 × 1.8 + 32 = 99.5.
    QTest::newRow("to Celsius by default")
        << QStringList{"temperature", "--value=100", "--separator=,"} << "C.UTF-8" << "в шкале Цельсия: 37,78\n";
    QTest::newRow("solution-mg 5 %, 10 ml")
        << QStringList{"solution-mg", "--percent=5", "--volume=10", "--separator=,"} << "C.UTF-8"
        << "количество мг= 500,00\n";
    // Fields are matched by name, so volume may come before percent and the separator may stand
    // between them. The answer, 10 × 1000 × 10 = 100000, also shows that a large number is printed
    // with an exponent as 1E5, while 500 and 6000 in the other rows keep two decimals.
    QTest::newRow("solution-mg, fields the other way round")
        << QStringList{"solution-mg", "--volume=1000", "--separator=,", "--percent=10"} << "C.UTF-8"
        << "количество мг= 1E5\n";
    QTest::newRow("solution-percent 500 mg, 10 ml")
        << QStringList{"solution-percent", "--volume=10", "--mg=500", "--separator=,"} << "C.UTF-8"
        << "концентрация раствора в %= 5,00\n";
    QTest::newRow("oxygen 150 x 40")
        << QStringList{"oxygen", "--pressure=150", "--capacity=40", "--separator=,"} << "C.UTF-8"
        << "V кислорода = 6000,00\n";
    // A full bottle lighter than the empty one is not refused: (10 - 12) × 500 = -1000 is printed
    // as a normal result with status 0. The sign takes the place right after the equals sign of
    // the label.
    QTest::newRow("nitrous-oxide empty heavier: negative, no failure")
        << QStringList{"nitrous-oxide", "--empty=12", "--full=10", "--separator=,"} << "C.UTF-8"
        << "объем закиси =-1000,00\n";
    // No --separator here, so the one from the locale holds both for reading 2.5 and for writing
    // 10.00.
    QTest::newRow("separator from C locale: full stop")
        << QStringList{"oxygen", "--pressure=2.5", "--capacity=4"} << "C.UTF-8" << "V кислорода = 10.00\n";
    // A locale name that the system does not know must not stop the run; the full stop is then
    // used, as in the C locale.
    QTest::newRow("unreadable locale: full stop")
        << QStringList{"oxygen", "--pressure=2.5", "--capacity=4"} << "xx_NOSUCH.UTF-8"
        << "V кислорода = 10.00\n";
    // One separator serves both directions: 37;5 is read as 37.5 and the answer 99.5 is written as
    // 99;50.
    QTest::newRow("a semicolon separator reads and writes")
        << QStringList{"temperature", "--value=37;5", "--to=fahrenheit", "--separator=;"} << "C.UTF-8"
        << "в Фаренгейтах: 99;50\n";
    // The letter is accepted because it has no meaning in a number: 2x5 × 4 gives 10x00. E and e
    // mark an exponent and are usage errors, see usageError_data().
    QTest::newRow("a letter other than E can separate")
        << QStringList{"oxygen", "--pressure=2x5", "--capacity=4", "--separator=x"} << "C.UTF-8"
        << "V кислорода = 10x00\n";
    // C.UTF-8 alone would give the full stop. The comma of the option must win on input (14,2 and
    // 13,9) and on output: (14.2 - 13.9) × 500 = 150,00.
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
    // stderr is compared first because QCOMPARE leaves the function at the first difference: when
    // a run fails unexpectedly, the log then shows the program's own message and not just a wrong
    // status.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, out);
    QCOMPARE(r.status, 0);
}

// Without --separator a field is taken as typed into the window: a full stop
// or a comma becomes the locale's separator.  With it, the text is read as it
// stands.
void Cli::fieldsAsTyped_data()
{
    // The status is a column here, because the same text can be a number under one locale and
    // unreadable under another. Unreadable rows expect a lone line break on stdout: the label of
    // these calculators starts empty.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    const QString ru = clitest::kCommaLocale;
    // (38.5 - 32) / 1.8 = 3.611..., so 3,61. This row and the next differ only in the character
    // typed and must give the same answer.
    QTest::newRow("Russian locale, full stop") << QStringList{"temperature", "--value=38.5"} << ru << 0
                                               << "в шкале Цельсия: 3,61\n";
    QTest::newRow("Russian locale, comma") << QStringList{"temperature", "--value=38,5"} << ru << 0
                                           << "в шкале Цельсия: 3,61\n";
    QTest::newRow("C locale, comma") << QStringList{"temperature", "--value=38,5"} << "C" << 0
                                     << "в шкале Цельсия: 3.61\n";
    // The two fields use different characters in one run, and each is converted by itself: 0.5 ×
    // 10.5 × 10 = 52.5.
    QTest::newRow("C.UTF-8, both kinds in two fields")
        << QStringList{"solution-mg", "--percent=0,5", "--volume=10.5"} << "C.UTF-8" << 0
        << "количество мг= 52.50\n";
    QTest::newRow("Russian locale, every field of four")
        << QStringList{"precise-mass", "--height=170.0", "--abdomen=90,0", "--wrist=17.0", "--thigh=55,0"} << ru
        << 0 << "масса тела равна 81 кг\n";
    // The age of 8 to 13 keeps every character as typed in the window: a full
    // stop stays one, which the Russian locale does not read.
    QTest::newRow("Russian locale, a field that keeps a full stop")
        << QStringList{"child-mass-8-13", "--age=10.5"} << ru << 1 << "\n";
    QTest::newRow("Russian locale, that field with a comma")
        << QStringList{"child-mass-8-13", "--age=10,5"} << ru << 0 << "масса ребенка 31,5\n";
    // The mirror of the Russian rows: this field is not converted, so under the C locale it is the
    // comma that cannot be read, and 10.5 in the next row that can.
    QTest::newRow("C locale, that field keeps a comma")
        << QStringList{"child-mass-8-13", "--age=10,5"} << "C" << 1 << "\n";
    QTest::newRow("C locale, that field with a full stop")
        << QStringList{"child-mass-8-13", "--age=10.5"} << "C" << 0 << "масса ребенка 31.5\n";
    // Conversion replaces characters but does not repair the text: 1.5,0 becomes 1,5,0, which has
    // two separators and is no number.
    QTest::newRow("two separators still fail") << QStringList{"oxygen", "--pressure=1.5,0", "--capacity=2"} << ru
                                               << 1 << "\n";
    // Only the full stop and the comma are exchanged. The letter stays in the text and makes the
    // field unreadable; dropping it would silently turn a typing error into 1.5.
    QTest::newRow("other characters are not dropped")
        << QStringList{"oxygen", "--pressure=1.5a", "--capacity=2"} << ru << 1 << "\n";
    // The explicit separator switches the conversion off, even when it equals the one of the
    // locale. The same 38.5 that is read under this locale without the option now fails.
    QTest::newRow("--separator: a full stop stays one") << QStringList{"temperature", "--value=38.5", "--separator=,"}
                                                        << ru << 1 << "\n";
    QTest::newRow("--separator: a comma stays one") << QStringList{"temperature", "--value=38,5", "--separator=."}
                                                    << ru << 1 << "\n";
    // The exact reading does not refuse what already fits: the full stop is the separator asked
    // for, so the value is read without any conversion.
    QTest::newRow("--separator of the locale's own: exact too")
        << QStringList{"temperature", "--value=38.5", "--separator=."} << "C" << 0 << "в шкале Цельсия: 3.61\n";
}

void Cli::fieldsAsTyped()
{
    QFETCH(QStringList, args);
    QFETCH(QString, lcAll);
    QFETCH(int, status);
    QFETCH(QString, out);
    // A lekarium-calc that sees no locale (WebAssembly under node) takes the
    // full stop as the separator there too; a field that keeps the character
    // typed then reads as under the C locale, which rows of its own check.
    if (!LEKARIUM_CALC_SEES_LOCALE && lcAll == clitest::kCommaLocale) {
        // This calculator's field is not converted, so its rows under the Russian locale turn on
        // which separator the program sees; changing the expected text would not make them fit.
        // QSKIP ends just the current row.
        if (args.first() == "child-mass-8-13")
            QSKIP("the program sees no locale: the C locale's rows hold");
        // For the converted fields only the output differs: 3,61 is expected as 3.61. Rows that
        // expect a bare line break hold no comma and stay as they are.
        out.replace(',', '.');
    }
    const Run r = calc(args, lcAll);
    QCOMPARE(r.out, out);
    QCOMPARE(r.status, status);
}

// --json: one object, parsed by a real JSON parser.
void Cli::json_data()
{
    // The options column packs the whole "options" object into one string, which json() splits at
    // each semicolon, so no value in these rows may contain one. The order of its parts is the
    // order that the program must write, with the separator last.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("options");   // name=value;... in the object's order
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("message");   // empty: null
    QTest::addColumn<QString>("failure");   // empty: null
    QTest::addColumn<int>("status");
    // An option not given still appears with the value used: to=celsius and separator=. stand in
    // the object though the command line has neither. The label is (37.5 - 32) / 1.8 = 3.0555...,
    // rounded to 3.06.
    QTest::newRow("result, the choice's default")
        << QStringList{"temperature", "--value=37.5", "--json"} << "value=37.5;to=celsius;separator=." << "result"
        << "в шкале Цельсия: 3.06" << "" << "" << 0;
    // The object holds the text after conversion, not as typed: 37,5 is reported as 37.5. In the
    // next row --separator=, is given, so 8,5 is reported unchanged.
    QTest::newRow("fields as read: the comma as the separator in force")
        << QStringList{"temperature", "--json", "--value=37,5", "--to=fahrenheit"}
        << "value=37.5;to=fahrenheit;separator=." << "result" << "в Фаренгейтах: 99.50" << "" << "" << 0;
    // A verdict is an answer in words instead of a number. It counts as success: status 0, no
    // message, no failure kind.
    QTest::newRow("verdict over 8") << QStringList{"child-mass-1-8", "--age=8,5", "--json", "--separator=,"}
                                    << "age=8,5;separator=," << "verdict" << "расчет до 8 лет!" << "" << "" << 0;
    QTest::newRow("verdict under 1") << QStringList{"child-mass-1-8", "--json", "--age=0"} << "age=0;separator=."
                                     << "verdict" << "не, тут другая формула" << "" << "" << 0;
    QTest::newRow("verdict 8-13") << QStringList{"child-mass-8-13", "--age=13.1", "--json"}
                                  << "age=13.1;separator=." << "verdict" << "неправильный возраст!" << "" << "" << 0;
    // The outcome belongs to the run, not to the calculator: 13.1 above gives a verdict, 10.5 here
    // a result.
    QTest::newRow("a result of the same calculator") << QStringList{"child-mass-8-13", "--age=10.5", "--json"}
                                                     << "age=10.5;separator=." << "result" << "масса ребенка 31.5"
                                                     << "" << "" << 0;
    // A field left out is not a usage error. It is read as an empty text and reported as one, and
    // the calculator then fails on it as it would on letters.
    QTest::newRow("own message, missing field read as empty")
        << QStringList{"oxygen", "--json", "--pressure=150"} << "pressure=150;capacity=;separator=." << "failure"
        << "" << "введите цифры плиз!" << "invalid-number-text" << 1;
    // After a failure the label keeps its start text, so label and message are both filled. Volume
    // 0 is a readable number, hence the kind is division-by-zero and not invalid-number-text.
    QTest::newRow("own message, division by zero")
        << QStringList{"solution-percent", "--mg=1000", "--volume=0", "--json"} << "mg=1000;volume=0;separator=."
        << "failure" << "введите данные" << "не оставляйте поля ввода пустыми!" << "division-by-zero" << 1;
    // The message quotes the text that could not be read, here an empty one. It is about the dose:
    // that field is read before the age, as its place in the options shows.
    QTest::newRow("default display, the kind's English text")
        << QStringList{"child-dose", "--age=12", "--json"} << "dose=;age=12;separator=." << "failure" << ""
        << "'' is not a valid floating point value." << "invalid-number-text" << 1;
    // This calculator writes its label in stages. The first one succeeds with an ampoule of 0 and
    // stays in the label; the division in a later stage then fails. Line breaks inside label and
    // message are carriage returns in JSON, while stderr gets line feeds.
    QTest::newRow("dopamine: the stage written before the failure, line break as in the window")
        << QStringList{"dopamine", "--mass=70", "--ampoule=0", "--solvent=50", "--range=2", "--json"}
        << "mass=70;ampoule=0;solvent=50;range=2;separator=." << "failure"
        << "в 1мл данного р-ра содержится 0 мкг допамина\r"
        << "заполните все поля ввода!\rа потом уже будем допамин считать!" << "division-by-zero" << 1;
    // Two labels of the window are joined into one string with a carriage return between them. The
    // comma in 2,5 is part of a fixed text and does not follow the separator, which is the full
    // stop in this run.
    QTest::newRow("look-up: two labels") << QStringList{"laryngeal-mask", "--item=2", "--json"}
                                         << "item=2;separator=." << "result" << "2,5\rдо 15" << "" << "" << 0;
}

void Cli::json()
{
    QFETCH(QStringList, args);
    QFETCH(QString, options);
    QFETCH(QString, outcome);
    QFETCH(QString, label);
    QFETCH(QString, message);
    QFETCH(QString, failure);
    QFETCH(int, status);
    const Run r = calc(args);
    QCOMPARE(r.status, status);
    // One line feed, at the very end, means that a script can read the object as a single line.
    // Line breaks inside the values must therefore be written as escapes.
    QCOMPARE(r.out.count('\n'), 1);
    QVERIFY(r.out.endsWith("}\n"));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString() + ": " + r.out));
    QVERIFY(doc.isObject());
    const QJsonObject o = doc.object();
    // QJsonObject gives its keys sorted, so the list is alphabetical and not in the order written.
    // All keys must be there in every run, including those whose value is null, so a reader need
    // not test whether they exist.
    QCOMPARE(o.keys(), (QStringList{"calculator", "failure", "hints", "label", "message", "options", "outcome", "status"}));
    QCOMPARE(o["calculator"].toString(), args.first());
    QStringList read;
    const QJsonObject opts = o["options"].toObject();
    for (auto it = opts.begin(); it != opts.end(); ++it)
        read << it.key() + '=' + it.value().toString();
    QStringList expected = options.split(';');
    // QJsonObject sorts its keys; the order is checked on the text itself.
    qsizetype at = 0;
    // Each key is searched in its quotes and with its colon, for example "value":, so that a text
    // inside a value is not taken for it. The search starts at the place of the previous key: a
    // key written too early is not found, indexOf returns -1 and the check fails. Starting from 0
    // is no problem, since the text begins with a brace.
    for (const QString& kv : expected) {
        const QString key = '"' + kv.section('=', 0, 0) + "\":";
        const qsizetype found = r.out.indexOf(key, at);
        QVERIFY2(found > at, qPrintable(key + " in order in " + r.out));
        at = found;
    }
    // Only now may the list be sorted, because the loop above needs the order of the table. The
    // pairs collected in read come sorted from QJsonObject.
    expected.sort();
    QCOMPARE(read, expected);
    QCOMPARE(o["outcome"].toString(), outcome);
    QCOMPARE(o["label"].toString(), label);
    // The value itself is compared, not its toString(): that returns an empty string for null as
    // well, and would hide an empty string written where null is due.
    QCOMPARE(o["message"], message.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(message));
    QCOMPARE(o["failure"], failure.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(failure));
    QCOMPARE(o["status"].toInt(), status);
    // stderr holds the message, as without --json.
    QCOMPARE(r.err, message.isEmpty() ? QString() : QString(message).replace('\r', '\n') + '\n');
}

// A usage error with --json: the object on stdout, the line on stderr.
void Cli::jsonUsageError_data()
{
    // The second column holds three kinds of expectation: a name when the calculator is known,
    // Null when the object must say null, and Undefined when no object may be printed at all.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QJsonValue>("calculator");
    QTest::newRow("unknown calculator") << QStringList{"kelvin", "--json"} << QJsonValue(QJsonValue::Null);
    // The calculator is named as soon as its own name is valid, even though the error lies in a
    // later option.
    QTest::newRow("bad choice") << QStringList{"temperature", "--to=kelvin", "--json"} << QJsonValue("temperature");
    QTest::newRow("--json given twice") << QStringList{"oxygen", "--json", "--json"} << QJsonValue("oxygen");
    QTest::newRow("look-up without its item") << QStringList{"tracheal-tube", "--json"}
                                               << QJsonValue("tracheal-tube");
    // Only the exact option asks for JSON. --json1 is just an unknown option, so the error goes to
    // stderr alone.
    QTest::newRow("no --json: nothing on stdout") << QStringList{"oxygen", "--json1"}
                                                   << QJsonValue(QJsonValue::Undefined);
    // A value is an error here, yet the wish for JSON is clear, so the error itself is still
    // answered with an object.
    QTest::newRow("--json takes no value") << QStringList{"oxygen", "--json=1"} << QJsonValue("oxygen");
    QTest::newRow("--json=1 alone") << QStringList{"--json=1"} << QJsonValue(QJsonValue::Null);
    QTest::newRow("--json before an unknown name") << QStringList{"--json", "nosuch"} << QJsonValue(QJsonValue::Null);
    QTest::newRow("--json alone: no calculator") << QStringList{"--json"} << QJsonValue(QJsonValue::Null);
    QTest::newRow("--list with more") << QStringList{"--list", "--json", "oxygen"} << QJsonValue(QJsonValue::Null);
    QTest::newRow("--json twice around a flag") << QStringList{"--json", "--version", "--json"}
                                                  << QJsonValue(QJsonValue::Null);
    // The position of --json has no influence: the name after it is still recognised and reported.
    QTest::newRow("bad separator, --json first") << QStringList{"--json", "oxygen", "--separator=5"}
                                                 << QJsonValue("oxygen");
    // What a script's empty variable or a habit of other tools gives.
    QTest::newRow("empty name") << QStringList{"", "--json"} << QJsonValue(QJsonValue::Null);
    // A double dash is not taken as the end of the options. It stands where the name is expected,
    // so no calculator is known.
    QTest::newRow("-- before the name") << QStringList{"--", "oxygen", "--json"} << QJsonValue(QJsonValue::Null);
    QTest::newRow("an option without a calculator") << QStringList{"--separator=,", "--json"}
                                                    << QJsonValue(QJsonValue::Null);
    QTest::newRow("an option without a value") << QStringList{"temperature", "--bogus", "--json"}
                                               << QJsonValue("temperature");
}

void Cli::jsonUsageError()
{
    QFETCH(QStringList, args);
    QFETCH(QJsonValue, calculator);
    const Run r = calc(args);
    QCOMPARE(r.status, 2);
    // Holds with and without --json: a usage error is one line on stderr in both cases, and the
    // object comes in addition to it.
    QCOMPARE(r.err.count('\n'), 1);
    if (calculator.isUndefined()) {   // no --json: nothing on stdout
        QCOMPARE(r.out, QString());
        return;
    }
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(r.out.count('\n'), 1);
    // The object of a usage error is smaller than that of a run: nothing was calculated, so it has
    // no label, options or failure kind.
    QCOMPARE(o.keys(), (QStringList{"calculator", "message", "outcome", "status"}));
    QCOMPARE(o["calculator"], calculator);
    QCOMPARE(o["outcome"].toString(), QString("usage-error"));
    // The object carries the complete stderr line, with the program's name in front and without
    // the line break.
    QCOMPARE(o["message"].toString() + '\n', r.err);
    QCOMPARE(o["status"].toInt(), 2);
}

// Bytes that are not UTF-8 in a field still give valid JSON: each one stands
// as U+FFFD.
void Cli::jsonOfBytesNotUtf8()
{
    QProcess p;
    // The byte 0xFF (octal 377) occurs in no UTF-8 text and cannot be relied on to survive a
    // QString argument, so the shell's printf makes it. The program's path comes after the script
    // and is its $0, which spares quoting it inside the script. exec replaces the shell, so the
    // exit code is the program's own. The dose is valid, so the age is the first field that fails.
    p.start("sh", {"-c", "exec \"$0\" child-dose --age=\"$(printf '1\\377')\" --dose=2 --json", LEKARIUM_CALC_PATH});
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 1);
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(o["options"].toObject()["age"].toString(), QString("1") + QChar(0xFFFD));
    // The message quotes the field, so the replacement must be made there too, not only in the
    // options.
    QCOMPARE(o["message"].toString(), QString("'1") + QChar(0xFFFD) + "' is not a valid floating point value.");
}

// A usage error quotes a long argument cut short, never inside a character.
void Cli::longArgumentCutOnACharacter()
{
    // The expected texts fit a limit of 40 bytes. Twenty two-byte letters fill it exactly; with
    // the one-byte lead, the letter a and 19 letters take 39 bytes and the next would end at 41,
    // so it must be left out whole. Without the lead alone, a cut at a fixed byte would never hit
    // the inside of a character.
    for (const QString& lead : {QString(), QString("a")}) {
        const QString name = lead + QString(30, QChar(0x044F));   // я, two bytes each
        const Run r = calc({name});
        QCOMPARE(r.status, 2);
        QVERIFY2(!r.err.contains(QChar::ReplacementCharacter), qPrintable(r.err));
        QVERIFY2(r.err.contains("'" + name.left(20) + "'..."), qPrintable(r.err));
        const QString brain = QString::fromUtf8("\xF0\x9F\xA7\xA0");   // four bytes
        // The same limit with four-byte characters, in the value of an option instead of the name:
        // 10 of them make 40 bytes; after the lead only 9 fit, 1 + 36 = 37, since a tenth would
        // reach 41. Fourteen are given so that the text is too long either way.
        const Run value = calc({"temperature", "--to=" + lead + brain.repeated(14)});
        QVERIFY2(!value.err.contains(QChar::ReplacementCharacter), qPrintable(value.err));
        QVERIFY2(value.err.contains("'" + lead + brain.repeated(lead.isEmpty() ? 10 : 9) + "'..."),
                 qPrintable(value.err));
    }
}

// stdout: the result label's start text; stderr: the window's message.
void Cli::calculatorFailure_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // The label of this calculator starts empty, so stdout gets only its line break. A script thus
    // finds one line there after a failure too.
    QTest::newRow("temperature, no value") << QStringList{"temperature", "--separator=,"} << "\n"
                                           << "Че считать?! Цифры где?\n";
    // With an explicit separator the comma is not converted, and the unreadable value gets the
    // same message as the missing one above.
    QTest::newRow("comma under the full-stop separator")
        << QStringList{"temperature", "--value=37,5", "--separator=."} << "\n" << "Че считать?! Цифры где?\n";
    // The start text ends in a blank, which must reach stdout. The next calculator's similar text
    // has none, so trimming the output would break this row.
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
    // Each row is a command line that must be refused before anything is calculated; usageError()
    // expects the same for all of them, so the table needs no other column.
    QTest::addColumn<QStringList>("args");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("unknown calculator") << QStringList{"kelvin", "--value=1"};
    // An option must belong to the calculator named: --volume is a field of solution-mg, and the
    // next row's --value one of temperature, but oxygen has neither.
    QTest::newRow("unknown option") << QStringList{"oxygen", "--pressure=1", "--volume=2"};
    QTest::newRow("another calculator's field") << QStringList{"oxygen", "--value=1"};
    QTest::newRow("bad choice") << QStringList{"temperature", "--value=1", "--to=kelvin"};
    QTest::newRow("choice on a calculator without one") << QStringList{"oxygen", "--to=celsius"};
    // A value must be joined to its option with an equals sign. Taking the following argument as
    // the value is not supported.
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
    // Both fields are given and readable, so the separator is the only thing that can be refused.
    // The last two entries of the list are single characters but take two bytes each in UTF-8.
    for (const auto& [name, c] : ambiguous)
        QTest::newRow(qPrintable(QString("separator: ") + name))
            << QStringList{"oxygen", "--pressure=150", "--capacity=40", "--separator=" + c};
    // A repeated option is refused rather than letting the first or the last one win. The next
    // rows show that it is the repetition that counts: the same text twice, and an empty text
    // before a real one, are errors as well. An empty field must therefore not be treated as one
    // not given yet.
    QTest::newRow("field given twice") << QStringList{"oxygen", "--pressure=1", "--capacity=2", "--pressure=3"};
    QTest::newRow("field given twice, same text") << QStringList{"oxygen", "--pressure=1", "--pressure=1"};
    QTest::newRow("empty field given twice") << QStringList{"oxygen", "--pressure=", "--pressure=5"};
    QTest::newRow("choice given twice")
        << QStringList{"temperature", "--value=1", "--to=fahrenheit", "--to=celsius"};
    QTest::newRow("separator given twice") << QStringList{"oxygen", "--separator=,", "--separator=."};
    // This list has no default item, so a run without --item has nothing to look up. Unlike a
    // missing number field, which fails with status 1, this is a usage error.
    QTest::newRow("look-up without its item") << QStringList{"laryngeal-mask"};
    QTest::newRow("tube without its item") << QStringList{"tracheal-tube", "--separator=,"};
    // The message quotes the bad value. Its line break must not be printed as such, or the single
    // line of stderr would become two.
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
    // Nothing may reach stdout, so a script that captures it cannot take an error text for an
    // answer.
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.startsWith("lekarium-calc: "), qPrintable(r.err));
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY(r.err.endsWith('\n'));
}

// Every answer of a run that asks for JSON is one object on one line: the
// calculator (null for the bare flags), the outcome, the status last; the
// text answers carry the text that the run without --json prints.
void Cli::jsonOfEveryAnswer_data()
{
    // The keys column lists what is special to each answer; jsonOfEveryAnswer() adds the three
    // that all answers share.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QStringList>("keys");   // besides calculator, outcome and status
    QTest::addColumn<int>("status");
    QTest::newRow("--help --json") << QStringList{"--help", "--json"} << "help" << QStringList{"text"} << 0;
    QTest::newRow("--json -h") << QStringList{"--json", "-h"} << "help" << QStringList{"text"} << 0;
    QTest::newRow("--version --json") << QStringList{"--version", "--json"} << "version"
                                      << QStringList{"text", "version"} << 0;
    QTest::newRow("--self-test --json") << QStringList{"--self-test", "--json"} << "self-test"
                                        << QStringList{"failed", "text"} << 0;
    QTest::newRow("--list --json") << QStringList{"--list", "--json"} << "list" << QStringList{"calculators"} << 0;
    QTest::newRow("NAME --help --json") << QStringList{"quetelet", "--json", "--help"} << "help"
                                        << QStringList{"entry", "text"} << 0;
    QTest::newRow("--json before NAME: a run") << QStringList{"--json", "oxygen", "--pressure=2", "--capacity=3"}
                                               << "result"
                                               << QStringList{"failure", "hints", "label", "message", "options"} << 0;
}

void Cli::jsonOfEveryAnswer()
{
    QFETCH(QStringList, args);
    QFETCH(QString, outcome);
    QFETCH(QStringList, keys);
    QFETCH(int, status);
    const Run r = calc(args);
    QCOMPARE(r.status, status);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out.count('\n'), 1);
    // First and last key are checked on the raw text, because QJsonObject sorts its keys and loses
    // the order in which they were written.
    QVERIFY2(r.out.startsWith("{\"calculator\":") && r.out.endsWith(",\"status\":" + QString::number(status) + "}\n"),
             qPrintable(r.out));
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    keys << "calculator" << "outcome" << "status";
    keys.sort();
    QCOMPARE(o.keys(), keys);
    QCOMPARE(o["outcome"].toString(), outcome);
    // The same command is run again without --json to get the text to compare with. Once the
    // option is removed, the first argument is either the calculator's name or a bare flag,
    // wherever --json stood before.
    QStringList plainArgs = args;
    plainArgs.removeAll("--json");
    const QString name = plainArgs.first();
    QCOMPARE(o["calculator"], name.startsWith('-') ? QJsonValue(QJsonValue::Null) : QJsonValue(name));
    const Run plain = calc(plainArgs);
    QCOMPARE(plain.status, status);
    // The texts of help and self-test include their last line break, while the version text comes
    // without it, so it is added for the comparison.
    if (o.contains("text"))
        QCOMPARE(o["text"].toString() + (outcome == "version" ? "\n" : ""), plain.out);
    if (outcome == "version")
        QVERIFY(plain.out.contains(' ' + o["version"].toString() + ' '));
    // The default of -1 matters: a plain toInt() returns 0 for a missing or non-numeric value,
    // which would look like no failed checks.
    if (outcome == "self-test")
        QCOMPARE(o["failed"].toInt(-1), 0);
    if (outcome == "result")
        QCOMPARE(o["label"].toString() + '\n', plain.out);
}

// --list --json: the whole table, in the window's order, each calculator with
// its place, its fields (caption, unit, bedside range, whether it keeps every
// character typed) and its choices (caption, default, items with the window's
// texts); NAME --help --json gives the same entry.
void Cli::listJsonIsTheTable()
{
    const Run r = calc({"--list", "--json"});
    QCOMPARE(r.status, 0);
    QJsonParseError error;
    const QJsonArray table = QJsonDocument::fromJson(r.out.toUtf8(), &error).object()["calculators"].toArray();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QStringList names;
    for (const QJsonValue& entry : table)
        names << entry["name"].toString();
    // Compares complete lists, so a calculator that is missing, added or moved fails here. The
    // look-ups by position further down rely on this.
    QCOMPARE(names, kWindowOrder);

    // Each entry names the fields and choices of its --list line, and is the
    // entry of its NAME --help --json.
    const QStringList lines = clitest::lines(calc({"--list"}).out);
    QStringList anyCharacter;
    // For each entry the loop rebuilds the plain --list line from the JSON fields and choices, for
    // example "oxygen --pressure=TEXT --capacity=TEXT", and compares the two. Both listings must
    // thus agree in names and in order.
    for (qsizetype k = 0; k < table.size(); ++k) {
        const QJsonObject entry = table[k].toObject();
        QString line = entry["name"].toString();
        for (const QJsonValue& f : entry["fields"].toArray()) {
            line += " --" + f["name"].toString() + "=TEXT";
            QVERIFY(!f["caption"].toString().isEmpty());
            // A field without a unit has null, never an empty string, so a reader has one case to
            // test for.
            QVERIFY(f["unit"].isNull() || !f["unit"].toString().isEmpty());
            const QJsonObject bedside = f["bedside"].toObject();
            QVERIFY2(bedside["lo"].toDouble() < bedside["hi"].toDouble(), qPrintable(line));
            if (f["anyCharacter"].toBool())
                anyCharacter << entry["name"].toString() + ' ' + f["name"].toString();
            // toBool() gives false for a missing key too, so the type is checked separately.
            QVERIFY(f["anyCharacter"].isBool());
        }
        for (const QJsonValue& ch : entry["choices"].toArray()) {
            QStringList values;
            for (const QJsonValue& item : ch["items"].toArray()) {
                values << item["value"].toString();
                QVERIFY(!item["caption"].toString().isEmpty());
            }
            line += " --" + ch["name"].toString() + '=' + values.join('|');
            // A choice without a default says null; otherwise the default must be one of the
            // values offered.
            QVERIFY(ch["default"].isNull() || values.contains(ch["default"].toString()));
        }
        // value() returns an empty string past the end of the list, so a --list with too few lines
        // ends in a failed comparison and not in an access out of range.
        QCOMPARE(line, lines.value(k));
        QVERIFY(!entry["place"]["tab"].toString().isEmpty());
        const Run help = calc({entry["name"].toString(), "--help", "--json"});
        QCOMPARE(QJsonDocument::fromJson(help.out.toUtf8()).object()["entry"].toObject(), entry);
        // NAME --help names the field that keeps every character typed.
        QCOMPARE(calc({entry["name"].toString(), "--help"}).out.contains("taken as it stands"),
                 anyCharacter.contains(entry["name"].toString() + " age"));
    }
    // Checked after the loop, when all fields have been seen: exactly one field keeps every
    // character typed. It is the one that the rows for child-mass-8-13 in fieldsAsTyped_data()
    // depend on.
    QCOMPARE(anyCharacter, QStringList{"child-mass-8-13 age"});

    // A few entries as the window has them.
    const auto entry = [&](const QString& name) { return table[kWindowOrder.indexOf(name)].toObject(); };
    const QJsonObject value = entry("temperature")["fields"][0].toObject();
    QCOMPARE(value["caption"].toString(), QString("температура"));
    QCOMPARE(value["unit"], QJsonValue(QJsonValue::Null));
    // One field takes temperatures in either scale, so its range spans both: 37.5 and 99.5 lie
    // within 34 to 108.
    QCOMPARE(value["bedside"].toObject(), (QJsonObject{{"lo", 34}, {"hi", 108}, {"decimals", 1}}));
    const QJsonObject to = entry("temperature")["choices"][0].toObject();
    QCOMPARE(to["default"].toString(), QString("celsius"));
    QCOMPARE(to["items"][1].toObject(), (QJsonObject{{"value", "fahrenheit"}, {"caption", "из С в F"}}));
    const QJsonObject percent = entry("solution-mg")["fields"][0].toObject();
    QCOMPARE(percent["unit"].toString(), QString("%"));
    QCOMPARE(percent["bedside"]["lo"].toDouble(), 0.1);
    const QJsonObject mask = entry("laryngeal-mask");
    // Null tells a reader of the table that --item must be given, in line with the usage error for
    // a look-up without it.
    QCOMPARE(mask["choices"][0]["default"], QJsonValue(QJsonValue::Null));
    QCOMPARE(mask["choices"][0]["caption"].toString(), QString("масса тела"));
    QCOMPARE(mask["choices"][0]["items"][0]["caption"].toString(), QString("менее 6,5"));
    QCOMPARE(mask["choices"][0]["items"].toArray().size(), 5);
    // Height is in metres here but in centimetres for vital-capacity; the unit in the table is
    // what tells the two apart.
    QCOMPARE(entry("quetelet")["fields"][0]["unit"].toString(), QString("м"));
    QCOMPARE(entry("fluid-need")["place"].toObject()["sheet"], QJsonValue(QJsonValue::Null));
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
    // Both spellings must answer on stdout with status 0, since help that was asked for is no
    // error.
    for (const char* flag : {"--help", "-h"}) {
        const Run r = calc({flag});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.startsWith("usage: lekarium-calc NAME"));
        QVERIFY(r.out.contains("--list"));
        QCOMPARE(r.err, QString());
    }
}

// NAME --help: the calculator's fields in reading order with the window's
// captions and their units, its choices with their values, defaults and the
// window's texts for them.
void Cli::calculatorHelp_data()
{
    QTest::addColumn<QStringList>("args");
    // Whole lines are compared, with their leading blanks and the padding that aligns the
    // captions. A longer option name in a calculator moves the column and so changes the other
    // lines too.
    QTest::addColumn<QStringList>("lines");   // lines the help holds, in this order
    QTest::newRow("temperature: a field without a unit")
        << QStringList{"temperature", "--help"}
        << QStringList{"  --value=TEXT  «температура»", "  --to=celsius|fahrenheit  default: celsius, as the window starts",
                       "      celsius     из F в C", "      fahrenheit  из С в F"};
    // Help wins over the rest of the command line: neither the field already given nor the unknown
    // --bogus turns this into a run or a usage error.
    QTest::newRow("quetelet, after other options: height in metres")
        << QStringList{"quetelet", "--height=1,8", "--bogus", "-h"}
        << QStringList{"  --height=TEXT  «рост в м», м", "  --mass=TEXT    «масса тела», кг",
                       "  --sex=men|women  default: men, as the window starts", "      men    муж", "      women  жен"};
    QTest::newRow("vital-capacity: the age's own caption")
        << QStringList{"vital-capacity", "--help"}
        << QStringList{"  --height=TEXT  «рост (см)», см", "  --age=TEXT     «возраст», лет",
                       "  --sex=men|women  default: men, as the window starts"};
    // Caption and unit may differ: the window's caption speaks of ml, while the value is entered
    // per kilogram and day. The unit after the caption makes this clear.
    QTest::newRow("burn: the need per kilogram and day")
        << QStringList{"burn", "--help"}
        << QStringList{"  --need=TEXT  «ОФП (мл)», мл/кг/сут", "  --mass=TEXT  «масса тела», кг",
                       "  --area=TEXT  «% ожога», %"};
    QTest::newRow("dopamine")
        << QStringList{"dopamine", "--help"}
        << QStringList{"  --mass=TEXT     «масса тела (кг):», кг", "  --ampoule=TEXT  «мг в ампуле:», мг",
                       "  --solvent=TEXT  «к-во растворителя (мл):», мл",
                       "  --range=0|1|2  default: 0, as the window starts", "      0  низкая 1,5-3,5мкг/кг/мин"};
    // In the usage line --item stands without brackets because it has no default; the options in
    // brackets may be left out.
    QTest::newRow("laryngeal-mask: the list's caption, no default item")
        << QStringList{"laryngeal-mask", "--help"}
        << QStringList{"usage: lekarium-calc laryngeal-mask --item=0|1|2|3|4 [--separator=C] [--json] [--hints]",
                       "  --item=0|1|2|3|4  the list «масса тела»; no default: the window starts with none chosen",
                       "      0  менее 6,5", "      4  больше 70"};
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
        // The search covers the whole output, so other lines may stand between the expected ones.
        // A line not found gives -1, which is never greater than at, and so fails like one that
        // comes too early.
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
        // Only number fields end in =TEXT; choices show their values instead and are left out
        // here.
        for (const QString& option : line.split(' ').mid(1))
            if (option.endsWith("=TEXT"))
                fields << option;
        // "  --height=TEXT  «рост (см)», см": each with a caption.
        QStringList helped;
        // Option lines start with two blanks, so splitting at blanks gives two empty sections
        // first and the option itself as section 2.
        for (const QString& l : r.out.split('\n'))
            if (l.startsWith("  --") && l.section(' ', 2, 2).endsWith("=TEXT")) {
                // After the option come padding blanks, a caption in angle quotes that is not
                // empty and, where the field has one, a comma and a unit without blanks. The
                // anchor at the end lets nothing else follow.
                QVERIFY2(l.contains(QRegularExpression("=TEXT +«[^»]+»(, \\S+)?$")), qPrintable(l));
                helped << l.section(' ', 2, 2);
            }
        QCOMPARE(helped, fields);
    }
}

// Each calculator reads its fields in its own order, whatever the order of the
// options: the outcome is the same in any order.  Where the order shows (the
// child dose names the first field it cannot read), it is the calculator's.
void Cli::fieldsInTheirOwnOrder()
{
    // The values differ from each other, so a calculator that mixed up its fields would give
    // another answer. They are whole numbers and need no separator.
    const QStringList values{"3", "17", "2", "11"};
    int compared = 0;
    for (const QString& line : calc({"--list"}).out.split('\n', Qt::SkipEmptyParts)) {
        QStringList options;
        // chopped(4) cuts TEXT off and leaves "--pressure=", to which the next value is added:
        // oxygen becomes --pressure=3 --capacity=17. The remainder starts the values again if a
        // calculator has more fields than there are values.
        for (const QString& option : line.split(' ').mid(1))
            if (option.endsWith("=TEXT"))
                options << option.chopped(4) + values[options.size() % values.size()];
        // With fewer than two fields there is no order to change.
        if (options.size() < 2)
            continue;
        const QString name = line.section(' ', 0, 0);
        QStringList reversed(options.rbegin(), options.rend());
        const Run inOrder = calc(QStringList{name, "--separator=,"} + options);
        const Run backwards = calc(QStringList{name} + reversed + QStringList{"--separator=,"});
        // A failed calculation is fine here, as long as both orders fail alike. Status 2 is not:
        // it would mean that the command lines are refused, and the comparisons would then say
        // nothing about the fields.
        QVERIFY2(inOrder.status == 0 || inOrder.status == 1, qPrintable(name));
        QCOMPARE(backwards.out, inOrder.out);
        QCOMPARE(backwards.err, inOrder.err);
        QCOMPARE(backwards.status, inOrder.status);
        ++compared;
    }
    // Guards the test itself: if the form of the --list lines changed and no options were found,
    // the loop would pass without comparing anything.
    QVERIFY(compared >= 12);

    // Both fields are unreadable and the age comes first on the command line, yet the message
    // quotes y: the dose is read first.
    const Run dose = calc({"child-dose", "--age=x", "--dose=y"});
    QCOMPARE(dose.err, QString("'y' is not a valid floating point value.\n"));
    QCOMPARE(dose.status, 1);
}

// A result that cannot be written is no success: status 3 and, where stderr
// still takes it, a message.  A lekarium-calc that cannot see the failed
// write (WebAssembly under node) ends with the status it would have had.
void Cli::writeFailure_data()
{
    // stdoutFull says which stream is sent to the full device, the other one staying readable.
    // unseenStatus is the status expected from a program that does not notice the failed write.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("stdoutFull");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("unseenStatus");
    const QString cannot = "lekarium-calc: cannot write the output: No space left on device\n";
    QTest::newRow("result") << QStringList{"oxygen", "--pressure=150", "--capacity=40"} << true << cannot << 0;
    // The calculation fails as well, but the lost output outranks it: the status is 3, not 1.
    QTest::newRow("failure's label") << QStringList{"oxygen", "--pressure=150"} << true << cannot << 1;
    QTest::newRow("--list") << QStringList{"--list"} << true << cannot << 0;
    QTest::newRow("--help") << QStringList{"--help"} << true << cannot << 0;
    QTest::newRow("calculator's help") << QStringList{"dopamine", "--help"} << true << cannot << 0;
    QTest::newRow("--version") << QStringList{"--version"} << true << cannot << 0;
    QTest::newRow("--self-test") << QStringList{"--self-test"} << true << cannot << 0;
    // Here stderr is the stream that fails. No message can be shown, so the err column is empty
    // and the status alone reports the loss.
    QTest::newRow("failure message") << QStringList{"oxygen", "--pressure=150"} << false << QString() << 1;
    QTest::newRow("usage error") << QStringList{"oxygen", "--volume=1"} << false << QString() << 2;
}

void Cli::writeFailure()
{
    QFETCH(QStringList, args);
    QFETCH(bool, stdoutFull);
    QFETCH(QString, err);
    // Writing to this Linux device always fails with the error for a full disk, without needing
    // one. Systems that lack it skip the test.
    if (!QFile::exists("/dev/full"))
        QSKIP("no /dev/full");
    QProcess p;
    if (stdoutFull)
        p.setStandardOutputFile("/dev/full");
    else
        p.setStandardErrorFile("/dev/full");
    p.start(QStringLiteral(LEKARIUM_CALC_PATH), args);
    QVERIFY(p.waitForFinished(10000));
    // A program ended by a signal has no meaningful exit code, so a normal end is checked before
    // the code is read.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    if (!LEKARIUM_CALC_SEES_WRITE_FAILURES) {
        QFETCH(int, unseenStatus);
        QCOMPARE(p.exitCode(), unseenStatus);
        return;
    }
    QCOMPARE(p.exitCode(), 3);
    // When stderr goes to the full device, QProcess has nothing to read from it, so the message is
    // compared only in the other case.
    if (stdoutFull)
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), err);
}

// A closed pipe (`lekarium-calc ... | head -c0`, a reader that has gone) is
// a failed write like a full disk: status 3 and one line on stderr, not the
// end by SIGPIPE; an answer with nothing for stdout keeps its own status.
void Cli::closedPipe_data()
{
    // As in writeFailure_data(), unseenStatus is for a program that cannot notice the failure. The
    // two status columns differ wherever the run has something to write to stdout.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("unseenStatus");
    QTest::newRow("result") << QStringList{"temperature", "--value=3"} << 3 << 0;
    QTest::newRow("failure's label") << QStringList{"oxygen", "--pressure=150"} << 3 << 1;
    QTest::newRow("--json") << QStringList{"oxygen", "--pressure=150", "--json"} << 3 << 1;
    QTest::newRow("--list") << QStringList{"--list"} << 3 << 0;
    QTest::newRow("--list --json") << QStringList{"--list", "--json"} << 3 << 0;
    QTest::newRow("--help") << QStringList{"--help"} << 3 << 0;
    QTest::newRow("NAME --help --json") << QStringList{"oxygen", "--help", "--json"} << 3 << 0;
    QTest::newRow("--version") << QStringList{"--version"} << 3 << 0;
    // With --json the usage error also writes an object to stdout. That write fails, so the status
    // is 3 and no longer 2; the next row, without --json, writes nothing there and keeps its 2.
    QTest::newRow("usage error with --json") << QStringList{"oxygen", "--volume=1", "--json"} << 3 << 2;
    QTest::newRow("usage error: nothing for stdout") << QStringList{"oxygen", "--volume=1"} << 2 << 2;
}

void Cli::closedPipe()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    // The locale is fixed because the system's error text, "Broken pipe", is compared word for
    // word below and could otherwise be translated.
    const Run r = runIntoClosedPipe(QStringLiteral(LEKARIUM_CALC_PATH), args, {"LC_ALL=C.UTF-8"});
    if (!LEKARIUM_CALC_SEES_WRITE_FAILURES) {
        QFETCH(int, unseenStatus);
        QCOMPARE(r.status, unseenStatus);
        return;
    }
    QCOMPARE(r.status, status);
    // With status 3 stderr must hold just the line about the failed write. In the remaining case
    // it is the usual single line of a usage error.
    if (status == 3)
        QCOMPARE(r.err, QString("lekarium-calc: cannot write the output: Broken pipe\n"));
    else
        QCOMPARE(r.err.count('\n'), 1);
}

// No application object is created: the processes are waited for with blocking calls, which need
// no event loop. The include after it brings in the code that moc generates for Q_OBJECT, needed
// because the class is declared in a source file and not in a header.
QTEST_APPLESS_MAIN(Cli)
#include "tst_cli.moc"
