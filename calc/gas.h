// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Gas cylinders: the oxygen in a cylinder from its gauge pressure and
// capacity, and the nitrous oxide from the masses of the full and the empty
// cylinder.  Neither result carries a unit.
#pragma once

#include <string>
#include <string_view>

namespace calc::gas {

// The same message for both calculators.
inline constexpr std::string_view kFailureMessage = "введите цифры плиз!";

// v = p * c, fixed (5, 2); the V is Latin.
//   "150", "40"    -> "V кислорода = 6000,00"
//   "150", "1000"  -> "V кислорода = 1,5E5"
std::string oxygen(std::string_view pressure, std::string_view capacity, char separator);

// v = (f - e) * 500, fixed (5, 2); no blank after the equals sign.  An empty
// cylinder heavier than the full one is no failure: the volume is negative.
//   "20", "15"  -> "объем закиси =2500,00"
//   "10", "12"  -> "объем закиси =-1000,00"
std::string nitrousOxide(std::string_view full, std::string_view empty, char separator);

}  // namespace calc::gas
