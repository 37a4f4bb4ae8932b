// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programtexts.h"

#include <algorithm>
#include <cstdio>

namespace reliability {

bool isDefaultFailureText(std::string_view text, const std::vector<std::string>& fieldTexts)
{
    if (text == "Floating point division by zero." || text == "Invalid floating point operation."
        || text == "Floating point overflow.")
        return true;
    constexpr std::string_view tail = "' is not a valid floating point value.";
    if (text.size() < tail.size() + 1 || text.front() != '\''
        || text.substr(text.size() - tail.size()) != tail)
        return false;
    const std::string_view inner = text.substr(1, text.size() - tail.size() - 1);
    return std::find(fieldTexts.begin(), fieldTexts.end(), inner) != fieldTexts.end();
}

std::string printable(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 32 && u != 127 && c != '\\') {
            out += c;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        }
    }
    return out;
}

}  // namespace reliability
