// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Solution strength: the milligrams in a volume of a solution of known
// strength, and the strength of a solution from its milligrams and volume.
// Strength is in percent, grams of substance per 100 ml.
#pragma once

#include <string>
#include <string_view>

namespace calc::solution {

// The prompt of both result labels while no result is shown.  At start the
// milligrams label shows it with a trailing blank; after a clear, without.
inline constexpr std::string_view kPrompt = "введите данные";
inline constexpr std::string_view kMilligramsStartText = "введите данные ";

inline constexpr std::string_view kMilligramsFailureMessage = "а цифры кто кто вводить будет?!";
inline constexpr std::string_view kStrengthFailureMessage = "не оставляйте поля ввода пустыми!";

// mg = p * v * 10 (p times v, then times 10), fixed (5, 2).
//   "5", "10"     -> "количество мг= 500,00"
//   "10", "1000"  -> "количество мг= 1E5"
std::string milligrams(std::string_view percent, std::string_view volume, char separator);

// c = m / (10 * v), fixed (5, 2).
//   "500", "10"   -> "концентрация раствора в %= 5,00"
//   "1000", "0"   -> throws FloatError (division by zero); "0", "0" -> invalid operation
std::string strength(std::string_view milligrams, std::string_view volume, char separator);

}  // namespace calc::solution
