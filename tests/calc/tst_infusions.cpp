// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Infusions and dosing: dopamine in stages, burn resuscitation, child dose, and
// the physiological need of the second window.
#include "fluidneed.h"
#include "infusions.h"
#include "x87.h"

#include <QTest>

namespace {

// What the result label shows after a dopamine compute, when it showed `before`.
QString shownAfter(const calc::dopamine::Stages& stages, const std::string& before)
{
    // The text replaces the old label as a whole once at least one stage is written. With none
    // written the label stays as it was, even when the compute failed.
    return QString::fromStdString(stages.written ? stages.text : before);
}

// Closes the bracket that stage2 and stage3 open before the rate.
const QString kRate = " ml приготовленного р-ра в мин ) или ";

QString stage1(const QString& c)
{
    return "в 1мл данного р-ра содержится " + c + " мкг допамина\r";
}
QString stage2(const QString& q, const QString& r, const QString& n)
{
    // Ends in a space while stage3 starts with one, so the joined text has two spaces before "до".
    return " дозировка:\rот " + q + " мкг/мин ( " + r + kRate + n + " капель/мин ";
}
QString stage3(const QString& q, const QString& r, const QString& n)
{
    return " до " + q + " мкг/мин ( " + r + kRate + n + " капель/мин";
}

std::string s(const QString& q) { return q.toStdString(); }

}  // namespace

// Feeds the calculators text as a user would type it and compares the complete result text. They
// report failure in two ways: dopamine returns it beside the stages already written, while burn,
// child dose and fluid need throw calc::FloatError and give no text at all. Expected values are
// literals, so a change in rounding, number format or even spacing fails a row.
class Infusions : public QObject {
    Q_OBJECT
private slots:
    void dopamine_data();
    void dopamine();
    void dopamineFailureKeepsStagesWritten_data();
    void dopamineFailureKeepsStagesWritten();
    void dopamineRangesAndNoSelection();
    void burn_data();
    void burn();
    void burnFails_data();
    void burnFails();
    void childDose_data();
    void childDose();
    void childDoseFailureKinds_data();
    void childDoseFailureKinds();
    void fluidNeed_data();
    void fluidNeed();
    void fluidNeedFails();
};

void Infusions::dopamine_data()
{
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("ampoule");
    QTest::addColumn<QString>("solvent");
    QTest::addColumn<int>("range");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("text");
    // Concentration: 200 * 1000 / 50 = 4000. Doses: 70 * 1.5 = 105 and 70 * 3.5 = 245. Rates: 105
    // / 4000 = 0.02625 and 245 / 4000 = 0.06125. At 20 drops per ml these are 0.525 and 1.225
    // drops, both shown as 1.
    QTest::newRow("A 200, M 70, V 50, low range: the worked example")
        << "70" << "200" << "50" << 0 << ','
        << stage1("4000") + stage2("105", "0,02625", "1") + stage3("245", "0,06125", "1");
    // 500 / 4000 * 20 is exactly 2.5. Rounding halves upwards would give 3 here, and the next
    // row's 3.5 shows that halves are not simply cut off.
    QTest::newRow("M 50, medium: 2.5 drops -> 2, 1 drop -> 1 (ties to even)")
        << "50" << "200" << "50" << 1 << ','
        << stage1("4000") + stage2("200", "0,05", "1") + stage3("500", "0,125", "2");
    QTest::newRow("M 70, medium: 3.5 drops -> 4")
        << "70" << "200" << "50" << 1 << ','
        << stage1("4000") + stage2("280", "0,07", "1") + stage3("700", "0,175", "4");
    QTest::newRow("M 10, high range starts at 10.5: 105 to 215")
        << "10" << "200" << "50" << 2 << ','
        << stage1("4000") + stage2("105", "0,02625", "1") + stage3("215", "0,05375", "1");
    QTest::newRow("M 70, high: 3.675 -> 4 and 7.525 -> 8 drops")
        << "70" << "200" << "50" << 2 << ','
        << stage1("4000") + stage2("735", "0,18375", "4") + stage3("1505", "0,37625", "8");
    // The separator governs the output too: the same case as the first row, with full stops in the
    // rates.
    QTest::newRow("full-stop separator")
        << "70" << "200" << "50" << 0 << '.'
        << stage1("4000") + stage2("105", "0.02625", "1") + stage3("245", "0.06125", "1");
    // 40 * 1000 / 3 does not end, so this row fixes how many digits are shown. The drops, 0.00225
    // and 0.00525, round to 0 and are still written.
    QTest::newRow("A 40, V 3: concentration in 15 digits")
        << "1" << "40" << "3" << 0 << ','
        << stage1("13333,3333333333") + stage2("1,5", "0,0001125", "0")
               + stage3("3,5", "0,0002625", "0");
}

void Infusions::dopamine()
{
    QFETCH(QString, mass);
    QFETCH(QString, ampoule);
    QFETCH(QString, solvent);
    QFETCH(int, range);
    QFETCH(char, separator);
    QFETCH(QString, text);
    // Stage 1 replaces whatever the label held.
    const auto stages = calc::dopamine::compute(s(mass), s(ampoule), s(solvent), range, separator);
    // A failure can leave a partial text, so its absence is checked apart from the text.
    QVERIFY(!stages.failure);
    QCOMPARE(shownAfter(stages, "earlier text"), text);
    QCOMPARE(stages.written, 3);
}

void Infusions::dopamineFailureKeepsStagesWritten_data()
{
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("ampoule");
    QTest::addColumn<QString>("solvent");
    // Stages are written in order and stay written when a later one fails, so this column shows
    // how far the compute came.
    QTest::addColumn<QString>("left");   // what the label holds after the failure
    const QString before = "earlier text";
    QTest::newRow("empty mass: nothing written") << "" << "200" << "50" << before;
    QTest::newRow("empty ampoule") << "70" << "" << "50" << before;
    QTest::newRow("unreadable solvent") << "70" << "200" << "5a" << before;
    QTest::newRow("mass beyond double") << "1E400" << "200" << "50" << before;
    QTest::newRow("solvent 0: division by zero") << "70" << "200" << "0" << before;
    QTest::newRow("ampoule and solvent 0: 0/0") << "70" << "0" << "0" << before;
    // 1E300 * 1000 / 1E-300 is about 1E603. Each input fits a double, but the concentration does
    // not, and the failure comes before stage 1 is written.
    QTest::newRow("concentration beyond double") << "70" << "1E300" << "1E-300" << before;
    // A zero concentration is a valid result and is shown. It fails only as the divisor of the low
    // dose, 105 / 0.
    QTest::newRow("ampoule 0: C shown as 0, then QL / 0 fails")
        << "70" << "0" << "50" << stage1("0");
    QTest::newRow("ampoule 0, mass 0: 0/0 after stage 1") << "0" << "0" << "50" << stage1("0");
    // The low dose is 1.5E21, the rate 1.5E18 and the drops 3E19, above the int64 limit of about
    // 9.2E18. The rounding to whole drops fails before any of stage 2 is written.
    QTest::newRow("low drops beyond int64: stage 1 only") << "1E21" << "1" << "1" << stage1("1000");
    // The low drops, 3E17 * 20 = 6E18, still fit in int64. The high ones, 7E17 * 20 = 1.4E19, do
    // not, so only stage 3 is missing.
    QTest::newRow("high drops beyond int64: stages 1 and 2")
        << "2E20" << "1" << "1" << stage1("1000") + stage2("3E20", "3E17", "6E18");
}

void Infusions::dopamineFailureKeepsStagesWritten()
{
    QFETCH(QString, mass);
    QFETCH(QString, ampoule);
    QFETCH(QString, solvent);
    QFETCH(QString, left);
    const auto stages = calc::dopamine::compute(s(mass), s(ampoule), s(solvent), 0, ',');
    QVERIFY(stages.failure);
    QCOMPARE(shownAfter(stages, "earlier text"), left);
}

void Infusions::dopamineRangesAndNoSelection()
{
    // 10.5 and 21.5 are exact in binary, so comparing for equality is sound.
    QCOMPARE(calc::dopamine::range(2).low, 10.5L);
    QCOMPARE(calc::dopamine::range(2).high, 21.5L);
    // No length is passed, so the conversion reads up to a zero byte: the text has to end with
    // one.
    QCOMPARE(QString::fromUtf8(calc::dopamine::range(2).text.data()),
             QString("высокая 10,5-21,5мкг/кг/мин"));
    // No item selected: both doses 0.
    for (int index : {-1, 3}) {
        // Zero doses are not a failure: all three stages are written, and the concentration does
        // not depend on the range.
        QCOMPARE(shownAfter(calc::dopamine::compute("70", "200", "50", index, ','), {}),
                 stage1("4000") + stage2("0", "0", "0") + stage3("0", "0", "0"));
    }
}

void Infusions::burn_data()
{
    QTest::addColumn<QString>("need");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("text");
    // 80 * 20 + 2 * 20 * 15 = 2200 for the first day. A third, 733.3, is protein and two thirds,
    // 1466.7, crystalloids; each of the two periods gets half, 1100.
    QTest::newRow("P 80, M 20, B 15: the worked example")
        << "80" << "20" << "15"
        << "Объем в 1е сутки = 2200 ml белковых препаратов = 733,3 ml\r"
           " объем кристаллоидов = 1466,7 ml объем в первые 8 часов 1100,0 ml \r"
           "объем в следующие 16 часов 1100,0 ml";
    QTest::newRow("all 0")
        << "0" << "0" << "0"
        << "Объем в 1е сутки = 0 ml белковых препаратов = 0,0 ml\r"
           " объем кристаллоидов = 0,0 ml объем в первые 8 часов 0,0 ml \r"
           "объем в следующие 16 часов 0,0 ml";
    // R doubles the stored third: 2 * 33.333333333333336 -> 66,7; halves round away.
    QTest::newRow("P 10, M 10, B 0: thirds, and 50 halves")
        << "10" << "10" << "0"
        << "Объем в 1е сутки = 100 ml белковых препаратов = 33,3 ml\r"
           " объем кристаллоидов = 66,7 ml объем в первые 8 часов 50,0 ml \r"
           "объем в следующие 16 часов 50,0 ml";
    // 1.5 * 3 + 2 * 3 * 0.5 = 7.5. The total keeps its own number of decimals, while the parts are
    // shown with one: half of it, 3.75, becomes 3,8.
    QTest::newRow("P 1,5, M 3, B 0,5: general format keeps the fraction")
        << "1,5" << "3" << "0,5"
        << "Объем в 1е сутки = 7,5 ml белковых препаратов = 2,5 ml\r"
           " объем кристаллоидов = 5,0 ml объем в первые 8 часов 3,8 ml \r"
           "объем в следующие 16 часов 3,8 ml";
    // The total stays 300000 in the general format. Its third, 100000, has too many integer digits
    // for the fixed format and turns into 1E5.
    QTest::newRow("large: fixed falls back to the exponent form")
        << "3000" << "100" << "0"
        << "Объем в 1е сутки = 300000 ml белковых препаратов = 1E5 ml\r"
           " объем кристаллоидов = 2E5 ml объем в первые 8 часов 1,5E5 ml \r"
           "объем в следующие 16 часов 1,5E5 ml";
}

void Infusions::burn()
{
    QFETCH(QString, need);
    QFETCH(QString, mass);
    QFETCH(QString, area);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(calc::burn::compute(s(need), s(mass), s(area), ',')), text);
}

void Infusions::burnFails_data()
{
    QTest::addColumn<QString>("need");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("area");
    QTest::newRow("need empty") << "" << "20" << "15";
    QTest::newRow("mass empty") << "80" << "" << "15";
    QTest::newRow("area unreadable") << "80" << "20" << "1,2,3";
    // 1E300 * 1E10 = 1E310 is above the double limit of about 1.8E308, although both inputs can be
    // read.
    QTest::newRow("first day beyond double") << "1E300" << "1E10" << "0";
    // The need is 0, so the overflow comes from the burn term alone: 2 * 1E300 * 1E10.
    QTest::newRow("burn part beyond double") << "0" << "1E300" << "1E10";
}

void Infusions::burnFails()
{
    QFETCH(QString, need);
    QFETCH(QString, mass);
    QFETCH(QString, area);
    QVERIFY_THROWS_EXCEPTION(calc::FloatError, calc::burn::compute(s(need), s(mass), s(area), ','));
}

void Infusions::childDose_data()
{
    QTest::addColumn<QString>("dose");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("shown");
    // The rule is dose * age / (age + 12): 100 * 12 / 24 = 50.
    QTest::newRow("D 100, Y 12 -> 50") << "100" << "12" << "50";
    QTest::newRow("D 500, Y 6 (166.67) -> 167") << "500" << "6" << "167";
    QTest::newRow("Y 0 -> 0") << "500" << "0" << "0";
    // Exact halves go to the even neighbour: 2.5 gives 2 here and 3.5 gives 4 in the next row.
    QTest::newRow("D 5, Y 12 (2.5) -> 2") << "5" << "12" << "2";
    QTest::newRow("D 7, Y 12 (3.5) -> 4") << "7" << "12" << "4";
    // 5E17 still fits in int64, so it is rounded like the others and only its display changes.
    QTest::newRow("D 1E18, Y 12 -> general exponent form") << "1E18" << "12" << "5E17";
    QTest::newRow("D 0 -> 0") << "0" << "12" << "0";
    QTest::newRow("D 1000, Y 1 (76.9) -> 77") << "1000" << "1" << "77";
    QTest::newRow("D 250, Y 18 -> 150") << "250" << "18" << "150";
    // Negative ages are computed, not refused: 100 * -11 / 1 = -1100. Below -12 both factors are
    // negative and the result is positive again, as in the next row: 10 * -24 / -12 = 20.
    QTest::newRow("age -11 -> -1100") << "100" << "-11" << "-1100";
    QTest::newRow("negative age Y -24 -> 2 D") << "10" << "-24" << "20";
}

void Infusions::childDose()
{
    QFETCH(QString, dose);
    QFETCH(QString, age);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(calc::childdose::compute(s(dose), s(age), ',')),
             "доза препарата для ребенка= " + shown);
}

void Infusions::childDoseFailureKinds_data()
{
    QTest::addColumn<QString>("dose");
    QTest::addColumn<QString>("age");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    const int text = int(calc::FailureKind::InvalidNumberText);
    QTest::newRow("both empty: the dose is read first")
        << "" << "" << text << "'' is not a valid floating point value";
    // Both inputs are unreadable and the message quotes the dose, which shows that it is read
    // before the age.
    QTest::newRow("dose 12a, age empty") << "12a" << "" << text
                                         << "'12a' is not a valid floating point value";
    // The message quotes the input unchanged, outer spaces included.
    QTest::newRow("age with spaces") << "100" << " 1 2 " << text
                                     << "' 1 2 ' is not a valid floating point value";
    // -12 is the one age that makes the divisor age + 12 zero.
    QTest::newRow("age -12: division by zero") << "100" << "-12"
                                               << int(calc::FailureKind::DivisionByZero)
                                               << "Floating point division by zero";
    // 1E300 can be read as a double, but the result, 5E299, cannot be rounded to int64. That is
    // another kind of failure than the next row, where the reading itself overflows.
    QTest::newRow("dose beyond int64") << "1E300" << "12"
                                       << int(calc::FailureKind::InvalidOperation)
                                       << "Invalid floating point operation";
    QTest::newRow("dose beyond double") << "1E400" << "12" << int(calc::FailureKind::Overflow)
                                        << "Floating point overflow";
}

void Infusions::childDoseFailureKinds()
{
    QFETCH(QString, dose);
    QFETCH(QString, age);
    QFETCH(int, kind);
    QFETCH(QString, message);
    try {
        calc::childdose::compute(s(dose), s(age), ',');
        // Reached only when compute returns normally. An exception of another type is not caught
        // below and fails the test as well.
        QFAIL("no failure");
    } catch (const calc::FloatError& e) {
        QCOMPARE(int(e.kind()), kind);
        QCOMPARE(QString::fromStdString(e.message()), message);
    }
}

void Infusions::fluidNeed_data()
{
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("need");
    // Below 10 the need is 4 * mass, from 10 to below 20 it is 2 * mass + 20, and from 20 on it is
    // mass + 40. Neighbouring formulas meet at the limits: 40 at 10 and 60 at 20.
    QTest::newRow("8 -> 32,00") << "8" << "32,00";
    // 4 * 9.99 = 39.96 is cut to three significant digits first, giving 40.0, and then shown with
    // two decimals. Two decimals alone would show 39,96.
    QTest::newRow("9,99 (39.96 to 3 digits) -> 40,00") << "9,99" << "40,00";
    QTest::newRow("10 is the middle band -> 40,00") << "10" << "40,00";
    QTest::newRow("12,345 (44.69) -> 44,70") << "12,345" << "44,70";
    QTest::newRow("15 -> 50,00") << "15" << "50,00";
    QTest::newRow("19,5 -> 59,00") << "19,5" << "59,00";
    QTest::newRow("20 is the upper band -> 60,00") << "20" << "60,00";
    QTest::newRow("25 -> 65,00") << "25" << "65,00";
    QTest::newRow("70 -> 110,00") << "70" << "110,00";
    QTest::newRow("0 -> 0,00") << "0" << "0,00";
    QTest::newRow("0,5 -> 2,00") << "0,5" << "2,00";
    QTest::newRow("-1 -> -4,00") << "-1" << "-4,00";
    QTest::newRow("19,9 -> 59,80") << "19,9" << "59,80";
    QTest::newRow("19,99 (59.98) -> 60,00") << "19,99" << "60,00";
    QTest::newRow("20,5 -> 60,50") << "20,5" << "60,50";
    QTest::newRow("120 -> 160,00") << "120" << "160,00";
    QTest::newRow("950 -> 990,00") << "950" << "990,00";
    // A minus with a bare separator is accepted as a number. It reads as negative zero, and the
    // sign must not appear in the result.
    QTest::newRow("negative zero -> 0,00") << "-," << "0,00";
    // 2000 + 40 = 2040 has four integer digits, one more than the three digits kept, so the
    // exponent form is used.
    QTest::newRow("2000 -> 2,04E3 (more than 3 integer digits)") << "2000" << "2,04E3";
}

void Infusions::fluidNeed()
{
    QFETCH(QString, mass);
    QFETCH(QString, need);
    QCOMPARE(QString::fromStdString(calc::fluidneed::compute(s(mass), ',')),
             "Объем физиологической потребности равен " + need + " мл/час");
}

void Infusions::fluidNeedFails()
{
    // "1.5" fails because the separator in force is the comma. -1E308 can be read, but 4 * -1E308
    // is beyond the range of a double.
    for (const char* mass : {"", "abc", "1.5", "1E400", "-1E308"})
        QVERIFY_THROWS_EXCEPTION(calc::FloatError, calc::fluidneed::compute(mass, ','));
    QCOMPARE(QString::fromUtf8(calc::fluidneed::kPrompt.data()),
             QString("Введите массу больного и нажмите на кнопку \"расчет\""));
}

QTEST_APPLESS_MAIN(Infusions)
#include "tst_infusions.moc"
