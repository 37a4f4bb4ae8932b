// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalog.h"

#include "entries.h"
#include "numbers.h"

#include <algorithm>
#include <cstdlib>

namespace catalog {

// Only calc::FloatError is caught; other exceptions pass to the caller. The outcome is built
// outside the try, so text that work wrote before it threw is still returned beside the message.
Outcome Calculator::run(const Inputs& in) const
{
    // The label shown now goes in as the starting text because some calculators read it or leave
    // it untouched.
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
    return defaultDisplay() ? calc::defaultFailureText(failure.message()) : failureMessage;
}

// The loop starts at 1 to leave the last caption for the remainder. With two captions, "4\rдо 30"
// is cut once into "4" and "до 30"; with none or one, the label stays whole.
std::vector<std::string> Calculator::labelTexts(std::string_view label) const
{
    std::vector<std::string> texts;
    for (std::size_t k = 1; k < resultCaptions.size(); ++k) {
        const std::size_t cut = label.find('\r');
        if (cut == std::string_view::npos)
            break;
        texts.emplace_back(label.substr(0, cut));
        label.remove_prefix(cut + 1);
    }
    texts.emplace_back(label);
    // Pads with empty texts when the label has too few breaks: "" with two captions gives two
    // empty texts. The max keeps one text when there are no captions.
    texts.resize(std::max<std::size_t>(1, resultCaptions.size()));
    return texts;
}

bool Calculator::isVerdict(const Outcome& outcome) const
{
    return outcome.message.empty()
           && std::find(verdicts.begin(), verdicts.end(), outcome.label) != verdicts.end();
}

const Field* Calculator::field(std::string_view name) const
{
    // The pointer leads into this calculator's own vector; Binder::add relies on that to work out
    // the index.
    const auto f = std::find_if(fields.begin(), fields.end(), [name](const Field& f) { return f.name == name; });
    return f == fields.end() ? nullptr : &*f;
}

const Choice* Calculator::choice(std::string_view name) const
{
    const auto c = std::find_if(choices.begin(), choices.end(), [name](const Choice& c) { return c.name == name; });
    return c == choices.end() ? nullptr : &*c;
}

const Plausible* Field::plausibleFor(int item) const
{
    // The first match wins, so a range with a negative item hides those listed after it.
    for (const auto& p : plausible)
        if (p.item < 0 || p.item == item)
            return &p;
    return nullptr;
}

int Choice::find(std::string_view value) const
{
    for (std::size_t k = 0; k < items.size(); ++k)
        if (items[k].value == value)
            return static_cast<int>(k);
    return -1;
}

const std::vector<Calculator>& calculators()
{
    // Built once, on the first call, and never changed afterwards, so pointers and references into
    // the table stay valid for later callers.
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
        // Reached only when each entry sits at its Id; Oxygen, for one, must be at index 3.
        return table;
    }();
    return all;
}

const Calculator& calculator(Id id)
{
    // at() throws std::out_of_range for an id beyond the table.
    return calculators().at(static_cast<std::size_t>(id));
}

const Calculator* find(std::string_view name)
{
    for (const auto& c : calculators())
        if (c.name == name)
            return &c;
    return nullptr;
}

// Keeps a reference, so the calculator must outlive the binder. Both input vectors get one slot
// per field or choice, which add() then overwrites by index.
Binder::Binder(const Calculator& calculator) : calculator_(calculator)
{
    inputs_.fields.assign(calculator.fields.size(), {});
    for (const auto& choice : calculator.choices)
        inputs_.choices.push_back(choice.start);
}

Binder::Refusal Binder::add(const std::string& name, const std::string& value)
{
    const Field* field = calculator_.field(name);
    const Choice* choice = calculator_.choice(name);
    if (!field && !choice)
        return Refusal::UnknownOption;
    if (std::find(given_.begin(), given_.end(), name) != given_.end())
        return Refusal::GivenTwice;
    // Recorded before the value is checked, so a name refused with BadValue still counts as given.
    given_.push_back(name);
    if (field) {
        // Subtracting data() turns the pointer into the field's position.
        inputs_.fields[static_cast<std::size_t>(field - calculator_.fields.data())] = value;
        return Refusal::None;
    }
    const int item = choice->find(value);
    if (item < 0)
        return Refusal::BadValue;
    inputs_.choices[static_cast<std::size_t>(choice - calculator_.choices.data())] = item;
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
        if (!c.defaultDisplay() && std::find(all.begin(), all.end(), c.failureMessage) == all.end())
            all.push_back(c.failureMessage);
    return all;
}

char32_t filteredKey(char32_t key, char separator)
{
    return calc::keyFilter(key, separator);
}

namespace entries {
std::vector<Item> numbered(const std::vector<std::string>& captions)
{
    std::vector<Item> items;
    // size() is read before the push, so values start at "0" and equal the item's index.
    for (const auto& caption : captions)
        items.push_back({.value = std::to_string(items.size()), .caption = caption});
    return items;
}
}  // namespace entries

}  // namespace catalog
