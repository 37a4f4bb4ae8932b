// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x87.h"

#include <cstring>
#include <utility>

namespace calc {

namespace {
// Turns failing floating-point steps into FloatError exceptions and moves values between the
// extended representations and double. Sums, differences and products go through checked, which
// compares a result with its operands; quotients first pass divide, which settles zero divisors.
// Formulas end in store, the single rounding to double.
const char* ownMessage(FailureKind kind)
{
    switch (kind) {
    case FailureKind::InvalidNumberText: return "'' is not a valid floating point value";
    case FailureKind::DivisionByZero: return "Floating point division by zero";
    case FailureKind::InvalidOperation: return "Invalid floating point operation";
    case FailureKind::Overflow: return "Floating point overflow";
    }
    return "";
}
}  // namespace

FloatError::FloatError(FailureKind kind, std::string message, std::string fieldText)
    : kind_(kind), message_(std::move(message)), fieldText_(std::move(fieldText))
{
}

FloatError::FloatError(FailureKind kind) : FloatError(kind, ownMessage(kind), std::string()) {}

FloatError FloatError::invalidNumberText(std::string fieldText)
{
    // Built while fieldText still holds its text; the return moves it away.
    std::string message = "'" + fieldText + "' is not a valid floating point value";
    return FloatError(FailureKind::InvalidNumberText, std::move(message), std::move(fieldText));
}

std::string defaultFailureText(const std::string& message)
{
    std::string text = message;
    // The cast matters where char is signed: a last byte of a Cyrillic letter would be negative
    // and get no full stop.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

template <class Rep>
BasicExt<Rep> BasicExt<Rep>::checked(Rep r, BasicExt a, BasicExt b)
{
    using std::isfinite, std::isinf, std::isnan;
    // Only a newly created infinity is an overflow; one already present in an operand passes
    // through.
    if (isinf(r) && isfinite(a.v_) && isfinite(b.v_))
        throw FloatError(FailureKind::Overflow);
    // Likewise for NaN: infinity minus infinity throws, while a NaN operand simply propagates.
    if (isnan(r) && !isnan(a.v_) && !isnan(b.v_))
        throw FloatError(FailureKind::InvalidOperation);
    return BasicExt(r);
}

template <class Rep>
BasicExt<Rep> BasicExt<Rep>::divide(BasicExt a, BasicExt b)
{
    using std::isfinite, std::isnan;
    const Rep zero = Rep(0.0);
    // Must precede the division: checked would see 5 / 0 as an infinity from finite operands and
    // report Overflow. An infinite dividend falls through and stays infinite.
    if (b.v_ == zero) {
        if (a.v_ == zero || isnan(a.v_))
            throw FloatError(FailureKind::InvalidOperation);
        if (isfinite(a.v_))
            throw FloatError(FailureKind::DivisionByZero);
    }
    return checked(a.v_ / b.v_, a, b);
}

template <class Rep>
BasicExt<Rep> sqrt(BasicExt<Rep> a)
{
    using std::sqrt;
    if (a.value() < Rep(0.0))
        throw FloatError(FailureKind::InvalidOperation);
    return BasicExt<Rep>(sqrt(a.value()));
}

template <class Rep>
double store(BasicExt<Rep> a)
{
    using std::isfinite, std::isinf;
    const double d = static_cast<double>(a.value());
    // A finite extended value such as 1e400 becomes infinite as a double, hence the comparison
    // with the source value.
    if (isinf(d) && isfinite(a.value()))
        throw FloatError(FailureKind::Overflow);
    return d;
}

long double toLongDouble(SoftExt a)
{
#if LEKARIUM_HAS_X87_LONG_DOUBLE
    const std::uint64_t m = a.significand();
    const std::uint16_t se = a.signExponent();
    long double v = 0.0L;
    // The x87 layout puts the significand in the first eight bytes and the sign with the exponent
    // in the next two, as fromX87 reads them.
    std::memcpy(&v, &m, sizeof m);
    std::memcpy(reinterpret_cast<char*>(&v) + sizeof m, &se, sizeof se);
    return v;
#elif LDBL_MANT_DIG >= 64 && LDBL_MAX_EXP >= 16384 && LDBL_MIN_EXP <= -16381
    // A wider format (IEEE quadruple) holds every value exactly.
    if (!a.isFinite() || a.isZero())
        return static_cast<long double>(a.toDouble());
    // Subnormals have exponent field 0 but the scale of field 1. The extra 63 below treats the
    // significand as an integer: 1.0 is 2^63 scaled by 2^-63.
    const int biased = a.biasedExponent() == 0 ? 1 : a.biasedExponent();
    const long double magnitude = std::ldexp(static_cast<long double>(a.significand()), biased - SoftExt::kBias - 63);
    return a.negative() ? -magnitude : magnitude;
#else
    return static_cast<long double>(a.toDouble());
#endif
}

// The template bodies are visible only here, so other sources link against these instantiations; a
// new template defined here needs a line too.
#define LEKARIUM_EXT_INSTANTIATE(Rep)                                                  \
    template BasicExt<Rep> BasicExt<Rep>::checked(Rep, BasicExt<Rep>, BasicExt<Rep>);  \
    template BasicExt<Rep> BasicExt<Rep>::divide(BasicExt<Rep>, BasicExt<Rep>);         \
    template BasicExt<Rep> sqrt(BasicExt<Rep>);                                          \
    template double store(BasicExt<Rep>);
LEKARIUM_EXT_INSTANTIATE(SoftExt)
#if LEKARIUM_HAS_X87_LONG_DOUBLE
LEKARIUM_EXT_INSTANTIATE(long double)
#endif
#undef LEKARIUM_EXT_INSTANTIATE

std::int64_t roundToInt(double v)
{
    // 2^63 is a double; every double at or above it, or below -2^63, has its
    // nearest integer outside the range.
    if (!(v < 0x1p63 && v >= -0x1p63))
        throw FloatError(FailureKind::InvalidOperation);
    // NaN fails both comparisons above and has already thrown, so the cast is in range. nearbyint
    // follows the current rounding mode; the default one takes 3.5 to 4.
    return static_cast<std::int64_t>(std::nearbyint(v));
}

}  // namespace calc
