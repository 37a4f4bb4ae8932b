// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every calculator over its whole domain against the plain exact evaluation
// and the properties of its formula (properties.h): each field swept
// over low, typical and high values and over texts the reader must refuse,
// the others held at typical values, for every choice and both separators;
// then random runs from a fixed seed.  A fault that hides in one range of an
// input, at a threshold or in one choice shows up here as a row that breaks.
#include "anthropometry.h"
#include "numbers.h"
#include "properties.h"

#include <QTest>
#include <charconv>
#include <cmath>
#include <random>

namespace {

// A field's sweep: from `low` to `high` in steps of `step`, around `typical`.
struct Field {
    double low, high, step;
    const char* typical;
};

struct Domain {
    const char* name;
    std::vector<Field> fields;
    QStringList choices;   // empty: none
};

const std::vector<Domain>& domains()
{
    static const std::vector<Domain> all = {
        {"temperature", {{-100, 300, 0.25, "37,5"}}, {"celsius", "fahrenheit"}},
        {"solution-mg", {{0, 40, 0.25, "5"}, {0, 1000, 2.5, "10"}}, {}},
        {"solution-percent", {{0, 5000, 12.5, "500"}, {0, 1000, 2.5, "10"}}, {}},
        {"oxygen", {{0, 250, 2.5, "150"}, {0, 50, 0.5, "40"}}, {}},
        {"nitrous-oxide", {{0, 40, 0.25, "20"}, {0, 40, 0.25, "15"}}, {}},
        {"body-mass", {{0, 250, 0.25, "170"}}, {}},
        {"quetelet", {{0, 2.5, 0.01, "1,75"}, {0, 250, 0.25, "70"}}, {"men", "women"}},
        {"body-surface", {{0, 250, 1, "180"}, {0, 250, 1, "80"}}, {}},
        {"vital-capacity", {{0, 250, 1, "180"}, {0, 120, 0.5, "30"}}, {"men", "women"}},
        {"precise-mass", {{0, 250, 1, "170"}, {0, 200, 1, "90"}, {0, 30, 0.25, "17"}, {0, 100, 0.5, "55"}}, {}},
        {"child-mass-1-8", {{-1, 15, 0.05, "4"}}, {}},
        {"child-mass-8-13", {{5, 16, 0.05, "10"}}, {}},
        {"child-surface-mass", {{-100, 150, 0.25, "20"}}, {}},
        {"child-surface-age", {{-2, 18, 0.05, "6"}}, {}},
        {"mass-loss", {{0, 150, 0.5, "20"}, {0, 150, 0.5, "18"}}, {}},
        {"laryngeal-mask", {}, {"-1", "0", "1", "2", "3", "4", "5"}},
        {"tracheal-tube", {}, {"-1", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}},
        {"dopamine", {{0, 200, 0.5, "70"}, {0, 1000, 5, "200"}, {0, 1000, 5, "50"}}, {"0", "1", "2", "-1"}},
        {"burn", {{0, 200, 1, "80"}, {0, 150, 0.5, "20"}, {0, 100, 0.5, "15"}}, {}},
        {"child-dose", {{0, 2000, 2.5, "100"}, {-15, 18, 0.125, "12"}}, {}},
        {"fluid-need", {{-5, 150, 0.05, "25"}}, {}},
    };
    return all;
}

// Texts that are numbers only to a careless reader, and values at the edges
// of the double range and of the formats.
const QStringList kEdgeTexts = {
    "", " ", ",", "-,", "5,", ",5", "+5", "-5", " 5 ", "1,2,3", "5e", "5E+2", "5E-2", "5x",
    "\t5", "5\t", "\n5", "5\n", "5\r", "\xc2\xa0" "5", "5\xc2\xa0", "\xe2\x88\x92" "5", "\xd9\xa5", "\xef\xbc\x95",
    "5\xe2\x80\x8b", "0", "-0", "1E-5", "1E-400", "1E6", "1E15", "1E300", "-1E300", "1E400", "1E4999", "1E-4999", "1E-5000", "1E5000",
    "99999,5", "123456,7", "9,995", "0,125", "2,675",
};

QString numberText(double v, char separator)
{
    QString t = QString::number(v, 'f', 3);
    while (t.endsWith('0'))
        t.chop(1);
    if (t.endsWith('.'))
        t.chop(1);
    if (t == "-0")
        t = "0";
    return t.replace('.', QChar(separator));
}

std::string bytes(const QString& s) { return s.toStdString(); }

// The runs of one calculator: every field swept, then `randomRuns` at random.
std::vector<properties::Run> runsOf(const Domain& d, int randomRuns)
{
    std::vector<properties::Run> runs;
    QStringList choices = d.choices.isEmpty() ? QStringList{""} : d.choices;
    for (const char separator : {',', '.'}) {
        const auto typical = [&](std::size_t k) {
            return bytes(QString::fromUtf8(d.fields[k].typical).replace(',', QChar(separator)));
        };
        for (const QString& choice : choices) {
            properties::Run base{d.name, {}, bytes(choice), separator, "S = "};
            for (std::size_t k = 0; k < d.fields.size(); ++k)
                base.fields.push_back(typical(k));
            runs.push_back(base);
            for (std::size_t k = 0; k < d.fields.size(); ++k) {
                const Field& f = d.fields[k];
                for (double v = f.low; v <= f.high + f.step / 2; v += f.step) {
                    properties::Run r = base;
                    r.fields[k] = bytes(numberText(v, separator));
                    runs.push_back(r);
                }
                // Each text under the separator in force, and with the other
                // one in its place, which the reader must refuse.
                const QChar other = separator == ',' ? '.' : ',';
                for (const QString& edge : kEdgeTexts) {
                    properties::Run r = base;
                    r.fields[k] = bytes(QString(edge).replace(',', QChar(separator)));
                    runs.push_back(r);
                    if (edge.contains(',')) {
                        r.fields[k] = bytes(QString(edge).replace(',', other));
                        runs.push_back(r);
                    }
                }
            }
        }
    }
    if (d.fields.empty())
        return runs;
    std::mt19937 random(20261221);
    for (int n = 0; n < randomRuns; ++n) {
        properties::Run r{d.name, {}, bytes(choices[int(random() % choices.size())]),
                          random() % 4 ? ',' : '.', random() % 2 ? "S = " : " S= "};
        for (const Field& f : d.fields) {
            double v;
            if (random() % 5) {   // within the domain, with up to three decimals
                v = f.low + (f.high - f.low) * (random() / 4294967296.0);
                const double scale = std::pow(10.0, random() % 4);
                v = std::round(v * scale) / scale;
            } else {              // anywhere, of either sign
                const double mantissa = random() / 4294967296.0;
                v = mantissa * std::pow(10.0, int(random() % 40) - 20);
                if (random() % 3 == 0)
                    v = -v;
            }
            char buffer[64];
            std::string t(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
            for (char& c : t)
                if (c == '.')
                    c = r.separator;
            r.fields.push_back(t);
        }
        runs.push_back(r);
    }
    return runs;
}

}  // namespace

class Properties : public QObject {
    Q_OBJECT
private slots:
    void everyCalculatorOverItsDomain_data();
    void everyCalculatorOverItsDomain();
    void queteletVerdictOnBothSidesOfEachThreshold_data();
    void queteletVerdictOnBothSidesOfEachThreshold();
    void theChecksSeeAWrongAnswer_data();
    void theChecksSeeAWrongAnswer();
};

void Properties::everyCalculatorOverItsDomain_data()
{
    QTest::addColumn<int>("domain");
    for (std::size_t k = 0; k < domains().size(); ++k)
        QTest::newRow(domains()[k].name) << int(k);
}

void Properties::everyCalculatorOverItsDomain()
{
    QFETCH(int, domain);
    const Domain& d = domains()[std::size_t(domain)];
    QStringList broken;
    int runs = 0;
    for (const properties::Run& run : runsOf(d, 3000)) {
        ++runs;
        for (const std::string& b : properties::check(run, properties::core(run)))
            if (broken.size() < 5)
                broken << QString::fromStdString(properties::describe(run) + ": " + b);
    }
    qInfo("%s: %d runs", d.name, runs);
    QVERIFY2(broken.isEmpty(), qPrintable(QString::number(runs) + " runs; " + broken.join("\n")));
}

// An index equal to the double just below, or just above, each extended
// threshold: the verdict changes exactly there.
void Properties::queteletVerdictOnBothSidesOfEachThreshold_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<QString>("below");
    QTest::addColumn<QString>("above");
    const QString low = " масса тела снижена", ideal = " идеальный вес", border = " пограничые значение веса",
                  over = " избыточный вес", obese = " ожирение";
    QTest::newRow("men 20.7") << "men" << 20.7 << low << ideal;
    QTest::newRow("men 26.4") << "men" << 26.4 << ideal << border;
    QTest::newRow("men 27.8") << "men" << 27.8 << border << over;
    QTest::newRow("men 31.1") << "men" << 31.1 << over << obese;
    QTest::newRow("women 19.1") << "women" << 19.1 << low << ideal;
    QTest::newRow("women 25.8") << "women" << 25.8 << ideal << border;
    QTest::newRow("women 27.3") << "women" << 27.3 << border << over;
    QTest::newRow("women 32.3") << "women" << 32.3 << over << obese;
}

void Properties::queteletVerdictOnBothSidesOfEachThreshold()
{
    QFETCH(QString, sex);
    QFETCH(double, threshold);
    QFETCH(QString, below);
    QFETCH(QString, above);
    // The extended value nearest the decimal (strtold rounds correctly).
    const long double decimal = std::strtold(QString::number(threshold).toLatin1().constData(), nullptr);
    double lower = double(decimal), upper = lower;
    if (lower < decimal)
        upper = std::nextafter(lower, 1e300);
    else
        lower = std::nextafter(upper, -1e300);
    const auto s = sex == "women" ? calc::anthropometry::Sex::Women : calc::anthropometry::Sex::Men;
    for (const auto& [mass, verdict] : {std::pair{lower, below}, std::pair{upper, above}}) {
        char buffer[64];
        std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, mass).ptr);
        for (char& c : text)
            if (c == '.')
                c = ',';
        QCOMPARE(calc::readNumber(text, ','), mass);   // the index is this very double
        const QString shown = QString::fromStdString(calc::anthropometry::quetelet("1", text, s, ','));
        QVERIFY2(shown.endsWith(verdict), qPrintable(QString::fromStdString(text) + " -> " + shown));
    }
}

// The checks themselves: an outcome one digit, one message or one stage off
// is reported.
void Properties::theChecksSeeAWrongAnswer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("message");
    QTest::newRow("42 °C one degree too warm") << "temperature" << QStringList{"42"} << "fahrenheit"
                                                << "в Фаренгейтах: 108,60" << "";
    QTest::newRow("another calculator's message") << "oxygen" << QStringList{"", "40"} << ""
                                                   << "" << "введите цифры!";
    QTest::newRow("a failure shown as a result") << "solution-percent" << QStringList{"1000", "0"} << ""
                                                 << "концентрация раствора в %= 0,00" << "";
    QTest::newRow("dopamine without its first stage") << "dopamine" << QStringList{"70", "0", "50"} << "0"
                                                      << "" << "заполните все поля ввода!\rа потом уже будем допамин считать!";
    QTest::newRow("child dose naming the wrong field") << "child-dose" << QStringList{"1a", "b"} << ""
                                                       << "" << "'b' is not a valid floating point value.";
}

void Properties::theChecksSeeAWrongAnswer()
{
    QFETCH(QString, name);
    QFETCH(QStringList, fields);
    QFETCH(QString, choice);
    QFETCH(QString, label);
    QFETCH(QString, message);
    properties::Run run{bytes(name), {}, bytes(choice), ',', "S = "};
    for (const QString& f : fields)
        run.fields.push_back(bytes(f));
    QVERIFY(properties::check(run, properties::core(run)).empty());
    QVERIFY(!properties::check(run, {bytes(label), bytes(message)}).empty());
}

QTEST_APPLESS_MAIN(Properties)
#include "tst_properties.moc"
