// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lekarium-calc --self-test: every calculator run on its worked examples, a
// table compiled into the tool.  One line per calculator, then the totals:
//
//   ok    temperature          6 examples
//   FAIL  quetelet             --height=1,8 --mass=65 --sex=women: got "...", expected "..."
//   FAIL  dopamine             not available
//   20 passed, 1 failed (lekarium-calc 1.1.0.0)
//
// A calculator passes when every one of its examples shows the expected result
// label and the expected message (none, for a success).  Every example is run
// with the comma as the decimal separator.
#pragma once

#include "cli.h"

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace selftest {

struct Example {
    // --FIELD=TEXT and --CHOICE=VALUE options, without the dashes, in the order
    // shown in a failure line.  A choice not given keeps its default.
    std::vector<std::pair<std::string, std::string>> options;
    std::string label;     // the result label's text, '\r' for a line break
    std::string message;   // the message the window would show; empty: success
};

struct Calculator {
    std::string name;   // the command's name
    std::vector<Example> examples;
};

// The worked examples of every calculator, in the order of the window.
const std::vector<Calculator>& examples();

// Runs `table` against `commands` and writes the report to `out`; returns the
// number of calculators that failed.
int run(const std::vector<Calculator>& table, const std::vector<cli::Command>& commands,
        std::ostream& out, std::string_view version);

}  // namespace selftest
