// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solution.h"

#include "numbers.h"
#include "x87.h"

namespace calc::solution {

// Reads both texts as doubles, evaluates the formula in Ext and rounds once in store, so an
// arithmetic failure throws FloatError before a label is built.
std::string milligrams(std::string_view percent, std::string_view volume, char separator)
{
    const double p = readNumber(percent, separator);
    const double v = readNumber(volume, separator);
    // Starting from Ext(p) keeps both products extended; p * v in plain doubles would round early.
    const double mg = store(Ext(p) * v * 10);
    return "количество мг= " + formatFixed(mg, 5, 2, separator);
}

std::string strength(std::string_view milligrams, std::string_view volume, char separator)
{
    const double m = readNumber(milligrams, separator);
    const double v = readNumber(volume, separator);
    const double c = store(Ext(m) / (Ext(10) * v));
    return "концентрация раствора в %= " + formatFixed(c, 5, 2, separator);
}

}  // namespace calc::solution
