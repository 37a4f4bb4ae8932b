// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lekarium-calc's hints: --json lists them, --hints writes them on stderr,
// and the plain output stays what it was without them.
#include "lekariumcalc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using clitest::Run;
using clitest::calc;

// Runs lekarium-calc through clitest::calc and checks the stdout, stderr and exit status it
// returns. The table-driven test runs each argument list three times, plain, with --hints and with
// --json, and uses the plain run as the baseline for the other two. The remaining tests cover
// misuse of the --hints flag and the range data in the calculator list, from which hints such as
// the height one can be traced.
class CliHints : public QObject {
    Q_OBJECT
private slots:
    void hints_data();
    void hints();
    void hintsGivenTwice();
    void listJsonHasTheRanges();
};

// Qt Test calls this before hints() and runs that slot once per row. No exit status is listed,
// because hints() takes it from the plain run.
void CliHints::hints_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // Must be compact and keep the program's key order and number spelling, since hints() also
    // searches for it as raw text.
    QTest::addColumn<QString>("json");   // the hints list as --json writes it
    // 170 lies outside 0.54–2.72 but inside the centimetre slip 54–272, so the hint suggests a
    // unit mix-up.
    QTest::newRow("height in centimetres where metres are asked")
        << QStringList{"quetelet", "--height=170", "--mass=70", "--separator=,"}
        << "индекс Кетле= 0,00 масса тела снижена\n"
        << "рост 170 м — возможно, в сантиметрах? Здесь рост в метрах\n"
        << R"([{"field":"height","value":"170","range":{"lo":0.54,"hi":2.72,"text":"0,54–2,72 м"},)"
           R"("text":"рост 170 м — возможно, в сантиметрах? Здесь рост в метрах"}])";
    // 700 exceeds 640 while 70,0 fits, so a shifted decimal is suggested; 0 gets only a request to
    // check. The first two stderr lines are the failure's own message.
    QTest::newRow("a failure's message first, then the hints, in reading order")
        << QStringList{"dopamine", "--mass=700", "--ampoule=0", "--solvent=50", "--separator=,"}
        << "в 1мл данного р-ра содержится 0 мкг допамина\n\n"
        << "заполните все поля ввода!\nа потом уже будем допамин считать!\n"
           "масса 700 кг — возможно, 70,0? Здесь масса от 0,2 до 640 кг\n"
           "допамин 0 мг — проверьте. Здесь допамин от 10 до 1000 мг\n"
        << R"([{"field":"mass","value":"700","range":{"lo":0.2,"hi":640,"text":"0,2–640 кг"},)"
           R"("text":"масса 700 кг — возможно, 70,0? Здесь масса от 0,2 до 640 кг"},)"
           R"({"field":"ampoule","value":"0","range":{"lo":10,"hi":1000,"text":"10–1000 мг"},)"
           R"("text":"допамин 0 мг — проверьте. Здесь допамин от 10 до 1000 мг"}])";
    // Without --separator both the result and the hint keep the point. 1.7 m would be 170 cm,
    // inside 54–272.
    QTest::newRow("the separator as typed")
        << QStringList{"body-surface", "--height=1.7", "--mass=70"} << "площадь тела равна 0.18\n"
        << "рост 1.7 см — возможно, в метрах? Здесь рост в сантиметрах\n"
        << R"([{"field":"height","value":"1.7","range":{"lo":54,"hi":272,"text":"54–272 см"},)"
           R"("text":"рост 1.7 см — возможно, в метрах? Здесь рост в сантиметрах"}])";
    // The refusal is printed on stdout, so stderr holds the hint alone. 30 months are 2.5 years,
    // within 1–8.
    QTest::newRow("a verdict")
        << QStringList{"child-mass-1-8", "--age=30", "--separator=,"} << "расчет до 8 лет!\n"
        << "возраст 30 лет — возможно, в месяцах? Здесь возраст в годах\n"
        << R"([{"field":"age","value":"30","range":{"lo":1,"hi":8,"text":"1–8 лет"},)"
           R"("text":"возраст 30 лет — возможно, в месяцах? Здесь возраст в годах"}])";
    QTest::newRow("usual values: none")
        << QStringList{"oxygen", "--pressure=150", "--capacity=40", "--separator=,"} << "V кислорода = 6000,00\n"
        << "" << "[]";
    QTest::newRow("a look-up has no fields")
        << QStringList{"laryngeal-mask", "--item=2"} << "2,5\nдо 15\n" << "" << "[]";
}

void CliHints::hints()
{
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, json);
    // The plain output is the same with and without the hints.
    const Run plain = calc(args);
    QCOMPARE(plain.out, out);
    const Run hinted = calc(QStringList(args) << "--hints");
    QCOMPARE(hinted.status, plain.status);
    QCOMPARE(hinted.out, out);
    // Hints may only be appended: whatever the plain run wrote to stderr has to open the expected
    // text. An empty plain stderr passes here, and the next comparison settles the full text.
    QVERIFY2(err.startsWith(plain.err), qPrintable(plain.err));
    QCOMPARE(hinted.err, err);
    const Run j = calc(QStringList(args) << "--json");
    QCOMPARE(j.status, plain.status);
    // With --json the hints go into the document, so stderr carries no more than in the plain run.
    QCOMPARE(j.err, plain.err);
    const QJsonObject o = QJsonDocument::fromJson(j.out.toUtf8()).object();
    // The JSON label may hold carriage returns and has no final newline, so it is brought to the
    // form of the plain output first.
    QCOMPARE(o["label"].toString().replace('\r', '\n') + '\n', out);
    // Reparsing both sides removes differences in spacing and key order, leaving a comparison of
    // values.
    QCOMPARE(QString::fromUtf8(QJsonDocument(o["hints"].toArray()).toJson(QJsonDocument::Compact)),
             QString::fromUtf8(QJsonDocument::fromJson(json.toUtf8()).toJson(QJsonDocument::Compact)));
    // Checks what parsing hides: the exact spelling of the list and its place directly before
    // "status".
    QVERIFY2(j.out.contains(",\"hints\":" + json + ",\"status\":"), qPrintable(j.out));
}

// Both misuses must end with status 2 and an empty stdout, so no result is printed alongside the
// error.
void CliHints::hintsGivenTwice()
{
    const Run r = calc({"quetelet", "--hints", "--height=1,8", "--hints"});
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, "lekarium-calc: --hints given twice (see lekarium-calc quetelet --help)\n");
    // As --json=1 is, --hints=1 is a flag given a value, not an unknown option.
    const Run v = calc({"quetelet", "--hints=1", "--height=1,8"});
    QCOMPARE(v.status, 2);
    QCOMPARE(v.out, QString());
    QCOMPARE(v.err, "lekarium-calc: --hints takes no value, got '--hints=1' (see lekarium-calc quetelet --help)\n");
}

// --list --json gives each field's plausible ranges with their sources and
// slips; the temperature's two, each for its direction.
void CliHints::listJsonHasTheRanges()
{
    const Run r = calc({"--list", "--json"});
    const QJsonArray table = QJsonDocument::fromJson(r.out.toUtf8()).object()["calculators"].toArray();
    QJsonObject quetelet, temperature;
    // An empty or unparsable list would skip this loop, but the height checks below would then
    // fail, as missing numbers read as 0.
    for (const QJsonValue& e : table) {
        if (e["name"] == "quetelet")
            quetelet = e.toObject();
        if (e["name"] == "temperature")
            temperature = e.toObject();
        for (const QJsonValue& f : e["fields"].toArray()) {
            QVERIFY2(!f["plausible"].toArray().isEmpty(), qPrintable(e["name"].toString()));
            for (const QJsonValue& p : f["plausible"].toArray())
                QVERIFY(p["lo"].toDouble() < p["hi"].toDouble() && !p["source"].toString().isEmpty());
        }
    }
    const QJsonObject height = quetelet["fields"][0]["plausible"][0].toObject();
    QCOMPARE(height["lo"].toDouble(), 0.54);
    QCOMPARE(height["hi"].toDouble(), 2.72);
    QCOMPARE(height["unit"].toString(), QString("м"));
    // The key has to be present with an explicit null; a missing key reads as Undefined, which
    // does not equal Null.
    QCOMPARE(height["when"], QJsonValue(QJsonValue::Null));
    // The slip is the metre range times 100. Comparing the whole object also rejects extra keys.
    QCOMPARE(height["slips"][0].toObject(), (QJsonObject{{"lo", 54}, {"hi", 272}, {"unit", "в сантиметрах"}}));
    const QJsonArray scales = temperature["fields"][0]["plausible"].toArray();
    QCOMPARE(scales.size(), 2);
    // Joining direction and unit ties each pair together, and the indexes fix their order.
    QCOMPARE(scales[0]["when"].toString() + scales[0]["unit"].toString(), QString("celsius°F"));
    QCOMPARE(scales[1]["when"].toString() + scales[1]["unit"].toString(), QString("fahrenheit°C"));
}

// Runs the slots without creating an application object. The moc include after it is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(CliHints)
#include "tst_hints.moc"
