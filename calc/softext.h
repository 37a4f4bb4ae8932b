// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The x87 80-bit extended format in software, for processors and compilers
// whose long double is another format (arm64, MSVC, Apple, WebAssembly).
//
// A SoftExt holds the same bits as the x87 unit keeps in memory: a sign bit, a
// 15-bit exponent biased by 16383 and a 64-bit significand with an explicit
// integer bit.  Its operations give the x87 unit's results bit for bit under
// the program's control word (64-bit precision, round to nearest, ties to
// even, every exception masked):
//
//   + - * / and sqrt, correctly rounded; a too small result becomes a
//   subnormal (gradual underflow) or zero; a too large one becomes infinite;
//   an invalid operation (0/0, inf - inf, 0 x inf, inf/inf, the square root
//   of a negative value) gives the x87 "real indefinite" NaN; a NaN operand
//   is passed on quietened, of two the one with the larger significand.
//   Comparisons as IEEE 754: a NaN is unordered, -0 equals +0.
//   From a double or a 64-bit integer exactly; to a double rounded to
//   nearest, ties to even, with subnormal doubles, infinite beyond the range.
//
// The operations raise nothing: the program's failures are decided from the
// operands and the result by Ext (x87.h), the same way for both formats.
//
//   SoftExt::fromDecimalText("20.7")   // the extended value nearest to 20.7
//   (SoftExt(1.0) / SoftExt(3.0)).significand() == 0xAAAAAAAAAAAAAAAB
//
// Only 64-bit integers are needed; where the compiler has unsigned __int128
// the 64 x 64 bit products and 128 / 64 bit quotients use it.
#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>

namespace calc {

// std::bit_cast, or the compiler's own builtin where the standard library
// lacks it (libc++ 13, as in Debian's emscripten).
template <class To, class From>
constexpr To bitCast(const From& from) noexcept
{
    static_assert(sizeof(To) == sizeof(From));
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

namespace softext {

// A 128-bit unsigned integer as two halves.
struct U128 {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
};

constexpr bool operator==(U128 a, U128 b) { return a.hi == b.hi && a.lo == b.lo; }
constexpr bool operator<(U128 a, U128 b) { return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo); }
constexpr U128 operator+(U128 a, U128 b)
{
    const std::uint64_t lo = a.lo + b.lo;
    return {a.hi + b.hi + (lo < a.lo ? 1 : 0), lo};
}
constexpr U128 operator-(U128 a, U128 b)
{
    return {a.hi - b.hi - (a.lo < b.lo ? 1 : 0), a.lo - b.lo};
}
constexpr U128 shiftLeft(U128 a, int n)   // 0 <= n < 128
{
    if (n == 0)
        return a;
    if (n >= 64)
        return {a.lo << (n - 64), 0};
    return {(a.hi << n) | (a.lo >> (64 - n)), a.lo << n};
}
// Shifts right by n >= 0; every bit shifted out is kept as a 1 in the lowest
// bit (the sticky bit), so that rounding still sees that something was there.
constexpr U128 shiftRightSticky(U128 a, int n)
{
    if (n == 0)
        return a;
    if (n >= 128)
        return {0, (a.hi | a.lo) != 0 ? 1u : 0u};
    if (n == 64)
        return {0, a.hi | (a.lo != 0 ? 1 : 0)};
    if (n > 64) {
        const bool lost = (a.hi << (128 - n)) != 0 || a.lo != 0;
        return {0, (a.hi >> (n - 64)) | (lost ? 1 : 0)};
    }
    const bool lost = (a.lo << (64 - n)) != 0;
    return {a.hi >> n, (a.lo >> n) | (a.hi << (64 - n)) | (lost ? 1 : 0)};
}
constexpr U128 shiftRight(U128 a, int n)   // 0 <= n < 64, bits shifted out are lost
{
    if (n == 0)
        return a;
    return {a.hi >> n, (a.lo >> n) | (a.hi << (64 - n))};
}
constexpr int countLeadingZeros(U128 a)
{
    return a.hi != 0 ? std::countl_zero(a.hi) : 64 + std::countl_zero(a.lo);
}

// a x b with 32-bit quarters.
constexpr U128 multiplyHalves(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFFu)};
}

// (hi:lo) / d for a divisor with its top bit set and hi < d, with 32-bit
// digits (long division by two digits at a time, each estimate corrected).
constexpr std::uint64_t divideHalves(std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t& remainder)
{
    constexpr std::uint64_t b = 1ULL << 32;
    const std::uint64_t d1 = d >> 32, d0 = d & 0xFFFFFFFFu;
    const std::uint64_t n1 = lo >> 32, n0 = lo & 0xFFFFFFFFu;
    std::uint64_t q1 = hi / d1;
    std::uint64_t r = hi - q1 * d1;
    while (q1 >= b || q1 * d0 > ((r << 32) | n1)) {
        --q1;
        r += d1;
        if (r >= b)
            break;
    }
    const std::uint64_t mid = (hi << 32) + n1 - q1 * d;   // below d, so it fits
    std::uint64_t q0 = mid / d1;
    r = mid - q0 * d1;
    while (q0 >= b || q0 * d0 > ((r << 32) | n0)) {
        --q0;
        r += d1;
        if (r >= b)
            break;
    }
    remainder = (mid << 32) + n0 - q0 * d;
    return (q1 << 32) + q0;
}

constexpr U128 multiply(std::uint64_t a, std::uint64_t b)
{
#ifdef __SIZEOF_INT128__
    const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
    return multiplyHalves(a, b);
#endif
}

constexpr std::uint64_t divide(std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t& remainder)
{
#ifdef __SIZEOF_INT128__
    const unsigned __int128 n = (static_cast<unsigned __int128>(hi) << 64) | lo;
    const auto q = static_cast<std::uint64_t>(n / d);
    remainder = static_cast<std::uint64_t>(n - static_cast<unsigned __int128>(q) * d);
    return q;
#else
    return divideHalves(hi, lo, d, remainder);
#endif
}

}  // namespace softext

class SoftExt {
public:
    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kMaxExponent = 0x7FFF;
    static constexpr std::uint64_t kIntegerBit = 1ULL << 63;
    static constexpr std::uint64_t kQuietBit = 1ULL << 62;

    constexpr SoftExt() = default;
    constexpr explicit SoftExt(double d) : SoftExt(fromDouble(d)) {}
    constexpr explicit SoftExt(int i) : SoftExt(fromSigned(i)) {}
    constexpr explicit SoftExt(std::int64_t i) : SoftExt(fromSigned(i)) {}
    constexpr explicit SoftExt(std::uint64_t u) : SoftExt(fromUnsigned(u)) {}

    static constexpr SoftExt fromBits(std::uint16_t signExponent, std::uint64_t significand)
    {
        SoftExt x;
        x.se_ = signExponent;
        x.m_ = significand;
        return x;
    }
    constexpr std::uint16_t signExponent() const { return se_; }
    constexpr std::uint64_t significand() const { return m_; }

    static constexpr SoftExt infinity(bool negative = false) { return fromBits(signOf(negative) | kMaxExponent, kIntegerBit); }
    // The x87 "real indefinite": what an invalid operation gives.
    static constexpr SoftExt indefinite() { return fromBits(0x8000 | kMaxExponent, kIntegerBit | kQuietBit); }

    constexpr bool negative() const { return (se_ & 0x8000) != 0; }
    constexpr int biasedExponent() const { return se_ & kMaxExponent; }
    constexpr bool isNaN() const { return biasedExponent() == kMaxExponent && (m_ << 1) != 0; }
    constexpr bool isInf() const { return biasedExponent() == kMaxExponent && (m_ << 1) == 0; }
    constexpr bool isFinite() const { return biasedExponent() != kMaxExponent; }
    constexpr bool isZero() const { return biasedExponent() == 0 && m_ == 0; }

    static constexpr SoftExt fromUnsigned(std::uint64_t u)
    {
        if (u == 0)
            return {};
        const int shift = std::countl_zero(u);
        return fromBits(static_cast<std::uint16_t>(kBias + 63 - shift), u << shift);
    }
    static constexpr SoftExt fromSigned(std::int64_t i)
    {
        const bool minus = i < 0;
        const std::uint64_t magnitude = minus ? 0 - static_cast<std::uint64_t>(i) : static_cast<std::uint64_t>(i);
        SoftExt x = fromUnsigned(magnitude);
        if (minus)
            x.se_ |= 0x8000;
        return x;
    }

    static constexpr SoftExt fromDouble(double d)
    {
        const auto bits = bitCast<std::uint64_t>(d);
        const bool minus = (bits >> 63) != 0;
        const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & ((1ULL << 52) - 1);
        if (exponent == 0x7FF) {
            if (fraction == 0)
                return infinity(minus);
            return fromBits(signOf(minus) | kMaxExponent, kIntegerBit | kQuietBit | (fraction << 11));
        }
        if (exponent == 0) {
            if (fraction == 0)
                return fromBits(signOf(minus), 0);
            const int shift = std::countl_zero(fraction);   // subnormal: 2^-1074 units
            return fromBits(static_cast<std::uint16_t>(signOf(minus) | (kBias - 1011 - shift)), fraction << shift);
        }
        return fromBits(static_cast<std::uint16_t>(signOf(minus) | (exponent - 1023 + kBias)),
                        ((fraction | (1ULL << 52)) << 11));
    }

    constexpr double toDouble() const
    {
        const std::uint64_t sign = negative() ? 1ULL << 63 : 0;
        if (isNaN())
            return bitCast<double>(sign | 0x7FF8000000000000ULL | ((m_ & ~kIntegerBit) >> 11));
        if (isInf())
            return bitCast<double>(sign | 0x7FF0000000000000ULL);
        if (isZero())
            return bitCast<double>(sign);
        const Unpacked u = unpack();
        // The double's biased exponent, and how many bits of the significand
        // go: 11, more for a subnormal double.
        int exponent = u.exponent + 1023;
        int shift = 11;
        if (exponent < 1) {
            shift += 1 - exponent;
            exponent = 0;
        }
        std::uint64_t kept = 0;
        std::uint64_t rest = 0;   // the bits shifted out, from the top
        if (shift < 64) {
            kept = u.significand >> shift;
            rest = u.significand << (64 - shift);
        } else if (shift == 64) {
            rest = u.significand;
        } else {
            rest = 1;   // less than half of the last place
        }
        if (rest > kIntegerBit || (rest == kIntegerBit && (kept & 1) != 0))
            ++kept;
        if (exponent >= 0x7FF)
            return bitCast<double>(sign | 0x7FF0000000000000ULL);
        // For a normal double `kept` holds the implicit bit, which adds one to
        // the exponent field; a carry out of it adds one more.
        std::uint64_t bits = exponent == 0 ? kept : (static_cast<std::uint64_t>(exponent - 1) << 52) + kept;
        if (bits >= 0x7FF0000000000000ULL)
            bits = 0x7FF0000000000000ULL;
        return bitCast<double>(sign | bits);
    }
    constexpr explicit operator double() const { return toDouble(); }

    // The nearest extended value to a decimal written as digits with an
    // optional full stop: at most 19 digits, at most 27 after the point, below
    // 2^64 as an integer.  One correctly rounded division of exact operands.
    static constexpr SoftExt fromDecimalText(const char* text)
    {
        std::uint64_t digits = 0;
        int count = 0;
        int decimals = 0;
        bool point = false;
        for (const char* p = text; *p != '\0'; ++p) {
            if (*p == '.' && !point) {
                point = true;
                continue;
            }
            if (*p < '0' || *p > '9' || ++count > 19)
                throw std::invalid_argument("not a decimal of up to 19 digits");
            digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
            if (point)
                ++decimals;
        }
        if (count == 0 || decimals > 27)
            throw std::invalid_argument("not a decimal of up to 19 digits");
        const SoftExt value = fromUnsigned(digits);
        return decimals == 0 ? value : value / exactPowerOfTen(decimals);
    }

    // 10^k for 0 <= k <= 27, which the format holds exactly: 5^k x 2^k.
    static constexpr SoftExt exactPowerOfTen(int k)
    {
        std::uint64_t five = 1;
        for (int n = 0; n < k; ++n)
            five *= 5;
        SoftExt x = fromUnsigned(five);
        x.se_ = static_cast<std::uint16_t>(x.se_ + k);
        return x;
    }

    friend constexpr SoftExt operator-(SoftExt a)
    {
        a.se_ ^= 0x8000;
        return a;
    }
    friend constexpr SoftExt operator+(SoftExt a, SoftExt b) { return add(a, b, false); }
    friend constexpr SoftExt operator-(SoftExt a, SoftExt b) { return add(a, b, true); }

    friend constexpr SoftExt operator*(SoftExt a, SoftExt b)
    {
        if (a.isNaN() || b.isNaN())
            return propagateNaN(a, b);
        const bool minus = a.negative() != b.negative();
        if (a.isInf() || b.isInf()) {
            if (a.isZero() || b.isZero())
                return indefinite();
            return infinity(minus);
        }
        if (a.isZero() || b.isZero())
            return fromBits(signOf(minus), 0);
        const Unpacked x = a.unpack(), y = b.unpack();
        softext::U128 p = softext::multiply(x.significand, y.significand);
        int exponent = x.exponent + y.exponent + 1;
        if ((p.hi >> 63) == 0) {
            p = softext::shiftLeft(p, 1);
            --exponent;
        }
        return roundAndPack(minus, exponent, p);
    }

    friend constexpr SoftExt operator/(SoftExt a, SoftExt b)
    {
        if (a.isNaN() || b.isNaN())
            return propagateNaN(a, b);
        const bool minus = a.negative() != b.negative();
        if (a.isInf())
            return b.isInf() ? indefinite() : infinity(minus);
        if (b.isInf())
            return fromBits(signOf(minus), 0);
        if (b.isZero())
            return a.isZero() ? indefinite() : infinity(minus);
        if (a.isZero())
            return fromBits(signOf(minus), 0);
        const Unpacked x = a.unpack(), y = b.unpack();
        // A numerator below 2^64 x divisor gives a 64-bit quotient with its
        // top bit set; a second digit and the remainder decide the rounding.
        std::uint64_t hi = x.significand, lo = 0;
        int exponent = x.exponent - y.exponent - 1;
        if (x.significand >= y.significand) {
            hi = x.significand >> 1;
            lo = x.significand << 63;
            ++exponent;
        }
        std::uint64_t remainder = 0;
        const std::uint64_t q1 = softext::divide(hi, lo, y.significand, remainder);
        const std::uint64_t q0 = softext::divide(remainder, 0, y.significand, remainder);
        return roundAndPack(minus, exponent, {q1, q0 | (remainder != 0 ? 1 : 0)});
    }

    friend constexpr SoftExt sqrt(SoftExt a)
    {
        if (a.isNaN())
            return propagateNaN(a, a);
        if (a.isZero())
            return a;
        if (a.negative())
            return indefinite();
        if (a.isInf())
            return a;
        const Unpacked x = a.unpack();
        // value = m x 2^s; with X = m x 2^64 (s even) or m x 2^63 (s odd), the
        // root of X has 64 bits, and root(value) = root(X) x 2^((s - 64) / 2)
        // or 2^((s - 63) / 2).
        const int s = x.exponent - 63;
        const bool odd = (s & 1) != 0;
        softext::U128 remainder = odd ? softext::U128{x.significand >> 1, x.significand << 63}
                                      : softext::U128{x.significand, 0};
        softext::U128 root{};
        softext::U128 bit{1ULL << 62, 0};
        while (!(bit == softext::U128{})) {
            const softext::U128 trial = root + bit;
            root = softext::shiftRight(root, 1);
            if (!(remainder < trial)) {
                remainder = remainder - trial;
                root = root + bit;
            }
            bit = softext::shiftRight(bit, 2);
        }
        // root(X) lies above root + 1/2 exactly when X - root^2 > root; it is
        // never equal to it.
        const std::uint64_t r = root.lo;
        const std::uint64_t roundBits = root < remainder ? kIntegerBit | 1 : (remainder == softext::U128{} ? 0 : 1);
        return roundAndPack(false, (odd ? s - 63 : s - 64) / 2 + 63, {r, roundBits});
    }

    friend constexpr bool operator==(SoftExt a, SoftExt b) { return compare(a, b) == 0; }
    friend constexpr bool operator<(SoftExt a, SoftExt b) { return compare(a, b) == -1; }
    friend constexpr bool operator>(SoftExt a, SoftExt b) { return compare(a, b) == 1; }
    friend constexpr bool operator<=(SoftExt a, SoftExt b)
    {
        const int c = compare(a, b);
        return c == -1 || c == 0;
    }
    friend constexpr bool operator>=(SoftExt a, SoftExt b)
    {
        const int c = compare(a, b);
        return c == 1 || c == 0;
    }

    friend constexpr SoftExt fabs(SoftExt a) { return fromBits(a.se_ & 0x7FFF, a.m_); }
    friend constexpr bool isnan(SoftExt a) { return a.isNaN(); }
    friend constexpr bool isinf(SoftExt a) { return a.isInf(); }
    friend constexpr bool isfinite(SoftExt a) { return a.isFinite(); }
    friend constexpr bool signbit(SoftExt a) { return a.negative(); }

private:
    // A finite non-zero value as significand x 2^(exponent - 63), the
    // significand's top bit set.
    struct Unpacked {
        int exponent;
        std::uint64_t significand;
    };

    static constexpr std::uint16_t signOf(bool negative) { return negative ? 0x8000 : 0; }

    constexpr Unpacked unpack() const
    {
        const int biased = biasedExponent();
        if (biased == 0) {   // subnormal: 2^(1 - bias - 63) units
            const int shift = std::countl_zero(m_);
            return {1 - kBias - shift, m_ << shift};
        }
        return {biased - kBias, m_};
    }

    // value = bits x 2^(exponent - 127), the top bit of `bits` set, any bit
    // below the lowest a sticky one: rounded to 64 bits, to nearest, ties to
    // even, subnormal below the normal range, infinite above it.
    static constexpr SoftExt roundAndPack(bool minus, int exponent, softext::U128 bits)
    {
        int biased = exponent + kBias;
        if (biased < 1) {
            bits = softext::shiftRightSticky(bits, 1 - biased);
            biased = 0;
        }
        std::uint64_t m = bits.hi;
        const std::uint64_t rest = bits.lo;
        if (rest > kIntegerBit || (rest == kIntegerBit && (m & 1) != 0)) {
            ++m;
            if (m == 0) {   // carried out of the significand
                m = kIntegerBit;
                ++biased;
            } else if (biased == 0 && m == kIntegerBit) {
                biased = 1;   // the largest subnormal rounded up to the smallest normal
            }
        }
        if (biased >= kMaxExponent)
            return infinity(minus);
        return fromBits(static_cast<std::uint16_t>(signOf(minus) | biased), m);
    }

    static constexpr SoftExt quiet(SoftExt a)
    {
        a.m_ |= kQuietBit;
        return a;
    }

    // Of two NaN operands the one with the larger significand (a quiet one
    // before a signalling one), of one NaN that one, quietened.
    static constexpr SoftExt propagateNaN(SoftExt a, SoftExt b)
    {
        if (a.isNaN() && b.isNaN()) {
            const bool aQuiet = (a.m_ & kQuietBit) != 0, bQuiet = (b.m_ & kQuietBit) != 0;
            if (aQuiet != bQuiet)
                return quiet(aQuiet ? a : b);
            if (a.m_ != b.m_)
                return quiet(a.m_ > b.m_ ? a : b);
            return quiet(a.negative() ? b : a);
        }
        return quiet(a.isNaN() ? a : b);
    }

    static constexpr SoftExt add(SoftExt a, SoftExt b, bool subtract)
    {
        if (a.isNaN() || b.isNaN())
            return propagateNaN(a, b);
        if (subtract)
            b = -b;
        if (a.isInf() || b.isInf()) {
            if (a.isInf() && b.isInf() && a.negative() != b.negative())
                return indefinite();
            return a.isInf() ? a : b;
        }
        if (a.isZero() && b.isZero())
            return fromBits(signOf(a.negative() && b.negative()), 0);
        if (a.isZero())
            return b;
        if (b.isZero())
            return a;
        Unpacked x = a.unpack(), y = b.unpack();
        bool minus = a.negative();
        const bool same = a.negative() == b.negative();
        if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
            const Unpacked t = x;
            x = y;
            y = t;
            minus = b.negative();
        }
        const softext::U128 big{x.significand, 0};
        const softext::U128 small = softext::shiftRightSticky({y.significand, 0}, x.exponent - y.exponent);
        int exponent = x.exponent;
        softext::U128 r{};
        if (same) {
            r = big + small;
            if (r < big) {   // carried out of 128 bits
                r = softext::shiftRightSticky(r, 1);
                r.hi |= kIntegerBit;
                ++exponent;
            }
        } else {
            r = big - small;
            if (r == softext::U128{})
                return {};   // x - x is +0
            const int shift = softext::countLeadingZeros(r);
            r = softext::shiftLeft(r, shift);
            exponent -= shift;
        }
        return roundAndPack(minus, exponent, r);
    }

    // -1, 0, 1, or 2 when unordered.
    static constexpr int compare(SoftExt a, SoftExt b)
    {
        if (a.isNaN() || b.isNaN())
            return 2;
        if (a.isZero() && b.isZero())
            return 0;
        if (a.negative() != b.negative())
            return a.negative() ? -1 : 1;
        const int magnitude = a.biasedExponent() != b.biasedExponent()
                                  ? (a.biasedExponent() < b.biasedExponent() ? -1 : 1)
                                  : (a.m_ == b.m_ ? 0 : (a.m_ < b.m_ ? -1 : 1));
        return a.negative() ? -magnitude : magnitude;
    }

    std::uint64_t m_ = 0;
    std::uint16_t se_ = 0;
};

}  // namespace calc
