// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "examples.h"

#include "catalog.h"
#include "json.h"

namespace web {

namespace {

namespace json = catalog::json;

// Whether one of its fields takes any typed character.
bool anyCharacter(const catalog::Calculator& c)
{
    // One such field is enough; a calculator without fields gives false.
    for (const auto& f : c.fields)
        if (f.anyCharacter)
            return true;
    return false;
}

}  // namespace

std::string examples()
{
    std::string out = "[\n";
    bool firstCalculator = true;
    for (const auto& c : catalog::calculators()) {
        // The comma goes before each entry but the first, so none trails after the last, which
        // JSON would reject.
        out += firstCalculator ? "" : ",\n";
        firstCalculator = false;
        out += "{\"id\": " + std::to_string(static_cast<int>(c.id)) + ", \"name\": " + json::quoted(c.name)
               + ", \"defaultDisplay\": " + (c.defaultDisplay() && !c.fields.empty() ? "true" : "false")
               + ", \"startText\": " + json::quoted(c.startText) + ", \"afterClear\": " + json::quoted(c.afterClear())
               + ", \"anyCharacter\": " + (anyCharacter(c) ? "true" : "false") + ", \"fields\": [";
        for (std::size_t k = 0; k < c.fields.size(); ++k)
            out += (k ? ", " : "") + json::quoted(c.fields[k].name);
        // Units are written in the same order and number as the field names, an empty unit
        // included, so units[k] belongs to fields[k].
        out += "], \"units\": [";
        for (std::size_t k = 0; k < c.fields.size(); ++k)
            out += (k ? ", " : "") + json::quoted(c.fields[k].unit);
        out += "], \"choices\": [";
        for (std::size_t k = 0; k < c.choices.size(); ++k) {
            // The std::string is needed because two character literals cannot be joined by +. A
            // negative start means that no item is chosen yet; otherwise it is an index into
            // items, counted from 0.
            out += std::string(k ? ", " : "") + "{\"name\": " + json::quoted(c.choices[k].name)
                   + ", \"start\": " + std::to_string(c.choices[k].start) + ", \"items\": [";
            for (std::size_t i = 0; i < c.choices[k].items.size(); ++i)
                out += (i ? ", " : "") + json::quoted(c.choices[k].items[i].value);
            out += "]}";
        }
        out += "], \"examples\": [";
        for (std::size_t e = 0; e < c.examples.size(); ++e) {
            const auto& example = c.examples[e];
            out += std::string(e ? ", " : "") + "\n  {\"options\": [";
            // Each option is a two-element array, as ["age", "9"], not a key of an object, so the
            // order of the options is kept and a repeated name would not be lost.
            for (std::size_t o = 0; o < example.options.size(); ++o)
                out += (o ? ", " : "") + ("[" + json::quoted(example.options[o].first) + ", "
                                          + json::quoted(example.options[o].second) + "]");
            // The texts go to quoted as the table holds them, without the line-break conversion
            // that the self-test applies before comparing.
            out += "], \"label\": " + json::quoted(example.label) + ", \"message\": " + json::quoted(example.message) + "}";
        }
        out += "]}";
    }
    // With no calculators the result is still valid JSON, an empty array.
    return out + "\n]\n";
}

}  // namespace web
