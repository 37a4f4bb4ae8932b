// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How numbers are typed, read and shown.
//
// All of it takes the decimal separator as an argument: the program holds one
// process-wide separator (from the regional settings) and passes it in.  The
// examples use the comma.
#pragma once

#include "x87.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// The decimal separator for a locale's decimal point text: the text itself when
// it is one ASCII character, otherwise the full stop.
//   "," -> ','   "." -> '.'   "" -> '.'   "٫" (two bytes) -> '.'
char separatorFrom(std::string_view localeDecimalPoint);

// The key filter of the input fields.  Returns the character the field takes,
// or 0 to drop it: backspace (8) and the digits pass; a typed full stop or comma
// becomes the decimal separator in force; everything else is dropped.
//   keyFilter('7', ',') -> '7'   keyFilter('.', ',') -> ','
//   keyFilter(',', '.') -> '.'   keyFilter('a', ',') -> 0   keyFilter(22, ',') -> 0
char32_t keyFilter(char32_t c, char separator);

// Reads the text of an input field by the digit-accumulation method, in
// extended precision:
//   spaces, optional sign, digits, optional separator and digits (at least one
//   digit or the separator), optional E/e with optional sign and exponent
//   digits (taken while the exponent is below 500), spaces, nothing else.
// Throws FloatError: invalid number text (the whole text in the message) when
// the syntax fails or the value is beyond the extended range.
//   "37,5" -> 37.5   "," -> 0   " 12  " -> 12   "-," -> -0   "1E" -> 1
//   "37.5", "", "1 2", "1,2,3", "1E5000", "1E4999" -> invalid number text
long double readExtended(std::string_view text, char separator);

// The same as the formulas' extended type, exact on every processor.
Ext readExt(std::string_view text, char separator);

// readExtended stored as a double: "1E400" fails as overflow here, "1E-400"
// gives 0.
double readNumber(std::string_view text, char separator);

// The decimal digits of |v|, at most `precision` significant ones and rounded at
// `decimals` places after the point, a tie going away from zero; trailing zeros
// dropped.  value = 0.digits x 10^exponent.
struct Digits {
    std::string digits;   // empty for zero
    int exponent = 0;     // E with 10^(E-1) <= |v| < 10^E
    bool negative = false;
};
Digits decimalDigits(double v, int precision, int decimals);

// Fixed format with precision p and d decimals; the form d.dddEx when the
// rounded value has more than p integer digits.  p, d from the program's pairs.
//   (99.5, 5, 2) -> "99,50"   (0.004, 5, 2) -> "0,00"   (-0.04, 5, 1) -> "0,0"
//   (1234.567, 5, 2) -> "1234,60"   (123456.7, 5, 2) -> "1,2346E5"
//   (99999.5, 5, 2) -> "1E5"
std::string formatFixed(double v, int precision, int decimals, char separator);

// General format, 15 significant digits, no trailing zeros; the exponent form
// from 10^15 upwards and below 0.0001.
//   100 -> "100"   1/3 -> "0,333333333333333"   0.000015 -> "1,5E-5"   1e15 -> "1E15"
std::string formatGeneral(double v, char separator);

}  // namespace calc
