// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x87.h"

#include <utility>

namespace calc {

namespace {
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

FloatError::FloatError(FailureKind kind, std::string message)
    : kind_(kind), message_(std::move(message))
{
}

FloatError::FloatError(FailureKind kind) : FloatError(kind, ownMessage(kind)) {}

FloatError FloatError::invalidNumberText(const std::string& fieldText)
{
    return FloatError(FailureKind::InvalidNumberText,
                      "'" + fieldText + "' is not a valid floating point value");
}

std::string defaultFailureText(const std::string& message)
{
    std::string text = message;
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

Ext Ext::checked(long double r, Ext a, Ext b)
{
    if (std::isinf(r) && std::isfinite(a.v_) && std::isfinite(b.v_))
        throw FloatError(FailureKind::Overflow);
    if (std::isnan(r) && !std::isnan(a.v_) && !std::isnan(b.v_))
        throw FloatError(FailureKind::InvalidOperation);
    return Ext(r);
}

Ext operator/(Ext a, Ext b)
{
    if (b.v_ == 0.0L) {
        if (a.v_ == 0.0L || std::isnan(a.v_))
            throw FloatError(FailureKind::InvalidOperation);
        if (std::isfinite(a.v_))
            throw FloatError(FailureKind::DivisionByZero);
    }
    return Ext::checked(a.v_ / b.v_, a, b);
}

Ext sqrt(Ext a)
{
    if (a.value() < 0.0L)
        throw FloatError(FailureKind::InvalidOperation);
    return Ext(std::sqrt(a.value()));
}

double store(Ext a)
{
    const double d = static_cast<double>(a.value());
    if (std::isinf(d) && std::isfinite(a.value()))
        throw FloatError(FailureKind::Overflow);
    return d;
}

std::int64_t roundToInt(double v)
{
    // 2^63 is a double; every double at or above it, or below -2^63, has its
    // nearest integer outside the range.
    if (!(v < 0x1p63 && v >= -0x1p63))
        throw FloatError(FailureKind::InvalidOperation);
    return static_cast<std::int64_t>(std::nearbyint(v));
}

}  // namespace calc
