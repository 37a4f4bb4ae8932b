// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The hourly physiological fluid need by body mass, the 4-2-1 rule: 4 ml per kg
// for the first 10 kg, 2 ml per kg for the next 10, 1 ml per kg above 20.
#pragma once

#include <string>
#include <string_view>

namespace calc::fluidneed {

inline constexpr std::string_view kFailureMessage = "введите массу!";

// What the result label shows until a need is computed, and again after a clear.
inline constexpr std::string_view kPrompt =
    "Введите массу больного и нажмите на кнопку \"расчет\"";

// Reads the body mass M (kg).  N = M * 4 below 10 kg, (M - 10) * 2 + 40 from 10
// to below 20, (M - 20) + 60 from 20 on; fixed format, precision 3, 2 decimals:
//   "25" -> "Объем физиологической потребности равен 65,00 мл/час"
//   "12,345" (44.69) -> "... 44,70 мл/час"   "9,99" (39.96) -> "... 40,00 мл/час"
// Fails on an unreadable field or an overflow.
std::string compute(std::string_view mass, char separator);

}  // namespace calc::fluidneed
