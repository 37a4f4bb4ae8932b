// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fluidneed.h"

#include "numbers.h"
#include "x87.h"

namespace calc::fluidneed {

std::string compute(std::string_view mass, char separator)
{
    const double m = readNumber(mass, separator);
    // Three tests on M in turn; exactly 10 kg is in the middle band, exactly 20
    // in the upper one.
    double n = 0;
    if (Ext(m) < Ext(10))
        n = store(Ext(m) * 4);
    if (Ext(m) >= Ext(10) && Ext(m) < Ext(20))
        n = store((Ext(m) - 10) * 2 + 40);
    if (Ext(m) >= Ext(20))
        n = store((Ext(m) - 20) + 60);
    return "Объем физиологической потребности равен " + formatFixed(n, 3, 2, separator)
           + " мл/час";
}

}  // namespace calc::fluidneed
