// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gas.h"

#include "numbers.h"
#include "x87.h"

namespace calc::gas {

std::string oxygen(std::string_view pressure, std::string_view capacity, char separator)
{
    const double p = readNumber(pressure, separator);
    const double c = readNumber(capacity, separator);
    // A product of 100000 or more needs over five integer digits and switches to exponent form.
    // Below that the five digits are shared with the decimals: 150,5 by 123 is 18511.5, shown as
    // 18512,00.
    const double v = store(Ext(p) * c);
    return "V кислорода = " + formatFixed(v, 5, 2, separator);
}

std::string nitrousOxide(std::string_view full, std::string_view empty, char separator)
{
    const double f = readNumber(full, separator);
    const double e = readNumber(empty, separator);
    // A mass difference of 5 gives 2500.
    const double v = store((Ext(f) - e) * 500);
    return "объем закиси =" + formatFixed(v, 5, 2, separator);
}

}  // namespace calc::gas
