// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Inputs for the number-rule benchmarks that resemble what doctors type and
// what the calculators show: values drawn at random (fixed seed) from the
// ranges met at the bedside, and the worked examples.
//
// The shown values come from a model of each calculator's formula in plain
// double arithmetic: close to what the program computes (the same magnitudes,
// the same long or short expansions), not bit for bit, which the benchmarks do
// not need.  The program's own results are what `calc/` and its tests are for.
#pragma once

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

// One input field: its bedside range and how many decimals a doctor types
// (at most; a text has 0 to that many, trailing zeros dropped).  A negative
// count marks a choice (a list item), which is not typed.
struct Field {
    double lo, hi;
    int decimals;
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

// One calculator: its inputs (range, typed decimals, worked example) and the
// values it shows, in fixed format (with their pair) or in the general format.
struct Model {
    const char* calculator;
    std::vector<Field> inputs;
    std::vector<double> example;
    std::function<std::vector<Shown>(const std::vector<double>&)> fixed;
    std::function<std::vector<double>(const std::vector<double>&)> general;
};

inline const std::vector<Model>& models()
{
    using V = std::vector<double>;
    using S = std::vector<Shown>;
    static const std::vector<Model> m = {
        {"temperature to °F", {{34, 42, 1}}, {37.5}, [](const V& x) { return S{{x[0] * 9 / 5 + 32, 5, 2}}; }, {}},
        {"temperature to °C", {{93, 108, 1}}, {100}, [](const V& x) { return S{{(x[0] - 32) * 5 / 9, 5, 2}}; }, {}},
        {"solution, mg", {{0.1, 40, 2}, {1, 500, 0}}, {5, 10},
         [](const V& x) { return S{{x[0] * x[1] * 10, 5, 2}}; }, {}},
        {"solution, %", {{1, 5000, 0}, {1, 500, 0}}, {500, 10},
         [](const V& x) { return S{{x[0] / (10 * x[1]), 5, 2}}; }, {}},
        {"oxygen", {{10, 150, 0}, {1, 40, 0}}, {150, 40}, [](const V& x) { return S{{x[0] * x[1], 5, 2}}; }, {}},
        {"nitrous oxide", {{15, 30, 1}, {5, 15, 1}}, {20, 15},
         [](const V& x) { return S{{(x[0] - x[1]) * 500, 5, 2}}; }, {}},
        {"body mass", {{140, 210, 0}}, {180},
         [](const V& x) { return S{{(x[0] - 100) - (x[0] - 160) / 4, 5, 1}}; }, {}},
        {"Quetelet index", {{1.4, 2.1, 2}, {35, 180, 1}}, {1.8, 65},
         [](const V& x) { return S{{x[1] / (x[0] * x[0]), 5, 2}}; }, {}},
        {"body surface", {{140, 210, 0}, {35, 180, 1}}, {180, 80},
         [](const V& x) { return S{{std::sqrt(x[0] * x[1] / 3600), 4, 2}}; }, {}},
        {"vital capacity", {{140, 210, 0}, {16, 90, 0}}, {180, 30},
         [](const V& x) { return S{{(27.63 - 0.1123 * x[1]) * x[0], 4, 1}}; }, {}},
        {"precise body mass", {{140, 210, 0}, {60, 140, 0}, {14, 22, 1}, {40, 75, 0}},
         {170, 90, 17, 55}, {},
         [](const V& x) {
             const double h = x[0] / 100, a = x[1] / 100, w = x[2] / 100, t = x[3] / 100;
             return V{std::nearbyint(457 * h * a * w * t / (0.98 * t + 1.6 * w))};
         }},
        {"child's mass, 1-8 years", {{1, 8, 2}}, {2.25}, [](const V& x) { return S{{x[0] * 2 + 9, 3, 1}}; }, {}},
        {"child's mass, 8-13 years", {{8, 13, 2}}, {10.5}, [](const V& x) { return S{{x[0] * 3, 4, 1}}; }, {}},
        {"child's surface by mass", {{2, 60, 1}}, {10},
         [](const V& x) { return S{{(4 * x[0] + 7) / (x[0] + 90), 4, 1}}; }, {}},
        {"child's surface by age", {{0, 17, 2}}, {5}, [](const V& x) { return S{{(7 * x[0] + 35) / 100, 4, 1}}; }, {}},
        {"mass loss", {{2, 60, 1}, {0.8, 1, 2}}, {20, 0.9},
         [](const V& x) {
             const double actual = x[0] * x[1];
             return S{{(x[0] - actual) / x[0] * 100, 3, 1}};
         }, {}},
        {"physiological need", {{1, 80, 1}}, {25},
         [](const V& x) {
             const double m = x[0];
             return S{{m < 10 ? m * 4 : m < 20 ? (m - 10) * 2 + 40 : (m - 20) + 60, 3, 2}};
         }, {}},
        {"burn", {{60, 150, 0}, {5, 100, 1}, {1, 90, 0}}, {80, 20, 15},
         [](const V& x) {
             const double w = x[0] * x[1] + x[2] * x[1] * 2, k = w / 3;
             return S{{k, 5, 1}, {2 * k, 5, 1}, {w / 2, 5, 1}, {w / 2, 5, 1}};
         },
         [](const V& x) { return V{x[0] * x[1] + x[2] * x[1] * 2}; }},
        {"dopamine", {{3, 120, 1}, {40, 400, 0}, {10, 500, 0}, {0, 2.49, -1}}, {70, 200, 50, 0}, {},
         [](const V& x) {
             static const double low[] = {1.5, 4, 10.5}, high[] = {3.5, 10, 21.5};
             const int r = static_cast<int>(x[3]);
             const double c = x[1] / x[2] * 1000, ql = low[r] * x[0], qh = high[r] * x[0];
             return V{c, ql, ql / c, std::nearbyint(ql / c * 20), qh, qh / c, std::nearbyint(qh / c * 20)};
         }},
        {"child's dose", {{1, 1000, 1}, {0, 17, 2}}, {100, 12}, {},
         [](const V& x) { return V{std::nearbyint(x[1] / (x[1] + 12) * x[0])}; }},
    };
    return m;
}

// The inputs of one model run: drawn from its ranges (rounded as typed), or
// its worked example.
inline std::vector<double> draw(const Model& model, Rng& rng)
{
    std::vector<double> x;
    for (const Field& f : model.inputs) {
        const double v = rng.uniform(f.lo, f.hi);
        const double scale = f.decimals <= 0 ? 1 : f.decimals == 1 ? 10 : 100;
        x.push_back(std::nearbyint(v * scale) / scale);
    }
    return x;
}

// `count` texts as a doctor types them into the calculators' fields: a
// calculator at random, then each of its fields.
inline std::vector<std::string> typedTexts(std::size_t count, std::uint64_t seed)
{
    Rng rng(seed);
    const auto& all = models();
    std::vector<std::string> out;
    while (out.size() < count) {
        const Model& m = all[static_cast<std::size_t>(rng.below(static_cast<int>(all.size())))];
        for (const Field& f : m.inputs)
            if (f.decimals >= 0 && out.size() < count)
                out.push_back(typed(rng.uniform(f.lo, f.hi), rng.below(f.decimals + 1), '.'));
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
            for (const T& v : (m->*show)(m->example))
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
