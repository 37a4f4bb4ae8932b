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

Binder::Binder(const Calculator& calculator) : calculator_(calculator)
{
    inputs_.fields.assign(calculator.fields.size(), {});
    for (const auto& choice : calculator.choices)
        inputs_.choices.push_back(choice.start);
}

Binder::Refusal Binder::add(const std::string& name, const std::string& value)
{
    const auto& fields = calculator_.fields;
    const auto& choices = calculator_.choices;
    const auto field = std::find(fields.begin(), fields.end(), name);
    const auto choice = std::find_if(choices.begin(), choices.end(),
                                     [&name](const Choice& c) { return c.name == name; });
    if (field == fields.end() && choice == choices.end())
        return Refusal::UnknownOption;
    if (std::find(given_.begin(), given_.end(), name) != given_.end())
        return Refusal::GivenTwice;
    given_.push_back(name);
    if (field != fields.end()) {
        inputs_.fields[static_cast<std::size_t>(field - fields.begin())] = value;
        return Refusal::None;
    }
    const auto item = std::find(choice->values.begin(), choice->values.end(), value);
    if (item == choice->values.end())
        return Refusal::BadValue;
    inputs_.choices[static_cast<std::size_t>(choice - choices.begin())]
        = static_cast<int>(item - choice->values.begin());
    return Refusal::None;
}

const Choice* Binder::missingChoice() const
{
    for (const auto& choice : calculator_.choices)
        if (choice.start < 0 && std::find(given_.begin(), given_.end(), choice.name) == given_.end())
            return &choice;
    return nullptr;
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
