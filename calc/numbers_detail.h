// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The extended-precision steps of reading a number and of the decimal digits,
// for either representation of the extended format: Real is long double (the
// x87 unit, where long double is that format) or SoftExt.  The program uses
// the one that Ext uses (numbers.h); the tests run both and compare the bits.
#pragma once

#include "numbers.h"
#include "softext.h"

#include <cstdint>
#include <string_view>

namespace calc::detail {

// value x 10^k by the reader's power-of-ten factors, each step rounded.
template <class Real>
Real scaleByPowerOfTen(Real value, std::int64_t k);

// readExtended, readNumber and decimalDigits in the representation Real.
template <class Real>
Real readValue(std::string_view text, char separator);
template <class Real>
double readDouble(std::string_view text, char separator);
template <class Real>
Digits digitsOf(double v, int precision, int decimals);

}  // namespace calc::detail
