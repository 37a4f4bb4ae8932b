// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programtexts.h"

#include <algorithm>
#include <cstdio>

namespace reliability {

bool isDefaultFailureText(std::string_view text, const calc::FloatError& failure,
                          const std::vector<std::string>& fieldTexts)
{
    switch (failure.kind()) {
    case calc::FailureKind::InvalidNumberText:
        // The quote must be the text of one of the fields, so a well-formed sentence that quotes
        // anything else is refused.
        return std::find(fieldTexts.begin(), fieldTexts.end(), failure.fieldText()) != fieldTexts.end()
               && text == "'" + failure.fieldText() + "' is not a valid floating point value.";
    case calc::FailureKind::DivisionByZero: return text == "Floating point division by zero.";
    case calc::FailureKind::InvalidOperation: return text == "Invalid floating point operation.";
    case calc::FailureKind::Overflow: return text == "Floating point overflow.";
    }
    return false;
}

std::string printable(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 128 up pass unchanged, which keeps UTF-8 letters readable; the backslash is
        // escaped so that a literal one cannot be taken for an escape.
        if (u >= 32 && u != 127 && c != '\\') {
            out += c;
        } else {
            // An escape takes five bytes with its terminator, so a newline, written \x0A, fits.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        }
    }
    return out;
}

}  // namespace reliability
