// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Extended-precision evaluation of the calculators' formulas.
//
// Every step of a formula runs in the x87 80-bit format (64-bit significand,
// round to nearest, ties to even) and its result is rounded once to a double
// when it is stored.  The failure conditions of the floating-point unit that
// the program cares about are checked explicitly by the operations below, so
// the optimiser cannot move or drop them:
//
//   division by zero   a non-zero finite value divided by zero
//   invalid operation  0 / 0, the square root of a negative value, rounding
//                      to an integer outside the signed 64-bit range
//   overflow           an infinite result from finite operands, or a value
//                      beyond the double range stored into a double
//
// Underflow and inexact results never fail.
//
//   Ext x = 37.5;                 // a stored double, taken exactly
//   double f = store(x * 9 / 5 + 32);          // 99.5
//   store(Ext(1.0) / 0.0)         // throws FloatError{DivisionByZero}
//   roundToInt(2.5)               // 2 (ties to even)
//
// Decimal constants are written as 0.1123_ext so that they hold the extended
// value nearest to the decimal written.  Start every formula from an Ext:
// `x * 9` with a plain double x would be computed in double.
//
// Where long double is the x87 format, Ext is a long double; elsewhere, or
// with LEKARIUM_SOFT_EXTENDED, it is a SoftExt (softext.h), which gives the
// same bits in software.
#pragma once

#include "softext.h"

#include <cfloat>
#include <cmath>
#include <concepts>
#include <cstring>
#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>


namespace calc {

enum class FailureKind {
    InvalidNumberText,   // reading a number failed
    DivisionByZero,
    InvalidOperation,
    Overflow,
};

// A failed step.  `message` is the kind's own English message, without the
// full stop that the default failure display appends.  A failed reading also
// keeps the whole text of the field it read, so that whoever shows the
// failure can quote that text without taking the message apart.
class FloatError : public std::exception {
public:
    explicit FloatError(FailureKind kind);   // the kind's fixed message

    FailureKind kind() const noexcept { return kind_; }
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }
    // The text of the field that did not read (invalid number text; empty
    // for the other kinds).
    const std::string& fieldText() const noexcept { return fieldText_; }

    // "'12a' is not a valid floating point value" for a field holding 12a.
    static FloatError invalidNumberText(std::string fieldText);

private:
    FloatError(FailureKind kind, std::string message, std::string fieldText);

    FailureKind kind_;
    std::string message_;
    std::string fieldText_;
};

// The text of the default failure display: the message with a full stop
// appended when it is not empty and its last character's code is above the
// full stop's (46).  "Floating point overflow" -> "Floating point overflow."
std::string defaultFailureText(const std::string& message);

// Which representation the formulas use.  The x87 unit's own long double
// where long double is that format, unless LEKARIUM_SOFT_EXTENDED is defined
// to 1 (CMake option LEKARIUM_SOFT_EXTENDED); everywhere else SoftExt, which
// gives the same bits.
#if !defined(LEKARIUM_SOFT_EXTENDED) || LEKARIUM_SOFT_EXTENDED == 0
#  undef LEKARIUM_SOFT_EXTENDED
#  if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#    define LEKARIUM_SOFT_EXTENDED 0
#  else
#    define LEKARIUM_SOFT_EXTENDED 1
#  endif
#endif
// Whether long double is the x87 format, so that the hardware path exists.
#define LEKARIUM_HAS_X87_LONG_DOUBLE (LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384)

#if LEKARIUM_HAS_X87_LONG_DOUBLE
// The bits of an x87 long double as a SoftExt, and back.
inline SoftExt fromX87(long double v)
{
    std::uint64_t m = 0;
    std::uint16_t se = 0;
    std::memcpy(&m, &v, sizeof m);
    std::memcpy(&se, reinterpret_cast<const char*>(&v) + sizeof m, sizeof se);
    return SoftExt::fromBits(se, m);
}
#endif

#if LEKARIUM_SOFT_EXTENDED
using ExtRep = SoftExt;
#else
using ExtRep = long double;
#endif

// A value in extended precision over either representation (Rep is long
// double on the x87 path, SoftExt on the software one).  Arithmetic checks the
// failure conditions.
template <class Rep>
class BasicExt {
public:
    constexpr BasicExt(Rep v = Rep()) : v_(v) {}   // NOLINT: implicit on purpose
    constexpr BasicExt(double v) requires(!std::is_same_v<Rep, double>) : v_(Rep(v)) {}   // NOLINT
#if LEKARIUM_HAS_X87_LONG_DOUBLE
    // An x87 long double is taken bit for bit.
    BasicExt(long double v) requires(!std::is_same_v<Rep, long double>) : v_(fromX87(v)) {}   // NOLINT
#else
    // A long double literal would lose its digits here: write 0.1123_ext.
    BasicExt(long double) requires(!std::is_same_v<Rep, long double>) = delete;
#endif
    template <std::integral I>
    constexpr BasicExt(I v) : v_(Rep(static_cast<std::int64_t>(v))) {}   // NOLINT
    constexpr Rep value() const { return v_; }

    friend BasicExt operator+(BasicExt a, BasicExt b) { return checked(a.v_ + b.v_, a, b); }
    friend BasicExt operator-(BasicExt a, BasicExt b) { return checked(a.v_ - b.v_, a, b); }
    friend BasicExt operator*(BasicExt a, BasicExt b) { return checked(a.v_ * b.v_, a, b); }
    friend BasicExt operator/(BasicExt a, BasicExt b) { return divide(a, b); }
    friend constexpr BasicExt operator-(BasicExt a) { return BasicExt(-a.v_); }

    friend bool operator<(BasicExt a, BasicExt b) { return a.v_ < b.v_; }
    friend bool operator>(BasicExt a, BasicExt b) { return a.v_ > b.v_; }
    friend bool operator<=(BasicExt a, BasicExt b) { return a.v_ <= b.v_; }
    friend bool operator>=(BasicExt a, BasicExt b) { return a.v_ >= b.v_; }
    friend bool operator==(BasicExt a, BasicExt b) { return a.v_ == b.v_; }

private:
    static BasicExt checked(Rep r, BasicExt a, BasicExt b);
    static BasicExt divide(BasicExt a, BasicExt b);
    Rep v_;
};

using Ext = BasicExt<ExtRep>;

// Decimal constants of the formulas, as the extended value nearest to the
// decimal written: 20.7_ext.  On the x87 path the compiler's own long double
// literal; on the software path the digits, converted when compiling.
inline namespace literals {
#if LEKARIUM_SOFT_EXTENDED
consteval Ext operator""_ext(const char* text) { return Ext(SoftExt::fromDecimalText(text)); }
#else
consteval Ext operator""_ext(long double v) { return Ext(v); }
#endif
}  // namespace literals

// Square root; a negative operand is an invalid operation (-0 gives -0).
template <class Rep>
BasicExt<Rep> sqrt(BasicExt<Rep> a);

// Rounds to a double, to nearest, ties to even.  Beyond the double range is an
// overflow; below it becomes a subnormal or zero silently.
template <class Rep>
double store(BasicExt<Rep> a);

inline Ext sqrt(Ext a) { return sqrt<ExtRep>(a); }
inline double store(Ext a) { return store<ExtRep>(a); }

// The value of either representation as a long double (exact where long
// double is the x87 format or wider; rounded where it is a double), for
// callers outside the formulas.
long double toLongDouble(SoftExt a);
inline long double toLongDouble(long double a) { return a; }

// The nearest signed 64-bit integer, a tie going to the even neighbour.
// Outside -2^63 .. 2^63-1 it is an invalid operation.
std::int64_t roundToInt(double v);

}  // namespace calc
