// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kinds of failure a calculator can meet (calc::FailureKind), each with
// its one machine name, the name every face gives it (the command line's
// --json, the web page's module, the manual pages), and what it means in
// Russian, for a reader of the default failure display's English text.
//
//   catalog::failure(calc::FailureKind::InvalidNumberText).name     -> "invalid-number-text"
//   catalog::failure(calc::FailureKind::DivisionByZero).meaning     -> "Ошибка: деление на ноль."
//   catalog::failureKindNamed("overflow")                           -> FailureKind::Overflow
#pragma once

#include "x87.h"

#include <optional>
#include <span>
#include <string_view>

namespace catalog {

struct Failure {
    calc::FailureKind kind;
    std::string_view name;      // lower case, words joined by '-'
    std::string_view meaning;   // a Russian sentence, full stop included
};

// Every kind, in calc::FailureKind order.
std::span<const Failure> failures();

// The row of `kind`.
const Failure& failure(calc::FailureKind kind);

// The kind whose name is `name`; none for a name that is not one.
std::optional<calc::FailureKind> failureKindNamed(std::string_view name);

}  // namespace catalog
