// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "temperature.h"

#include "numbers.h"
#include "x87.h"

namespace calc::temperature {

// Both conversions read a double, calculate in Ext and round once in store before formatting.
std::string toCelsius(std::string_view fahrenheit, char separator)
{
    const double x = readNumber(fahrenheit, separator);
    // Multiplying before dividing delays the inexact step: 100 gives exactly 68, then 340, and
    // only 340 / 9 rounds.
    const double c = store((Ext(x) - 32) * 5 / 9);
    return "в шкале Цельсия: " + formatFixed(c, 5, 2, separator);
}

std::string toFahrenheit(std::string_view celsius, char separator)
{
    const double x = readNumber(celsius, separator);
    const double f = store(Ext(x) * 9 / 5 + 32);
    return "в Фаренгейтах: " + formatFixed(f, 5, 2, separator);
}

}  // namespace calc::temperature
