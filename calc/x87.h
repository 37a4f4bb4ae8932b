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
// Constants are written as long double literals (0.1123L) so that they hold
// the extended value nearest to the decimal written.  Start every formula
// from an Ext: `x * 9` with a plain double x would be computed in double.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

static_assert(LDBL_MANT_DIG == 64, "the formulas need the x87 80-bit long double");

namespace calc {

enum class FailureKind {
    InvalidNumberText,   // reading a number failed
    DivisionByZero,
    InvalidOperation,
    Overflow,
};

// A failed step.  `message` is the kind's own English message, without the
// full stop that the default failure display appends.
class FloatError : public std::exception {
public:
    FloatError(FailureKind kind, std::string message);
    explicit FloatError(FailureKind kind);   // the kind's fixed message

    FailureKind kind() const noexcept { return kind_; }
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

    // "'12a' is not a valid floating point value" for a field holding 12a.
    static FloatError invalidNumberText(const std::string& fieldText);

private:
    FailureKind kind_;
    std::string message_;
};

// The text of the default failure display: the message with a full stop
// appended when it is not empty and its last character's code is above the
// full stop's (46).  "Floating point overflow" -> "Floating point overflow."
std::string defaultFailureText(const std::string& message);

// A value in extended precision.  Arithmetic checks the failure conditions.
class Ext {
public:
    constexpr Ext(long double v = 0.0L) : v_(v) {}   // NOLINT: implicit on purpose
    constexpr long double value() const { return v_; }

    friend Ext operator+(Ext a, Ext b) { return checked(a.v_ + b.v_, a, b); }
    friend Ext operator-(Ext a, Ext b) { return checked(a.v_ - b.v_, a, b); }
    friend Ext operator*(Ext a, Ext b) { return checked(a.v_ * b.v_, a, b); }
    friend Ext operator/(Ext a, Ext b);
    friend Ext operator-(Ext a) { return Ext(-a.v_); }

    friend bool operator<(Ext a, Ext b) { return a.v_ < b.v_; }
    friend bool operator>(Ext a, Ext b) { return a.v_ > b.v_; }
    friend bool operator<=(Ext a, Ext b) { return a.v_ <= b.v_; }
    friend bool operator>=(Ext a, Ext b) { return a.v_ >= b.v_; }
    friend bool operator==(Ext a, Ext b) { return a.v_ == b.v_; }

private:
    static Ext checked(long double r, Ext a, Ext b);
    long double v_;
};

// Square root; a negative operand is an invalid operation (-0 gives -0).
Ext sqrt(Ext a);

// Rounds to a double, to nearest, ties to even.  Beyond the double range is an
// overflow; below it becomes a subnormal or zero silently.
double store(Ext a);

// The nearest signed 64-bit integer, a tie going to the even neighbour.
// Outside -2^63 .. 2^63-1 it is an invalid operation.
std::int64_t roundToInt(double v);

}  // namespace calc
