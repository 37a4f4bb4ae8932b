// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalog.h"

#include "entries.h"

#include <algorithm>
#include <cstdlib>

namespace catalog {

Outcome Calculator::run(const Inputs& in) const
{
    Outcome outcome{in.label.value_or(startText), {}, {}};
    try {
        work(in, outcome);
    } catch (const calc::FloatError& e) {
        outcome.message = messageFor(e);
        outcome.failure = e;
    }
    return outcome;
}

std::string Calculator::messageFor(const calc::FloatError& failure) const
{
    return failureDisplay == FailureDisplay::OwnMessage ? failureMessage
                                                        : calc::defaultFailureText(failure.message());
}

const std::vector<Calculator>& calculators()
{
    static const std::vector<Calculator> all = [] {
        std::vector<Calculator> table;
        for (auto part : {entries::generalTab, entries::adultsSheet, entries::childrenSheet,
                          entries::infusionsTab})
            for (auto& c : part())
                table.push_back(std::move(c));
        // The table is indexed by Id: an entry out of place is a fault of the program.
        for (std::size_t k = 0; k < table.size(); ++k)
            if (static_cast<std::size_t>(table[k].id) != k)
                std::abort();
        return table;
    }();
    return all;
}

const Calculator& calculator(Id id)
{
    return calculators().at(static_cast<std::size_t>(id));
}

const Calculator* find(std::string_view name)
{
    for (const auto& c : calculators())
        if (c.name == name)
            return &c;
    return nullptr;
}

Bound bind(const Calculator& calculator,
           const std::vector<std::pair<std::string, std::string>>& options)
{
    Bound bound;
    bound.inputs.fields.assign(calculator.fields.size(), {});
    bound.inputs.choices.assign(calculator.choices.size(), 0);
    for (std::size_t k = 0; k < options.size(); ++k) {
        const auto& [name, value] = options[k];
        const auto field = std::find(calculator.fields.begin(), calculator.fields.end(), name);
        if (field != calculator.fields.end()) {
            bound.inputs.fields[static_cast<std::size_t>(field - calculator.fields.begin())] = value;
            continue;
        }
        const auto choice = std::find_if(calculator.choices.begin(), calculator.choices.end(),
                                         [&name = name](const Choice& c) { return c.name == name; });
        if (choice == calculator.choices.end()) {
            bound.error = "unknown option --" + name + " for " + calculator.name;
        } else {
            const auto item = std::find(choice->values.begin(), choice->values.end(), value);
            if (item != choice->values.end())
                bound.inputs.choices[static_cast<std::size_t>(choice - calculator.choices.begin())]
                    = static_cast<int>(item - choice->values.begin());
            else
                bound.error = "bad value '" + value + "' for --" + name;
        }
        if (!bound.error.empty()) {
            bound.rejected = k;
            return bound;
        }
    }
    return bound;
}

std::vector<std::string> failureMessages()
{
    std::vector<std::string> all;
    for (const auto& c : calculators())
        if (c.failureDisplay == FailureDisplay::OwnMessage && !c.failureMessage.empty()
            && std::find(all.begin(), all.end(), c.failureMessage) == all.end())
            all.push_back(c.failureMessage);
    return all;
}

namespace entries {
std::vector<std::string> indices(int count)
{
    std::vector<std::string> all;
    for (int k = 0; k < count; ++k)
        all.push_back(std::to_string(k));
    return all;
}
}  // namespace entries

}  // namespace catalog
