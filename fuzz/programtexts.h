// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts that the program's message boxes may show, for checks that hold
// for every calculator, including calculators added later: the fuzz target of
// the calculators and the monkey test of the windows.
//
// The calculators' own failure messages are read from their headers, where
// each stands as a constant whose name starts with k and holds "Failure":
//     inline constexpr std::string_view kFailureMessage = "введите цифры!";
//     inline constexpr std::string_view kBodyMassFailure = "...";
// so a new calculator's message is known without editing a list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reliability {

// The string literal of every constant whose name starts with k and contains
// "Failure", assigned in the headers calc/*.h under `calcDir` (by default the
// source tree's calc/), escapes resolved and adjacent literals joined.
std::vector<std::string> failureMessages(const std::string& calcDir = LEKARIUM_CALC_SOURCE_DIR);

// The value of the C++ string literals that start at `pos` in `source`, blanks
// and line breaks between them: "a\r" "b" -> a, carriage return, b.  An
// optional u8 prefix; the escapes \r \n \t \\ \" \' \? \a \b \f \v \0 and \xHH.
// `ok` is false when no literal starts there or it is malformed.
std::string parseLiterals(std::string_view source, std::size_t pos, bool& ok);

// The default failure display's texts (the failure kind's English message with
// its full stop) for a failure whose input fields held `fieldTexts`:
//   "'<one of the field texts>' is not a valid floating point value."
//   "Floating point division by zero."  "Invalid floating point operation."
//   "Floating point overflow."
bool isDefaultFailureText(std::string_view text, const std::vector<std::string>& fieldTexts);

// `text` with control characters and the backslash written as \xHH, for
// reports of findings.
std::string printable(std::string_view text);

}  // namespace reliability
