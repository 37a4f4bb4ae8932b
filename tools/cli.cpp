// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli.h"

#include "x87.h"

#include <algorithm>

namespace cli {

namespace {
// A function-local static is built on the first call, so Registration objects in other source
// files can add commands during static initialisation, whichever file is initialised first. A
// namespace-scope vector might not be constructed yet at that point.
std::vector<Command>& registry()
{
    static std::vector<Command> all;
    return all;
}

std::function<void(const calc::FloatError&)>& failureObserver()
{
    static std::function<void(const calc::FloatError&)> observer;
    return observer;
}

void observe(const calc::FloatError& e)
{
    // Calling an empty std::function throws std::bad_function_call, so an unset observer is
    // skipped.
    if (failureObserver())
        failureObserver()(e);
}

// The order of the window: general tab, adults, children, airway, infusions.
constexpr std::string_view kOrder[] = {
    "temperature",    "solution-mg",     "solution-percent",   "oxygen",
    "nitrous-oxide",  "body-mass",       "quetelet",           "body-surface",
    "vital-capacity", "precise-mass",    "child-mass-1-8",     "child-mass-8-13",
    "child-surface-mass", "child-surface-age", "mass-loss",    "laryngeal-mask",
    "tracheal-tube",  "dopamine",        "burn",               "child-dose",
    "fluid-need",
};

// A name missing from kOrder gets 21, the length of the list, and so sorts after fluid-need at 20.
std::size_t rank(const std::string& name)
{
    const auto it = std::find(std::begin(kOrder), std::end(kOrder), name);
    return static_cast<std::size_t>(it - std::begin(kOrder));
}
}  // namespace

std::string Inputs::field(const std::string& name) const
{
    const auto it = fields.find(name);
    return it == fields.end() ? std::string() : it->second;
}

const std::string& Inputs::choice(const std::string& name) const
{
    return choices.at(name);
}

// Only calc::FloatError becomes an outcome. Other exceptions, such as std::out_of_range from
// Inputs::choice, pass through to the caller, and so does anything the observer throws.
Outcome guarded(const std::string& startText, std::string_view failureMessage,
                const std::function<std::string()>& work)
{
    try {
        return {work(), {}};
    } catch (const calc::FloatError& e) {
        observe(e);
        return {startText, std::string(failureMessage)};
    }
}

Outcome unguarded(const std::string& startText, const std::function<std::string()>& work)
{
    try {
        return {work(), {}};
    } catch (const calc::FloatError& e) {
        observe(e);
        return {startText, calc::defaultFailureText(e.message())};
    }
}

void setFailureObserver(std::function<void(const calc::FloatError&)> observer)
{
    failureObserver() = std::move(observer);
}

// Sorting after each insertion means registration order does not matter: temperature (rank 0)
// moves ahead of fluid-need (rank 20) even when it arrives later. Equal ranks keep their arrival
// order. The insertion may reallocate, so references to earlier elements must not be kept across
// it.
void registerCommand(Command command)
{
    auto& all = registry();
    all.push_back(std::move(command));
    std::stable_sort(all.begin(), all.end(),
                     [](const Command& a, const Command& b) { return rank(a.name) < rank(b.name); });
}

const std::vector<Command>& commands()
{
    return registry();
}

}  // namespace cli
