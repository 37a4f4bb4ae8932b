// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the table of calculators as JSON for the web module's test: each
// calculator's fields and choices by name, whether its failures go to the
// default display, and its worked examples.  The test binds the examples'
// options to field and choice numbers itself and runs them through the
// module's functions.
#include "catalog.h"

#include <cstdio>
#include <string>

namespace {

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + '"';
}

template <class List, class Each>
std::string array(const List& list, Each each)
{
    std::string out = "[";
    for (const auto& element : list)
        out += (out.size() > 1 ? "," : "") + each(element);
    return out + "]";
}

}  // namespace

int main()
{
    const auto json = array(catalog::calculators(), [](const catalog::Calculator& c) {
        return "{\"name\":" + quoted(c.name)
               + ",\"fields\":" + array(c.fields, [](const catalog::Field& f) { return quoted(f.name); })
               + ",\"choices\":" + array(c.choices, [](const catalog::Choice& choice) {
                     return "{\"name\":" + quoted(choice.name) + ",\"values\":"
                            + array(choice.items, [](const catalog::Item& i) { return quoted(i.value); }) + "}";
                 })
               + ",\"startText\":" + quoted(c.startText)
               + ",\"defaultDisplay\":" + (c.defaultDisplay() ? "true" : "false")
               + ",\"examples\":" + array(c.examples, [](const catalog::Example& e) {
                     return "{\"options\":" + array(e.options, [](const auto& o) {
                                return "[" + quoted(o.first) + "," + quoted(o.second) + "]";
                            })
                            + ",\"label\":" + quoted(e.label) + ",\"message\":" + quoted(e.message) + "}";
                 })
               + "}";
    });
    std::fputs((json + "\n").c_str(), stdout);
    return 0;
}
