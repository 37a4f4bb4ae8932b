// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// JSON strings, for what writes the table as JSON: lekarium-calc --json and
// the worked examples for the web page's tests.
#pragma once

#include <string>
#include <string_view>

namespace catalog::json {

// `text` as a JSON string: in double quotes, with the quote, the backslash and
// the control characters escaped (a line break as \r or \n, others as \u00XX).
// Bytes that do not form UTF-8 each become U+FFFD, so that the object stays
// valid JSON whatever the arguments held.
//   "в 1мл\r" -> "\"в 1мл\\r\""     "a\xff" -> "\"a\xEF\xBF\xBD\""
std::string quoted(std::string_view text);

}  // namespace catalog::json
