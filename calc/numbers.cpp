// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers.h"

#include "numbers_detail.h"

#include "x87.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace calc {

namespace {

// Powers of ten as the run-time's conversion uses them: up to 10^27 exact, the
// larger ones the extended values nearest to them, for each representation.
template <class Real>
struct Powers;

#if LEKARIUM_HAS_X87_LONG_DOUBLE
template <>
struct Powers<long double> {
    static constexpr long double kUnits[32] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
        1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
        1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
    };
    static constexpr long double kTens[16] = {
        1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
        1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L,
    };
    static constexpr long double kHundreds[10] = {
        1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
        1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L,
    };
};
#endif

// The same bits for the software format (checked against the x87 unit's by
// the tests).
template <>
struct Powers<SoftExt> {
    static constexpr auto kUnits = [] {
        std::array<SoftExt, 32> p{};
        for (int k = 0; k < 28; ++k)
            p[k] = SoftExt::exactPowerOfTen(k);
        p[28] = SoftExt::fromBits(0x405C, 0x813F3978F8940984ULL);
        p[29] = SoftExt::fromBits(0x405F, 0xA18F07D736B90BE5ULL);
        p[30] = SoftExt::fromBits(0x4062, 0xC9F2C9CD04674EDFULL);
        p[31] = SoftExt::fromBits(0x4065, 0xFC6F7C4045812296ULL);
        return p;
    }();
    static constexpr SoftExt kTens[16] = {
        SoftExt::fromBits(0x3FFF, 0x8000000000000000ULL),   // 1
        SoftExt::fromBits(0x4069, 0x9DC5ADA82B70B59EULL),   // 1e32
        SoftExt::fromBits(0x40D3, 0xC2781F49FFCFA6D5ULL),   // 1e64
        SoftExt::fromBits(0x413D, 0xEFB3AB16C59B14A3ULL),   // 1e96
        SoftExt::fromBits(0x41A8, 0x93BA47C980E98CE0ULL),   // 1e128
        SoftExt::fromBits(0x4212, 0xB616A12B7FE617AAULL),   // 1e160
        SoftExt::fromBits(0x427C, 0xE070F78D3927556BULL),   // 1e192
        SoftExt::fromBits(0x42E7, 0x8A5296FFE33CC930ULL),   // 1e224
        SoftExt::fromBits(0x4351, 0xAA7EEBFB9DF9DE8EULL),   // 1e256
        SoftExt::fromBits(0x43BB, 0xD226FC195C6A2F8CULL),   // 1e288
        SoftExt::fromBits(0x4426, 0x81842F29F2CCE376ULL),   // 1e320
        SoftExt::fromBits(0x4490, 0x9FA42700DB900AD2ULL),   // 1e352
        SoftExt::fromBits(0x44FA, 0xC4C5E310AEF8AA17ULL),   // 1e384
        SoftExt::fromBits(0x4564, 0xF28A9C07E9B09C59ULL),   // 1e416
        SoftExt::fromBits(0x45CF, 0x957A4AE1EBF7F3D4ULL),   // 1e448
        SoftExt::fromBits(0x4639, 0xB83ED8DC0795A262ULL),   // 1e480
    };
    static constexpr SoftExt kHundreds[10] = {
        SoftExt::fromBits(0x3FFF, 0x8000000000000000ULL),   // 1
        SoftExt::fromBits(0x46A3, 0xE319A0AEA60E91C7ULL),   // 1e512
        SoftExt::fromBits(0x4D48, 0xC976758681750C17ULL),   // 1e1024
        SoftExt::fromBits(0x53ED, 0xB2B8353B3993A7E4ULL),   // 1e1536
        SoftExt::fromBits(0x5A92, 0x9E8B3B5DC53D5DE5ULL),   // 1e2048
        SoftExt::fromBits(0x6137, 0x8CA554C020A1F0A6ULL),   // 1e2560
        SoftExt::fromBits(0x67DB, 0xF9895D25D88B5A8BULL),   // 1e3072
        SoftExt::fromBits(0x6E80, 0xDD5DC8A2BF27F3F8ULL),   // 1e3584
        SoftExt::fromBits(0x7525, 0xC46052028A20979BULL),   // 1e4096
        SoftExt::fromBits(0x7BCA, 0xAE3511626ED559F0ULL),   // 1e4608
    };
};

// The same up to 10^22 as doubles, which hold them exactly and load faster.
constexpr double kPow10UnitsDouble[23] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

// value x 10^k by up to three rounded multiplications (k > 0) or divisions
// (k < 0): 10^(|k| mod 32), 10^(32 ((|k| div 32) mod 16)), 10^(512 (|k| div 512)).
// A factor of 1 is skipped: it would not change the value.  Inline: reading
// and formatting call it on every number, and a call passes an x87 value
// through memory.
template <class Real>
inline Real scalePowerOfTen(Real value, std::int64_t k)
{
    using P = Powers<Real>;
    const bool divide = k < 0;
    const std::uint64_t n = divide ? -static_cast<std::uint64_t>(k) : static_cast<std::uint64_t>(k);
    const auto apply = [&](Real f) { value = divide ? value / f : value * f; };
    if (const std::uint64_t u = n % 32; u != 0)
        apply(u < 23 ? Real(kPow10UnitsDouble[u]) : P::kUnits[u]);
    if (const std::uint64_t t = (n / 32) % 16; t != 0)
        apply(P::kTens[t]);
    if (const std::uint64_t h = n / 512; h != 0)
        apply(h < 10 ? P::kHundreds[h] : Real(std::numeric_limits<double>::infinity()));
    return value;
}

}  // namespace

template <class Real>
Real detail::scaleByPowerOfTen(Real value, std::int64_t k)
{
    return scalePowerOfTen(value, k);
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

static_assert(std::endian::native == std::endian::little, "eight digits are read as one little-endian word");

// Whether the eight bytes (in memory order, little-endian) are all digits.
inline bool eightDigits(std::uint64_t bytes)
{
    return ((bytes & 0xF0F0F0F0F0F0F0F0ULL) | (((bytes + 0x0606060606060606ULL) & 0xF0F0F0F0F0F0F0F0ULL) >> 4))
           == 0x3333333333333333ULL;
}

// The value of eight digits as eightDigits accepts them, the first one the
// most significant: pairs, then fours, then all eight, by multiplications.
inline std::uint64_t valueOfEightDigits(std::uint64_t bytes)
{
    bytes -= 0x3030303030303030ULL;
    bytes = bytes * 10 + (bytes >> 8);
    return (((bytes & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32)))
            + (((bytes >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32))))
           >> 32;
}

constexpr std::uint64_t kPow10Integers[20] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
};

// x / 10^k for x < 2^60 and k <= 18, by a multiplication: floor((2^64 - 1) / 10^k)
// gives a quotient at most one too small, which the remainder then corrects.
// (A division by a divisor known only at run time takes far longer.)
constexpr auto kReciprocals = [] {
    std::array<std::uint64_t, 19> r{};
    for (int n = 0; n < 19; ++n)
        r[n] = ~0ULL / kPow10Integers[n];
    return r;
}();

inline std::uint64_t dividePowerOfTen(std::uint64_t x, int k)
{
    const std::uint64_t d = kPow10Integers[k];
    std::uint64_t q = softext::multiply(x, kReciprocals[k]).hi;   // the high half of the 128-bit product
    if (x - q * d >= d)
        ++q;
    return q;
}

// The nearest integer to 0 <= s < 2^64, a tie going to the even one.  Adding
// 2^63 leaves no bit below the units, so the addition itself rounds (to
// nearest, ties to even, as every operation); from 2^63 up s is an integer
// already.  (nearbyintl and a conversion to an integer type switch the
// control word, which costs more than all the rest of a format.)
template <class Real>
inline Real nearestInteger(Real s)
{
    const Real two63(0x1p63);
    if (s >= two63)
        return s;
    return (s + two63) - two63;
}

// The same for 0 <= s < 2^62, as an integer: the significand of s + 2^63,
// whose unit in the last place is 1, holds it.
inline std::uint64_t significandOf(SoftExt x) { return x.significand(); }
#if LEKARIUM_HAS_X87_LONG_DOUBLE
inline std::uint64_t significandOf(long double x)
{
    std::uint64_t significand = 0;
    std::memcpy(&significand, &x, sizeof significand);
    return significand;
}
#endif

template <class Real>
inline std::uint64_t nearestUnsigned(Real s)
{
    return significandOf(s + Real(0x1p63)) - (1ULL << 63);
}

// e with 2^(e-1) <= |v| < 2^e, for a finite non-zero v (as frexp gives it).
inline int binaryExponent(double v)
{
    const auto bits = calc::bitCast<std::uint64_t>(v);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased != 0)
        return biased - 1022;
    const std::uint64_t fraction = bits & ((1ULL << 52) - 1);   // subnormal
    return (63 - std::countl_zero(fraction)) - 1073;
}

// Just below 10^k for |k| <= 300: 10^k by repeated exact-as-possible steps
// (off by far less than a millionth), less a millionth.  A value below it is
// below 10^k by more than any rounding of its scaling can bridge.
constexpr int kBelowReach = 300;
constexpr auto kBelowPowerOfTen = [] {
    std::array<double, 2 * kBelowReach + 1> t{};
    double up = 1.0, down = 1.0;
    for (int k = 0; k <= kBelowReach; ++k) {
        t[static_cast<std::size_t>(kBelowReach + k)] = up * 0.999999;
        t[static_cast<std::size_t>(kBelowReach - k)] = down * 0.999999;
        up *= 10.0;
        down /= 10.0;
    }
    return t;
}();

// The decimal digits of v as decimalDigits gives them, with the digit string
// held as an integer (trailing zeros dropped) and its length.
struct RoundedDigits {
    std::uint64_t digits = 0;
    int count = 0;
    int exponent = 0;
    bool negative = false;
};

template <class Real>
RoundedDigits roundedDigits(double v, int precision, int decimals)
{
    RoundedDigits r;
    if (v == 0.0)
        return r;

    const Real a(std::fabs(v));
    // floor((e2 - 1) log10 2) + 1, exact for every binary exponent of a double.
    const int low = (((binaryExponent(v) - 1) * 78913) >> 18) + 1;

    // E is `low` or `low + 1`; the larger is right when it still leaves 18
    // digits.  s = |v| x 10^(18-E) rounds to an integer below 10^17 exactly
    // when s + 1/2 < 10^17 (a tie goes to the even 10^17), and to 10^18 or
    // more exactly when s + 1/2 >= 10^18 (s + 1/2 is exact below 2^62, and
    // beyond it both tests come out the same either way), so s is rounded
    // once, at the end.
    //
    // Below 10^low by a margin, |v| x 10^(17-low) is below 10^17 - 1/2 however
    // its scaling rounds, so E is `low` without trying `low + 1` first.
    const auto scaled = [&](int e) { return scalePowerOfTen(a, 18 - e); };
    const bool clearlyBelow = low >= -kBelowReach && low <= kBelowReach
                              && std::fabs(v) < kBelowPowerOfTen[static_cast<std::size_t>(low + kBelowReach)];
    int exponent = low + 1 - static_cast<int>(clearlyBelow);
    const Real half(0.5);
    Real s = scaled(exponent);
    if (exponent != low && s + half < Real(1e17)) {
        exponent = low;
        s = scaled(exponent);
    }
    std::uint64_t all;   // 18 digits
    if (s + half >= Real(1e18)) {
        all = nearestUnsigned(nearestInteger(s) / Real(10.0));
        ++exponent;
    } else {
        all = nearestUnsigned(s);
    }

    int wanted = exponent + decimals;
    if (wanted < 0)
        return r;
    if (wanted > precision)
        wanted = precision;

    std::uint64_t digits = all;
    int count = 18;
    if (wanted < 18) {
        // The first `wanted` digits and the one after them, which decides.
        const std::uint64_t withNext = dividePowerOfTen(all, 17 - wanted);
        const std::uint64_t first = withNext / 10;
        digits = first + static_cast<std::uint64_t>(withNext - first * 10 >= 5);   // no branch: half the values carry
        count = wanted;
        if (digits == kPow10Integers[wanted]) {
            digits = 1;   // the carry ran past the first digit
            count = 1;
            ++exponent;
        }
    }
    // Drop trailing zeros (the first digit is not one): in long strings
    // eight and four at a time first.
    if (count > 4) {
        while (digits % 100000000 == 0) {
            digits /= 100000000;
            count -= 8;
        }
        if (digits % 10000 == 0) {
            digits /= 10000;
            count -= 4;
        }
    }
    while (count > 0 && digits % 10 == 0) {
        digits /= 10;
        --count;
    }
    r.digits = digits;
    r.count = count;
    r.exponent = exponent;
    r.negative = count > 0 && v < 0.0;
    return r;
}

constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int n = 0; n < 100; ++n) {
        pairs[2 * n] = static_cast<char>('0' + n / 10);
        pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

// Writes the `count` digits of `digits` at `out`, two at a time from the end.
inline void writeDigits(char* out, std::uint64_t digits, int count)
{
    char* end = out + count;
    for (; count >= 2; count -= 2) {
        const std::uint64_t pair = digits % 100;
        digits /= 100;
        end -= 2;
        std::memcpy(end, &kDigitPairs[2 * pair], 2);
    }
    if (count == 1)
        end[-1] = static_cast<char>('0' + digits);
}

// The number of decimal digits of n >= 1.
inline int decimalLength(std::uint64_t n)
{
    const int guess = ((64 - std::countl_zero(n)) * 1233) >> 12;   // floor(bits x log10 2)
    return guess + static_cast<int>(n >= kPow10Integers[guess]);
}

// |v| when it is a whole number from 1 to below 2^53, and its number of
// digits; otherwise 0.  For such a value |v| x 10^(18-E) is exact in extended
// precision (it stays below 2^60, and 10^(18-E) is one exact factor), so its
// 18 digits are its own digits and zeros: rounded to at least as many digits
// as it has, it shows exactly them.
inline std::uint64_t wholeNumber(double v, int& length)
{
    const double a = std::fabs(v);
    if (!(a >= 1.0 && a < 0x1p53))
        return 0;
    const auto n = static_cast<std::uint64_t>(static_cast<std::int64_t>(a));
    if (static_cast<double>(n) != a)
        return 0;
    length = decimalLength(n);
    return n;
}

// The fixed format's digits straight from |v| x 10^decimals where that needs
// no more than nine digits and its part beyond the units is clearly not a
// half: the 18 digits that the rule rounds first lie within 10^-9 of that
// product (one rounding in extended precision, one to the 18th digit), which
// cannot move it across the half, so rounding the product to the nearest
// integer decides as they would.  The integer in `n`; false where the 18
// digits must decide (near a half, or too many digits).
template <class Real>
inline bool nearestAtDecimals(double v, int decimals, std::uint64_t& n)
{
    if (decimals < 0 || decimals > 8)
        return false;
    const Real t = scalePowerOfTen(Real(std::fabs(v)), decimals);
    if (!(t < Real(1e9)))
        return false;
    const Real whole = nearestInteger(t);
    const Real off = t - whole;   // exact: both below 2^30, at most 1/2 apart
    const Real clear(0.499999998);
    if (!(off < clear && off > -clear))
        return false;
    n = nearestUnsigned(whole);
    return true;
}

// The fallback form: d[,ddd]E<exponent-1>.  Returns the end.
char* writeExponentForm(char* out, const char* digits, int count, int exponent, char separator)
{
    if (count == 0) {
        *out++ = '0';
        return out;
    }
    *out++ = digits[0];
    if (count > 1) {
        *out++ = separator;
        std::memcpy(out, digits + 1, static_cast<std::size_t>(count - 1));
        out += count - 1;
    }
    *out++ = 'E';
    int e = exponent - 1;
    if (e < 0) {
        *out++ = '-';
        e = -e;
    }
    char reversed[12];
    int n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + e % 10);
        e /= 10;
    } while (e != 0);
    while (n > 0)
        *out++ = reversed[--n];
    return out;
}

// A text built in a buffer on the stack when it fits, otherwise on the heap.
class TextBuffer {
public:
    explicit TextBuffer(std::size_t size) : heap_(size > sizeof stack_ ? new char[size] : nullptr) {}
    ~TextBuffer() { delete[] heap_; }
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;
    char* begin() { return heap_ ? heap_ : stack_; }

private:
    char stack_[64];
    char* heap_;
};

// A text read up to the power of ten: the digits' integer (in `whole`, or in
// `value` once it has outgrown 2^64), the sign and k, the power of ten.
template <class Real>
struct Scanned {
    std::uint64_t whole = 0;
    Real value = Real(0.0);
    bool extended = false;
    bool negative = false;
    std::int64_t k = 0;
};

FloatError invalidText(std::string_view text) { return FloatError::invalidNumberText(std::string(text)); }

// The syntax of reading a number; throws invalid number text.
template <class Real>
[[gnu::always_inline]] inline Scanned<Real> scan(std::string_view text, char separator)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    const auto invalid = [&] { return invalidText(text); };

    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    // value x 10 + digit in extended precision.  While the integer stays
    // below 2^64 every such step is exact, so it is accumulated as one, and
    // continued in extended precision only for longer digit strings.
    std::uint64_t whole = 0;
    Real value = Real(0.0);
    bool extended = false;
    const auto take = [&](char c) {
        const unsigned digit = static_cast<unsigned>(c - '0');
        if (!extended) {
            if (whole < 1844674407370955161ULL) {   // whole x 10 + 9 < 2^64
                whole = whole * 10 + digit;
                return;
            }
            value = Real(whole);
            extended = true;
        }
        value = value * Real(10.0) + Real(static_cast<std::uint64_t>(digit));
    };
    // Eight digits at a time while they keep the integer below 2^64.
    const auto takeEight = [&] {
        std::uint64_t eight = 0;
        if (extended || n - i < 8 || whole >= 184467440736ULL)   // whole x 10^8 + 99999999 < 2^64
            return false;
        std::memcpy(&eight, text.data() + i, 8);
        if (!eightDigits(eight))
            return false;
        whole = whole * 100000000 + valueOfEightDigits(eight);
        i += 8;
        return true;
    };
    const std::size_t first = i;
    while (takeEight()) {
    }
    while (i < n && isDigit(text[i]))
        take(text[i++]);
    bool took = i != first;
    std::int64_t fractionDigits = 0;
    if (i < n && text[i] == separator) {
        ++i;
        took = true;
        const std::size_t fraction = i;
        while (takeEight()) {
        }
        while (i < n && isDigit(text[i]))
            take(text[i++]);
        fractionDigits = static_cast<std::int64_t>(i - fraction);
    }
    if (!took)
        throw invalid();

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        while (i < n && isDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        throw invalid();

    return {whole, value, extended, negative, exponent - fractionDigits};
}

// The value of a scanned text in extended precision; beyond the extended
// range the text is invalid.
template <class Real>
inline Real valueOf(const Scanned<Real>& r, std::string_view text)
{
    using std::isfinite;
    Real value = r.extended ? r.value : Real(r.whole);
    value = scalePowerOfTen(value, r.k);
    if (r.negative)
        value = -value;
    // An integer below 2^64 divided by powers of ten cannot leave the range.
    if ((r.extended || r.k > 0) && !isfinite(value))
        throw invalidText(text);
    return value;
}

}  // namespace

char separatorFrom(std::string_view localeDecimalPoint)
{
    if (localeDecimalPoint.size() == 1 && static_cast<unsigned char>(localeDecimalPoint[0]) < 0x80)
        return localeDecimalPoint[0];
    return '.';
}

char32_t keyFilter(char32_t c, char separator)
{
    if (c == 8 || (c >= '0' && c <= '9'))
        return c;
    if (c == '.' || c == ',')
        return static_cast<unsigned char>(separator);
    return 0;
}

template <class Real>
Real detail::readValue(std::string_view text, char separator)
{
    return valueOf(scan<Real>(text, separator), text);
}

template <class Real>
double detail::readDouble(std::string_view text, char separator)
{
    const Scanned<Real> r = scan<Real>(text, separator);
    // Up to 2^53 the integer is a double, and so are 10^1 .. 10^4.  Its
    // quotient by one of them, rounded once to a double, is then the same as
    // rounded to extended precision first and stored: that would differ only
    // if the first rounding landed on the midpoint between two doubles, which
    // needs ten equal bits in a row in bits 55 to 64 of the quotient, and the
    // binary expansion of every fraction b / 5^j for j <= 4 repeats with no
    // run of more than nine equal bits.  (From 5^5 on there are runs of 11.)
    if (!r.extended && r.k <= 0 && r.k >= -4 && r.whole <= (1ULL << 53)) {
        double value = static_cast<double>(r.whole);
        if (r.k != 0)
            value /= kPow10UnitsDouble[-r.k];
        return r.negative ? -value : value;
    }
    // store() of the finite value read, done here so that the extended value
    // need not pass through memory: beyond the double range is an overflow.
    const double value = static_cast<double>(valueOf(r, text));
    if (std::isinf(value))
        throw FloatError(FailureKind::Overflow);
    return value;
}

template <class Real>
Digits detail::digitsOf(double v, int precision, int decimals)
{
    const RoundedDigits r = roundedDigits<Real>(v, precision, decimals);
    Digits g;
    g.digits.resize(static_cast<std::size_t>(r.count));
    writeDigits(g.digits.data(), r.digits, r.count);
    g.exponent = r.exponent;
    g.negative = r.negative;
    return g;
}

#define LEKARIUM_NUMBERS_INSTANTIATE(Real)                                           \
    template Real detail::scaleByPowerOfTen<Real>(Real, std::int64_t);             \
    template Real detail::readValue<Real>(std::string_view, char);                 \
    template double detail::readDouble<Real>(std::string_view, char);              \
    template Digits detail::digitsOf<Real>(double, int, int);
LEKARIUM_NUMBERS_INSTANTIATE(SoftExt)
#if LEKARIUM_HAS_X87_LONG_DOUBLE
LEKARIUM_NUMBERS_INSTANTIATE(long double)
#endif
#undef LEKARIUM_NUMBERS_INSTANTIATE

long double readExtended(std::string_view text, char separator)
{
    return toLongDouble(detail::readValue<ExtRep>(text, separator));
}

Ext readExt(std::string_view text, char separator)
{
    return detail::readValue<ExtRep>(text, separator);
}

double readNumber(std::string_view text, char separator)
{
    return detail::readDouble<ExtRep>(text, separator);
}

Digits decimalDigits(double v, int precision, int decimals)
{
    return detail::digitsOf<ExtRep>(v, precision, decimals);
}

std::string formatFixed(double v, int precision, int decimals, char separator)
{
    int length = 0;
    if (const std::uint64_t n = wholeNumber(v, length);
        n != 0 && decimals >= 0 && decimals <= 24 && length <= precision) {
        char buffer[64];
        char* out = buffer;
        *out = '-';
        out += v < 0.0 ? 1 : 0;
        writeDigits(out, n, length);
        out += length;
        if (decimals > 0) {
            *out = separator;
            std::memset(out + 1, '0', 24);
            out += decimals + 1;
        }
        return std::string(buffer, out);
    }
    if (std::uint64_t n = 0; nearestAtDecimals<ExtRep>(v, decimals, n)) {
        // n's digits, with zeros before them up to one integer digit; the
        // last `decimals` of them after the separator.
        const int digitsOfN = n == 0 ? 0 : decimalLength(n);
        if (digitsOfN <= precision) {
            const int width = digitsOfN > decimals ? digitsOfN : decimals + 1;
            char buffer[48];
            char* out = buffer;
            *out = '-';
            out += n != 0 && v < 0.0 ? 1 : 0;
            std::memset(out, '0', 16);
            writeDigits(out + width - digitsOfN, n, digitsOfN);
            const int whole = width - decimals;
            if (decimals > 0) {
                char fraction[16];
                std::memcpy(fraction, out + whole, 16);
                out[whole] = separator;
                std::memcpy(out + whole + 1, fraction, 16);
                return std::string(buffer, out + width + 1);
            }
            return std::string(buffer, out + width);
        }
    }
    const RoundedDigits r = roundedDigits<ExtRep>(v, precision, decimals);
    const int e = r.exponent;
    const int count = r.count;
    const int places = decimals > 0 ? decimals : 0;
    // The digits followed by zeros: copies of a fixed length then take what
    // they need without a loop over the characters.
    char digits[48];
    std::memset(digits, '0', sizeof digits);
    writeDigits(digits, r.digits, count);

    if (e <= precision && e <= 24 && places <= 24 && places - e <= 24) {
        char buffer[112];
        char* out = buffer;
        *out = '-';
        out += r.negative ? 1 : 0;
        if (e <= 0) {
            // 0, the separator, -e zeros and the digits (no more than places).
            *out++ = '0';
            if (places > 0) {
                *out++ = separator;
                std::memset(out, '0', 48);
                std::memcpy(out - e, digits, 24);
                out += places;
            }
        } else {
            std::memcpy(out, digits, 24);
            out += e;
            if (places > 0) {
                *out++ = separator;
                std::memcpy(out, digits + e, 24);
                out += places;
            }
        }
        return std::string(buffer, out);
    }

    const std::size_t size = static_cast<std::size_t>((e > 0 ? e : 1) + places) + 40;
    std::string text;
    text.reserve(size);
    if (r.negative)
        text += '-';
    if (e > precision) {
        char buffer[48];
        return text.append(buffer, writeExponentForm(buffer, digits, count, e, separator));
    }
    if (e <= 0) {
        text += '0';
    } else {
        for (int k = 0; k < e; ++k)
            text += k < count ? digits[k] : '0';
    }
    if (places > 0) {
        text += separator;
        int written = 0;
        for (; written < places && written < -e; ++written)
            text += '0';
        for (int k = e > 0 ? e : 0; k < count && written < places; ++k, ++written)
            text += digits[k];
        text.append(static_cast<std::size_t>(places - written), '0');
    }
    return text;
}

std::string formatGeneral(double v, char separator)
{
    int length = 0;
    if (const std::uint64_t n = wholeNumber(v, length); n != 0 && length <= 15) {
        char buffer[20];
        char* out = buffer;
        *out = '-';
        out += v < 0.0 ? 1 : 0;
        writeDigits(out, n, length);
        return std::string(buffer, out + length);
    }
    const RoundedDigits r = roundedDigits<ExtRep>(v, 15, 9999);
    const int e = r.exponent;
    const int count = r.count;
    char digits[48];
    std::memset(digits, '0', sizeof digits);
    writeDigits(digits, r.digits, count);

    char buffer[96];   // a sign, 15 digits, a separator and 3 zeros, or the fallback form; room for whole copies
    char* out = buffer;
    *out = '-';
    out += r.negative ? 1 : 0;
    if (count == 0) {
        *out++ = '0';
    } else if (e > 15 || e < -3) {
        out = writeExponentForm(out, digits, count, e, separator);
    } else if (e <= 0) {
        *out++ = '0';
        *out++ = separator;
        std::memset(out, '0', 8);
        std::memcpy(out - e, digits, 24);
        out += count - e;
    } else {
        std::memcpy(out, digits, 24);   // the zeros past the digits fill up to e
        out += e;
        if (count > e) {
            *out++ = separator;
            std::memcpy(out, digits + e, 24);
            out += count - e;
        }
    }
    return std::string(buffer, out);
}

}  // namespace calc
