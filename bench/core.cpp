// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The numeric core against the C++ library's conversions, in one process:
// reading a number against strtod and std::from_chars, the fixed and the
// general format against snprintf and std::to_chars with the same precision,
// and every calculator of the table on its first worked example that succeeds.
//
//   lekarium-bench-core [--markdown=FILE] [--summary=FILE] [Google Benchmark options]
//
// --markdown: the tables for docs/performance.md (default stdout); --summary:
// one row per target for its summary table.
#include "catalog.h"
#include "clinical.h"
#include "numbers.h"
#include "report.h"
#include "x87.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// How many varied values each number-rule benchmark cycles through: enough
// that no branch predictor learns the sequence, few enough to stay in cache.
constexpr std::size_t kVaried = 4096;
// The targets, as ratios to the C library in the same run.
constexpr double kReadTarget = 3.0;     // reading a number against strtod
// Like the other targets, this is held against the low end of the measured ratio, not the ratio
// itself, so a run with a wide spread can miss it with a good median. The tables print it with no
// decimals: a fractional target would be compared exactly but shown rounded.
constexpr double kFormatTarget = 5.0;   // the fixed and general formats against snprintf
// The worked examples are mostly short values with an exact binary form
// (99,5; 500; 6000), snprintf's quickest case, while lekarium rounds the same
// 18 digits whatever the value; their rows have a target of their own.
constexpr double kFormatExamplesTarget = 4.0;
// Values spread evenly from 0,01 to 10^4, nearly all with 15 or more
// significant digits: no calculator's mix, the formats' general case.
constexpr double kFormatUniformTarget = 4.0;
// The row labels and the text in markdown() spell this range out in words, so they have to change
// together with these bounds.
constexpr double kUniformLow = 0.01, kUniformHigh = 1e4;

// The options of each calculator's first worked example that succeeds, in the
// order of the table; none for a calculator without one.
std::vector<catalog::Example> firstExamples()
{
    // Runs parallel to catalog::calculators(): entry k belongs to calculator k, and sets() and
    // calculatorCases() index both with the same k.
    std::vector<catalog::Example> all;
    for (const catalog::Calculator& calculator : catalog::calculators()) {
        catalog::Example first;
        // An empty message marks an example that succeeds; the break keeps the earliest one in the
        // table's order.
        for (const auto& example : calculator.examples)
            if (example.message.empty()) {
                first = example;
                break;
            }
        // Pushed even when nothing was found, to keep the indices aligned. Such an entry is a
        // default Example with no options and an empty label, and calculatorCases() recognises it
        // by that label.
        all.push_back(first);
    }
    return all;
}

// The inputs of the number-rule benchmarks: the same arrays, in the same
// order, for lekarium and for the library functions it is compared with.
struct Sets {
    // `pasted` is made from `fixed` and `general`, so it has to be filled after both. It takes
    // even positions from the first and odd ones from the second, 2048 of its 4096 texts from
    // each.
    std::vector<std::string> typed, typedExamples, pasted;
    std::vector<bench::clinical::Shown> fixed, fixedExamples;
    std::vector<double> general, generalExamples;
    // Drawn apart from generalUniform: the two take turns on one random engine, so position k
    // holds different values in them.
    std::vector<bench::clinical::Shown> fixedUniform;   // two decimals, 15 digits
    std::vector<double> generalUniform;
};

const Sets& sets()
{
    // Built once, at the first call, and kept until the program ends. The benchmarks capture these
    // vectors by reference, so they must neither move nor change after registration.
    static const Sets s = [] {
        namespace cl = bench::clinical;
        Sets s;
        // Every generating and shuffling step has its own seed, so changing one set leaves the
        // draws of the others as they were, apart from `pasted`, which is derived.
        s.typed = cl::typedTexts(kVaried, 1);
        // typedTexts() puts the fields of one drawn calculator side by side in their fixed order;
        // shuffling breaks up that pattern, which a branch predictor could otherwise pick up.
        cl::shuffle(s.typed, 2);
        // The worked examples' texts; the full stop is the separator here
        // because strtod and from_chars know no other.
        const auto& all = catalog::calculators();
        const auto examples = firstExamples();
        for (std::size_t k = 0; k < all.size(); ++k)
            for (const auto& [name, text] : examples[k].options) {
                // An example's options name fields and choices alike. A choice's value is a word
                // such as "celsius", not a number to read, so it is left out of the texts.
                if (!all[k].field(name))
                    continue;   // a choice
                std::string t = text;
                for (char& c : t)
                    c = c == ',' ? '.' : c;
                s.typedExamples.push_back(t);
            }
        // One draw can yield several related values: the burn model gives four at once, the last
        // two equal. The shuffle below parts them.
        s.fixed = cl::fixedValues(kVaried, 3);
        cl::shuffle(s.fixed, 4);
        s.fixedExamples = cl::fixedExamples();
        s.general = cl::generalValues(kVaried, 5);
        cl::shuffle(s.general, 6);
        s.generalExamples = cl::generalExamples();
        // The standard fixes this engine's sequence for a given seed, but not how
        // uniform_real_distribution turns it into doubles, so these two sets may differ between
        // standard libraries, unlike those drawn with Rng.
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> uniform(kUniformLow, kUniformHigh);
        for (std::size_t k = 0; k < kVaried; ++k) {
            // The order is value, precision, decimals: 15 significant digits for lekarium, two
            // decimals for all three formatters.
            s.fixedUniform.push_back({uniform(random), 15, 2});
            s.generalUniform.push_back(uniform(random));
        }
        // Results pasted back into a field: the general format's 15 digits of
        // the values the calculators show.
        for (std::size_t k = 0; k < kVaried; ++k)
            s.pasted.push_back(calc::formatGeneral(k % 2 ? s.general[k] : s.fixed[k].value, '.'));
        return s;
    }();
    return s;
}

// One item per iteration, cycling through the set.
template <class T, class F>
void cycle(benchmark::State& state, const std::vector<T>& items, F&& f)
{
    // Starts at the first item whenever the benchmark function is entered, so each repetition
    // walks the same sequence. With 4096 items, 10000 iterations make two full passes and 1808
    // items of a third.
    std::size_t k = 0;
    for (auto _ : state) {
        // Read before any bounds test, so the set must not be empty.
        f(items[k]);
        // A comparison and a reset instead of a remainder, which would add a division to the time
        // of every item.
        if (++k == items.size())
            k = 0;
    }
}

// Registers the three readers on one set under "read/<set>/<reader>". markdown() finds the results
// by these exact names, so a renamed set or reader has to be renamed there too. `texts` is
// captured by reference and read when the benchmarks run, long after this function has returned,
// so it must outlive the run.
void registerReading(const char* set, const std::vector<std::string>& texts)
{
    const std::string base = std::string("read/") + set + "/";
    benchmark::RegisterBenchmark((base + "lekarium").c_str(), [&texts](benchmark::State& st) {
        cycle(st, texts, [](const std::string& t) { benchmark::DoNotOptimize(calc::readNumber(t, '.')); });
    });
    benchmark::RegisterBenchmark((base + "strtod").c_str(), [&texts](benchmark::State& st) {
        cycle(st, texts, [](const std::string& t) {
            // The end pointer is asked for and kept, as a caller checking for trailing characters
            // would need it; from_chars hands back the same information in r.ptr.
            char* end = nullptr;
            benchmark::DoNotOptimize(std::strtod(t.c_str(), &end));
            benchmark::DoNotOptimize(end);
        });
    });
    benchmark::RegisterBenchmark((base + "from_chars").c_str(), [&texts](benchmark::State& st) {
        cycle(st, texts, [](const std::string& t) {
            double v = 0;
            // Takes a pair of pointers and needs no terminating zero, whereas strtod gets c_str().
            // The value comes back through `v`, so both it and the end pointer are kept from being
            // optimized away.
            const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            benchmark::DoNotOptimize(v);
            benchmark::DoNotOptimize(r.ptr);
        });
    });
}

// Names are "fixed/<set>/<formatter>", and `items` must outlive the run, as in registerReading().
// The precision goes to lekarium alone, since the library functions have no such parameter in
// fixed format: a value with the pair 5,2 is written by them as "%.2f".
void registerFixed(const char* set, const std::vector<bench::clinical::Shown>& items)
{
    using bench::clinical::Shown;
    const std::string base = std::string("fixed/") + set + "/";
    benchmark::RegisterBenchmark((base + "lekarium").c_str(), [&items](benchmark::State& st) {
        cycle(st, items, [](const Shown& v) {
            // The time includes making the returned text object, while the two library rows write
            // into a buffer on the stack.
            benchmark::DoNotOptimize(calc::formatFixed(v.value, v.precision, v.decimals, ','));
        });
    });
    benchmark::RegisterBenchmark((base + "snprintf").c_str(), [&items](benchmark::State& st) {
        cycle(st, items, [](const Shown& v) {
            // Fixed format writes out every integer digit: the largest double has 309 of them, and
            // with a sign, a point, two decimals and the terminating zero it needs 314 bytes.
            char buf[400];
            benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "%.*f", v.decimals, v.value));
            // The returned length alone would not oblige the compiler to keep the characters
            // written, so the buffer is marked as used too.
            benchmark::DoNotOptimize(buf);
        });
    });
    benchmark::RegisterBenchmark((base + "to_chars").c_str(), [&items](benchmark::State& st) {
        cycle(st, items, [](const Shown& v) {
            char buf[400];
            const auto r = std::to_chars(buf, buf + sizeof buf, v.value, std::chars_format::fixed, v.decimals);
            benchmark::DoNotOptimize(r.ptr);
            benchmark::DoNotOptimize(buf);
        });
    });
}

// The counterpart of registerFixed() for plain doubles, named "general/<set>/<formatter>". There
// is no pair to pass: the library calls get 15 significant digits for every value.
void registerGeneral(const char* set, const std::vector<double>& values)
{
    const std::string base = std::string("general/") + set + "/";
    benchmark::RegisterBenchmark((base + "lekarium").c_str(), [&values](benchmark::State& st) {
        cycle(st, values, [](double v) { benchmark::DoNotOptimize(calc::formatGeneral(v, ',')); });
    });
    benchmark::RegisterBenchmark((base + "snprintf").c_str(), [&values](benchmark::State& st) {
        cycle(st, values, [](double v) {
            // With 15 significant digits the longest text is a sign, the digits with their point
            // and an exponent such as e-308, 22 characters in all, so 64 bytes leave ample room.
            char buf[64];
            benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "%.15g", v));
            benchmark::DoNotOptimize(buf);
        });
    });
    benchmark::RegisterBenchmark((base + "to_chars").c_str(), [&values](benchmark::State& st) {
        cycle(st, values, [](double v) {
            char buf[64];
            // to_chars writes no terminating zero; r.ptr marks the end of the text and stands in
            // for the length that snprintf returns.
            const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
            benchmark::DoNotOptimize(r.ptr);
            benchmark::DoNotOptimize(buf);
        });
    });
}

struct CalculatorCase {
    // Points into the table that catalog::calculators() returns, and is followed both while the
    // benchmarks run and when the report is written, so the table must stay in place until then.
    const catalog::Calculator* calculator = nullptr;
    std::string name;
    catalog::Inputs inputs;
    std::string shown;      // what the run gives: the label, or the failure message
    bool fails = false;
    bool example = false;   // from the table (otherwise "10" everywhere)
};

// Each calculator on its first worked example that succeeds; one without such
// an example gets "10" in every field and its choices' start states.
std::vector<CalculatorCase> calculatorCases()
{
    std::vector<CalculatorCase> cases;
    const auto examples = firstExamples();
    for (std::size_t k = 0; k < catalog::calculators().size(); ++k) {
        const catalog::Calculator& calculator = catalog::calculators()[k];
        CalculatorCase c;
        c.calculator = &calculator;
        c.name = calculator.name;
        // A default entry from firstExamples() has an empty label, and that is how a calculator
        // without a usable example is told apart.
        c.example = !examples[k].label.empty();
        catalog::Binder binder(calculator);
        for (const auto& [name, value] : examples[k].options)
            binder.add(name, value);
        c.inputs = binder.inputs();
        // Without an example the loop above has bound nothing, so the field texts are made here,
        // one "10" per field; "10" reads alike under either separator.
        if (!c.example)
            c.inputs.fields.assign(calculator.fields.size(), "10");
        // A negative index means that no item is chosen. It is raised to 0, the first item,
        // because inputsText() uses the index to look the item up and a negative one would fall
        // outside the list.
        for (int& choice : c.inputs.choices)
            choice = std::max(choice, 0);
        // The table's example texts are written with the decimal comma, and here, unlike in
        // sets(), they are passed on unchanged.
        c.inputs.separator = ',';
        // One run outside the timing, to record what the report will show. A case that fails is
        // still kept and timed, and its row is marked "fails:" with the message in place of the
        // label.
        const catalog::Outcome outcome = calculator.run(c.inputs);
        c.fails = !outcome.message.empty();
        c.shown = c.fails ? outcome.message : outcome.label;
        cases.push_back(std::move(c));
    }
    return cases;
}

void registerCalculators(const std::vector<CalculatorCase>& cases)
{
    // The lambda holds its own copy of the inputs and of the calculator pointer, so the timed loop
    // does not depend on `cases`. Every iteration repeats the same inputs; there is no cycling as
    // in the number-rule benchmarks.
    for (const CalculatorCase& c : cases)
        benchmark::RegisterBenchmark(("calc/" + c.name).c_str(),
                                     [calculator = c.calculator, in = c.inputs](benchmark::State& st) {
                                         for (auto _ : st)
                                             benchmark::DoNotOptimize(calculator->run(in));
                                     });
}

std::string oneLine(const std::string& text)
{
    // The text goes into a cell of a Markdown table, where a line break would end the row and a
    // bare bar would start a new cell. "a|b" becomes "a\|b", and a line feed between two words
    // becomes " / ".
    std::string out;
    for (const char c : text)
        out += (c == '\r' || c == '\n') ? std::string(" / ") : c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
}

// The options of a case in the calculator's reading order.
std::string inputsText(const CalculatorCase& c)
{
    // Gives for instance "--mass=70 --sex=men": fields first, then choices, with a space before
    // every entry but the first. The choice indices must not be negative, which calculatorCases()
    // sees to.
    std::string out;
    const catalog::Calculator& calculator = *c.calculator;
    for (std::size_t k = 0; k < calculator.fields.size(); ++k)
        out += (out.empty() ? "" : " ") + ("--" + calculator.fields[k].name + "=" + std::string(c.inputs.field(k)));
    for (std::size_t k = 0; k < calculator.choices.size(); ++k)
        out += (out.empty() ? "" : " ")
               + ("--" + calculator.choices[k].name + "="
                  + calculator.choices[k].items[static_cast<std::size_t>(c.inputs.choice(k))].value);
    return out.empty() ? "(none)" : out;
}

// How many values the reader gets wrong against the correctly rounded strtod
// (the digit-accumulation method may be one unit in the last place off).
int differences(const std::vector<std::string>& texts)
{
    // Each comparison adds 0 or 1. It is exact, so a result off by one unit in the last place
    // counts as much as a grossly wrong one.
    int n = 0;
    for (const std::string& t : texts)
        n += calc::readNumber(t, '.') != std::strtod(t.c_str(), nullptr);
    return n;
}

std::string count(std::size_t n)
{
    // Commas go in from the right, so an insertion does not shift the places still to come:
    // 1234567 becomes "1234,567" and then "1,234,567". The loop stops at position 0, so "500" gets
    // no leading comma.
    std::string t = std::to_string(n);
    for (int k = static_cast<int>(t.size()) - 3; k > 0; k -= 3)
        t.insert(static_cast<std::size_t>(k), ",");
    return t;
}

// The first few items of a set, for the text under a table.
template <class T, class F>
std::string sample(const std::vector<T>& items, std::size_t n, F&& show)
{
    // Shows at most n items and adds the ellipsis when some are left out: 12 of 4096 end in ", …",
    // while a set of 12 or fewer is listed whole.
    std::string out;
    for (std::size_t k = 0; k < items.size() && k < n; ++k)
        out += (k ? ", " : "") + show(items[k]);
    return out + (items.size() > n ? ", …" : "");
}

// Returns the detailed tables and, on the way, appends one row per target to `summary`, so both
// come from the same figures. It needs the results of the finished run in `r`, and the names it
// looks up must match those the register functions built.
std::string markdown(const bench::MedianReporter& r, const std::vector<CalculatorCase>& cases,
                     std::string& summary)
{
    const Sets& in = sets();
    const std::string target = bench::fixed(kReadTarget, 0) + "x";
    std::ostringstream md;
    md << "### Reading a number\n\n"
          "Per text, median of the interleaved repetitions.  Target: at least "
       << target << " faster than `strtod`.\n\n"
          "| texts | lekarium ns | strtod ns | from_chars ns | strtod / lekarium | its low end (95 %) | target | from_chars / lekarium | values differing from strtod |\n"
          "|---|---:|---:|---:|---:|---:|---|---:|---|\n";
    const auto readRow = [&](const char* set, const std::string& label, const std::vector<std::string>& texts) {
        const std::string base = std::string("read/") + set + "/";
        const double ours = r.ns(base + "lekarium"), libc = r.ns(base + "strtod"), fc = r.ns(base + "from_chars");
        // Library time over lekarium's time, so more than 1 means lekarium is faster. With 60 ns
        // against 15 ns the ratio is 4.00; a downside of 0.10 gives a low end of 3.60, which meets
        // 3, while 0.30 gives 2.80 and misses it.
        const double ratio = libc / ours;
        const double low = ratio * (1.0 - r.ratioDownside(base + "strtod", base + "lekarium"));
        const bool met = low >= kReadTarget;
        md << "| " << label << " | " << bench::fixed(ours, 1) << " | " << bench::fixed(libc, 1) << " | "
           << bench::fixed(fc, 1) << " | " << bench::fixed(ratio, 2) << "x | " << bench::fixed(low, 2) << "x | >= " << target << ": "
           << bench::verdict(met) << " | " << bench::fixed(fc / ours, 2) << "x | " << differences(texts) << " of "
           << count(texts.size()) << " |\n";
        summary += bench::summaryRow("reading a number, " + label + ": `strtod` / lekarium (low end, 95 %)",
                                     bench::fixed(ratio, 2) + "x (" + bench::fixed(low, 2) + "x)", ">= " + target, met);
    };
    const auto quoted = [](const std::string& t) { return "«" + t + "»"; };
    // The first argument is the set's name as given to registerReading() in main(); the second is
    // just the wording of the row.
    readRow("varied", "varied, as typed (" + count(in.typed.size()) + ")", in.typed);
    readRow("pasted", "varied, 15 digits as pasted (" + count(in.pasted.size()) + ")", in.pasted);
    readRow("examples", "worked examples (" + count(in.typedExamples.size()) + ")", in.typedExamples);
    md << "\n*Varied, as typed*: " << count(in.typed.size())
       << " texts as a doctor types them into the calculators' fields, drawn at random from each field's bedside "
          "range with no more decimals than a doctor types there, in a shuffled order that every reader gets alike: "
       << sample(in.typed, 12, quoted) << ".  *15 digits as pasted*: the general format of the varied shown "
       << "values below: " << sample(in.pasted, 4, quoted) << ".  *Worked examples*: the texts of the calculators' "
       << "worked examples, always in the same order: " << sample(in.typedExamples, 12, quoted)
       << ".  All three readers get the same bytes, so the full stop is the separator here; the separator is one "
          "character compared, so «37,5» under the comma costs the same.\n\n";

    const std::string ftarget = bench::fixed(kFormatTarget, 0) + "x";
    md << "### Fixed and general format\n\n"
          "Per value, median of the interleaved repetitions; `snprintf` and `std::to_chars` get the same "
          "number of decimals (`%.Nf`, `chars_format::fixed`) or 15 significant digits (`%.15g`, "
          "`chars_format::general`).  Target: at least "
       << ftarget << " faster than `snprintf` on the varied values.  The low end is how far the ratio may fall "
          "from run to run (95 %), from the spread of the two benchmarks' repetitions; a target is met when "
          "the low end meets it.\n\n"
          "| format | values | lekarium ns | snprintf ns | to_chars ns | snprintf / lekarium | its low end (95 %) | target | to_chars / lekarium |\n"
          "|---|---|---:|---:|---:|---:|---:|---|---:|\n";
    // Serves both formats: `base` is the whole prefix with its closing slash, such as
    // "fixed/varied/", where readRow() gets the bare set name and builds the prefix itself.
    const auto formatRow = [&](const std::string& base, const std::string& format, const std::string& label,
                               double bound) {
        const double ours = r.ns(base + "lekarium"), libc = r.ns(base + "snprintf"), tc = r.ns(base + "to_chars");
        const double ratio = libc / ours;
        const double low = ratio * (1.0 - r.ratioDownside(base + "snprintf", base + "lekarium"));
        const bool met = low >= bound;
        const std::string t = ">= " + bench::fixed(bound, 0) + "x";
        md << "| " << format << " | " << label << " | " << bench::fixed(ours, 1) << " | " << bench::fixed(libc, 1)
           << " | " << bench::fixed(tc, 1) << " | " << bench::fixed(ratio, 2) << "x | " << bench::fixed(low, 2) << "x | " << t << ": "
           << bench::verdict(met) << " | " << bench::fixed(tc / ours, 2) << "x |\n";
        summary += bench::summaryRow(format + ", " + label + ": `snprintf` / lekarium (low end, 95 %)",
                                     bench::fixed(ratio, 2) + "x (" + bench::fixed(low, 2) + "x)", t, met);
    };
    formatRow("fixed/varied/", "fixed", "varied (" + count(in.fixed.size()) + ")", kFormatTarget);
    formatRow("fixed/examples/", "fixed", "worked examples (" + count(in.fixedExamples.size()) + ")",
              kFormatExamplesTarget);
    formatRow("general/varied/", "general", "varied (" + count(in.general.size()) + ")", kFormatTarget);
    formatRow("general/examples/", "general", "worked examples (" + count(in.generalExamples.size()) + ")",
              kFormatExamplesTarget);
    formatRow("fixed/uniform/", "fixed", "uniform, 0,01 to 10^4, 2 decimals (" + count(in.fixedUniform.size()) + ")",
              kFormatUniformTarget);
    formatRow("general/uniform/", "general", "uniform, 0,01 to 10^4 (" + count(in.generalUniform.size()) + ")",
              kFormatUniformTarget);
    // Why the examples have a target of their own, in words that fit this run's figures.
    const auto ns = [&](const char* name) { return bench::fixed(r.ns(name), 1) + " ns"; };
    // The share of time snprintf saves on the examples: 80 ns against 100 ns gives 0.2, printed as
    // 20 %. Zero or less means it saved nothing, and the sentence below is chosen by the sign so
    // that the words agree with the figures.
    const double quicker = 1.0 - r.ns("fixed/examples/snprintf") / r.ns("fixed/varied/snprintf");
    md << "\nOn the worked examples, mostly short values with an exact binary form (99,5; 500; 6000), "
          "`snprintf(\"%.Nf\")` takes "
       << ns("fixed/examples/snprintf") << " per value against " << ns("fixed/varied/snprintf")
       << " on the varied ones, while lekarium takes " << ns("fixed/examples/lekarium") << " against "
       << ns("fixed/varied/lekarium") << ": lekarium rounds the same 18 digits in extended precision whatever "
       << "the value, as the program's rules require, ";
    if (quicker > 0)
        md << "where `snprintf` is " << bench::fixed(100.0 * quicker, 0) << " % quicker on the short exact values.";
    else
        md << "and in this run `snprintf` was not quicker on the short exact values either.";
    md << "  The varied values carry the target of " << ftarget << "; the examples rows, a case that can favour "
       << "`snprintf`, carry " << bench::fixed(kFormatExamplesTarget, 0) << "x.\n";
    // Shows the value before rounding, followed by its pair: 98.6 with precision 5 and two
    // decimals appears as "98,6 (5,2)".
    const auto shownFixed = [](const bench::clinical::Shown& v) {
        return calc::formatGeneral(v.value, ',') + " (" + std::to_string(v.precision) + "," +
               std::to_string(v.decimals) + ")";
    };
    const auto shownGeneral = [](double v) { return calc::formatGeneral(v, ','); };
    md << "\n*Varied*: the values the calculators show, from a model of each formula run on inputs drawn at random "
          "from the bedside ranges, each fixed value with its calculator's precision and decimals, shuffled: "
       << sample(in.fixed, 8, shownFixed) << "; in the general format: " << sample(in.general, 8, shownGeneral)
       << ".  *Worked examples*: the same models on the worked examples' inputs, in the same order every "
          "time: "
       << sample(in.fixedExamples, 8, shownFixed) << "; " << sample(in.generalExamples, 8, shownGeneral)
       << ".  *Uniform*: values drawn evenly from 0,01 to 10^4, the formats' general case rather than a "
          "calculator's, with a target of "
       << bench::fixed(kFormatUniformTarget, 0) << "x: "
       << sample(in.fixedUniform, 4, shownFixed) << "; " << sample(in.generalUniform, 4, shownGeneral) << ".\n\n";

    md << "\n" << bench::spreadSentence(r, "number-rule and calculator");
    // The yardstick of the last column: a call of 1200 ns with a unit of 150 ns is shown as 8.0.
    // Unless the unit is positive the column gets a dash, which avoids dividing by zero.
    const double unit = r.ns("fixed/varied/snprintf");
    md << "### Calculators\n\n"
          "Every calculator of the table (`catalog/`), its `run` called in-process on the inputs below "
          "(read, compute, format, build the text; no process start).  No target; the last column puts "
          "the figure in units of one `snprintf` of a varied fixed-format value from the same run.\n\n"
          "| calculator | inputs | shows | ns per call | in snprintf calls |\n"
          "|---|---|---|---:|---:|\n";
    for (const CalculatorCase& c : cases) {
        const double t = r.ns("calc/" + c.name);
        md << "| `" << c.name << "` | `" << inputsText(c) << "`" << (c.example ? "" : " (no example known: 10 everywhere)")
           << " | " << (c.fails ? "fails: " : "") << "«" << oneLine(c.shown) << "» | " << bench::fixed(t, 0) << " | "
           << (unit > 0 ? bench::fixed(t / unit, 1) : std::string("–")) << " |\n";
    }
    md << "\n";
    return md.str();
}

}  // namespace

int main(int argc, char** argv)
{
    // strtod and snprintf follow the locale's decimal point. Under a locale with a comma, strtod
    // would stop after "37" in "37.5", and both the timings and the count of differences would be
    // meaningless.
    std::setlocale(LC_ALL, "C");
    // Both of the program's own options are read before the argument list goes on to
    // runRegistered().
    const std::string path = bench::takeOption(argc, argv, "markdown");
    const std::string summaryPath = bench::takeOption(argc, argv, "summary");
    // The varied values stand for the calculators only if each model shows
    // what the table's worked example does.
    if (const std::vector<std::string> wrong = bench::clinical::mismatches(); !wrong.empty()) {
        // Every disagreement is listed, not just the first, and the program ends with status 2
        // before anything is measured.
        for (const std::string& w : wrong)
            std::fprintf(stderr, "lekarium-bench-core: %s\n", w.c_str());
        return 2;
    }
    // Building the sets here keeps their generation out of the timed loops. The reference is to
    // the static object in sets(), so the registered benchmarks can go on using its vectors.
    const Sets& in = sets();
    registerReading("varied", in.typed);
    registerReading("pasted", in.pasted);
    registerReading("examples", in.typedExamples);
    registerFixed("varied", in.fixed);
    registerFixed("examples", in.fixedExamples);
    registerGeneral("varied", in.general);
    registerGeneral("examples", in.generalExamples);
    registerFixed("uniform", in.fixedUniform);
    registerGeneral("uniform", in.generalUniform);
    // Kept until the end of main() because markdown() needs the inputs and the shown texts again
    // after the run.
    const std::vector<CalculatorCase> cases = calculatorCases();
    registerCalculators(cases);

    bench::MedianReporter reporter;
    if (!bench::runRegistered(argc, argv, reporter))
        return 2;
    std::string summary;
    // markdown() also fills `summary`, so this has to come before the summary is written.
    bench::writeFile(path, markdown(reporter, cases, summary));
    // Unlike the tables, the summary has no default destination: without --summary its rows are
    // dropped.
    if (!summaryPath.empty())
        bench::writeFile(summaryPath, summary);
    return 0;
}
