// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of Lekarium's calculators: what each one is (its name, where it
// sits in the windows, its fields in reading order with their captions, units
// and bedside ranges, its choices, its start text, its failure message, its
// buttons, its worked examples) and how it runs.  The command line, the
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

// Values met at the bedside, and how many decimals a doctor types there (at
// most).  The program checks none of it: a benchmark draws its inputs from
// it and a page may offer it as a hint.
struct Range {
    double lo = 0, hi = 0;
    int decimals = 0;
};

// A value typed in another unit than the field's: a value outside the
// field's plausible range that lies in [lo, hi] was likely typed in `unit`
// ("в сантиметрах").
struct Slip {
    double lo = 0, hi = 0;
    std::string unit;
};

// What a living patient of the calculator's own population, or a real
// device, can have in a field, wide enough that no real patient lies outside:
// a value outside is flagged by a hint (hints.h), never refused.  `source`
// says where the bounds come from; `noun` and `unit` name the quantity in the
// hint ("рост", "м"), `inUnit` names its unit as the hint says it ("в метрах").
// `item` >= 0: only while the calculator's first choice has that item (the
// temperature's field is in °F or in °C by its direction).
struct Plausible {
    double lo = 0, hi = 0;
    std::string noun;
    std::string unit = {};
    std::string inUnit = {};
    std::string source = {};
    std::vector<Slip> slips = {};
    int item = -1;
};

// One input field: its option name, the caption the window shows next to it
// (exactly, unit and all: "рост (см)"), the unit of the quantity ("см"; empty
// when it has none), its bedside range (what the benchmarks type) and its
// plausible ranges (what the hints check).  `anyCharacter`: the window's field
// has no key filter and keeps every character as typed, so that a full stop
// typed there stays a full stop (in the other fields a full stop or a comma
// becomes the decimal separator in force).
struct Field {
    std::string name;
    std::string caption;
    std::string unit = {};
    Range bedside = {};
    bool anyCharacter = false;
    std::vector<Plausible> plausible = {};

    // The plausible range in force while the first choice has `item`; null
    // when there is none.
    const Plausible* plausibleFor(int item) const;
};

// One item of a choice: its option value and the window's text for it.  The
// temperature's two directions also bring up their own compute button and
// set the field's caption.
struct Item {
    std::string value;
    std::string caption;
    std::string button = {};
    std::string fieldCaption = {};
};

// A choice such as the sex of the Quetelet index: its option name, its items,
// the item chosen when the window starts (-1: none, as in the look-ups'
// lists), and the caption the window shows next to it (empty: none).
struct Choice {
    std::string name;
    std::vector<Item> items;
    int start = 0;
    std::string caption = {};

    // The item whose value is `value`; -1 when there is none.
    int find(std::string_view value) const;
};

// Where a calculator sits in the windows: the tab of the main window (or the
// second window's title), the sheet inside it, an outer box that holds its
// own box, and its own box's title.  The burn and child-dose calculators
// share one box; the second window has none.
struct Place {
    std::string tab;
    std::string sheet = {};
    std::string group = {};
    std::string box = {};
};

// The captions of its compute and clear buttons (no clear: empty).
struct Buttons {
    std::string compute = {};
    std::string clear = {};
};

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
using Options = std::vector<std::pair<std::string, std::string>>;
struct Example {
    Options options;
    std::string label;
    std::string message = {};   // empty: success
};

// An example that shows `label`, and one that fails with `message` and
// leaves `label` (the start text, or what was written before the failure).
inline Example shows(Options options, std::string label) { return {std::move(options), std::move(label)}; }
inline Example fails(Options options, std::string label, std::string message)
{
    return {std::move(options), std::move(label), std::move(message)};
}

struct Calculator {
    Id id;
    std::string name;                    // its command-line name
    Place place;
    std::vector<Field> fields = {};      // in reading order
    std::vector<Choice> choices = {};
    std::string startText = {};          // what its result label shows at start
    // What a clear leaves in the label; none: its start text.
    std::optional<std::string> clearText = {};
    bool focusAfterClear = false;        // a clear gives its first field the keyboard focus
    // Its own failure message; empty: a failure goes to the default failure
    // display (the failure kind's English text and a full stop).
    std::string failureMessage = {};
    Buttons buttons = {};
    std::vector<std::string> resultCaptions = {};   // captions beside its result labels (the look-ups)
    // The second window whose button stands among its inputs (the burn
    // calculator's shows the physiological-need window); none: no such button.
    std::optional<Id> opensWindow = {};
    // Texts its label shows in place of a result, as a verdict on its input
    // rather than a failure ("расчет до 8 лет!", "неправильный возраст!"): the
    // window shows them like any result, --json tells them apart.
    std::vector<std::string> verdicts = {};
    std::vector<Example> examples = {};
    // Computes and writes the result into `out`, whose label holds what the
    // label shows now; a failure is thrown, and what was written stays.
    std::function<void(const Inputs& in, Outcome& out)> work = {};

    Outcome run(const Inputs& in) const;
    // The message the window shows for `failure`.
    std::string messageFor(const calc::FloatError& failure) const;
    bool defaultDisplay() const { return failureMessage.empty(); }
    // What a clear leaves in the label.
    const std::string& afterClear() const { return clearText ? *clearText : startText; }
    // What each of its result labels shows when the label's text is `label`:
    // one text for each result caption (at least one), a line each, the last
    // taking the rest.
    //   laryngeal-mask "2,5\rдо 15" -> {"2,5", "до 15"}   quetelet "a\rb" -> {"a\rb"}
    std::vector<std::string> labelTexts(std::string_view label) const;
    // Whether `outcome` is one of its verdicts (never for a failure).
    //   child-mass-1-8 --age=8,5  -> true     child-mass-1-8 --age=2  -> false
    bool isVerdict(const Outcome& outcome) const;
    // By option name; null when there is none.
    const Field* field(std::string_view name) const;
    const Choice* choice(std::string_view name) const;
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

// The input fields' key filter (a field with `anyCharacter` goes without):
// what a typed character becomes with `separator` in force, 0 when it is
// dropped (calc::keyFilter).
char32_t filteredKey(char32_t key, char separator);

}  // namespace catalog
