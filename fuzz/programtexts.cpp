// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programtexts.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace reliability {

namespace {

// Explicit ASCII ranges keep the answer independent of the locale, and a negative char is simply
// no match; std::isalnum would be undefined for one. A byte of a UTF-8 letter therefore ends an
// identifier.
bool isIdentifierChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The value 0 to 15, or -1 for any other character, which is how parseOne finds the end of a \x
// escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Gives s.size() when only blanks remain, so callers test the bound before they read s[i].
std::size_t skipBlanks(std::string_view s, std::size_t i)
{
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return i;
}

// One literal from s[i] (at its opening quote or u8 prefix); appends its value
// and returns the index after the closing quote, or npos.
std::size_t parseOne(std::string_view s, std::size_t i, std::string& out)
{
    // substr throws when i is beyond s.size(), but i equal to it only gives an empty view; callers
    // must keep i within that range.
    if (s.substr(i, 3) == "u8\"")
        i += 2;
    if (i >= s.size() || s[i] != '"')
        return std::string_view::npos;
    ++i;
    while (i < s.size()) {
        const char c = s[i++];
        if (c == '"')
            return i;
        // A raw line break cannot stand inside an ordinary literal, so the closing quote is
        // missing.
        if (c == '\n')
            return std::string_view::npos;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i >= s.size())
            return std::string_view::npos;
        const char e = s[i++];
        switch (e) {
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'v': out += '\v'; break;
        case '\\': case '"': case '\'': case '?': out += e; break;
        // The escape takes every hex digit that follows, as C++ does: \x41 gives 4, then 4 * 16 +
        // 1 = 65, 'A'. A following letter such as B has to stand in a literal of its own to stay
        // out of the number.
        case 'x': {
            int value = 0;
            int n = 0;
            while (i < s.size() && hexValue(s[i]) >= 0) {
                value = value * 16 + hexValue(s[i++]);
                ++n;
            }
            if (n == 0)
                return std::string_view::npos;
            out += static_cast<char>(value);
            break;
        }
        default:
            if (e >= '0' && e <= '7') {
                // e is already the first octal digit, so n starts at 1 and at most two more are
                // taken: \101 gives 1, 8, 65, which is 'A'. \0 comes through here too.
                int value = e - '0';
                for (int n = 1; n < 3 && i < s.size() && s[i] >= '0' && s[i] <= '7'; ++n)
                    value = value * 8 + (s[i++] - '0');
                out += static_cast<char>(value);
                break;
            }
            return std::string_view::npos;
        }
    }
    return std::string_view::npos;
}

}  // namespace

std::string parseLiterals(std::string_view source, std::size_t pos, bool& ok)
{
    std::string value;
    std::size_t i = parseOne(source, pos, value);
    ok = i != std::string_view::npos;
    while (ok) {
        const std::size_t next = skipBlanks(source, i);
        // Anything but another literal ends the value with ok still true, usually the semicolon.
        // Comments are not skipped, so one between two literals ends the joining as well.
        if (next >= source.size() || (source[next] != '"' && source.substr(next, 3) != "u8\""))
            break;
        i = parseOne(source, next, value);
        ok = i != std::string_view::npos;
    }
    // When ok is false this may hold the part read before the error, so callers must look at ok
    // first.
    return value;
}

std::vector<std::string> failureMessages(const std::string& calcDir)
{
    std::vector<std::string> messages;
    std::vector<std::filesystem::path> headers;
    for (const auto& entry : std::filesystem::directory_iterator(calcDir))
        if (entry.path().extension() == ".h")
            headers.push_back(entry.path());
    // The order of directory iteration is unspecified; sorting makes the order of the messages
    // repeatable.
    std::sort(headers.begin(), headers.end());

    for (const auto& header : headers) {
        std::ifstream in(header, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string source = buffer.str();

        // An identifier k...Failure..., then '=', then the literal.
        for (std::size_t at = source.find("Failure"); at != std::string::npos;
             at = source.find("Failure", at + 1)) {
            // The match may lie in the middle of a name, so widen it both ways: from "Failure" in
            // kBodyMassFailure, begin moves back to the k and end stops after the last letter.
            std::size_t begin = at;
            while (begin > 0 && isIdentifierChar(source[begin - 1]))
                --begin;
            std::size_t end = at;
            while (end < source.size() && isIdentifierChar(source[end]))
                ++end;
            // A colon just before the name marks a qualified use such as X::kFailureMessage, not
            // the constant's own definition.
            if (source[begin] != 'k' || (begin > 0 && source[begin - 1] == ':'))
                continue;
            std::size_t i = skipBlanks(source, end);
            // A comparison with == is a use of the constant and assigns no text.
            if (i >= source.size() || source[i] != '=' || source.compare(i, 2, "==") == 0)
                continue;
            i = skipBlanks(source, i + 1);
            bool ok = false;
            std::string text = parseLiterals(source, i, ok);
            // Keeps the first of equal texts. This also covers a name holding "Failure" twice,
            // which the search visits twice.
            if (ok && std::find(messages.begin(), messages.end(), text) == messages.end())
                messages.push_back(std::move(text));
        }
    }
    return messages;
}

bool isDefaultFailureText(std::string_view text, const std::vector<std::string>& fieldTexts)
{
    if (text == "Floating point division by zero." || text == "Invalid floating point operation."
        || text == "Floating point overflow.")
        return true;
    // The tail begins with the closing quote of the field text. Requiring one character more keeps
    // the opening quote separate from it and the length of inner from wrapping below zero.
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
        // Without the cast, bytes from 128 up would be negative where char is signed. As unsigned
        // they pass unchanged, so UTF-8 text stays readable.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 32 && u != 127 && c != '\\') {
            out += c;
        } else {
            // The longest output is four characters and the terminator, as \x0D for a carriage
            // return. A backslash becomes \x5C, so a backslash in the result always starts an
            // escape.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        }
    }
    return out;
}

}  // namespace reliability
