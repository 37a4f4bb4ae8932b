// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The number rules written the plain way, digit by digit, as a reference for
// the optimised code in calc/numbers.cpp: both must give the same bits and
// the same texts for every input.
#pragma once

#include "numbers.h"
#include "x87.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace reference {

using calc::Digits;
using calc::FloatError;

namespace {

// Powers of ten as the run-time's conversion uses them: up to 10^27 exact, the
// larger ones the extended values nearest to them.
constexpr long double kPow10Units[32] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};
// Entry t is 10^(32 t); the last, 10^480, is one step short of 10^512, where kPow10Hundreds takes
// over.
constexpr long double kPow10Tens[16] = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L,
};
// Entry h is 10^(512 h); 10^5120 would exceed the extended range, so the table ends at h = 9.
constexpr long double kPow10Hundreds[10] = {
    1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
    1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L,
};

// value x 10^k by up to three rounded multiplications (k > 0) or divisions
// (k < 0): 10^(|k| mod 32), 10^(32 ((|k| div 32) mod 16)), 10^(512 (|k| div 512)).
long double scaleByPowerOfTen(long double value, std::int64_t k)
{
    const bool divide = k < 0;
    // Negating after the cast keeps the magnitude defined even for the smallest int64. For k =
    // -1000 the divisors are 10^8, 10^480 and 10^512.
    const std::uint64_t n = divide ? -static_cast<std::uint64_t>(k) : static_cast<std::uint64_t>(k);
    const auto apply = [&](long double f) { value = divide ? value / f : value * f; };
    apply(kPow10Units[n % 32]);
    if (const std::uint64_t t = (n / 32) % 16; t != 0)
        apply(kPow10Tens[t]);
    if (const std::uint64_t h = n / 512; h != 0)
        apply(h < 10 ? kPow10Hundreds[h] : std::numeric_limits<long double>::infinity());
    return value;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The fallback form: d[,ddd]E<exponent-1>.
void appendExponentForm(std::string& out, const Digits& g, char separator)
{
    if (g.digits.empty()) {
        out += '0';
        return;
    }
    out += g.digits[0];
    if (g.digits.size() > 1) {
        out += separator;
        out.append(g.digits, 1, std::string::npos);
    }
    // The digits stand for 0.d1d2... x 10^exponent, so putting the first one before the separator
    // lowers the power by one: 12 with exponent 17 gives 1,2E16.
    out += 'E';
    out += std::to_string(g.exponent - 1);
}

}  // namespace



// Gathers all digits into one integer and applies both powers of ten in a single scaling: "12,5"
// becomes 125 with one fraction digit, then 125 / 10. Throws when the text does not fit the form
// or the value is not finite.
inline long double readExtended(std::string_view text, char separator)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    const auto invalid = [&] { return FloatError::invalidNumberText(std::string(text)); };

    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    long double value = 0.0L;
    // A separator alone also sets this, so "," reads as zero while an empty text is refused.
    bool took = false;
    std::int64_t fractionDigits = 0;
    while (i < n && isDigit(text[i])) {
        value = value * 10.0L + static_cast<long double>(text[i++] - '0');
        took = true;
    }
    if (i < n && text[i] == separator) {
        ++i;
        took = true;
        while (i < n && isDigit(text[i])) {
            value = value * 10.0L + static_cast<long double>(text[i++] - '0');
            ++fractionDigits;
        }
    }
    if (!took)
        throw invalid();

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        // Stops once the exponent reaches 500, so it cannot pass 4999. Digits left over fail the
        // end-of-text test: "1E12345" stops at 1234 and is refused for its 5. An E without digits
        // means exponent zero.
        while (i < n && isDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        throw invalid();

    value = scaleByPowerOfTen(value, exponent - fractionDigits);
    if (negative)
        value = -value;
    if (!std::isfinite(value))
        throw invalid();
    return value;
}


inline Digits decimalDigits(double v, int precision, int decimals)
{
    Digits g;
    if (v == 0.0)
        return g;

    const long double a = std::fabs(static_cast<long double>(v));
    int e2 = 0;
    std::frexp(v, &e2);   // 2^(e2-1) <= |v| < 2^e2
    // The factor is log10(2). For v = 5, e2 is 3 and low is 1; trying exponent 2 gives 5e16, one
    // digit short, so exponent 1 is taken.
    const int low = static_cast<int>(std::floor((e2 - 1) * 0.30102999566398119521L)) + 1;

    // E is `low` or `low + 1`; the larger is right when it still leaves 18 digits.
    const auto scaled = [&](int e) { return std::nearbyint(scaleByPowerOfTen(a, 18 - e)); };
    int exponent = low + 1;
    long double s = scaled(exponent);
    if (s < 1e17L) {
        exponent = low;
        s = scaled(exponent);
    }
    // Rounding to an integer can carry up to 10^18, which has nineteen digits, while `all` holds
    // eighteen.
    if (s >= 1e18L) {
        s = std::nearbyint(s / 10.0L);
        ++exponent;
    }
    std::uint64_t integer = static_cast<std::uint64_t>(s);
    char all[18];
    for (int k = 17; k >= 0; --k) {
        all[k] = static_cast<char>('0' + integer % 10);
        integer /= 10;
    }

    // Counts the digits to keep: 12.345 with two decimals has exponent 2 and keeps four. A count
    // of zero must go on, since 0.007 still rounds up to 0.01; a negative one is always zero.
    int wanted = exponent + decimals;
    if (wanted < 0)
        return g;
    if (wanted > precision)
        wanted = precision;

    if (wanted >= 18) {
        g.digits.assign(all, 18);
    } else {
        g.digits.assign(all, static_cast<std::size_t>(wanted));
        if (all[wanted] >= '5') {
            int k = wanted - 1;
            // A carry drops the nines, as they would become trailing zeros. If none is left, 9.996
            // at two decimals turns into digit 1 with exponent 2, that is 10.
            while (k >= 0 && g.digits[k] == '9') {
                g.digits.pop_back();
                --k;
            }
            if (k < 0) {
                g.digits = "1";
                ++exponent;
            } else {
                ++g.digits[k];
            }
        }
    }
    while (!g.digits.empty() && g.digits.back() == '0')
        g.digits.pop_back();
    g.exponent = exponent;
    // The sign needs a surviving digit, so -0.001 at two decimals is written without a minus.
    g.negative = !g.digits.empty() && v < 0.0;
    return g;
}

inline std::string formatFixed(double v, int precision, int decimals, char separator)
{
    const Digits g = decimalDigits(v, precision, decimals);
    std::string out;
    out.reserve(24);
    if (g.negative)
        out += '-';
    if (g.exponent > precision) {
        appendExponentForm(out, g, separator);
        return out;
    }
    const int e = g.exponent;
    const int count = static_cast<int>(g.digits.size());
    if (e <= 0) {
        out += '0';
    } else {
        for (int k = 0; k < e; ++k)
            out += k < count ? g.digits[k] : '0';
    }
    if (decimals > 0) {
        out += separator;
        int written = 0;
        // A negative exponent means zeros between the separator and the first digit: 0.05 is digit
        // 5 with exponent -1, hence one zero.
        for (; written < decimals && written < -e; ++written)
            out += '0';
        for (int k = e > 0 ? e : 0; k < count && written < decimals; ++k, ++written)
            out += g.digits[k];
        for (; written < decimals; ++written)
            out += '0';
    }
    return out;
}

// Keeps up to 15 significant digits; 9999 decimals merely make the precision the limit. Exponent
// -3 is the last plain small form: 0.0001 stays plain, 0.00001 becomes 1E-5.
inline std::string formatGeneral(double v, char separator)
{
    const Digits g = decimalDigits(v, 15, 9999);
    std::string out;
    out.reserve(24);
    if (g.negative)
        out += '-';
    const int e = g.exponent;
    const int count = static_cast<int>(g.digits.size());
    if (count == 0) {
        out += '0';
    } else if (e > 15 || e < -3) {
        appendExponentForm(out, g, separator);
    } else if (e <= 0) {
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-e), '0');
        out += g.digits;
    } else {
        for (int k = 0; k < e; ++k)
            out += k < count ? g.digits[k] : '0';
        if (count > e) {
            out += separator;
            out.append(g.digits, static_cast<std::size_t>(e), std::string::npos);
        }
    }
    return out;
}



}  // namespace reference
