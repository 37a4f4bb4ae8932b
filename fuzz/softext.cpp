// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the software extended type against the x87 unit, bit for bit.
//
// Input: the first byte chooses the operation (its value mod 12), the rest
// makes its operands.  An operand takes 11 bytes: the first chooses how the
// other ten make a value, so that edge values come often: any bits (with the
// integer bit as the exponent wants it), a subnormal, an exponent next to the
// largest or the smallest, one near 1, a special value (signed zeros,
// infinities, NaNs, the largest, the smallest normal and subnormal), a double
// or an integer widened, or the other operand moved by a few units in the
// last place (ties and cancellations).  A short input is padded with zeros.
//
//   0-4   a + b, a - b, a * b, a / b, sqrt(a) raw, and through Ext
//   5     the comparisons < <= > >= == of a and b
//   6     a stored as a double (store), and a double widened
//   7     a 64-bit integer, signed and unsigned, widened; the 64-bit halves
//   8     a x 10^k by the reader's power-of-ten factors (k from two bytes)
//   9     the rest of the input read as a number, as extended and as double
//   10    the decimal digits of a double for a precision and decimals
//   11    a decimal constant of up to 19 digits and 27 decimals
//
// Checked: the raw result has the same 80 bits (the same double, the same
// digits) on both paths, and the program's extended type raises the same
// failure, or none, on both.  Where long double is not the x87 format there
// is no unit to compare with: the target checks that the operations commute
// and that negating an operand negates the result.
#include "fuzz.h"
#include "numbers.h"
#include "numbers_detail.h"
#include "softext.h"
#include "x87.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using calc::SoftExt;

namespace {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::uint64_t word(int bytes)
    {
        std::uint64_t w = 0;
        for (int k = 0; k < bytes; ++k)
            w |= static_cast<std::uint64_t>(byte()) << (8 * k);
        return w;
    }
    std::string rest()
    {
        std::string s(reinterpret_cast<const char*>(data_ + pos_), size_ - pos_);
        pos_ = size_;
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// The integer bit as the format wants it: clear in a subnormal, set otherwise.
SoftExt canonical(std::uint16_t se, std::uint64_t m)
{
    if ((se & 0x7FFF) == 0)
        m &= ~SoftExt::kIntegerBit;
    else
        m |= SoftExt::kIntegerBit;
    return SoftExt::fromBits(se, m);
}

SoftExt operand(Input& in, SoftExt other)
{
    const std::uint8_t how = in.byte();
    const std::uint64_t m = in.word(8);
    const auto e = static_cast<std::uint16_t>(in.word(2));
    const std::uint16_t sign = e & 0x8000;
    const int small = (e >> 4) & 0xFF;   // a small exponent offset, 0..255
    switch (how % 10) {
    case 0: return canonical(e, m);
    case 1: return canonical(sign, m >> (e & 63));   // subnormal, leading zeros of all lengths
    case 2: return canonical(static_cast<std::uint16_t>(sign | (0x7FFE - (small & 63))), m);
    case 3: return canonical(static_cast<std::uint16_t>(sign | (1 + (small & 63))), m);
    case 4: return canonical(static_cast<std::uint16_t>(sign | (0x3FFF - 128 + small)), m);
    case 5: {
        const SoftExt specials[] = {
            SoftExt::fromBits(0, 0),
            SoftExt::fromBits(0x8000, 0),
            SoftExt::infinity(false),
            SoftExt::infinity(true),
            SoftExt::indefinite(),
            SoftExt::fromBits(0x7FFF, SoftExt::kIntegerBit | SoftExt::kQuietBit | (m >> 2)),   // quiet NaN
            SoftExt::fromBits(0x7FFF, SoftExt::kIntegerBit | ((m >> 2) | 1)),                // signalling NaN
            SoftExt::fromBits(0x7FFE, ~0ULL),                                                // the largest
            SoftExt::fromBits(0x0001, SoftExt::kIntegerBit),                                 // smallest normal
            SoftExt::fromBits(0x0000, 1),                                                    // smallest subnormal
            SoftExt::fromBits(0x0000, ~0ULL >> 1),                                           // largest subnormal
            SoftExt::fromBits(0x3FFF, SoftExt::kIntegerBit),                                 // 1
        };
        const SoftExt x = specials[m % (sizeof specials / sizeof specials[0])];
        return sign != 0 ? -x : x;
    }
    case 6: {
        const double d = calc::bitCast<double>(m);
        return SoftExt(d);
    }
    case 7: return SoftExt(static_cast<std::int64_t>(m >> (e & 63)));
    default: {
        // The other operand's significand moved by a few units, or at a
        // distance that makes the sum a tie: same or nearby exponent.
        const std::uint64_t moved = other.significand() + static_cast<std::uint64_t>(static_cast<std::int8_t>(m & 0xFF));
        const int shift = static_cast<int>((m >> 8) % 70) - 2;
        const int exponent = other.biasedExponent() - shift;
        if (exponent < 0 || exponent > 0x7FFE)
            return canonical(static_cast<std::uint16_t>(sign | other.biasedExponent()), moved);
        return canonical(static_cast<std::uint16_t>(sign | exponent), (m & 0x10000) != 0 ? SoftExt::kIntegerBit : moved);
    }
    }
}

std::string shown(SoftExt x)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04X:%016llX", x.signExponent(), static_cast<unsigned long long>(x.significand()));
    return text;
}

bool sameBits(SoftExt a, SoftExt b) { return a.signExponent() == b.signExponent() && a.significand() == b.significand(); }

// The failure that `f` raises: -1 for none.
template <class F>
int failureOf(F f)
{
    try {
        f();
    } catch (const calc::FloatError& e) {
        return static_cast<int>(e.kind());
    }
    return -1;
}

#if LEKARIUM_HAS_X87_LONG_DOUBLE

const char* const kOps[] = {"+", "-", "*", "/", "sqrt"};

long double hardOf(SoftExt x)
{
    return calc::toLongDouble(x);
}

void arithmetic(int op, SoftExt a, SoftExt b)
{
    using Soft = calc::BasicExt<SoftExt>;
    using Hard = calc::BasicExt<long double>;
    const long double x = hardOf(a), y = hardOf(b);
    SoftExt soft;
    long double hard = 0;
    int softFailure = -1, hardFailure = -1;
    switch (op) {
    case 0:
        soft = a + b, hard = x + y;
        softFailure = failureOf([&] { (void)(Soft(a) + Soft(b)); });
        hardFailure = failureOf([&] { (void)(Hard(x) + Hard(y)); });
        break;
    case 1:
        soft = a - b, hard = x - y;
        softFailure = failureOf([&] { (void)(Soft(a) - Soft(b)); });
        hardFailure = failureOf([&] { (void)(Hard(x) - Hard(y)); });
        break;
    case 2:
        soft = a * b, hard = x * y;
        softFailure = failureOf([&] { (void)(Soft(a) * Soft(b)); });
        hardFailure = failureOf([&] { (void)(Hard(x) * Hard(y)); });
        break;
    case 3:
        soft = a / b, hard = x / y;
        softFailure = failureOf([&] { (void)(Soft(a) / Soft(b)); });
        hardFailure = failureOf([&] { (void)(Hard(x) / Hard(y)); });
        break;
    default:
        soft = sqrt(a), hard = std::sqrt(x);
        softFailure = failureOf([&] { (void)calc::sqrt(Soft(a)); });
        hardFailure = failureOf([&] { (void)calc::sqrt(Hard(x)); });
        break;
    }
    const std::string what = shown(a) + " " + kOps[op] + " " + (op == 4 ? std::string() : shown(b));
    FUZZ_CHECK(sameBits(soft, calc::fromX87(hard)),
               what + ": software " + shown(soft) + ", x87 " + shown(calc::fromX87(hard)));
    FUZZ_CHECK(softFailure == hardFailure, what + ": software raises " + std::to_string(softFailure) + ", x87 "
                                               + std::to_string(hardFailure));
}

void comparisons(SoftExt a, SoftExt b)
{
    const long double x = hardOf(a), y = hardOf(b);
    const int soft = (a < b) | (a <= b) << 1 | (a > b) << 2 | (a >= b) << 3 | (a == b) << 4 | (a != b) << 5;
    const int hard = (x < y) | (x <= y) << 1 | (x > y) << 2 | (x >= y) << 3 | (x == y) << 4 | (x != y) << 5;
    FUZZ_CHECK(soft == hard, "comparing " + shown(a) + " and " + shown(b) + ": software " + std::to_string(soft)
                                 + ", x87 " + std::to_string(hard));
}

void doubles(SoftExt a, std::uint64_t bits)
{
    const long double x = hardOf(a);
    const double soft = a.toDouble();
    const double hard = static_cast<double>(x);
    FUZZ_CHECK(calc::bitCast<std::uint64_t>(soft) == calc::bitCast<std::uint64_t>(hard)
                   || (std::isnan(soft) && std::isnan(hard)),
               "storing " + shown(a) + " as a double");
    const int softFailure = failureOf([&] { (void)calc::store(calc::BasicExt<SoftExt>(a)); });
    const int hardFailure = failureOf([&] { (void)calc::store(calc::BasicExt<long double>(x)); });
    FUZZ_CHECK(softFailure == hardFailure, "storing " + shown(a) + ": failures differ");
    const double d = calc::bitCast<double>(bits);
    if (!std::isnan(d))   // the unit quietens a signalling NaN, but no NaN is ever stored
        FUZZ_CHECK(sameBits(SoftExt(d), calc::fromX87(static_cast<long double>(d))), "widening the double " + shown(a));
}

void integers(std::uint64_t u, std::uint64_t v)
{
#ifdef __SIZEOF_INT128__
    // The 64-bit halves that compilers without 128-bit integers use.
    const auto p = calc::softext::multiplyHalves(u, v);
    const unsigned __int128 q = static_cast<unsigned __int128>(u) * v;
    FUZZ_CHECK(p.hi == static_cast<std::uint64_t>(q >> 64) && p.lo == static_cast<std::uint64_t>(q),
               "64 x 64 bits in halves: " + std::to_string(u) + " x " + std::to_string(v));
    const std::uint64_t d = v | (1ULL << 63);
    std::uint64_t r = 0;
    const std::uint64_t quotient = calc::softext::divideHalves(u % d, v ^ u, d, r);
    const unsigned __int128 n = (static_cast<unsigned __int128>(u % d) << 64) | (v ^ u);
    FUZZ_CHECK(quotient == static_cast<std::uint64_t>(n / d) && r == static_cast<std::uint64_t>(n % d),
               "128 / 64 bits in halves: " + std::to_string(u) + ", " + std::to_string(v));
#endif
    FUZZ_CHECK(sameBits(SoftExt::fromUnsigned(u), calc::fromX87(static_cast<long double>(u))), "widening " + std::to_string(u));
    const auto i = static_cast<std::int64_t>(u);
    FUZZ_CHECK(sameBits(SoftExt(i), calc::fromX87(static_cast<long double>(i))), "widening " + std::to_string(i));
}

void powerOfTen(SoftExt a, std::int64_t k)
{
    const SoftExt soft = calc::detail::scaleByPowerOfTen<SoftExt>(a, k);
    const SoftExt hard = calc::fromX87(calc::detail::scaleByPowerOfTen<long double>(hardOf(a), k));
    FUZZ_CHECK(sameBits(soft, hard) || (soft.isNaN() && hard.isNaN()),
               shown(a) + " x 10^" + std::to_string(k) + ": software " + shown(soft) + ", x87 " + shown(hard));
}

template <class F>
std::string outcome(F f)
{
    try {
        return f();
    } catch (const calc::FloatError& e) {
        return "failure " + std::to_string(static_cast<int>(e.kind()));
    }
}

void reading(const std::string& text, char separator)
{
    const std::string softExt = outcome([&] { return shown(calc::detail::readValue<SoftExt>(text, separator)); });
    const std::string hardExt
        = outcome([&] { return shown(calc::fromX87(calc::detail::readValue<long double>(text, separator))); });
    FUZZ_CHECK(softExt == hardExt, "reading '" + text + "': software " + softExt + ", x87 " + hardExt);
    const auto doubleText = [](double d) { return std::to_string(calc::bitCast<std::uint64_t>(d)); };
    const std::string softDouble
        = outcome([&] { return doubleText(calc::detail::readDouble<SoftExt>(text, separator)); });
    const std::string hardDouble
        = outcome([&] { return doubleText(calc::detail::readDouble<long double>(text, separator)); });
    FUZZ_CHECK(softDouble == hardDouble, "reading '" + text + "' as a double: software " + softDouble + ", x87 " + hardDouble);
}

void digits(double v, int precision, int decimals)
{
    if (!std::isfinite(v))
        return;   // the formats are given stored doubles only
    const calc::Digits s = calc::detail::digitsOf<SoftExt>(v, precision, decimals);
    const calc::Digits h = calc::detail::digitsOf<long double>(v, precision, decimals);
    char text[64];
    std::snprintf(text, sizeof text, "%a (%d, %d)", v, precision, decimals);
    FUZZ_CHECK(s.digits == h.digits && s.exponent == h.exponent && s.negative == h.negative,
               std::string("the digits of ") + text + ": software " + s.digits + "E" + std::to_string(s.exponent)
                   + ", x87 " + h.digits + "E" + std::to_string(h.exponent));
}

void decimal(Input& in)
{
    const int count = 1 + in.byte() % 19;
    const int decimals = in.byte() % 28;
    std::string digits;
    for (int k = 0; k < count; ++k)
        digits += static_cast<char>('0' + in.byte() % 10);
    std::string text;
    if (decimals == 0)
        text = digits;
    else if (decimals < count)
        text = digits.substr(0, count - decimals) + "." + digits.substr(count - decimals);
    else if (decimals <= 19)   // leading zeros after the point count as digits
        text = "." + std::string(decimals - count, '0') + digits;
    else
        return;
    const SoftExt soft = SoftExt::fromDecimalText(text.c_str());
    const SoftExt hard = calc::fromX87(std::strtold(text.c_str(), nullptr));
    FUZZ_CHECK(sameBits(soft, hard), "the constant " + text + ": software " + shown(soft) + ", x87 " + shown(hard));
}

#else

// No x87 unit to compare with: what must hold whatever the bits.
void arithmetic(int op, SoftExt a, SoftExt b)
{
    if (a.isNaN() || b.isNaN())
        return;
    const auto same = [](SoftExt x, SoftExt y) { return sameBits(x, y) || (x.isNaN() && y.isNaN()); };
    switch (op) {
    case 0: FUZZ_CHECK(same(a + b, b + a), "a + b is not b + a: " + shown(a) + ", " + shown(b)); break;
    case 1: FUZZ_CHECK(same(a - b, -(b - a)) || (a - b).isZero(), "a - b is not -(b - a): " + shown(a) + ", " + shown(b)); break;
    case 2: FUZZ_CHECK(same(a * b, b * a) && same(-a * b, -(a * b)), "a * b: " + shown(a) + ", " + shown(b)); break;
    case 3: FUZZ_CHECK(same(-a / b, -(a / b)), "-a / b is not -(a / b): " + shown(a) + ", " + shown(b)); break;
    default: break;
    }
}
void comparisons(SoftExt a, SoftExt b) { FUZZ_CHECK((a < b) == (b > a), "a < b is not b > a: " + shown(a) + ", " + shown(b)); }
void doubles(SoftExt, std::uint64_t bits)
{
    const double d = calc::bitCast<double>(bits);
    if (!std::isnan(d))
        FUZZ_CHECK(calc::bitCast<std::uint64_t>(SoftExt(d).toDouble()) == bits, "a double does not come back");
}
void integers(std::uint64_t, std::uint64_t) {}
void powerOfTen(SoftExt, std::int64_t) {}
void reading(const std::string&, char) {}
void digits(double, int, int) {}
void decimal(Input&) {}

#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    const int op = in.byte() % 12;
    if (op == 9) {
        const char separator = (in.byte() & 1) != 0 ? '.' : ',';
        reading(in.rest(), separator);
        return 0;
    }
    if (op == 11) {
        decimal(in);
        return 0;
    }
    const SoftExt a = operand(in, SoftExt(1.0));
    const SoftExt b = operand(in, a);
    switch (op) {
    case 5: comparisons(a, b); break;
    case 6: doubles(a, b.significand()); break;
    case 7: integers(b.significand() >> (a.significand() & 63), a.significand()); break;
    case 8: powerOfTen(a, static_cast<std::int64_t>(static_cast<std::int16_t>(b.significand() & 0xFFFF))); break;
    case 10: {
        const double v = calc::bitCast<double>(a.significand());
        const int pairs[][2] = {{5, 2}, {5, 1}, {4, 2}, {4, 1}, {3, 2}, {3, 1}, {15, 9999}, {18, 9999}};
        const auto& p = pairs[b.significand() % 8];
        digits(v, p[0], p[1]);
        break;
    }
    default: arithmetic(op, a, b); break;
    }
    return 0;
}
