// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "infusions.h"

#include "numbers.h"
#include "x87.h"

#include <iterator>

namespace calc::dopamine {

namespace {
// Its bracket closes the "( " that stages 2 and 3 write before the rate.
constexpr std::string_view kRate = " ml приготовленного р-ра в мин ) или ";

// Drops per minute, 20 to the ml: RL * 20 stored, then rounded ties to even and
// held as a double again.
double drops(double rate)
{
    // A rate of 0.125 ml gives 2.5, a tie that becomes 2 drops.
    return static_cast<double>(roundToInt(store(Ext(rate) * 20)));
}

// A dose factor of the list.  They are all binary fractions (1.5 to 21.5),
// exact as doubles whatever the width of long double.
Ext factor(long double f) { return Ext(static_cast<double>(f)); }
}  // namespace

DoseRange range(int index)
{
    // No chosen item is not an error here: compute goes on with zero factors and reports zero
    // doses.
    if (index < 0 || index >= static_cast<int>(std::size(kRanges)))
        return {{}, 0.0L, 0.0L};
    return kRanges[index];
}

// Failures are returned in the result rather than thrown, so the caller still gets the finished
// stages. All three fields are read before the first write, so an unreadable one leaves `written`
// at 0.
Stages compute(std::string_view mass, std::string_view ampoule, std::string_view solvent,
              int rangeIndex, char separator)
{
    Stages stages;
    // The argument is formatted in full before the call, so a stage is added whole or not at all.
    const auto write = [&stages](const std::string& text) {
        stages.text += text;
        ++stages.written;
    };
    try {
        const double m = readNumber(mass, separator);
        const double a = readNumber(ampoule, separator);
        const double v = readNumber(solvent, separator);
        // The factor 1000 turns mg per ml into µg per ml: 200 in 50 ml gives 4000. A zero solvent
        // volume fails here, before any stage.
        const double c = store(Ext(a) / v * 1000);
        write("в 1мл данного р-ра содержится " + formatGeneral(c, separator) + " мкг допамина\r");

        const double ql = store(factor(range(rangeIndex).low) * m);
        // An ampoule of 0 makes c zero, so this division fails after stage 1 is written. With 80
        // kg, the middle range and c = 4000, ql is 320, rl 0.08 and nl 2.
        const double rl = store(Ext(ql) / c);
        const double nl = drops(rl);
        write(" дозировка:\rот " + formatGeneral(ql, separator) + " мкг/мин ( "
              + formatGeneral(rl, separator) + std::string(kRate) + formatGeneral(nl, separator)
              + " капель/мин ");

        const double qh = store(factor(range(rangeIndex).high) * m);
        const double rh = store(Ext(qh) / c);
        const double nh = drops(rh);
        write(" до " + formatGeneral(qh, separator) + " мкг/мин ( " + formatGeneral(rh, separator)
              + std::string(kRate) + formatGeneral(nh, separator) + " капель/мин");
    } catch (const FloatError& e) {
        stages.failure = e;
    }
    return stages;
}

}  // namespace calc::dopamine

namespace calc::burn {

std::string compute(std::string_view need, std::string_view mass, std::string_view area,
                    char separator)
{
    const double p = readNumber(need, separator);
    const double m = readNumber(mass, separator);
    const double b = readNumber(area, separator);
    const double x = store(Ext(b) * m * 2);
    const double w = store(Ext(p) * m + x);
    const double k = store(Ext(w) / 3);
    const double r = store(Ext(2) * k);
    const double e = store(Ext(w) / 2);
    const double s = store(Ext(w) / 2);
    // Precision 5 limits the significant digits, not only the decimals: a share of 12345.6 shows
    // as 12346,0, and 100000 as 1E5.
    return "Объем в 1е сутки = " + formatGeneral(w, separator) + " ml"
           + " белковых препаратов = " + formatFixed(k, 5, 1, separator) + " ml" + "\r"
           + " объем кристаллоидов = " + formatFixed(r, 5, 1, separator) + " ml"
           + " объем в первые 8 часов " + formatFixed(e, 5, 1, separator) + " ml " + "\r"
           + "объем в следующие 16 часов " + formatFixed(s, 5, 1, separator) + " ml";
}

}  // namespace calc::burn

namespace calc::childdose {

std::string compute(std::string_view dose, std::string_view age, char separator)
{
    const double d = readNumber(dose, separator);
    const double y = readNumber(age, separator);
    // D 500 and Y 6 give 6 / 18 * 500 = 166.67, hence 167. The product is stored as a double
    // before rounding, so ties are judged on that double.
    const double child = static_cast<double>(roundToInt(store(Ext(y) / (Ext(y) + 12) * d)));
    return "доза препарата для ребенка= " + formatGeneral(child, separator);
}

}  // namespace calc::childdose
