// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of the default failure display, for checks that hold for every
// calculator, including calculators added later: the fuzz targets and the
// monkey test of the windows.  The calculators' own failure messages are the
// table's (catalog::failureMessages()).
#pragma once

#include "x87.h"

#include <string>
#include <string_view>
#include <vector>

namespace reliability {

// Whether `text` is the default failure display's text for `failure` (the
// failure kind's English message with its full stop), a failed reading
// quoting the text of one of the input fields, which held `fieldTexts`:
//   "'<that field's text>' is not a valid floating point value."
//   "Floating point division by zero."  "Invalid floating point operation."
//   "Floating point overflow."
bool isDefaultFailureText(std::string_view text, const calc::FloatError& failure,
                          const std::vector<std::string>& fieldTexts);

// `text` with control characters and the backslash written as \xHH, for
// reports of findings.
std::string printable(std::string_view text);

}  // namespace reliability
