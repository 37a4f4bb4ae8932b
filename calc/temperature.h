// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Temperature scales: Fahrenheit to Celsius and back.
#pragma once

#include <string>
#include <string_view>

namespace calc::temperature {

inline constexpr std::string_view kFailureMessage = "Че считать?! Цифры где?";

// c = (x - 32) * 5 / 9, fixed (5, 2).   "100" -> "в шкале Цельсия: 37,78"
std::string toCelsius(std::string_view fahrenheit, char separator);

// f = x * 9 / 5 + 32, fixed (5, 2).   "37,5" -> "в Фаренгейтах: 99,50",
// "1000000" -> "в Фаренгейтах: 1,8E6"
std::string toFahrenheit(std::string_view celsius, char separator);

}  // namespace calc::temperature
