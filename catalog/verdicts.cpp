// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verdicts.h"

#include "anthropometry.h"

namespace catalog {

// Matches the label against the fixed texts of the calculator that ran, so the same words from
// another calculator do not count.
bool isVerdict(const Calculator& calculator, const Outcome& outcome)
{
    namespace a = calc::anthropometry;
    // A message rules out a verdict, whatever the label holds.
    if (!outcome.message.empty())
        return false;
    switch (calculator.id) {
    case Id::ChildMass1to8:
        return outcome.label == a::kChildMassOver8 || outcome.label == a::kChildMassUnder1;
    case Id::ChildMass8to13:
        return outcome.label == a::kChildMassWrongAge;
    default:
        return false;
    }
}

}  // namespace catalog
