// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculators of the adults and the children sheets.
#include "anthropometry.h"
#include "x87.h"

#include <QTest>

using calc::FailureKind;
namespace a = calc::anthropometry;

namespace {

// Runs a calculator by the name lekarium-calc gives it, with the fields in
// reading order; the appending ones start from `prompt`.
std::string run(const QString& name, const QStringList& f, const QString& choice,
                const QString& prompt)
{
    // A field the row does not give reads as empty text instead of running past the list, so a
    // calculator that needs it fails as it would on an empty field.
    const auto at = [&](int k) { return k < f.size() ? f[k].toStdString() : std::string(); };
    // Any choice other than "women", the empty one included, means men, so rows for calculators
    // without a sex can leave it blank.
    const auto sex = choice == "women" ? a::Sex::Women : a::Sex::Men;
    const std::string p = prompt.toStdString();
    // The comma is fixed for every row of both tables; separatorInForce calls the calculators
    // directly to try the full stop.
    const char sep = ',';
    if (name == "body-mass") return a::bodyMass(at(0), sep);
    if (name == "quetelet") return a::quetelet(at(0), at(1), sex, sep);
    if (name == "body-surface") return a::bodySurface(at(0), at(1), sep);
    if (name == "vital-capacity") return a::vitalCapacity(at(0), at(1), sex, sep);
    if (name == "precise-mass") return a::preciseMass(at(0), at(1), at(2), at(3), sep);
    if (name == "child-mass-1-8") return a::childMass1to8(at(0), sep);
    if (name == "child-mass-8-13") return a::childMass8to13(at(0), sep);
    // The two child surface calculators alone receive the prompt; for the others its value has no
    // effect.
    if (name == "child-surface-mass") return a::childSurfaceByMass(p, at(0), sep);
    if (name == "child-surface-age") return a::childSurfaceByAge(p, at(0), sep);
    if (name == "mass-loss") return a::massLoss(at(0), at(1), sep);
    // A misspelt name in a row ends the whole program here, so it cannot pass for a calculator
    // failure. qFatal does not return, which is why no value follows it.
    qFatal("no calculator %s", qPrintable(name));
}

}  // namespace

// Lets the test table hold a FailureKind in a column and QFETCH read it back. The macro has to
// stand outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(FailureKind)

class Anthropometry : public QObject {
    Q_OBJECT
private slots:
    // Each _data slot fills the table for the slot named without the suffix. Successful texts and
    // raised failures are kept apart because they are checked in different ways.
    void results_data();
    void results();
    void failures_data();
    void failures();
    void separatorInForce();
};

void Anthropometry::results_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("result");
    // The values are streamed in the order of the columns above; a change to one order needs the
    // same change to the other. The tag names the row in the test report and takes no part in the
    // calculation.
    const auto row = [](const char* tag, const char* name, const QStringList& fields,
                        const char* choice, const char* prompt, const char* result) {
        QTest::newRow(tag) << name << fields << choice << prompt << QString::fromUtf8(result);
    };

    // The rows fit 0.75 x height - 60: 180 gives 135 - 60 = 75,0, and 190,5 gives 82.875, shown as
    // 82,9.
    row("body mass 180", "body-mass", {"180"}, "", "", "масса тела= 75,0 кг");
    row("body mass 170", "body-mass", {"170"}, "", "", "масса тела= 67,5 кг");
    row("body mass 160", "body-mass", {"160"}, "", "", "масса тела= 60,0 кг");
    row("body mass 0 is negative, no range check", "body-mass", {"0"}, "", "", "масса тела= -60,0 кг");
    row("body mass 250", "body-mass", {"250"}, "", "", "масса тела= 127,5 кг");
    row("body mass 190,5", "body-mass", {"190,5"}, "", "", "масса тела= 82,9 кг");
    row("body mass 100", "body-mass", {"100"}, "", "", "масса тела= 15,0 кг");
    row("body mass 80 is zero", "body-mass", {"80"}, "", "", "масса тела= 0,0 кг");
    // A value too long for the fixed form is written with an exponent: 750000 - 60 = 749940
    // becomes 7,4994E5. In the next row the 60 is far below the digits shown.
    row("body mass 1E6 in the fallback form", "body-mass", {"1E6"}, "", "", "масса тела= 7,4994E5 кг");
    row("body mass 1E300 in the fallback form", "body-mass", {"1E300"}, "", "", "масса тела= 7,5E299 кг");

    // The index is mass over height squared: 65 / 3.24 = 20.06. That lies between the lowest
    // thresholds of the two sexes, 20.7 for men and 19.1 for women, so the same figures give
    // different verdicts.
    row("quetelet 1,8 65 men", "quetelet", {"1,8", "65"}, "men", "", "индекс Кетле= 20,06 масса тела снижена");
    row("quetelet 1,8 65 women", "quetelet", {"1,8", "65"}, "women", "", "индекс Кетле= 20,06 идеальный вес");
    row("quetelet 1,6 67 men", "quetelet", {"1,6", "67"}, "men", "", "индекс Кетле= 26,17 идеальный вес");
    row("quetelet 1,6 67 women", "quetelet", {"1,6", "67"}, "women", "", "индекс Кетле= 26,17 пограничые значение веса");
    row("quetelet 1,7 90 men", "quetelet", {"1,7", "90"}, "men", "", "индекс Кетле= 31,14 ожирение");
    row("quetelet 1,7 90 women", "quetelet", {"1,7", "90"}, "women", "", "индекс Кетле= 31,14 избыточный вес");
    // The verdict comes from the unrounded index: 63.4 / 3.0625 = 20.702 is above 20.7, though it
    // is shown as 20,70. The threshold row for men at 20,7 shows the same number with the lower
    // verdict.
    row("quetelet 20.702 shown as 20,70 is ideal", "quetelet", {"1,75", "63,4"}, "men", "", "индекс Кетле= 20,70 идеальный вес");
    row("quetelet women 40 is obese", "quetelet", {"1", "40"}, "women", "", "индекс Кетле= 40,00 ожирение");
    // Every band of each sex at a typical height.
    row("men band 1", "quetelet", {"1,8", "60"}, "men", "", "индекс Кетле= 18,52 масса тела снижена");
    row("men band 2", "quetelet", {"1,8", "75"}, "men", "", "индекс Кетле= 23,15 идеальный вес");
    // The men's bands part at 20.7, 26.4, 27.8 and 31.1; 87 / 3.24 = 26.85 falls in the third.
    row("men band 3", "quetelet", {"1,8", "87"}, "men", "", "индекс Кетле= 26,85 пограничые значение веса");
    row("men band 4", "quetelet", {"1,8", "95"}, "men", "", "индекс Кетле= 29,32 избыточный вес");
    row("men band 5", "quetelet", {"1,8", "110"}, "men", "", "индекс Кетле= 33,95 ожирение");
    row("women band 1", "quetelet", {"1,65", "50"}, "women", "", "индекс Кетле= 18,37 масса тела снижена");
    row("women band 2", "quetelet", {"1,65", "60"}, "women", "", "индекс Кетле= 22,04 идеальный вес");
    // The women's bands part at 19.1, 25.8, 27.3 and 32.3; 72 / 2.7225 = 26.45 falls in the third.
    row("women band 3", "quetelet", {"1,65", "72"}, "women", "", "индекс Кетле= 26,45 пограничые значение веса");
    row("women band 4", "quetelet", {"1,65", "80"}, "women", "", "индекс Кетле= 29,38 избыточный вес");
    row("women band 5", "quetelet", {"1,65", "95"}, "women", "", "индекс Кетле= 34,89 ожирение");
    row("quetelet tall and heavy", "quetelet", {"2,5", "250"}, "men", "", "индекс Кетле= 40,00 ожирение");
    row("quetelet tiny", "quetelet", {"0,5", "0,1"}, "women", "", "индекс Кетле= 0,40 масса тела снижена");
    // An index equal to the double nearest a threshold falls on the side of
    // the extended threshold that the double lies on.
    row("threshold men 20,7 (double below)", "quetelet", {"1", "20,7"}, "men", "", "индекс Кетле= 20,70 масса тела снижена");
    // A height of 1 leaves the mass unchanged as the index, so nothing but the rounding of the
    // typed number decides the side. Comparing against a threshold held as a double would make the
    // two equal and could change the verdict in these rows.
    row("threshold men 26,4 (below)", "quetelet", {"1", "26,4"}, "men", "", "индекс Кетле= 26,40 идеальный вес");
    row("threshold men 27,8 (above)", "quetelet", {"1", "27,8"}, "men", "", "индекс Кетле= 27,80 избыточный вес");
    row("threshold men 31,1 (above)", "quetelet", {"1", "31,1"}, "men", "", "индекс Кетле= 31,10 ожирение");
    row("threshold women 19,1 (above)", "quetelet", {"1", "19,1"}, "women", "", "индекс Кетле= 19,10 идеальный вес");
    row("threshold women 25,8 (above)", "quetelet", {"1", "25,8"}, "women", "", "индекс Кетле= 25,80 пограничые значение веса");
    row("threshold women 27,3 (above)", "quetelet", {"1", "27,3"}, "women", "", "индекс Кетле= 27,30 избыточный вес");
    row("threshold women 32,3 (below)", "quetelet", {"1", "32,3"}, "women", "", "индекс Кетле= 32,30 избыточный вес");

    // The rows fit the square root of height x mass / 3600: 180 x 80 = 14400, divided by 3600 is
    // 4, whose root is 2,00.
    row("surface 180 80", "body-surface", {"180", "80"}, "", "", "площадь тела равна 2,00");
    row("surface 170 65", "body-surface", {"170", "65"}, "", "", "площадь тела равна 1,75");
    row("surface height 0", "body-surface", {"0", "80"}, "", "", "площадь тела равна 0,00");
    row("surface 250 250", "body-surface", {"250", "250"}, "", "", "площадь тела равна 4,17");
    row("surface 50 3,5", "body-surface", {"50", "3,5"}, "", "", "площадь тела равна 0,22");
    row("surface 100 36 is exactly 1", "body-surface", {"100", "36"}, "", "", "площадь тела равна 1,00");
    // The signs cancel before the root is taken, so no failure arises; a single negative field
    // fails, as failures_data shows.
    row("surface two negatives make a positive product", "body-surface", {"-180", "-80"}, "", "", "площадь тела равна 2,00");

    // The men's rows fit height x (27.63 - 0.1123 x age). For 180 and 30 that is 4366.98, which
    // four significant digits turn into 4367,0.
    row("capacity 180 30 men", "vital-capacity", {"180", "30"}, "men", "", "жизненная емкость легких = 4367,0");
    // The women's rows fit height x (21.78 - 0.101 x age): 180 x 18.75 = 3375.
    row("capacity 180 30 women", "vital-capacity", {"180", "30"}, "women", "", "жизненная емкость легких = 3375,0");
    row("capacity 30 20 men", "vital-capacity", {"30", "20"}, "men", "", "жизненная емкость легких = 761,5");
    row("capacity 30 20 women", "vital-capacity", {"30", "20"}, "women", "", "жизненная емкость легких = 592,8");
    row("capacity 100 300 men is negative", "vital-capacity", {"100", "300"}, "men", "", "жизненная емкость легких = -606,0");
    row("capacity 250 120 men", "vital-capacity", {"250", "120"}, "men", "", "жизненная емкость легких = 3539,0");
    row("capacity 250 120 women", "vital-capacity", {"250", "120"}, "women", "", "жизненная емкость легких = 2415,0");
    row("capacity 150 0 women", "vital-capacity", {"150", "0"}, "women", "", "жизненная емкость легких = 3267,0");
    row("capacity 1 0 men", "vital-capacity", {"1", "0"}, "men", "", "жизненная емкость легких = 27,6");
    // Two nearly equal products cancel here: 5526 - 5525.16 = 0.84, so a small change in a
    // coefficient shows at once.
    row("capacity near zero", "vital-capacity", {"200", "246"}, "men", "", "жизненная емкость легких = 0,8");
    // 500 x 21.78 = 10890 has five digits before the point, one more than the four that are kept,
    // so the exponent form takes over.
    row("capacity 500 0 women in the fallback form", "vital-capacity", {"500", "0"}, "women", "", "жизненная емкость легких = 1,089E4");
    row("capacity 400 0 men in the fallback form", "vital-capacity", {"400", "0"}, "men", "", "жизненная емкость легких = 1,105E4");

    // The mass is rounded to a whole number of kilograms, without decimals.
    row("precise 170 90 17 55", "precise-mass", {"170", "90", "17", "55"}, "", "", "масса тела равна 81 кг");
    row("precise 160 70 15 50", "precise-mass", {"160", "70", "15", "50"}, "", "", "масса тела равна 53 кг");
    row("precise 190 110 20 65 (129.7)", "precise-mass", {"190", "110", "20", "65"}, "", "", "масса тела равна 130 кг");
    row("precise 150 60 13 45 (37.07)", "precise-mass", {"150", "60", "13", "45"}, "", "", "масса тела равна 37 кг");
    row("precise 250 200 30 100 (469.5)", "precise-mass", {"250", "200", "30", "100"}, "", "", "масса тела равна 470 кг");
    // A zero in one of the last two fields gives 0 kg, not a failure; zeros in both are an invalid
    // operation, as failures_data shows.
    row("precise thigh 0", "precise-mass", {"170", "90", "17", "0"}, "", "", "масса тела равна 0 кг");
    row("precise wrist 0", "precise-mass", {"160", "70", "0", "50"}, "", "", "масса тела равна 0 кг");
    // The height is divided by 100 before it is stored: 1E309 is no double,
    // its hundredth is.
    row("precise height read beyond double, divided first", "precise-mass", {"1E309", "1E-300", "17", "55"}, "", "", "масса тела равна 5268742 кг");

    // The rows fit 9 + 2 x age, so 2,25 gives 13,5. Both ends of the range, 1 and 8, are accepted.
    row("1-8: age 1", "child-mass-1-8", {"1"}, "", "", "масса тела = 11,0");
    row("1-8: age 8", "child-mass-1-8", {"8"}, "", "", "масса тела = 25,0");
    row("1-8: age 2,25", "child-mass-1-8", {"2,25"}, "", "", "масса тела = 13,5");
    row("1-8: age 3", "child-mass-1-8", {"3"}, "", "", "масса тела = 15,0");
    row("1-8: age 5", "child-mass-1-8", {"5"}, "", "", "масса тела = 19,0");
    row("1-8: age 7", "child-mass-1-8", {"7"}, "", "", "масса тела = 23,0");
    row("1-8: age 7,5", "child-mass-1-8", {"7,5"}, "", "", "масса тела = 24,0");
    // An age out of range is answered with a message, not an exception, so these rows belong with
    // the results. Too young and too old have different messages here.
    row("1-8: age 0,99 just too young", "child-mass-1-8", {"0,99"}, "", "", "не, тут другая формула");
    row("1-8: age 8,01 just too old", "child-mass-1-8", {"8,01"}, "", "", "расчет до 8 лет!");
    row("1-8: age 8,5 too old", "child-mass-1-8", {"8,5"}, "", "", "расчет до 8 лет!");
    row("1-8: age 0,5 too young", "child-mass-1-8", {"0,5"}, "", "", "не, тут другая формула");
    row("1-8: age 0", "child-mass-1-8", {"0"}, "", "", "не, тут другая формула");

    // The rows fit 3 x age. Age 8 is accepted by this calculator and by the previous one, with
    // different answers: 24,0 here and 25,0 there.
    row("8-13: age 8", "child-mass-8-13", {"8"}, "", "", "масса ребенка 24,0");
    row("8-13: age 13", "child-mass-8-13", {"13"}, "", "", "масса ребенка 39,0");
    row("8-13: age 10,5", "child-mass-8-13", {"10,5"}, "", "", "масса ребенка 31,5");
    row("8-13: age 11", "child-mass-8-13", {"11"}, "", "", "масса ребенка 33,0");
    // 12.35 has no exact binary form, so three times it ends up just under 37.05 and rounds down
    // to 37,0.
    row("8-13: age 12,35 (37.05 lies below)", "child-mass-8-13", {"12,35"}, "", "", "масса ребенка 37,0");
    // Unlike the calculator for ages 1 to 8, this one has the same message for both sides of the
    // range.
    row("8-13: age 7,99 just too young", "child-mass-8-13", {"7,99"}, "", "", "неправильный возраст!");
    row("8-13: age 13,01 just too old", "child-mass-8-13", {"13,01"}, "", "", "неправильный возраст!");
    row("8-13: age 7,9", "child-mass-8-13", {"7,9"}, "", "", "неправильный возраст!");
    row("8-13: age 13,1", "child-mass-8-13", {"13,1"}, "", "", "неправильный возраст!");

    // The rows fit (4 x mass + 7) / (mass + 90): for 10 that is 47 / 100 = 0.47, shown as 0,5. The
    // result is appended to the prompt, whose spacing is kept as given.
    row("surface by mass 10 at start", "child-surface-mass", {"10"}, "", "S = ", "S = 0,5 кв м.");
    row("surface by mass 10 after clear", "child-surface-mass", {"10"}, "", "S= ", "S= 0,5 кв м.");
    row("surface by mass 50", "child-surface-mass", {"50"}, "", "S = ", "S = 1,5 кв м.");
    row("surface by mass 0", "child-surface-mass", {"0"}, "", "S = ", "S = 0,1 кв м.");
    row("surface by mass 100", "child-surface-mass", {"100"}, "", "S = ", "S = 2,1 кв м.");
    row("surface by mass 1000", "child-surface-mass", {"1000"}, "", "S = ", "S = 3,7 кв м.");
    // The divisor is -89 + 90 = 1, so the result is -356 + 7 = -349. One less makes the divisor
    // zero, which is a row of failures_data.
    row("surface by mass -89", "child-surface-mass", {"-89"}, "", "S = ", "S = -349,0 кв м.");
    // The rows fit 0.07 x age + 0.35, so age 18 gives 1.61, shown as 1,6. The unit is spelt кв.м
    // here and кв м. in the rows by mass, and the comparison tells them apart.
    row("surface by age 0 (0.35 lies below)", "child-surface-age", {"0"}, "", "S = ", "S = 0,3 кв.м");
    row("surface by age 1", "child-surface-age", {"1"}, "", "S = ", "S = 0,4 кв.м");
    row("surface by age 15", "child-surface-age", {"15"}, "", "S = ", "S = 1,4 кв.м");
    row("surface by age 18", "child-surface-age", {"18"}, "", "S = ", "S = 1,6 кв.м");
    row("surface by age 5 at start", "child-surface-age", {"5"}, "", "S = ", "S = 0,7 кв.м");
    // The leading space of this prompt must survive into the result.
    row("surface by age 5 after clear", "child-surface-age", {"5"}, "", " S= ", " S= 0,7 кв.м");
    row("surface by age 12", "child-surface-age", {"12"}, "", "S = ", "S = 1,2 кв.м");

    // The loss is taken relative to the first field: (20 - 18) / 20 is 10,0 percent. A second mass
    // above the first gives a negative percentage, not a failure.
    row("mass lost 20 18", "mass-loss", {"20", "18"}, "", "", "процент потери массы тела = 10,0");
    row("mass lost 30 28", "mass-loss", {"30", "28"}, "", "", "процент потери массы тела = 6,7");
    row("mass gained 10 12", "mass-loss", {"10", "12"}, "", "", "процент потери массы тела = -20,0");
    row("mass lost 50 49", "mass-loss", {"50", "49"}, "", "", "процент потери массы тела = 2,0");
    row("mass lost 100 0,5", "mass-loss", {"100", "0,5"}, "", "", "процент потери массы тела = 99,5");
    row("mass lost 1000 1 (99.9)", "mass-loss", {"1000", "1"}, "", "", "процент потери массы тела = 99,9");
    row("mass lost 3 1 (66.67)", "mass-loss", {"3", "1"}, "", "", "процент потери массы тела = 66,7");
    row("mass lost 100 0", "mass-loss", {"100", "0"}, "", "", "процент потери массы тела = 100,0");
}

void Anthropometry::results()
{
    QFETCH(QString, name);
    QFETCH(QStringList, fields);
    QFETCH(QString, choice);
    QFETCH(QString, prompt);
    QFETCH(QString, result);
    // The whole text is compared, so the label, spacing, rounding, separator and unit are all held
    // to the character.
    QCOMPARE(QString::fromStdString(run(name, fields, choice, prompt)), result);
}

void Anthropometry::failures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<FailureKind>("kind");
    // There is no column for sex or prompt, since failures() passes the same ones for every row.
    const auto row = [](const char* tag, const char* name, const QStringList& fields, FailureKind kind) {
        QTest::newRow(tag) << name << fields << kind;
    };
    row("body mass empty", "body-mass", {""}, FailureKind::InvalidNumberText);
    // 1E400 is well-formed text but lies above the largest double, about 1.8E308, so it is an
    // overflow and not invalid text.
    row("body mass beyond double", "body-mass", {"1E400"}, FailureKind::Overflow);
    // A nonzero mass over zero is a division by zero, whereas zero over zero in the next row is an
    // invalid operation. The mass-loss rows at the end draw the same distinction.
    row("quetelet height 0", "quetelet", {"0", "65"}, FailureKind::DivisionByZero);
    row("quetelet height and mass 0", "quetelet", {"0", "0"}, FailureKind::InvalidOperation);
    row("quetelet empty mass", "quetelet", {"1,8", ""}, FailureKind::InvalidNumberText);
    // The inputs fit a double, but 1 / (1E-200 squared) = 1E400 does not.
    row("quetelet index beyond double", "quetelet", {"1E-200", "1"}, FailureKind::Overflow);
    // The product is -14400, which has no real square root.
    row("surface negative product", "body-surface", {"-180", "80"}, FailureKind::InvalidOperation);
    // The second field ends in a letter o, so a number at the start of the text is not enough.
    row("surface letters", "body-surface", {"180", "8o"}, FailureKind::InvalidNumberText);
    row("capacity empty age", "vital-capacity", {"180", ""}, FailureKind::InvalidNumberText);
    row("capacity beyond double", "vital-capacity", {"1E300", "1E300"}, FailureKind::Overflow);
    row("precise wrist and thigh 0", "precise-mass", {"170", "90", "0", "0"}, FailureKind::InvalidOperation);
    // The mass would be above 1E19, which fits a double but not a signed 64-bit integer, so the
    // failure is an invalid operation and not an overflow.
    row("precise mass beyond 64 bits", "precise-mass", {"1E20", "90", "17", "55"}, FailureKind::InvalidOperation);
    row("precise empty thigh", "precise-mass", {"170", "90", "17", ""}, FailureKind::InvalidNumberText);
    row("1-8 empty", "child-mass-1-8", {""}, FailureKind::InvalidNumberText);
    // Twice 1E308 plus 9 is beyond the largest double, so the formula fails before the age can be
    // answered with the message for too old.
    row("1-8 huge age fails before its range test", "child-mass-1-8", {"1E308"}, FailureKind::Overflow);
    row("8-13 typed full stop under the comma", "child-mass-8-13", {"10.5"}, FailureKind::InvalidNumberText);
    // The mass cancels the 90 in the divisor while the numerator stays at -353, hence a division
    // by zero.
    row("surface by mass -90", "child-surface-mass", {"-90"}, FailureKind::DivisionByZero);
    row("surface by age empty", "child-surface-age", {""}, FailureKind::InvalidNumberText);
    row("mass lost normal 0", "mass-loss", {"0", "5"}, FailureKind::DivisionByZero);
    row("mass lost both 0", "mass-loss", {"0", "0"}, FailureKind::InvalidOperation);
}

// A row passes when the calculator throws a FloatError of the expected kind. If it returns
// normally, QFAIL records the failure and leaves the function; other exception types are not
// caught here.
void Anthropometry::failures()
{
    QFETCH(QString, name);
    QFETCH(QStringList, fields);
    QFETCH(FailureKind, kind);
    try {
        run(name, fields, "men", "S = ");
        QFAIL("no failure");
    } catch (const calc::FloatError& e) {
        QCOMPARE(e.kind(), kind);
    }
}

void Anthropometry::separatorInForce()
{
    // The separator counts in both directions: "10.0" is read with a full stop and 0.5 is written
    // with one.
    QCOMPARE(QString::fromStdString(a::childSurfaceByMass("S = ", "10.0", '.')),
             QString("S = 0.5 кв м."));
    QCOMPARE(QString::fromStdString(a::quetelet("1.8", "65", a::Sex::Women, '.')),
             QString("индекс Кетле= 20.06 идеальный вес"));
    // The opposite of the 10.5 row in failures_data: with the full stop in force, a comma in the
    // number is refused.
    QVERIFY_THROWS_EXCEPTION(calc::FloatError, a::bodyMass("170,5", '.'));
}

// The tests need no application object, so this main creates none. The moc include after it is
// needed because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_APPLESS_MAIN(Anthropometry)
#include "tst_anthropometry.moc"
