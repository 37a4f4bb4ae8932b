// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: reading a number from arbitrary bytes, under both separators.
//
// Input: the first byte chooses the separator (',' or '.' as themselves, any
// other byte by its lowest bit: 0 comma, 1 full stop); the rest is the field's
// text.  The corpus files are readable: ",37,5" is 37,5 under the comma.
//
// Checked against a scanner of the number syntax written apart from the
// program's and against the C library's correctly rounded strtold:
//   - readExtended accepts exactly the texts of the syntax whose value lies in
//     the extended range; a refused text fails with invalid number text and
//     the message "'<the whole text>' is not a valid floating point value";
//   - an accepted text's value agrees with strtold to 1e-15 (the digit
//     accumulation rounds at each digit beyond the 19th), its sign included;
//   - readNumber fails exactly as readExtended, fails with overflow exactly
//     when the extended value is beyond the double range, and otherwise gives
//     that value rounded to a double.
#include "fuzz.h"
#include "numbers.h"
#include "programtexts.h"
#include "x87.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using reliability::printable;

// The syntax: blanks, sign, digits, separator and digits (at least one digit
// or the separator), E and the exponent (digits taken while it is below 500),
// blanks, the end.
struct Syntax {
    bool valid = false;
    bool negative = false;
    std::string digits;   // the integer and fraction digits together
    long long fractionDigits = 0;
    long long exponent = 0;
};

Syntax scan(std::string_view t, char sep)
{
    Syntax s;
    std::size_t i = t.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return s;
    if (t[i] == '-' || t[i] == '+')
        s.negative = t[i++] == '-';
    const std::size_t intEnd = t.find_first_not_of("0123456789", i);
    const std::size_t a = intEnd == std::string_view::npos ? t.size() : intEnd;
    s.digits.assign(t.substr(i, a - i));
    bool haveMantissa = a > i;
    i = a;
    if (i < t.size() && t[i] == sep) {
        haveMantissa = true;
        ++i;
        const std::size_t fracEnd = t.find_first_not_of("0123456789", i);
        const std::size_t b = fracEnd == std::string_view::npos ? t.size() : fracEnd;
        s.digits.append(t.substr(i, b - i));
        s.fractionDigits = static_cast<long long>(b - i);
        i = b;
    }
    if (!haveMantissa)
        return s;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        int sign = 1;
        if (i < t.size() && (t[i] == '-' || t[i] == '+'))
            sign = t[i++] == '-' ? -1 : 1;
        long long e = 0;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            if (e >= 500)
                break;   // the digit stays in the text, which is then invalid
            e = e * 10 + (t[i] - '0');
        }
        s.exponent = sign * e;
    }
    while (i < t.size() && t[i] == ' ')
        ++i;
    s.valid = i == t.size();
    return s;
}

long double strtoldOf(const std::string& text)
{
    return std::strtold(text.c_str(), nullptr);
}

template <class F>
bool failsWith(F&& f, calc::FailureKind kind, std::string& message)
{
    try {
        f();
        return false;
    } catch (const calc::FloatError& e) {
        message = e.message();
        return e.kind() == kind;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char sep = data[0] == ',' || data[0] == '.' ? static_cast<char>(data[0])
                                                      : (data[0] & 1 ? '.' : ',');
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto shown = [&] { return "'" + printable(text) + "' under '" + sep + "'"; };

    const Syntax syntax = scan(text, sep);
    long double x = 0;
    bool read = false;
    std::string message;
    try {
        x = calc::readExtended(text, sep);
        read = true;
    } catch (const calc::FloatError& e) {
        FUZZ_CHECK(e.kind() == calc::FailureKind::InvalidNumberText,
                   "readExtended failed with another kind than invalid number text: " + shown());
        FUZZ_CHECK(e.message() == "'" + std::string(text) + "' is not a valid floating point value",
                   "readExtended's message does not hold the whole text: " + shown());
        FUZZ_CHECK(e.fieldText() == text, "readExtended's failure does not keep the whole text: " + shown());
    }

    if (!syntax.valid) {
        FUZZ_CHECK(!read, "readExtended took a text outside the number syntax: " + shown());
    } else {
        const std::string digits = syntax.digits.empty() ? "0" : syntax.digits;
        const long long k = syntax.exponent - syntax.fractionDigits;
        const long double integer = strtoldOf(digits);
        long double reference = strtoldOf(digits + "e" + std::to_string(k));
        // Powers from 10^5120 lie beyond the extended range: the last factor
        // of the scaling is infinite and a division by it gives zero.
        if (k <= -5120 && std::isfinite(integer))
            reference = 0;
        if (syntax.negative)
            reference = -reference;
        const long double nearMax = LDBL_MAX * (1 - 1e-15L);

        if (!read) {
            FUZZ_CHECK(std::fabs(reference) >= nearMax || integer >= nearMax,
                       "readExtended refused a number in the extended range: " + shown());
        } else {
            FUZZ_CHECK(std::isfinite(x), "readExtended gave a value that is not finite: " + shown());
            FUZZ_CHECK(std::signbit(x) == syntax.negative, "readExtended lost the sign: " + shown());
            const long double error = std::fabs(x - reference);
            FUZZ_CHECK(error <= 1e-15L * std::fabs(reference) + 2 * LDBL_TRUE_MIN
                           || (std::isinf(reference) && std::fabs(x) >= nearMax),
                       "readExtended's value is off: " + shown());
        }
    }

    // readNumber: the extended value stored as a double.
    if (!read) {
        FUZZ_CHECK(failsWith([&] { calc::readNumber(text, sep); },
                             calc::FailureKind::InvalidNumberText, message),
                   "readNumber did not fail as readExtended did: " + shown());
    } else if (std::isinf(static_cast<double>(x))) {
        FUZZ_CHECK(failsWith([&] { calc::readNumber(text, sep); }, calc::FailureKind::Overflow,
                             message),
                   "readNumber did not fail as overflow beyond the double range: " + shown());
    } else {
        double d = 0;
        try {
            d = calc::readNumber(text, sep);
        } catch (const calc::FloatError& e) {
            fuzz::finding("readNumber failed on a value in the double range: " + shown() + ": "
                          + e.message());
        }
        const double expected = static_cast<double>(x);
        FUZZ_CHECK(d == expected && std::signbit(d) == std::signbit(expected),
                   "readNumber is not readExtended rounded to a double: " + shown());
    }
    return 0;
}
