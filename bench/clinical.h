// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Inputs for the number-rule benchmarks that resemble what doctors type and
// what the calculators show: values drawn at random (fixed seed) from the
// bedside ranges of the table's fields (`catalog::Field::bedside`), and the
// table's worked examples.
//
// The shown values come from a model of each calculator's formula in plain
// double arithmetic: close to what the program computes (the same magnitudes,
// the same long or short expansions), not bit for bit, which the benchmarks do
// not need.  The program's own results are what `calc/` and its tests are for;
// `mismatches()` checks each model against the table's worked example.
#pragma once

#include "catalog.h"
#include "infusions.h"
#include "numbers.h"

#include <cstdint>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench::clinical {

// A small deterministic generator, so every run and both sides of a ratio
// get the same values in the same order, whatever the standard library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    std::uint64_t next()
    {
        // splitmix64
        std::uint64_t z = (s_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    double uniform(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1p-53; }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t s_;
};

// A value as typed: `decimals` places, trailing zeros and a bare point dropped.
inline std::string typed(double v, int decimals, char separator)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string t = buf;
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0')
            t.pop_back();
        if (t.back() == '.')
            t.pop_back();
    }
    for (char& c : t)
        if (c == '.')
            c = separator;
    return t;
}

// A value shown in fixed format with the calculator's precision and decimals.
struct Shown {
    double value;
    int precision, decimals;
};

// One calculator of the table, for the choice items in `choices` (the
// temperature's direction; other choices keep their start item in the worked
// example and are drawn at random otherwise).  Its inputs are the
// calculator's fields in reading order, then the item of each choice not
// given here; it shows values in fixed format with their pair (precision,
// decimals: the calculator's own, as `calc/` writes them) or in the general
// format.  `plausible`, when given, keeps only inputs that go together at the
// bedside (a mass after a loss against the mass before it).
using Values = std::vector<double>;
struct Model {
    catalog::Id id;
    catalog::Options choices = {};
    std::function<std::vector<Shown>(const Values&)> fixed = {};
    std::function<Values(const Values&)> general = {};
    std::function<bool(const Values&)> plausible = {};
};

inline const std::vector<Model>& models()
{
    using catalog::Id;
    using S = std::vector<Shown>;
    static const std::vector<Model> m = {
        // A body temperature read in Celsius is below 50, one in Fahrenheit above.
        {.id = Id::Temperature,
         .choices = {{"to", "fahrenheit"}},
         .fixed = [](const Values& x) { return S{{x[0] * 9 / 5 + 32, 5, 2}}; },
         .plausible = [](const Values& x) { return x[0] < 50; }},
        {.id = Id::Temperature,
         .choices = {{"to", "celsius"}},
         .fixed = [](const Values& x) { return S{{(x[0] - 32) * 5 / 9, 5, 2}}; },
         .plausible = [](const Values& x) { return x[0] > 50; }},
        {.id = Id::SolutionMg, .fixed = [](const Values& x) { return S{{x[0] * x[1] * 10, 5, 2}}; }},
        {.id = Id::SolutionPercent, .fixed = [](const Values& x) { return S{{x[0] / (10 * x[1]), 5, 2}}; }},
        {.id = Id::Oxygen, .fixed = [](const Values& x) { return S{{x[0] * x[1], 5, 2}}; }},
        {.id = Id::NitrousOxide, .fixed = [](const Values& x) { return S{{(x[0] - x[1]) * 500, 5, 2}}; }},
        {.id = Id::BodyMass, .fixed = [](const Values& x) { return S{{(x[0] - 100) - (x[0] - 160) / 4, 5, 1}}; }},
        {.id = Id::Quetelet, .fixed = [](const Values& x) { return S{{x[1] / (x[0] * x[0]), 5, 2}}; }},
        {.id = Id::BodySurface, .fixed = [](const Values& x) { return S{{std::sqrt(x[0] * x[1] / 3600), 4, 2}}; }},
        {.id = Id::VitalCapacity,
         .choices = {{"sex", "men"}},
         .fixed = [](const Values& x) { return S{{(27.63 - 0.1123 * x[1]) * x[0], 4, 1}}; }},
        {.id = Id::PreciseMass,
         .general =
             [](const Values& x) {
                 const double h = x[0] / 100, a = x[1] / 100, w = x[2] / 100, t = x[3] / 100;
                 return Values{std::nearbyint(457 * h * a * w * t / (0.98 * t + 1.6 * w))};
             }},
        {.id = Id::ChildMass1to8, .fixed = [](const Values& x) { return S{{x[0] * 2 + 9, 3, 1}}; }},
        {.id = Id::ChildMass8to13, .fixed = [](const Values& x) { return S{{x[0] * 3, 4, 1}}; }},
        {.id = Id::ChildSurfaceMass, .fixed = [](const Values& x) { return S{{(4 * x[0] + 7) / (x[0] + 90), 4, 1}}; }},
        {.id = Id::ChildSurfaceAge, .fixed = [](const Values& x) { return S{{(7 * x[0] + 35) / 100, 4, 1}}; }},
        {.id = Id::MassLoss,
         .fixed = [](const Values& x) { return S{{(x[0] - x[1]) / x[0] * 100, 3, 1}}; },
         .plausible = [](const Values& x) { return x[1] <= x[0] && x[1] >= 0.8 * x[0]; }},
        {.id = Id::FluidNeed,
         .fixed =
             [](const Values& x) {
                 const double m = x[0];
                 return S{{m < 10 ? m * 4 : m < 20 ? (m - 10) * 2 + 40 : (m - 20) + 60, 3, 2}};
             }},
        {.id = Id::Burn,
         .fixed =
             [](const Values& x) {
                 const double w = x[0] * x[1] + x[2] * x[1] * 2, k = w / 3;
                 return S{{k, 5, 1}, {2 * k, 5, 1}, {w / 2, 5, 1}, {w / 2, 5, 1}};
             },
         .general = [](const Values& x) { return Values{x[0] * x[1] + x[2] * x[1] * 2}; }},
        // The dose range's item comes after the three fields; its factors are the list's own.
        {.id = Id::Dopamine,
         .general =
             [](const Values& x) {
                 const auto range = calc::dopamine::range(static_cast<int>(x[3]));
                 const double c = x[1] / x[2] * 1000, ql = static_cast<double>(range.low) * x[0],
                              qh = static_cast<double>(range.high) * x[0];
                 return Values{c, ql, ql / c, std::nearbyint(ql / c * 20), qh, qh / c, std::nearbyint(qh / c * 20)};
             }},
        {.id = Id::ChildDose, .general = [](const Values& x) { return Values{std::nearbyint(x[1] / (x[1] + 12) * x[0])}; }},
    };
    return m;
}

inline const catalog::Calculator& calculatorOf(const Model& model) { return catalog::calculator(model.id); }

// The value a choice has in `options` (its start item when not given); empty
// for a choice without a start item that is not given.
inline std::string chosen(const catalog::Choice& choice, const catalog::Options& options)
{
    for (const auto& [name, value] : options)
        if (name == choice.name)
            return value;
    return choice.start >= 0 ? choice.items[static_cast<std::size_t>(choice.start)].value : std::string();
}

// The choices the model leaves open, in the calculator's order.
inline std::vector<const catalog::Choice*> openChoices(const Model& model)
{
    std::vector<const catalog::Choice*> open;
    for (const catalog::Choice& choice : calculatorOf(model).choices) {
        bool given = false;
        for (const auto& option : model.choices)
            given = given || option.first == choice.name;
        if (!given)
            open.push_back(&choice);
    }
    return open;
}

// The model's name: the calculator's command-line name and its choices.
inline std::string nameOf(const Model& model)
{
    std::string name = calculatorOf(model).name;
    for (const auto& [option, value] : model.choices)
        name += " --" + option + "=" + value;
    return name;
}

// The table's first worked example that succeeds with the model's choices;
// null when there is none.
inline const catalog::Example* exampleOf(const Model& model)
{
    const catalog::Calculator& c = calculatorOf(model);
    for (const catalog::Example& example : c.examples) {
        bool matches = example.message.empty();
        for (const auto& [option, value] : model.choices)
            matches = matches && c.choice(option) && chosen(*c.choice(option), example.options) == value;
        if (matches)
            return &example;
    }
    return nullptr;
}

// The model's inputs in that example: the fields' texts read (the comma is
// the separator there), the open choices' items.
inline Values exampleInputs(const Model& model, const catalog::Example& example)
{
    Values x;
    for (const catalog::Field& field : calculatorOf(model).fields) {
        std::string text;
        for (const auto& [option, value] : example.options)
            if (option == field.name)
                text = value;
        x.push_back(calc::readNumber(text, ','));
    }
    for (const catalog::Choice* choice : openChoices(model))
        x.push_back(choice->find(chosen(*choice, example.options)));
    return x;
}

// What the model shows for inputs `x`, as the program writes it with the
// comma: each value in the general format (the burn's day total comes first
// in its label), then each fixed value with its pair.
inline std::vector<std::string> shownTexts(const Model& model, const Values& x)
{
    std::vector<std::string> texts;
    if (model.general)
        for (const double v : model.general(x))
            texts.push_back(calc::formatGeneral(v, ','));
    if (model.fixed)
        for (const Shown& v : model.fixed(x))
            texts.push_back(calc::formatFixed(v.value, v.precision, v.decimals, ','));
    return texts;
}

// Each model whose worked example the table does not bear out: none found,
// inputs the model would not draw, or the values it shows (with their pairs)
// not standing in that order in the label the table gives.  Empty when all
// agree.
inline std::vector<std::string> mismatches()
{
    std::vector<std::string> out;
    for (const Model& model : models()) {
        const catalog::Example* example = exampleOf(model);
        if (!example) {
            out.push_back(nameOf(model) + ": the table has no worked example that succeeds");
            continue;
        }
        const Values x = exampleInputs(model, *example);
        if (model.plausible && !model.plausible(x))
            out.push_back(nameOf(model) + ": its worked example lies outside what the model draws");
        std::size_t at = 0;   // the values stand in the label in the model's order
        for (const std::string& text : shownTexts(model, x)) {
            at = example->label.find(text, at);
            if (at == std::string::npos) {
                out.push_back(nameOf(model) + ": the model shows «" + text + "», the table's example «" +
                              example->label + "»");
                break;
            }
            at += text.size();
        }
    }
    return out;
}

// The inputs of one model run: each field drawn from its bedside range
// (rounded as typed), each open choice's item at random, until they are
// plausible together.
inline Values draw(const Model& model, Rng& rng)
{
    for (;;) {
        Values x;
        for (const catalog::Field& f : calculatorOf(model).fields) {
            const double v = rng.uniform(f.bedside.lo, f.bedside.hi);
            const double scale = std::pow(10.0, f.bedside.decimals);
            x.push_back(std::nearbyint(v * scale) / scale);
        }
        for (const catalog::Choice* choice : openChoices(model))
            x.push_back(rng.below(static_cast<int>(choice->items.size())));
        if (!model.plausible || model.plausible(x))
            return x;
    }
}

// `count` texts as a doctor types them into the calculators' fields: a
// modelled calculator at random, then each of its fields.
inline std::vector<std::string> typedTexts(std::size_t count, std::uint64_t seed)
{
    Rng rng(seed);
    const auto& all = models();
    std::vector<std::string> out;
    while (out.size() < count) {
        const Model& m = all[static_cast<std::size_t>(rng.below(static_cast<int>(all.size())))];
        for (const catalog::Field& f : calculatorOf(m).fields)
            if (out.size() < count)
                out.push_back(typed(rng.uniform(f.bedside.lo, f.bedside.hi), rng.below(f.bedside.decimals + 1), '.'));
    }
    return out;
}

// `count` values that the models with `show` display, their inputs drawn at
// random; or, with count 0, those of every model's worked example.
template <class T, class Show>
std::vector<T> shownValues(Show Model::*show, std::size_t count, std::uint64_t seed)
{
    std::vector<const Model*> showing;
    for (const Model& m : models())
        if (m.*show)
            showing.push_back(&m);
    std::vector<T> out;
    if (count == 0) {
        for (const Model* m : showing)
            if (const catalog::Example* example = exampleOf(*m))
                for (const T& v : (m->*show)(exampleInputs(*m, *example)))
                    out.push_back(v);
        return out;
    }
    Rng rng(seed);
    while (out.size() < count) {
        const Model& m = *showing[static_cast<std::size_t>(rng.below(static_cast<int>(showing.size())))];
        for (const T& v : (m.*show)(draw(m, rng)))
            if (out.size() < count)
                out.push_back(v);
    }
    return out;
}

inline std::vector<Shown> fixedValues(std::size_t count, std::uint64_t seed)
{
    return shownValues<Shown>(&Model::fixed, count, seed);
}
inline std::vector<Shown> fixedExamples() { return shownValues<Shown>(&Model::fixed, 0, 0); }
inline std::vector<double> generalValues(std::size_t count, std::uint64_t seed)
{
    return shownValues<double>(&Model::general, count, seed);
}
inline std::vector<double> generalExamples() { return shownValues<double>(&Model::general, 0, 0); }

// Shuffles in place with the generator (Fisher-Yates), the same order every run.
template <class T>
void shuffle(std::vector<T>& v, std::uint64_t seed)
{
    Rng rng(seed);
    for (std::size_t k = v.size(); k > 1; --k)
        std::swap(v[k - 1], v[static_cast<std::size_t>(rng.next() % k)]);
}

}  // namespace bench::clinical
