// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of Lekarium's calculators: what each one is (its name, the tab it
// sits on, its fields in reading order, its choices, its start text, where its
// failure goes, its worked examples) and how it runs.  The command line, the
// self-test, the fuzz targets, the benchmarks and the window bindings all read
// this one table; nothing here knows of a window.
//
//   const catalog::Calculator& oxygen = catalog::calculator(catalog::Id::Oxygen);
//   oxygen.run({{"150", "40"}})   -> the label's text, no message: its first worked example
//   oxygen.run({{"150"}})         -> its start text and its own failure message, with the
//                                    failure (invalid number text) in `failure`
#pragma once

#include "x87.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace catalog {

// Every calculator, in the order of the window: the general tab, the adults and
// children sheets (the airway look-ups last), the infusions tab, then the
// physiological-need window.
enum class Id {
    Temperature,
    SolutionMg,
    SolutionPercent,
    Oxygen,
    NitrousOxide,
    BodyMass,
    Quetelet,
    BodySurface,
    VitalCapacity,
    PreciseMass,
    ChildMass1to8,
    ChildMass8to13,
    ChildSurfaceMass,
    ChildSurfaceAge,
    MassLoss,
    LaryngealMask,
    TrachealTube,
    Dopamine,
    Burn,
    ChildDose,
    FluidNeed,
};

// A choice such as the sex of the Quetelet index: its option name, the names
// of its items, the item chosen when the window starts (-1: none, as in the
// look-ups' lists), and the window's texts for the items ("муж", "жен").
struct Choice {
    std::string name;
    std::vector<std::string> values;
    int start = 0;
    std::vector<std::string> captions = {};
};

// Where a failed compute is reported: the calculator's own message, or the
// default failure display (the failure kind's English text and a full stop).
enum class FailureDisplay { OwnMessage, DefaultDisplay };

// What one compute reads.
struct Inputs {
    std::vector<std::string> fields;   // texts in reading order; a missing one is empty
    std::vector<int> choices;          // item of each choice (-1: none); missing: the first
    char separator = ',';
    std::optional<std::string> label;  // what the result label shows now; none: its start text

    std::string_view field(std::size_t k) const { return k < fields.size() ? fields[k] : std::string_view(); }
    int choice(std::size_t k) const { return k < choices.size() ? choices[k] : 0; }
};

// What the window shows after one compute.
struct Outcome {
    std::string label;                     // the result label's text ('\r' for a line break)
    std::string message;                   // the message box's text; empty: success
    std::optional<calc::FloatError> failure;
    bool written = false;                  // the label was written (also part-way, by dopamine)

    void write(std::string text)
    {
        label = std::move(text);
        written = true;
    }
};

// A worked example: --FIELD=TEXT and --CHOICE=VALUE options without their dashes
// (a choice not given keeps its start state), run with the comma as the
// decimal separator, and what the window then shows.
struct Example {
    std::vector<std::pair<std::string, std::string>> options;
    std::string label;
    std::string message;   // empty: success
};

struct Calculator {
    Id id;
    std::string name{};              // its command-line name
    std::string tab{};               // the tab (or window) it sits on, as captioned there
    std::vector<std::string> fields{};   // option names, in reading order
    std::vector<Choice> choices{};
    std::string startText{};         // what its result label shows at start
    FailureDisplay failureDisplay = FailureDisplay::OwnMessage;
    std::string failureMessage{};    // its own message; empty for the default display
    std::vector<Example> examples{};
    // Computes and writes the result into `out`, whose label holds what the
    // label shows now; a failure is thrown, and what was written stays.
    std::function<void(const Inputs& in, Outcome& out)> work{};

    Outcome run(const Inputs& in) const;
    // The message the window shows for `failure`.
    std::string messageFor(const calc::FloatError& failure) const;
};

// Every calculator, in the order of the window.
const std::vector<Calculator>& calculators();
const Calculator& calculator(Id id);
// By command-line name; null when there is none.
const Calculator* find(std::string_view name);

// Binds options as the command line gives them (name without the dashes,
// value) to a calculator's fields and choices, one by one; what it has not
// been given keeps its start state.
class Binder {
public:
    enum class Refusal { None, UnknownOption, GivenTwice, BadValue };

    explicit Binder(const Calculator& calculator);
    Refusal add(const std::string& name, const std::string& value);
    // A choice that has no start state and was not given (the look-ups'
    // item); null when there is none.
    const Choice* missingChoice() const;
    const Inputs& inputs() const { return inputs_; }

private:
    const Calculator& calculator_;
    Inputs inputs_;
    std::vector<std::string> given_;
};

// Every calculator's own failure message, in window order, each once.
std::vector<std::string> failureMessages();

}  // namespace catalog
