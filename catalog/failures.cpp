// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failures.h"

#include <array>

namespace catalog {

namespace {
using calc::FailureKind;

// The names follow the kinds' own names: a field whose text is not a number
// is "invalid number text".
constexpr std::array<Failure, 4> kFailures{{
    {FailureKind::InvalidNumberText, "invalid-number-text", "Ошибка: в поле не число."},
    {FailureKind::DivisionByZero, "division-by-zero", "Ошибка: деление на ноль."},
    {FailureKind::InvalidOperation, "invalid-operation", "Ошибка: недопустимая операция с числами."},
    {FailureKind::Overflow, "overflow", "Ошибка: слишком большое число."},
}};

constexpr bool inKindOrder()
{
    for (std::size_t k = 0; k < kFailures.size(); ++k)
        if (static_cast<std::size_t>(kFailures[k].kind) != k)
            return false;
    return true;
}
static_assert(inKindOrder(), "one row per kind, in calc::FailureKind order");
static_assert(static_cast<std::size_t>(FailureKind::Overflow) + 1 == kFailures.size(),
              "a row for every kind");
}  // namespace

std::span<const Failure> failures() { return kFailures; }

const Failure& failure(calc::FailureKind kind) { return kFailures.at(static_cast<std::size_t>(kind)); }

std::optional<calc::FailureKind> failureKindNamed(std::string_view name)
{
    for (const Failure& row : kFailures)
        if (row.name == name)
            return row.kind;
    return std::nullopt;
}

}  // namespace catalog
