// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the fixed format for each of the program's six (precision,
// decimals) pairs and the general format, from arbitrary doubles.
//
// Input: records of 9 bytes (a shorter tail is ignored).  The first byte
// chooses the format (its value mod 7: the pairs (5,2) (5,1) (4,2) (4,1) (3,2)
// (3,1), then 6 the general format) and the separator ((value / 7) odd: the
// full stop, else the comma); the next 8 are the double, in the machine's byte
// order.  NaN and the infinities are skipped: the program never formats them.
//
// Checked:
//   - the digits and the texts equal those of a reference built apart from the
//     program's: the exact decimal expansion from the C library's printf,
//     rounded to 18 significant digits, then to the wanted digits with a tie
//     going away from zero.  The program computes the 18 digits in extended
//     precision, so where the exact value lies within a quarter unit of a tie
//     at the 18th digit either neighbour is accepted;
//   - the texts hold only digits, the separator, '-' and 'E', a minus sign
//     only before a digit other than zero;
//   - a fixed text not in the fallback form has at most p integer digits and
//     exactly d decimals; a fallback text has at most p significant digits
//     and an exponent of p or more;
//   - reading a text back gives the value to within half a unit of its last
//     digit (15 significant digits for the general format), and formatting
//     the value read back gives the same text.
#include "fuzz.h"
#include "numbers.h"
#include "x87.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Format {
    int precision;
    int decimals;
    bool general;
};
constexpr Format kFormats[7] = {{5, 2, false}, {5, 1, false}, {4, 2, false}, {4, 1, false},
                                {3, 2, false}, {3, 1, false}, {15, 9999, true}};

std::string describe(double v, const Format& f, char sep)
{
    char buf[96];
    if (f.general)
        std::snprintf(buf, sizeof buf, "general format of %.17g (%a) under '%c'", v, v, sep);
    else
        std::snprintf(buf, sizeof buf, "fixed (%d, %d) of %.17g (%a) under '%c'", f.precision,
                      f.decimals, v, v, sep);
    return buf;
}

// An 18-digit candidate for |v|: the digit string and E, 10^(E-1) <= value < 10^E.
struct Eighteen {
    std::string digits;
    int exponent;
};

// The candidates for the first 18 significant digits of |v| != 0: the exact
// expansion rounded to nearest, and its other neighbour when the exact value
// lies within a quarter unit of the tie.
std::vector<Eighteen> eighteenDigits(double v)
{
    char buf[80];
    std::snprintf(buf, sizeof buf, "%.40e", std::fabs(v));   // d.<40 digits>e±X
    std::string all(1, buf[0]);
    all.append(buf + 2, 40);
    const int e = std::atoi(std::strchr(buf, 'e') + 1) + 1;

    const auto carried = [&](std::string d) -> Eighteen {
        int k = 17;
        while (k >= 0 && d[k] == '9')
            d[k--] = '0';
        if (k < 0)
            return {"1" + std::string(17, '0'), e + 1};
        ++d[k];
        return {d, e};
    };
    const Eighteen down{all.substr(0, 18), e};
    const Eighteen up = carried(all.substr(0, 18));
    // The rest as a fraction of one unit of the 18th digit.
    const double rest = std::atof(("0." + all.substr(18)).c_str());
    if (rest < 0.25)
        return {down};
    if (rest > 0.75)
        return {up};
    if (rest != 0.5)
        return rest < 0.5 ? std::vector<Eighteen>{down, up} : std::vector<Eighteen>{up, down};
    const bool evenDown = (all[17] - '0') % 2 == 0;
    return evenDown ? std::vector<Eighteen>{down, up} : std::vector<Eighteen>{up, down};
}

// Steps 3 to 6 of the decimal digits from an 18-digit candidate.
calc::Digits roundDigits(const Eighteen& c, bool negative, int precision, int decimals)
{
    calc::Digits g;
    int exponent = c.exponent;
    int wanted = exponent + decimals;
    if (wanted < 0)
        return g;
    if (wanted > precision)
        wanted = precision;
    std::string d;
    if (wanted >= 18) {
        d = c.digits;
    } else {
        d = c.digits.substr(0, static_cast<std::size_t>(wanted));
        if (c.digits[static_cast<std::size_t>(wanted)] >= '5') {
            int k = wanted - 1;
            while (k >= 0 && d[static_cast<std::size_t>(k)] == '9')
                d[static_cast<std::size_t>(k--)] = '0';
            if (k < 0) {
                d = "1";
                ++exponent;
            } else {
                ++d[static_cast<std::size_t>(k)];
            }
        }
    }
    while (!d.empty() && d.back() == '0')
        d.pop_back();
    g.digits = d;
    g.exponent = exponent;
    g.negative = negative && !d.empty();
    return g;
}

std::string fallback(const calc::Digits& g, char sep)
{
    std::string out(1, g.digits[0]);
    if (g.digits.size() > 1)
        out += sep + g.digits.substr(1);
    return out + "E" + std::to_string(g.exponent - 1);
}

std::string writeFixed(const calc::Digits& g, int p, int d, char sep)
{
    std::string out = g.negative ? "-" : "";
    if (g.exponent > p)
        return out + fallback(g, sep);
    const int e = g.exponent;
    const auto digit = [&](int k) { return k >= 0 && k < static_cast<int>(g.digits.size()) ? g.digits[static_cast<std::size_t>(k)] : '0'; };
    if (e <= 0)
        out += '0';
    for (int k = 0; k < e; ++k)
        out += digit(k);
    if (d > 0) {
        out += sep;
        for (int k = 0; k < d; ++k)
            out += digit(e + k);   // digit index e+k; negative indices are leading zeros
    }
    return out;
}

std::string writeGeneral(const calc::Digits& g, char sep)
{
    std::string out = g.negative ? "-" : "";
    const int e = g.exponent;
    if (g.digits.empty())
        return out + "0";
    if (e > 15 || e < -3)
        return out + fallback(g, sep);
    if (e <= 0)
        return out + "0" + sep + std::string(static_cast<std::size_t>(-e), '0') + g.digits;
    std::string whole = g.digits.substr(0, std::min<std::size_t>(g.digits.size(), static_cast<std::size_t>(e)));
    whole.append(static_cast<std::size_t>(e) - whole.size(), '0');
    out += whole;
    if (g.digits.size() > static_cast<std::size_t>(e))
        out += sep + g.digits.substr(static_cast<std::size_t>(e));
    return out;
}

bool sameDigits(const calc::Digits& a, const calc::Digits& b)
{
    return a.digits == b.digits && a.negative == b.negative && a.exponent == b.exponent;
}

// The shape of a text: [-] then either digits [sep digits] or the fallback.
struct Shape {
    bool ok = false;
    bool negative = false;
    bool exponentForm = false;
    std::string integer, fraction;
    long exponent = 0;
};

Shape shapeOf(const std::string& t, char sep)
{
    Shape s;
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') {
        s.negative = true;
        ++i;
    }
    const auto digitsFrom = [&](std::string& into) {
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            into += t[i++];
    };
    digitsFrom(s.integer);
    if (s.integer.empty())
        return s;
    if (i < t.size() && t[i] == sep) {
        ++i;
        digitsFrom(s.fraction);
        if (s.fraction.empty())
            return s;
    }
    if (i < t.size() && t[i] == 'E') {
        s.exponentForm = true;
        ++i;
        const bool minus = i < t.size() && t[i] == '-';
        if (minus)
            ++i;
        std::string e;
        digitsFrom(e);
        if (e.empty() || (e.size() > 1 && e[0] == '0') || (minus && e == "0"))
            return s;
        s.exponent = std::stol(e) * (minus ? -1 : 1);
    }
    s.ok = i == t.size();
    return s;
}

template <class What>
void checkText(const std::string& text, double v, const Format& f, char sep, const What& what)
{
    for (const char c : text)
        FUZZ_CHECK((c >= '0' && c <= '9') || c == sep || c == '-' || c == 'E',
                   "a character other than digits, the separator, '-', 'E' in '" + text + "': " + what());
    const Shape s = shapeOf(text, sep);
    FUZZ_CHECK(s.ok, "malformed text '" + text + "': " + what());
    const std::string allDigits = s.integer + s.fraction;
    FUZZ_CHECK(!s.negative || allDigits.find_first_not_of('0') != std::string::npos,
               "a minus sign before zero in '" + text + "': " + what());
    FUZZ_CHECK(!s.negative || v < 0, "a minus sign for a positive value in '" + text + "': " + what());

    if (s.exponentForm) {
        FUZZ_CHECK(s.integer.size() == 1 && s.integer != "0", "fallback form without one leading digit other than 0 in '" + text + "': " + what());
        FUZZ_CHECK(s.fraction.empty() || s.fraction.back() != '0', "fallback form with a trailing zero in '" + text + "': " + what());
        FUZZ_CHECK(static_cast<int>(allDigits.size()) <= f.precision, "fallback form with more digits than the precision in '" + text + "': " + what());
        if (!f.general)
            FUZZ_CHECK(s.exponent >= f.precision, "fixed fallback form with an exponent below the precision in '" + text + "': " + what());
        else
            FUZZ_CHECK(s.exponent >= 15 || s.exponent < -4, "general fallback form between 0,0001 and 10^15 in '" + text + "': " + what());
    } else if (!f.general) {
        FUZZ_CHECK(static_cast<int>(s.fraction.size()) == f.decimals, "a fixed text without exactly d decimals: '" + text + "': " + what());
        FUZZ_CHECK(static_cast<int>(s.integer.size()) <= f.precision, "a fixed text with more integer digits than the precision: '" + text + "': " + what());
        FUZZ_CHECK(s.integer.size() == 1 || s.integer[0] != '0', "a leading zero in '" + text + "': " + what());
    } else {
        FUZZ_CHECK(s.fraction.empty() || s.fraction.back() != '0', "a trailing zero in the general format '" + text + "': " + what());
        FUZZ_CHECK(s.integer.size() == 1 || s.integer[0] != '0', "a leading zero in '" + text + "': " + what());
        FUZZ_CHECK(allDigits.find_first_not_of('0') == std::string::npos
                       || allDigits.size() - allDigits.find_first_not_of('0') <= 15,
                   "more than 15 significant digits in '" + text + "': " + what());
    }
}

void checkRecord(const std::uint8_t* data)
{
    const Format& f = kFormats[data[0] % 7];
    const char sep = (data[0] / 7) % 2 ? '.' : ',';
    double v = 0;
    std::memcpy(&v, data + 1, sizeof v);
    if (!std::isfinite(v))
        return;
    const auto what = [&] { return describe(v, f, sep); };

    const std::string text = f.general ? calc::formatGeneral(v, sep)
                                       : calc::formatFixed(v, f.precision, f.decimals, sep);
    checkText(text, v, f, sep, what);

    // Against the reference.
    const calc::Digits g = calc::decimalDigits(v, f.precision, f.decimals);
    const std::vector<Eighteen> candidates = v == 0 ? std::vector<Eighteen>{} : eighteenDigits(v);
    bool matched = false;
    if (v == 0) {
        matched = g.digits.empty() && !g.negative && g.exponent == 0;
        FUZZ_CHECK(text == (f.general ? "0" : writeFixed(g, f.precision, f.decimals, sep)),
                   "zero is written as '" + text + "': " + what());
    } else {
        for (const Eighteen& c : candidates) {
            const calc::Digits r = roundDigits(c, v < 0, f.precision, f.decimals);
            const std::string expected = f.general ? writeGeneral(r, sep)
                                                   : writeFixed(r, f.precision, f.decimals, sep);
            if (sameDigits(g, r) && text == expected)
                matched = true;
        }
    }
    FUZZ_CHECK(matched, "the digits '" + g.digits + "' E" + std::to_string(g.exponent) + " or the text '"
                            + text + "' differ from the reference: " + what());

    // Reading the text back.
    long double back = 0;
    try {
        back = calc::readExtended(text, sep);
    } catch (const calc::FloatError&) {
        fuzz::finding("the text '" + text + "' does not read back: " + what());
    }
    const int e = v == 0 ? 0 : candidates.front().exponent;
    const int n = std::min(e + f.decimals, f.precision);
    const long double bound = v == 0 ? 0.0L
                                     : 0.5L * std::pow(10.0L, static_cast<long double>(e - n))
                                           + 2 * std::pow(10.0L, static_cast<long double>(e - 18));
    FUZZ_CHECK(std::fabs(back - static_cast<long double>(v)) <= bound * (1 + 1e-12L) + LDBL_TRUE_MIN,
               "the text '" + text + "' reads back further than half a unit of its last digit: " + what());

    double stored = 0;
    try {
        stored = calc::readNumber(text, sep);
    } catch (const calc::FloatError& err) {
        FUZZ_CHECK(err.kind() == calc::FailureKind::Overflow && std::fabs(back) > DBL_MAX,
                   "the text '" + text + "' fails to read back as a double: " + what());
        return;
    }
    const std::string again = f.general ? calc::formatGeneral(stored, sep)
                                        : calc::formatFixed(stored, f.precision, f.decimals, sep);
    FUZZ_CHECK(again == text, "formatting the value read back from '" + text + "' gives '" + again + "': " + what());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (std::size_t at = 0; at + 9 <= size; at += 9)
        checkRecord(data + at);
    return 0;
}
