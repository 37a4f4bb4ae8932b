// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lekarium-calc --self-test: every calculator run on the worked examples that
// its entry in the table holds.  One line per calculator, then the totals:
//
//   ok    temperature          6 examples
//   FAIL  quetelet             --height=1,8 --mass=65 --sex=women: got "...", expected "..."
//   FAIL  dopamine             no worked examples
//   20 passed, 1 failed (lekarium-calc 1.1.0.0)
//
// A calculator passes when every one of its examples shows the expected result
// label and the expected message (none, for a success), and it has at least
// one.  Every example is run with the comma as the decimal separator.
#pragma once

#include "catalog.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace selftest {

// What the tool prints for a text: a line break, whichever character holds it
// (the mask's look-up joins its two labels by one), is a newline.
//   "4\rдо 30" -> "4\nдо 30"
std::string printed(std::string text);

// Runs the examples of every calculator of `table` and writes the report to
// `out`; returns the number of calculators that failed.
int run(const std::vector<catalog::Calculator>& table, std::ostream& out, std::string_view version);

}  // namespace selftest
