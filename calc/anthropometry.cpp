// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "anthropometry.h"

#include "numbers.h"
#include "x87.h"

#include <array>
#include <limits>

namespace calc::anthropometry {

// The whole expression stays in extended precision and is rounded to a double once, by store. For
// 180 the two terms are 80 and 20 / 4 = 5, giving 75,0.
std::string bodyMass(std::string_view heightCm, char separator)
{
    const double h = readNumber(heightCm, separator);
    const double mass = store((Ext(h) - 100) - (Ext(h) - 160) / 4);
    return "масса тела= " + formatFixed(mass, 5, 1, separator) + " кг";
}

namespace {

// One verdict band: lower <= index < upper.  The thresholds are extended
// values that no double equals, so every index falls into exactly one band.
struct Band {
    Ext lower;
    // Within a table each upper repeats the next row's lower. Change both together: an index in a
    // gap would get an empty verdict.
    Ext upper;
    std::string_view verdict;
};

// Infinity closes the outer bands, so negative and very large indices still match one.
constexpr Ext kNoLimit(std::numeric_limits<double>::infinity());

constexpr std::array<Band, 5> kMenBands{{
    {-kNoLimit, 20.7_ext, " масса тела снижена"},
    {20.7_ext, 26.4_ext, " идеальный вес"},
    {26.4_ext, 27.8_ext, " пограничые значение веса"},
    {27.8_ext, 31.1_ext, " избыточный вес"},
    {31.1_ext, kNoLimit, " ожирение"},
}};

constexpr std::array<Band, 5> kWomenBands{{
    {-kNoLimit, 19.1_ext, " масса тела снижена"},
    {19.1_ext, 25.8_ext, " идеальный вес"},
    {25.8_ext, 27.3_ext, " пограничые значение веса"},
    {27.3_ext, 32.3_ext, " избыточный вес"},
    {32.3_ext, kNoLimit, " ожирение"},
}};

std::string_view verdict(double index, Sex sex)
{
    const Ext i(index);
    for (const Band& band : sex == Sex::Men ? kMenBands : kWomenBands)
        if (i >= band.lower && i < band.upper)
            return band.verdict;
    return {};   // not reached: a stored index is finite
}

}  // namespace

std::string quetelet(std::string_view heightM, std::string_view massKg, Sex sex, char separator)
{
    const double h = readNumber(heightM, separator);
    const double m = readNumber(massKg, separator);
    // Ext(h) makes the square extended too; a plain h * h would be computed as a double.
    const double index = store(Ext(m) / (Ext(h) * h));
    std::string text = "индекс Кетле= " + formatFixed(index, 5, 2, separator);
    text += verdict(index, sex);
    return text;
}

std::string bodySurface(std::string_view heightCm, std::string_view massKg, char separator)
{
    const double h = readNumber(heightCm, separator);
    const double m = readNumber(massKg, separator);
    // For 180 and 80 the root is taken of 14400 / 3600 = 4, before anything is rounded to a
    // double.
    const double s = store(calc::sqrt(Ext(h) * m / 3600));
    return "площадь тела равна " + formatFixed(s, 4, 2, separator);
}

std::string vitalCapacity(std::string_view heightCm, std::string_view age, Sex sex, char separator)
{
    const double h = readNumber(heightCm, separator);
    const double v = readNumber(age, separator);
    // For a man of 30 and 180 cm: 27.63 - 3.369 = 24.261, times 180 is 4366.98. Four significant
    // digits leave 4367, and the decimal place is filled with a zero.
    const double vc = sex == Sex::Men ? store((27.63_ext - 0.1123_ext * v) * h)
                                      : store((21.78_ext - 0.101_ext * v) * h);
    return "жизненная емкость легких = " + formatFixed(vc, 4, 1, separator);
}

std::string preciseMass(std::string_view heightCm, std::string_view abdomenCm,
                        std::string_view wristCm, std::string_view thighCm, char separator)
{
    // Each value is divided while still in extended precision, then stored.
    const auto metres = [separator](std::string_view cm) {
        // readExt instead of readNumber: the value is rounded to a double once, after the
        // division, and not before it as well.
        return store(readExt(cm, separator) / 100);
    };
    const double h = metres(heightCm);
    const double a = metres(abdomenCm);
    const double w = metres(wristCm);
    const double t = metres(thighCm);
    const Ext numerator = Ext(457) * h * a * w * t;
    const Ext denominator = 0.98_ext * t + 1.6_ext * w;
    // For 170, 90, 17 and 55 this is about 65.38 / 0.811 = 80.6, which rounds to 81.
    const double mass = store(numerator / denominator);
    const double rounded = static_cast<double>(roundToInt(mass));
    return "масса тела равна " + formatGeneral(rounded, separator) + " кг";
}

std::string childMass1to8(std::string_view age, char separator)
{
    const double a = readNumber(age, separator);
    // Computed before the age is tested, so an age whose mass overflows throws instead of giving a
    // message.
    const double mass = store(Ext(a) * 2 + 9);
    std::string text = "масса тела = " + formatFixed(mass, 3, 1, separator);
    // Both tests are strict: ages 1 and 8 keep their masses, 11,0 and 25,0.
    if (a > 8)
        text = kChildMassOver8;
    if (a < 1)
        text = kChildMassUnder1;
    return text;
}

std::string childMass8to13(std::string_view age, char separator)
{
    const double a = readNumber(age, separator);
    const double mass = store(Ext(a) * 3);
    std::string text = "масса ребенка " + formatFixed(mass, 4, 1, separator);
    // Ages 8 and 13 still pass, with 24,0 and 39,0.
    if (a < 8)
        text = kChildMassWrongAge;
    if (a > 13)
        text = kChildMassWrongAge;
    return text;
}

std::string childSurfaceByMass(std::string_view currentText, std::string_view massKg,
                               char separator)
{
    const double w = readNumber(massKg, separator);
    const double s = store((Ext(4) * w + 7) / (Ext(w) + 90));
    // The old text becomes the prefix, so passing an earlier result instead of a prompt would show
    // both values in a row.
    return std::string(currentText) + formatFixed(s, 4, 1, separator) + " кв м.";
}

std::string childSurfaceByAge(std::string_view currentText, std::string_view age, char separator)
{
    const double y = readNumber(age, separator);
    // Age 4 gives 63 / 100 = 0.63, shown as 0,6.
    const double s = store((Ext(7) * y + 35) / 100);
    return std::string(currentText) + formatFixed(s, 4, 1, separator) + " кв.м";
}

std::string massLoss(std::string_view normalMass, std::string_view actualMass, char separator)
{
    const double n = readNumber(normalMass, separator);
    const double f = readNumber(actualMass, separator);
    // Only three significant digits are printed: 10 against 110 gives -1000, which no longer fits
    // and appears as -1E3.
    const double p = store((Ext(n) - f) / n * 100);
    return "процент потери массы тела = " + formatFixed(p, 3, 1, separator);
}

}  // namespace calc::anthropometry
