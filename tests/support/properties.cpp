// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "properties.h"

#include "reference_numbers.h"

// The core, for core() and the properties of the formulas.
#include "airway.h"
#include "anthropometry.h"
#include "fluidneed.h"
#include "gas.h"
#include "infusions.h"
#include "numbers.h"
#include "solution.h"
#include "temperature.h"
#include "x87.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace properties {

namespace {

using boost::multiprecision::cpp_int;
using boost::multiprecision::cpp_rational;
using calc::FailureKind;

// ---------------------------------------------------------------------------
// Exact arithmetic with the program's roundings.

// A failed step of the plain evaluation.
struct Failed {
    FailureKind kind;
    std::string text;   // invalid number text: the field's whole text
};

// A negative exponent becomes a denominator, as power2(-3) = 1/8, so scaling by a power of two
// loses nothing.
cpp_rational power2(long e)
{
    const cpp_int one = 1;
    return e >= 0 ? cpp_rational(one << e) : cpp_rational(one, one << -e);
}

// Takes a finite value apart without rounding. The significand scaled by 2^64 is a whole number
// that fits 64 bits, and the exponent is lowered by 64 to match: 3.0 is 0.75 x 2^2, hence (0.75 x
// 2^64) x 2^(2-64). The sign is put back last, because the significand is taken from the
// magnitude.
cpp_rational exact(long double v)
{
    if (v == 0.0L)
        return 0;
    int e = 0;
    const long double m = std::frexp(v, &e);   // |m| in [0.5, 1)
    const auto significand = static_cast<std::uint64_t>(std::ldexp(std::fabs(m), 64));
    cpp_rational q = cpp_rational(cpp_int(significand)) * power2(e - 64);
    return m < 0 ? cpp_rational(-q) : q;
}

// q rounded to `bits` significant bits, to nearest, a tie to the even one,
// with no unit in the last place below 2^minLsb (the subnormal doubles):
// the value whole x 2^lsb.
struct Rounded {
    // The sign is kept apart because whole holds the magnitude; roundTo() therefore rounds both
    // signs alike, and dbl() can convert whole to an unsigned integer.
    bool negative = false;
    cpp_int whole;
    long lsb = 0;
    cpp_rational value() const
    {
        const cpp_rational r = cpp_rational(whole) * power2(lsb);
        return negative ? cpp_rational(-r) : r;
    }
};

// Estimates the exponent from the top bits of numerator and denominator, then divides exactly and
// rounds by the remainder. For 5/3 at 3 bits the first try has lsb -1 and gives 10/3 = 3, one bit
// short; lsb -2 gives 20/3 = 6 with rest 2, and since 4 > 3 the result is 7 x 2^-2 = 1.75.
Rounded roundTo(const cpp_rational& q, int bits, long minLsb)
{
    Rounded r;
    if (q == 0)
        return r;
    r.negative = q < 0;
    const cpp_int n = abs(numerator(q)), d = denominator(q);
    // 2^(e-1) <= |q| < 2^(e+1)
    const long e = static_cast<long>(msb(n)) - static_cast<long>(msb(d));
    // Assumes that |q| lies in the upper half of the estimated interval; the loop corrects a wrong
    // guess by one bit, so it divides at most twice.
    long lsb = std::max(e + 1 - bits, minLsb);
    for (;;) {
        // |q| in units of the last place: whole and rest / den.
        const cpp_int num = lsb < 0 ? cpp_int(n << -lsb) : n;
        const cpp_int den = lsb > 0 ? cpp_int(d << lsb) : d;
        cpp_int whole, rest;
        divide_qr(num, den, whole, rest);
        // At minLsb the loop accepts fewer than `bits` significant bits, which is how subnormal
        // doubles lose precision.
        if (whole < (cpp_int(1) << (bits - 1)) && lsb > minLsb) {
            --lsb;   // |q| lay in the lower half: one bit more
            continue;
        }
        // Comparing twice the rest with the divisor decides the half exactly. The increment may
        // carry whole to 2^bits; the value stays right, so no renormalising is needed, but a
        // caller must allow for that one extra bit.
        const cpp_int twice = rest << 1;
        if (twice > den || (twice == den && bit_test(whole, 0)))
            ++whole;
        r.whole = whole;
        r.lsb = lsb;
        return r;
    }
}

// A step's result in extended precision (64-bit significand); the extended
// range is not reached by any formula of doubles here.
cpp_rational ext(const cpp_rational& q) { return roundTo(q, 64, -100000).value(); }

// A stored quantity: to a double; beyond the double range is an overflow.
double dbl(const cpp_rational& q)
{
    // The range is tested after rounding, so a quantity slightly above DBL_MAX that rounds down to
    // it is still stored. -1074 is the exponent of the smallest subnormal double.
    const Rounded r = roundTo(q, 53, -1074);
    if (r.value() > exact(DBL_MAX) || r.value() < -exact(DBL_MAX))
        throw Failed{FailureKind::Overflow, {}};
    // whole is at most 2^53, so the conversions and the scaling are exact and no second rounding
    // slips in. A negative quantity too small for a double comes out as -0.0, an exact zero as
    // +0.0.
    const double v = std::ldexp(static_cast<double>(r.whole.convert_to<std::uint64_t>()), static_cast<int>(r.lsb));
    return r.negative ? -v : v;
}

// The zero divisor is caught before a / b, where the rational type would throw an exception of its
// own that expected() does not handle. 0/0 is an invalid operation, any other dividend a division
// by zero.
cpp_rational divide(const cpp_rational& a, const cpp_rational& b)
{
    if (b == 0)
        throw Failed{a == 0 ? FailureKind::InvalidOperation : FailureKind::DivisionByZero, {}};
    return ext(a / b);
}

// The square root in extended precision: sqrt(a) = sqrt(a * 4^k) / 2^k with
// the integer square root of a scaled far enough, and the rest decides.
cpp_rational squareRoot(const cpp_rational& a)
{
    if (a < 0)
        throw Failed{FailureKind::InvalidOperation, {}};
    if (a == 0)
        return 0;
    // Chosen so that the scaled value has about 280 bits and its root about 140, far more than the
    // 64 that are kept. For a = 4, k is 139, the scaled value is 2^280, the root 2^140, and
    // dividing by 2^139 gives 2.
    const long k = 140 - (static_cast<long>(msb(numerator(a))) - static_cast<long>(msb(denominator(a)))) / 2;
    const cpp_rational scaled = a * power2(2 * k);
    const cpp_int floor = numerator(scaled) / denominator(scaled);
    cpp_int root = boost::multiprecision::sqrt(floor);   // floor(sqrt(scaled)), about 140 bits
    // root <= sqrt(scaled) < root + 1: exact when root^2 == scaled, else a
    // little above root; a sticky bit below the rounding position keeps that.
    cpp_rational value(root);
    // The integer root drops whatever lies below its last bit. Without the added half, a root just
    // above the midpoint of two extended values would look like a tie and could be rounded down to
    // the even one.
    if (cpp_rational(root * root) != scaled)
        value += cpp_rational(1, 2);
    return ext(value / power2(k));
}

// The nearest integer, a tie to the even one; outside the signed 64-bit range
// an invalid operation.
double roundToInteger(double v)
{
    // The test is negated so that a NaN is refused too. -2^63 itself is in range, 2^63 is not.
    if (!(v < 0x1p63 && v >= -0x1p63))
        throw Failed{FailureKind::InvalidOperation, {}};
    const cpp_rational q = exact(v);
    // Truncation leaves a rest with the sign of v, so the halves are tested on both sides: 2.5
    // stays 2, 3.5 becomes 4 and -3.5 becomes -4.
    cpp_int whole = numerator(q) / denominator(q);   // towards zero
    const cpp_rational rest = q - cpp_rational(whole);
    const cpp_rational half(1, 2);
    if (rest > half || (rest == half && (whole & 1) != 0))
        ++whole;
    else if (rest < -half || (rest == -half && (whole & 1) != 0))
        --whole;
    return static_cast<double>(whole.convert_to<std::int64_t>());
}

// The extended value nearest to a decimal constant.
cpp_rational constant(const char* decimal)
{
    // Expects digits with at most one point, and no sign or exponent. "0.98" is gathered as 98/100
    // and rounded once at the end, so the decimal digits add no error of their own.
    cpp_int n = 0, d = 1;
    bool fraction = false;
    for (const char* c = decimal; *c; ++c) {
        if (*c == '.') {
            fraction = true;
            continue;
        }
        n = n * 10 + (*c - '0');
        if (fraction)
            d *= 10;
    }
    return ext(cpp_rational(n, d));
}

// ---------------------------------------------------------------------------
// Fields and texts.

class Fields {
public:
    // Keeps a reference to the run, so a Fields object must not outlive it; the calculators below
    // create theirs as locals or temporaries.
    explicit Fields(const Run& run) : run_(run) {}
    // An index past the last field yields an empty text, so a run with too few fields does not
    // read out of range.
    std::string text(std::size_t k) const { return k < run_.fields.size() ? run_.fields[k] : std::string(); }
    // The field read (extended precision, not yet stored).
    cpp_rational extended(std::size_t k) const
    {
        // Turns the reader's exception into a Failed that carries the field's whole text, which
        // defaultDisplay() quotes. In this way a bad field and a failed arithmetic step reach
        // expected() as one type.
        try {
            return exact(reference::readExtended(text(k), run_.separator));
        } catch (const calc::FloatError&) {
            throw Failed{FailureKind::InvalidNumberText, text(k)};
        }
    }
    // The field read and stored as a double.
    cpp_rational read(std::size_t k) const { return exact(dbl(extended(k))); }

private:
    const Run& run_;
};

std::string fixed(double v, int p, int d, char sep) { return reference::formatFixed(v, p, d, sep); }
std::string general(double v, char sep) { return reference::formatGeneral(v, sep); }

// Takes a stored double back into the exact arithmetic, with the rounding by dbl() already in it.
cpp_rational q(double v) { return exact(v); }

// A list item chosen by its index ("2"); no item (-1) for anything else.
int itemOf(const std::string& choice)
{
    // The whole text has to be a number: "2x" gives -1. A negative index such as "-3" is returned
    // as it is, so callers test the lower bound as well as the upper one.
    int item = 0;
    const auto [end, error] = std::from_chars(choice.data(), choice.data() + choice.size(), item);
    return error == std::errc() && end == choice.data() + choice.size() ? item : -1;
}

// What the default failure display shows for a failure of the child dose.
std::string defaultDisplay(const Failed& f)
{
    // The field's text is used for an invalid number alone; the arithmetic failures are thrown
    // with an empty text.
    switch (f.kind) {
    case FailureKind::InvalidNumberText: return "'" + f.text + "' is not a valid floating point value.";
    case FailureKind::DivisionByZero: return "Floating point division by zero.";
    case FailureKind::InvalidOperation: return "Invalid floating point operation.";
    case FailureKind::Overflow: return "Floating point overflow.";
    }
    return {};
}

// ---------------------------------------------------------------------------
// The plain evaluation, one function per calculator: the label's text, or a
// Failed thrown.  `label` holds the dopamine stages as they are written.

using Plain = std::function<std::string(const Run&, std::string& label)>;

struct Calculator {
    std::string message;   // its own failure message; empty: the default display
    // Gets the run and a label to write to; what it wrote there before throwing is still available
    // to expected().
    Plain plain;
};

// Each ext() is one rounded step, so the nesting fixes the order of evaluation, and regrouping the
// factors could change the last digit shown. 37 gives 333, 66.6 and then 98.6. A choice other than
// "fahrenheit" converts to Celsius.
std::string temperature(const Run& r, std::string&)
{
    const cpp_rational x = Fields(r).read(0);
    if (r.choice == "fahrenheit")
        return "в Фаренгейтах: " + fixed(dbl(ext(ext(ext(x * 9) / 5) + 32)), 5, 2, r.separator);
    return "в шкале Цельсия: " + fixed(dbl(ext(ext(ext(x - 32) * 5) / 9)), 5, 2, r.separator);
}

// A percent is 10 mg in 1 ml: 5 % in 20 ml is 5 x 20 x 10 = 1000 mg. inverse() relies on
// strength() undoing this.
std::string milligrams(const Run& r, std::string&)
{
    const Fields f(r);
    const cpp_rational p = f.read(0), v = f.read(1);
    return "количество мг= " + fixed(dbl(ext(ext(p * v) * 10)), 5, 2, r.separator);
}

// 1000 mg in 20 ml is 1000 / 200 = 5 %. A zero volume fails in divide().
std::string strength(const Run& r, std::string&)
{
    const Fields f(r);
    const cpp_rational m = f.read(0), v = f.read(1);
    return "концентрация раствора в %= " + fixed(dbl(divide(m, ext(10 * v))), 5, 2, r.separator);
}

std::string oxygen(const Run& r, std::string&)
{
    const Fields f(r);
    const cpp_rational p = f.read(0), c = f.read(1);
    return "V кислорода = " + fixed(dbl(ext(p * c)), 5, 2, r.separator);
}

// Full 8.5 and empty 6.5 give 2 x 500 = 1000. The order of the two fields is not tested, so a
// smaller first value gives a negative volume.
std::string nitrousOxide(const Run& r, std::string&)
{
    const Fields f(r);
    const cpp_rational full = f.read(0), empty = f.read(1);
    return "объем закиси =" + fixed(dbl(ext(ext(full - empty) * 500)), 5, 2, r.separator);
}

// For 180 this is 80 - 20 / 4 = 75. Below 160 the second term is negative and adds to the mass.
std::string bodyMass(const Run& r, std::string&)
{
    const cpp_rational h = Fields(r).read(0);
    const double mass = dbl(ext(ext(h - 100) - ext(ext(h - 160) / 4)));
    return "масса тела= " + fixed(mass, 5, 1, r.separator) + " кг";
}

// The height enters squared and in metres: 70 / (1.75 x 1.75) is about 22.86, which is band 1 for
// either sex.
std::string quetelet(const Run& r, std::string&)
{
    const Fields f(r);
    const cpp_rational h = f.read(0), m = f.read(1);
    const double index = dbl(divide(m, ext(h * h)));
    const bool women = r.choice == "women";
    const char* const men[] = {"20.7", "26.4", "27.8", "31.1"};
    const char* const wom[] = {"19.1", "25.8", "27.3", "32.3"};
    const char* const verdicts[] = {" масса тела снижена", " идеальный вес", " пограничые значение веса",
                                    " избыточный вес", " ожирение"};
    // Counts the limits that the index has reached, so four limits select one of five verdicts and
    // an index equal to a limit belongs to the band above. The stored double is compared with the
    // extended constant, not the rounded number in the label, so a label can show a limit and
    // still carry the verdict below it.
    int band = 0;
    while (band < 4 && !(q(index) < constant(women ? wom[band] : men[band])))
        ++band;
    return "индекс Кетле= " + fixed(index, 5, 2, r.separator) + verdicts[band];
}

// 180 and 80 give 14400 / 3600 = 4 and a surface of 2. A negative product fails in squareRoot();
// two negative fields pass, as their product is positive.
std::string bodySurface(const Run& r, std::string&)
{
    const Fields f(r);
    const cpp_rational h = f.read(0), m = f.read(1);
    const double s = dbl(squareRoot(ext(ext(h * m) / 3600)));
    return "площадь тела равна " + fixed(s, 4, 2, r.separator);
}

// For a man of 170 aged 40 this is (27.63 - 4.492) x 170 = 3933.46. Past an age of about 246 the
// bracket turns negative, which is why kMonotonic makes no claim about the height.
std::string vitalCapacity(const Run& r, std::string&)
{
    const Fields f(r);
    const cpp_rational h = f.read(0), v = f.read(1);
    const bool women = r.choice == "women";
    const cpp_rational base = constant(women ? "21.78" : "27.63");
    const cpp_rational factor = constant(women ? "0.101" : "0.1123");
    const double vc = dbl(ext(ext(base - ext(factor * v)) * h));
    return "жизненная емкость легких = " + fixed(vc, 4, 1, r.separator);
}

std::string preciseMass(const Run& r, std::string&)
{
    const Fields f(r);
    cpp_rational metres[4];
    // Divides the extended reading and stores the quotient, so there is a single rounding to a
    // double. Calling read() here would round once before the division and again after it.
    for (std::size_t k = 0; k < 4; ++k)
        metres[k] = q(dbl(ext(f.extended(k) / 100)));
    const auto& [h, a, w, t] = metres;
    const cpp_rational numerator = ext(ext(ext(ext(457 * h) * a) * w) * t);
    const cpp_rational denominator = ext(ext(constant("0.98") * t) + ext(constant("1.6") * w));
    const double mass = dbl(divide(numerator, denominator));
    // The mass has already been stored as a double, and that double is what gets rounded to whole
    // kilograms; beyond the 64-bit integer range this step fails.
    return "масса тела равна " + general(roundToInteger(mass), r.separator) + " кг";
}

std::string childMass1to8(const Run& r, std::string&)
{
    const cpp_rational a = Fields(r).read(0);
    // The mass is stored before the age is tested, so an age of 1e308 fails with an overflow
    // instead of showing the message for ages over 8. Both limits are included: 8 gives 25 and 1
    // gives 11.
    const double mass = dbl(ext(ext(a * 2) + 9));
    if (a > 8)
        return "расчет до 8 лет!";
    if (a < 1)
        return "не, тут другая формула";
    return "масса тела = " + fixed(mass, 3, 1, r.separator);
}

std::string childMass8to13(const Run& r, std::string&)
{
    const cpp_rational a = Fields(r).read(0);
    // As in childMass1to8(), the product is stored before the range test, so an overflow takes
    // precedence over the age message. Ages 8 and 13 are themselves accepted.
    const double mass = dbl(ext(a * 3));
    if (a < 8 || a > 13)
        return "неправильный возраст!";
    return "масса ребенка " + fixed(mass, 4, 1, r.separator);
}

// A mass of 10 gives 47 / 100 = 0.47, and -90 makes the divisor zero. The number is appended to
// the text the label already has, so the result depends on currentText as well as on the field.
std::string childSurfaceByMass(const Run& r, std::string&)
{
    const cpp_rational w = Fields(r).read(0);
    const double s = dbl(divide(ext(ext(4 * w) + 7), ext(w + 90)));
    return r.currentText + fixed(s, 4, 1, r.separator) + " кв м.";
}

// An age of 5 gives (35 + 35) / 100 = 0.7, again written after the label's current text.
std::string childSurfaceByAge(const Run& r, std::string&)
{
    const cpp_rational y = Fields(r).read(0);
    const double s = dbl(ext(ext(ext(7 * y) + 35) / 100));
    return r.currentText + fixed(s, 4, 1, r.separator) + " кв.м";
}

// From 80 down to 76 is 4 / 80 x 100 = 5 %. A gain comes out negative, and a zero first field
// fails in divide().
std::string massLoss(const Run& r, std::string&)
{
    const Fields f(r);
    const cpp_rational n = f.read(0), a = f.read(1);
    const double p = dbl(ext(divide(ext(n - a), n) * 100));
    return "процент потери массы тела = " + fixed(p, 3, 1, r.separator);
}

std::string laryngealMask(const Run& r, std::string&)
{
    static const char* const rows[][2] = {
        {"1", "2-3"}, {"2", "до 10"}, {"2,5", "до 15"}, {"3", "до 20"}, {"4", "до 30"},
    };
    // An index outside the table gives an empty label and not a failure, so this calculator has no
    // message.
    const int item = itemOf(r.choice);
    if (item < 0 || item > 4)
        return {};
    return std::string(rows[item][0]) + '\r' + rows[item][1];
}

// The three tables are parallel, 15 rows each, and share the index k; a row added to one needs its
// partner in the others and a new upper bound. Item 3 reads 42 mm, diameters 4,0 and 5,6, and
// depths 11 and 13.
std::string trachealTube(const Run& r, std::string&)
{
    static const int carina[] = {35, 35, 40, 42, 43, 45, 48, 50, 52, 54, 57, 59, 62, 65, 70};
    static const char* const diameters[][2] = {
        {"2,5", "3,3"}, {"3,0", "4,2"}, {"3,5", "4,7"}, {"4,0", "5,6"}, {"4,5", "6,8"},
        {"5,0", "7,2"}, {"5,0", "7,5"}, {"5,5", "7,8"}, {"5,5", "8,0"}, {"6,0", "8,2"},
        {"6,5", "8,8"}, {"6,5", "9,4"}, {"7,0", "9,9"}, {"7,5", "10,2"}, {"8,0", "10,5"},
    };
    static const int depth[][2] = {{10, 12}, {10, 12}, {10, 12}, {11, 13}, {12, 14}, {13, 16}, {13, 16}, {14, 17},
                                   {14, 18}, {15, 18}, {16, 19}, {16, 19}, {17, 20}, {18, 21}, {21, 24}};
    const int k = itemOf(r.choice);
    if (k < 0 || k > 14)
        return {};
    const std::string line1 = "расстояние голосовая щель- карина " + std::to_string(carina[k]) + "мм;";
    if (k == 0)   // the first row is punctuated on its own
        return line1 + "\rвнутренний диаметр 2,5. внешний 3,3;\rдлинна от резцов 10см, от крыла носа 12см;";
    return line1 + "\rвнутренний диаметр " + diameters[k][0] + " внешний " + diameters[k][1]
           + ";\rдлинна от резцов " + std::to_string(depth[k][0]) + "см от крыла носа "
           + std::to_string(depth[k][1]) + "см";
}

// Writes the label in three stages, so a failure leaves the stages before it in place. With 200 in
// 50 ml the concentration is 4000 µg/ml; for item 1 and 70 kg the low dose is 4 x 70 = 280 µg/min,
// 0.07 ml/min and 1.4 drops, rounded to 1.
std::string dopamine(const Run& r, std::string& label)
{
    const Fields f(r);
    const cpp_rational m = f.read(0), a = f.read(1), v = f.read(2);
    const char sep = r.separator;
    const double c = dbl(ext(divide(a, v) * 1000));
    // Assigned before any dose is computed: a zero amount gives concentration 0, this line is
    // written, and the division in dose() then fails with the line kept.
    label = "в 1мл данного р-ра содержится " + general(c, sep) + " мкг допамина\r";
    // Factors in µg per kg per minute; no item chosen: none.
    static const char* const low[] = {"1.5", "4", "10.5"};
    static const char* const high[] = {"3.5", "10", "21.5"};
    const int item = itemOf(r.choice);
    const bool listed = item >= 0 && item < 3;
    const std::string rate = " ml приготовленного р-ра в мин ) или ";
    const auto dose = [&](const char* factor, std::string& text) {
        // Without a chosen item the factor is zero, so the doses are computed as 0 and the label
        // is still completed, provided the concentration is not zero.
        const double qd = dbl(ext((listed ? constant(factor) : cpp_rational(0)) * m));
        const double rd = dbl(divide(q(qd), q(c)));
        const double nd = roundToInteger(dbl(ext(q(rd) * 20)));
        text += general(qd, sep) + " мкг/мин ( " + general(rd, sep) + rate + general(nd, sep) + " капель/мин";
    };
    // Each dose is built in a string of its own and joined to the label when complete, so a
    // failure inside dose() leaves no half-written stage.
    std::string stage2 = " дозировка:\rот ";
    dose(listed ? low[item] : "0", stage2);
    label += stage2 + " ";
    std::string stage3 = " до ";
    dose(listed ? high[item] : "0", stage3);
    label += stage3;
    return label;
}

// Each intermediate quantity is stored as a double and the next step starts from that stored
// value. With 30, 70 and 20: x = 2800, w = 2100 + 2800 = 4900, a third of it is about 1633.3,
// twice that about 3266.7, and half of w is 2450.
std::string burn(const Run& r, std::string&)
{
    const Fields f(r);
    const cpp_rational p = f.read(0), m = f.read(1), b = f.read(2);
    const char sep = r.separator;
    const double x = dbl(ext(ext(b * m) * 2));
    const double w = dbl(ext(ext(p * m) + q(x)));
    const double k = dbl(ext(q(w) / 3));
    const double c = dbl(ext(2 * q(k)));
    const double half = dbl(ext(q(w) / 2));
    return "Объем в 1е сутки = " + general(w, sep) + " ml белковых препаратов = " + fixed(k, 5, 1, sep)
           + " ml\r объем кристаллоидов = " + fixed(c, 5, 1, sep) + " ml объем в первые 8 часов "
           + fixed(half, 5, 1, sep) + " ml \rобъем в следующие 16 часов " + fixed(half, 5, 1, sep) + " ml";
}

// Age 4 and an adult dose of 500 give 4 / 16 x 500 = 125. An age of -12 makes the divisor zero,
// and the default display reports it.
std::string childDose(const Run& r, std::string&)
{
    const Fields f(r);
    const cpp_rational d = f.read(0), y = f.read(1);
    const double dose = dbl(ext(divide(y, ext(y + 12)) * d));
    return "доза препарата для ребенка= " + general(roundToInteger(dose), r.separator);
}

// The three pieces meet at their limits, 40 at mass 10 and 60 at mass 20, so the result grows
// without a jump, as the row in kMonotonic requires. 15 gives 5 x 2 + 40 = 50 and 25 gives 65.
std::string fluidNeed(const Run& r, std::string&)
{
    const cpp_rational m = Fields(r).read(0);
    double n = 0;
    if (m < 10)
        n = dbl(ext(m * 4));
    else if (m < 20)
        n = dbl(ext(ext(ext(m - 10) * 2) + 40));
    else
        n = dbl(ext(ext(m - 20) + 60));
    return "Объем физиологической потребности равен " + fixed(n, 3, 2, r.separator) + " мл/час";
}

// The messages are spelled out here and not taken from the core, so that a changed core text shows
// up as a difference. They are compared byte for byte, including their odd spelling and the
// carriage return.
const std::map<std::string, Calculator>& calculators()
{
    static const std::map<std::string, Calculator> all = {
        {"temperature", {"Че считать?! Цифры где?", temperature}},
        {"solution-mg", {"а цифры кто кто вводить будет?!", milligrams}},
        {"solution-percent", {"не оставляйте поля ввода пустыми!", strength}},
        {"oxygen", {"введите цифры плиз!", oxygen}},
        {"nitrous-oxide", {"введите цифры плиз!", nitrousOxide}},
        {"body-mass", {"заполняйте поля правильно!", bodyMass}},
        {"quetelet", {"заполните все поля!", quetelet}},
        {"body-surface", {"не оставляйте поля пустыми!", bodySurface}},
        {"vital-capacity", {"не оставляйте поля ввода пустыми!", vitalCapacity}},
        {"precise-mass", {"ошибка при вводе значений!", preciseMass}},
        {"child-mass-1-8", {"не оставляйте пустые поля!", childMass1to8}},
        {"child-mass-8-13", {"не оставляйте пустыми поля ввода!", childMass8to13}},
        {"child-surface-mass", {"не оставляте пустыми поля ввода!", childSurfaceByMass}},
        {"child-surface-age", {"введите цифры!", childSurfaceByAge}},
        {"mass-loss", {"не оставляйте пустыми поля!", massLoss}},
        {"laryngeal-mask", {"", laryngealMask}},
        {"tracheal-tube", {"", trachealTube}},
        {"dopamine", {"заполните все поля ввода!\rа потом уже будем допамин считать!", dopamine}},
        {"burn", {"заполните все поля ввода!", burn}},
        {"child-dose", {"", childDose}},
        {"fluid-need", {"введите массу!", fluidNeed}},
    };
    return all;
}

// ---------------------------------------------------------------------------
// The core.

// The dopamine label: the stages written, also when a later one failed.
struct TextLabel {
    std::string text;
};

// Looks up the core's own constants, in contrast to the texts in calculators(). A name without an
// entry gives an empty message; core() handles the child dose before it gets here.
std::string coreMessage(const std::string& name)
{
    namespace a = calc::anthropometry;
    static const std::map<std::string, std::string_view> messages = {
        {"temperature", calc::temperature::kFailureMessage},
        {"solution-mg", calc::solution::kMilligramsFailureMessage},
        {"solution-percent", calc::solution::kStrengthFailureMessage},
        {"oxygen", calc::gas::kFailureMessage},
        {"nitrous-oxide", calc::gas::kFailureMessage},
        {"body-mass", a::kBodyMassFailure},
        {"quetelet", a::kQueteletFailure},
        {"body-surface", a::kBodySurfaceFailure},
        {"vital-capacity", a::kVitalCapacityFailure},
        {"precise-mass", a::kPreciseMassFailure},
        {"child-mass-1-8", a::kChildMass1to8Failure},
        {"child-mass-8-13", a::kChildMass8to13Failure},
        {"child-surface-mass", a::kChildSurfaceByMassFailure},
        {"child-surface-age", a::kChildSurfaceByAgeFailure},
        {"mass-loss", a::kMassLossFailure},
        {"dopamine", calc::dopamine::kFailureMessage},
        {"burn", calc::burn::kFailureMessage},
        {"fluid-need", calc::fluidneed::kFailureMessage},
    };
    const auto it = messages.find(name);
    return it == messages.end() ? std::string() : std::string(it->second);
}

// Calls the core function for the run's name and lets its exceptions through. Only the dopamine
// branch writes to `label`; the others have nothing to show when they fail.
std::string coreLabel(const Run& r, TextLabel& label)
{
    namespace a = calc::anthropometry;
    const auto at = [&](std::size_t k) { return k < r.fields.size() ? r.fields[k] : std::string(); };
    const char sep = r.separator;
    // Any choice other than "women" counts as men, the same rule as in quetelet() and
    // vitalCapacity().
    const auto sex = r.choice == "women" ? a::Sex::Women : a::Sex::Men;
    const int item = itemOf(r.choice);
    const std::string& n = r.name;
    if (n == "temperature")
        return r.choice == "fahrenheit" ? calc::temperature::toFahrenheit(at(0), sep)
                                        : calc::temperature::toCelsius(at(0), sep);
    if (n == "solution-mg") return calc::solution::milligrams(at(0), at(1), sep);
    if (n == "solution-percent") return calc::solution::strength(at(0), at(1), sep);
    if (n == "oxygen") return calc::gas::oxygen(at(0), at(1), sep);
    if (n == "nitrous-oxide") return calc::gas::nitrousOxide(at(0), at(1), sep);
    if (n == "body-mass") return a::bodyMass(at(0), sep);
    if (n == "quetelet") return a::quetelet(at(0), at(1), sex, sep);
    if (n == "body-surface") return a::bodySurface(at(0), at(1), sep);
    if (n == "vital-capacity") return a::vitalCapacity(at(0), at(1), sex, sep);
    if (n == "precise-mass") return a::preciseMass(at(0), at(1), at(2), at(3), sep);
    if (n == "child-mass-1-8") return a::childMass1to8(at(0), sep);
    if (n == "child-mass-8-13") return a::childMass8to13(at(0), sep);
    if (n == "child-surface-mass") return a::childSurfaceByMass(r.currentText, at(0), sep);
    if (n == "child-surface-age") return a::childSurfaceByAge(r.currentText, at(0), sep);
    if (n == "mass-loss") return a::massLoss(at(0), at(1), sep);
    if (n == "laryngeal-mask") {
        const auto mask = calc::airway::laryngealMask(item);
        return mask ? std::string(mask->size) + '\r' + std::string(mask->cuff) : std::string();
    }
    if (n == "tracheal-tube") return std::string(calc::airway::trachealTube(item));
    if (n == "dopamine") {
        const auto stages = calc::dopamine::compute(at(0), at(1), at(2), item, sep);
        // The dopamine core returns its failure beside the text. The text is saved first and the
        // failure thrown afterwards, so core() can treat it like the others and still report the
        // finished stages.
        label.text = stages.text;
        if (stages.failure)
            throw *stages.failure;
        return label.text;
    }
    if (n == "burn") return calc::burn::compute(at(0), at(1), at(2), sep);
    if (n == "child-dose") return calc::childdose::compute(at(0), at(1), sep);
    if (n == "fluid-need") return calc::fluidneed::compute(at(0), sep);
    return {};
}

// ---------------------------------------------------------------------------
// Properties of the formulas, on the core's numbers.

// The number that a one-number label shows, read back; none when the label
// shows a message in its place.
std::optional<double> shown(const Run& r, const std::string& label)
{
    // Calculators with several numbers or a table row in their label are not listed, so the
    // formula properties pass over them.
    static const std::map<std::string, std::string> prefixes = {
        {"solution-mg", "количество мг= "},       {"solution-percent", "концентрация раствора в %= "},
        {"oxygen", "V кислорода = "},             {"nitrous-oxide", "объем закиси ="},
        {"body-mass", "масса тела= "},            {"quetelet", "индекс Кетле= "},
        {"body-surface", "площадь тела равна "},  {"vital-capacity", "жизненная емкость легких = "},
        {"precise-mass", "масса тела равна "},    {"child-mass-1-8", "масса тела = "},
        {"child-mass-8-13", "масса ребенка "},    {"mass-loss", "процент потери массы тела = "},
        {"child-dose", "доза препарата для ребенка= "},
        {"fluid-need", "Объем физиологической потребности равен "},
    };
    std::string prefix;
    if (r.name == "temperature")
        prefix = r.choice == "fahrenheit" ? "в Фаренгейтах: " : "в шкале Цельсия: ";
    else if (r.name == "child-surface-mass" || r.name == "child-surface-age")
        prefix = r.currentText;
    else if (const auto it = prefixes.find(r.name); it != prefixes.end())
        prefix = it->second;
    else
        return std::nullopt;
    // An age message such as the one for over 8 years lacks the prefix and therefore counts as no
    // number.
    if (label.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    const std::string rest = label.substr(prefix.size());
    try {
        // The number ends at the first blank, which cuts off units and verdicts: "75,0 кг" is read
        // as 75,0. Without a blank the whole rest is read.
        return static_cast<double>(reference::readExtended(rest.substr(0, rest.find(' ')), r.separator));
    } catch (const calc::FloatError&) {
        return std::nullopt;
    }
}

// A separator with which a number can be written back into a field.
bool plainSeparator(char c)
{
    // Any of these characters would change the meaning of a number once it replaced the point:
    // with '5' as separator, 1.5 would be written 155.
    return !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != 'E' && c != 'e' && c != ' ';
}

// Writes the shortest text that reads back as the same double, whatever the locale, and then swaps
// the point for the separator. The caller must have tested the separator with plainSeparator().
std::string textOf(double v, char separator)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    std::string t(buffer, end);
    for (char& c : t)
        if (c == '.')
            c = separator;
    return t;
}

// No value means that the property does not apply: the field is absent, is not a number, or would
// overflow when stored.
std::optional<double> readField(const Run& r, std::size_t k)
{
    if (k >= r.fields.size())
        return std::nullopt;
    try {
        const long double v = reference::readExtended(r.fields[k], r.separator);
        if (std::fabs(v) > DBL_MAX)
            return std::nullopt;
        return static_cast<double>(v);
    } catch (const calc::FloatError&) {
        return std::nullopt;
    }
}

// Half the unit of the last digit that the fixed format (p, d) writes for v.
double halfUnit(double v, int p, int d)
{
    const double a = std::fabs(v);
    // e is the number of digits before the point. For 98.6 in format (5, 2) the last digit is a
    // hundredth, giving 0.005; for 123456 five significant digits end at the tens, giving 5. The
    // factor at the end leaves room for the error of this calculation itself.
    const int e = a == 0 ? 0 : static_cast<int>(std::floor(std::log10(a))) + 1;
    return 0.5 * std::pow(10.0, std::max(-d, e - p)) * (1 + 1e-9);
}

// Discards any stages written before a failure; the properties need a complete label or nothing.
std::optional<std::string> coreText(const Run& r)
{
    try {
        TextLabel label;
        return coreLabel(r, label);
    } catch (const calc::FloatError&) {
        return std::nullopt;
    }
}

// °C -> °F -> °C comes back within the rounding of the two texts.
void roundTrip(const Run& r, const std::string& label, std::vector<std::string>& broken)
{
    if (r.name != "temperature" || r.choice != "fahrenheit")
        return;
    const auto x = readField(r, 0), f = shown(r, label);
    // Above 1e15 the conversion is not checked.
    if (!x || !f || std::fabs(*f) > 1e15)
        return;
    Run back = r;
    back.choice = "celsius";
    // Feeds back the number as shown, rounding included, since that is what a user would copy.
    back.fields = {textOf(*f, r.separator)};
    const auto text = coreText(back);
    const auto c = text ? shown(back, *text) : std::nullopt;
    if (!c) {
        broken.push_back("°F shown " + label + " does not convert back to °C");
        return;
    }
    // The error of the Fahrenheit text shrinks by 5/9 on the way back, the Celsius text adds its
    // own, and the last term covers the double arithmetic. For 37, shown as 98.6, the bound is
    // 0.0028 + 0.005, about 0.0078.
    const double bound = halfUnit(*f, 5, 2) * 5 / 9 + halfUnit(*c, 5, 2) + std::fabs(*x) * 1e-15;
    if (std::fabs(*c - *x) > bound)
        broken.push_back("°C -> °F -> °C gives " + *text + ", " + std::to_string(std::fabs(*c - *x))
                         + " away from the value typed");
}

// The strength of the milligrams of a strength is that strength again.
void inverse(const Run& r, const std::string& label, std::vector<std::string>& broken)
{
    if (r.name != "solution-mg")
        return;
    const auto p = readField(r, 0), v = readField(r, 1), mg = shown(r, label);
    // A zero volume has no strength to return to. Very small volumes and very large amounts are
    // left out to keep the quotients below in range.
    if (!p || !v || !mg || *v == 0 || std::fabs(*v) < 1e-100 || std::fabs(*mg) > 1e200)
        return;
    // The volume goes back exactly as typed, so the milligrams are the only input that carries a
    // display rounding.
    Run back{"solution-percent", {textOf(*mg, r.separator), r.fields[1]}, {}, r.separator, {}};
    const auto text = coreText(back);
    const auto c = text ? shown(back, *text) : std::nullopt;
    if (!c) {
        broken.push_back("milligrams " + label + " give no strength back");
        return;
    }
    // An error in the milligrams is divided by 10 v on the way back. For 5 % in 20 ml, shown as
    // 1000, that is 0.05 / 200 = 0.00025, plus 0.005 for the strength's own text.
    const double bound = halfUnit(*mg, 5, 2) / (10 * std::fabs(*v)) + halfUnit(*c, 5, 2) + std::fabs(*p) * 1e-15;
    if (std::fabs(*c - *p) > bound)
        broken.push_back("strength -> milligrams -> strength gives " + *text);
}

// Monotonic in a field: direction +1 growing, -1 falling; `positive`: only
// where every field is above zero, which the formula needs.
struct Monotonic {
    const char* name;
    // Counted from zero; the finding's text adds one.
    std::size_t field;
    int direction;
    bool positive;
};

// One row for each field whose direction is known. `positive` is set where the sign of another
// field or a pole would turn the direction round: the mass loss grows with the first field only
// while the second is above zero, and the child dose has a pole at age -12.
constexpr Monotonic kMonotonic[] = {
    {"temperature", 0, +1, false},      {"solution-mg", 0, +1, true},      {"solution-mg", 1, +1, true},
    {"solution-percent", 0, +1, true},  {"solution-percent", 1, -1, true}, {"oxygen", 0, +1, true},
    {"oxygen", 1, +1, true},            {"nitrous-oxide", 0, +1, false},   {"nitrous-oxide", 1, -1, false},
    {"body-mass", 0, +1, false},        {"quetelet", 0, -1, true},         {"quetelet", 1, +1, true},
    {"body-surface", 0, +1, true},      {"body-surface", 1, +1, true},     {"vital-capacity", 1, -1, true},
    {"precise-mass", 0, +1, true},      {"precise-mass", 1, +1, true},     {"precise-mass", 2, +1, true},
    {"precise-mass", 3, +1, true},      {"child-mass-1-8", 0, +1, false},  {"child-mass-8-13", 0, +1, false},
    {"child-surface-mass", 0, +1, true}, {"child-surface-age", 0, +1, false}, {"mass-loss", 0, +1, true},
    {"mass-loss", 1, -1, true},         {"child-dose", 0, +1, true},       {"child-dose", 1, +1, true},
    {"fluid-need", 0, +1, false},
};

void monotonic(const Run& r, const std::string& label, std::vector<std::string>& broken)
{
    if (!plainSeparator(r.separator))
        return;
    const auto here = shown(r, label);
    if (!here)
        return;
    for (const Monotonic& m : kMonotonic) {
        if (r.name != m.name)
            continue;
        // Every field must be usable, not just the one that is moved, because the direction may
        // depend on the others. The limit of 1e150 keeps a product of two fields within the double
        // range.
        bool inDomain = true;
        for (std::size_t k = 0; k < r.fields.size(); ++k) {
            const auto v = readField(r, k);
            inDomain = inDomain && v && std::fabs(*v) < 1e150 && (!m.positive || *v > 0);
        }
        if (!inDomain)
            continue;
        const double x = *readField(r, m.field);
        // A thousandth of the value, but at least 0.001 so that zero moves too: 170 moves by 0.17.
        const double step = std::max(std::fabs(x) * 1e-3, 1e-3);
        for (const double next : {x - step, x + step}) {
            if (m.positive && next <= 0)
                continue;
            Run moved = r;
            moved.fields[m.field] = textOf(next, r.separator);
            const auto text = coreText(moved);
            const auto there = text ? shown(moved, *text) : std::nullopt;
            // The step may leave the range that has a number, as from age 8 to 8.008 in
            // child-mass-1-8; then there is nothing to compare.
            if (!there)
                continue;
            const bool up = next > x;
            // The difference is taken from the smaller input to the larger one, then multiplied by
            // the direction, so a negative product means the wrong way. Equal numbers pass,
            // because a small step may vanish in the display rounding.
            const bool wrong = m.direction * (up ? *there - *here : *here - *there) < 0;
            if (wrong)
                broken.push_back("not monotonic in field " + std::to_string(m.field + 1) + ": " + label
                                 + " at " + r.fields[m.field] + ", " + *text + " at " + moved.fields[m.field]);
        }
    }
}

}  // namespace

// Holds the same names as calculators(), in an order of its own rather than the map's sorted one.
// A new calculator needs an entry in both, a branch in coreLabel() and, if it has its own message,
// a line in coreMessage().
const std::vector<std::string>& names()
{
    static const std::vector<std::string> all = {
        "temperature",    "solution-mg",    "solution-percent", "oxygen",         "nitrous-oxide",
        "body-mass",      "quetelet",       "body-surface",     "vital-capacity", "precise-mass",
        "child-mass-1-8", "child-mass-8-13", "child-surface-mass", "child-surface-age", "mass-loss",
        "laryngeal-mask", "tracheal-tube",  "dopamine",         "burn",           "child-dose",
        "fluid-need",
    };
    return all;
}

Outcome expected(const Run& run)
{
    const auto it = calculators().find(run.name);
    if (it == calculators().end())
        return {};
    // Declared outside the try block so that the dopamine stages written before a throw survive
    // into the outcome. For the other calculators it stays empty.
    std::string label;
    try {
        return {it->second.plain(run, label), {}};
    } catch (const Failed& f) {
        if (it->second.message.empty())
            return {label, defaultDisplay(f)};
        return {label, it->second.message};
    }
}

Outcome core(const Run& run)
{
    TextLabel label;
    try {
        return {coreLabel(run, label), {}};
    } catch (const calc::FloatError& e) {
        // The child dose has no message of its own, so the text is made from the exception; the
        // other calculators replace the exception's text with their fixed message.
        if (run.name == "child-dose")
            return {label.text, calc::defaultFailureText(e.message())};
        return {label.text, coreMessage(run.name)};
    }
}

std::vector<std::string> check(const Run& run, const Outcome& observed)
{
    std::vector<std::string> broken;
    // An unknown name gives no findings, because there is no plain evaluation to compare with.
    if (calculators().find(run.name) == calculators().end())
        return broken;
    const Outcome want = expected(run);
    // An empty message stands for success, so the comparison first settles whether both sides
    // failed or both succeeded and then compares texts. After a failure the label is compared for
    // dopamine alone, as that is the one calculator here that writes part of it beforehand.
    if (want.message.empty()) {
        if (!observed.message.empty())
            broken.push_back("fails with \"" + observed.message + "\" where it should show \"" + want.label + "\"");
        else if (observed.label != want.label)
            broken.push_back("shows \"" + observed.label + "\" where it should show \"" + want.label + "\"");
    } else {
        if (observed.message.empty())
            broken.push_back("shows \"" + observed.label + "\" where it should fail with \"" + want.message + "\"");
        else if (observed.message != want.message)
            broken.push_back("fails with \"" + observed.message + "\" where its own message is \"" + want.message
                             + "\"");
        else if (run.name == "dopamine" && observed.label != want.label)
            broken.push_back("leaves \"" + observed.label + "\" where the stages written are \"" + want.label + "\"");
    }
    // The properties start from the observed label and take their further values from the core.
    // They also run when the label has already differed, so one wrong number can produce several
    // findings.
    if (observed.message.empty() && plainSeparator(run.separator)) {
        roundTrip(run, observed.label, broken);
        inverse(run, observed.label, broken);
        monotonic(run, observed.label, broken);
    }
    return broken;
}

std::string describe(const Run& run)
{
    std::string s = run.name;
    for (const std::string& f : run.fields) {
        s += " '";
        for (const char c : f) {
            // The cast keeps UTF-8 bytes above 127 from looking negative and being escaped, so
            // Cyrillic input stays readable in a report.
            if (static_cast<unsigned char>(c) < 32 || c == '\\') {
                static const char hex[] = "0123456789abcdef";
                s += "\\x";
                // The mask after the shift leaves four bits whatever the sign of c, so the index
                // stays within the 16 digits; a newline becomes \x0a.
                s += hex[(c >> 4) & 15];
                s += hex[c & 15];
            } else {
                s += c;
            }
        }
        s += "'";
    }
    if (!run.choice.empty())
        s += " choice " + run.choice;
    return s + " separator '" + run.separator + "'";
}

}  // namespace properties
