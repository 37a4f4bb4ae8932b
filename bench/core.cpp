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
#include "numbers.h"
#include "report.h"
#include "x87.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Texts as a doctor types them, and 15-digit ones such as a pasted general
// format result.  The readers get the same bytes: the full stop is the
// separator here because strtod and from_chars know no other.
const std::vector<std::string> kShortTexts = {"37.5", "1.75", "0.02625", "180",
                                              "65",   "20.7", "0.5",     "150"};
const std::vector<std::string> kLongTexts = {"0.333333333333333", "123456789012345",
                                             "3.14159265358979",  "2.71828182845905",
                                             "1466.66666666667",  "0.000123456789012"};

// Values the calculators show: results of the worked examples, a value that
// takes the fallback form, a tie, a negative and a tiny one.
const std::vector<double> kFixedValues = {99.5,   37.77777777777778, 6000.0, 0.525,
                                          1800032, 20.061728395061728, -1.25, 0.004};
const std::vector<double> kGeneralValues = {4000.0, 0.02625, 1.0 / 3.0, 733.3333333333334,
                                            123.456, 1.5e-5, 1466.6666666666667, 100.0};

struct Pair {
    int precision, decimals;
};
constexpr Pair kPairs[] = {{5, 2}, {5, 1}, {4, 2}, {4, 1}, {3, 2}, {3, 1}};

// One item per iteration, cycling through the set.
template <class T, class F>
void cycle(benchmark::State& state, const std::vector<T>& items, F&& f)
{
    std::size_t k = 0;
    for (auto _ : state) {
        f(items[k]);
        if (++k == items.size())
            k = 0;
    }
}

void registerReading(const char* set, const std::vector<std::string>& texts)
{
    const std::string base = std::string("read/") + set + "/";
    benchmark::RegisterBenchmark((base + "lekarium").c_str(), [texts](benchmark::State& st) {
        cycle(st, texts, [](const std::string& t) { benchmark::DoNotOptimize(calc::readNumber(t, '.')); });
    });
    benchmark::RegisterBenchmark((base + "strtod").c_str(), [texts](benchmark::State& st) {
        cycle(st, texts, [](const std::string& t) {
            char* end = nullptr;
            benchmark::DoNotOptimize(std::strtod(t.c_str(), &end));
            benchmark::DoNotOptimize(end);
        });
    });
    benchmark::RegisterBenchmark((base + "from_chars").c_str(), [texts](benchmark::State& st) {
        cycle(st, texts, [](const std::string& t) {
            double v = 0;
            const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            benchmark::DoNotOptimize(v);
            benchmark::DoNotOptimize(r.ptr);
        });
    });
}

std::string pairName(Pair p) { return std::to_string(p.precision) + "," + std::to_string(p.decimals); }

void registerFormats()
{
    for (const Pair p : kPairs) {
        const std::string base = "fixed/" + pairName(p) + "/";
        benchmark::RegisterBenchmark((base + "lekarium").c_str(), [p](benchmark::State& st) {
            cycle(st, kFixedValues, [p](double v) {
                benchmark::DoNotOptimize(calc::formatFixed(v, p.precision, p.decimals, ','));
            });
        });
        benchmark::RegisterBenchmark((base + "snprintf").c_str(), [p](benchmark::State& st) {
            cycle(st, kFixedValues, [p](double v) {
                char buf[64];
                benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "%.*f", p.decimals, v));
                benchmark::DoNotOptimize(buf);
            });
        });
        benchmark::RegisterBenchmark((base + "to_chars").c_str(), [p](benchmark::State& st) {
            cycle(st, kFixedValues, [p](double v) {
                char buf[64];
                const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, p.decimals);
                benchmark::DoNotOptimize(r.ptr);
                benchmark::DoNotOptimize(buf);
            });
        });
    }
    benchmark::RegisterBenchmark("general/15/lekarium", [](benchmark::State& st) {
        cycle(st, kGeneralValues, [](double v) { benchmark::DoNotOptimize(calc::formatGeneral(v, ',')); });
    });
    benchmark::RegisterBenchmark("general/15/snprintf", [](benchmark::State& st) {
        cycle(st, kGeneralValues, [](double v) {
            char buf[64];
            benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "%.15g", v));
            benchmark::DoNotOptimize(buf);
        });
    });
    benchmark::RegisterBenchmark("general/15/to_chars", [](benchmark::State& st) {
        cycle(st, kGeneralValues, [](double v) {
            char buf[64];
            const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
            benchmark::DoNotOptimize(r.ptr);
            benchmark::DoNotOptimize(buf);
        });
    });
}

struct CalculatorCase {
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
    for (const catalog::Calculator& calculator : catalog::calculators()) {
        CalculatorCase c;
        c.calculator = &calculator;
        c.name = calculator.name;
        catalog::Binder binder(calculator);
        for (const auto& example : calculator.examples)
            if (example.message.empty()) {
                for (const auto& [name, value] : example.options)
                    binder.add(name, value);
                c.example = true;
                break;
            }
        c.inputs = binder.inputs();
        if (!c.example)
            c.inputs.fields.assign(calculator.fields.size(), "10");
        for (int& choice : c.inputs.choices)
            choice = std::max(choice, 0);
        c.inputs.separator = ',';
        const catalog::Outcome outcome = calculator.run(c.inputs);
        c.fails = !outcome.message.empty();
        c.shown = c.fails ? outcome.message : outcome.label;
        cases.push_back(std::move(c));
    }
    return cases;
}

void registerCalculators(const std::vector<CalculatorCase>& cases)
{
    for (const CalculatorCase& c : cases)
        benchmark::RegisterBenchmark(("calc/" + c.name).c_str(),
                                     [calculator = c.calculator, in = c.inputs](benchmark::State& st) {
                                         for (auto _ : st)
                                             benchmark::DoNotOptimize(calculator->run(in));
                                     });
}

std::string oneLine(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += (c == '\r' || c == '\n') ? std::string(" / ") : c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
}

// The options of a case in the calculator's reading order.
std::string inputsText(const CalculatorCase& c)
{
    std::string out;
    const catalog::Calculator& calculator = *c.calculator;
    for (std::size_t k = 0; k < calculator.fields.size(); ++k)
        out += (out.empty() ? "" : " ") + ("--" + calculator.fields[k] + "=" + std::string(c.inputs.field(k)));
    for (std::size_t k = 0; k < calculator.choices.size(); ++k)
        out += (out.empty() ? "" : " ")
               + ("--" + calculator.choices[k].name + "="
                  + calculator.choices[k].values[static_cast<std::size_t>(c.inputs.choice(k))]);
    return out.empty() ? "(none)" : out;
}

// How many values the reader gets wrong against the correctly rounded strtod
// (the digit-accumulation method may be one unit in the last place off).
int differences(const std::vector<std::string>& texts)
{
    int n = 0;
    for (const std::string& t : texts)
        n += calc::readNumber(t, '.') != std::strtod(t.c_str(), nullptr);
    return n;
}

std::string markdown(const bench::MedianReporter& r, const std::vector<CalculatorCase>& cases,
                     std::string& summary)
{
    std::ostringstream md;
    md << "### Reading a number\n\n"
          "Per text, median of the interleaved repetitions.  Target: at least 3x faster than `strtod`.\n\n"
          "| texts | lekarium ns | strtod ns | from_chars ns | strtod / lekarium | target | from_chars / lekarium | values differing from strtod |\n"
          "|---|---:|---:|---:|---:|---|---:|---|\n";
    const auto readRow = [&](const char* set, const char* label, const std::vector<std::string>& texts) {
        const std::string base = std::string("read/") + set + "/";
        const double ours = r.ns(base + "lekarium"), libc = r.ns(base + "strtod"), fc = r.ns(base + "from_chars");
        const double ratio = libc / ours;
        md << "| " << label << " | " << bench::fixed(ours, 1) << " | " << bench::fixed(libc, 1) << " | "
           << bench::fixed(fc, 1) << " | " << bench::fixed(ratio, 2) << "x | >= 3x: " << bench::verdict(ratio >= 3.0)
           << " | " << bench::fixed(fc / ours, 2) << "x | " << differences(texts) << " of " << texts.size() << " |\n";
        summary += bench::summaryRow(std::string("reading a number, ") + label + ": `strtod` / lekarium",
                                     bench::fixed(ratio, 2) + "x", ">= 3x", ratio >= 3.0);
    };
    std::string shortList, longList;
    for (const auto& t : kShortTexts)
        shortList += (shortList.empty() ? "" : " ") + ("«" + t + "»");
    for (const auto& t : kLongTexts)
        longList += (longList.empty() ? "" : " ") + ("«" + t + "»");
    readRow("short", "short clinical", kShortTexts);
    readRow("long", "15 digits", kLongTexts);
    md << "\nShort: " << shortList << ".  15 digits: " << longList
       << ".  All three readers get the same bytes, so the full stop is the separator here; the "
          "separator is one character compared, so «37,5» under the comma costs the same.\n\n";

    md << "### Fixed and general format\n\n"
          "Per value, median of the interleaved repetitions; `snprintf` and `std::to_chars` get the same "
          "number of decimals (`%.Nf`, `chars_format::fixed`) or 15 significant digits (`%.15g`, "
          "`chars_format::general`).  Target: each at least 5x faster than `snprintf`.\n\n"
          "| format | lekarium ns | snprintf ns | to_chars ns | snprintf / lekarium | target | to_chars / lekarium |\n"
          "|---|---:|---:|---:|---:|---|---:|\n";
    const auto formatRow = [&](const std::string& base, const std::string& label) {
        const double ours = r.ns(base + "lekarium"), libc = r.ns(base + "snprintf"), tc = r.ns(base + "to_chars");
        const double ratio = libc / ours;
        md << "| " << label << " | " << bench::fixed(ours, 1) << " | " << bench::fixed(libc, 1) << " | "
           << bench::fixed(tc, 1) << " | " << bench::fixed(ratio, 2) << "x | >= 5x: " << bench::verdict(ratio >= 5.0)
           << " | " << bench::fixed(tc / ours, 2) << "x |\n";
        summary += bench::summaryRow(label + ": `snprintf` / lekarium", bench::fixed(ratio, 2) + "x", ">= 5x",
                                     ratio >= 5.0);
    };
    for (const Pair p : kPairs)
        formatRow("fixed/" + pairName(p) + "/", "fixed (" + pairName(p) + ")");
    formatRow("general/15/", "general (15 digits)");
    md << "\nFixed values: ";
    for (std::size_t k = 0; k < kFixedValues.size(); ++k)
        md << (k ? ", " : "") << calc::formatGeneral(kFixedValues[k], ',');
    md << ".  General values: ";
    for (std::size_t k = 0; k < kGeneralValues.size(); ++k)
        md << (k ? ", " : "") << calc::formatGeneral(kGeneralValues[k], ',');
    md << ".\n\n";

    const double unit = r.ns("fixed/5,2/snprintf");
    md << "### Calculators\n\n"
          "Every calculator of the table (`catalog/`), its `run` called in-process on the inputs below "
          "(read, compute, format, build the text; no process start).  No target; the last column puts "
          "the figure in units of one `snprintf(\"%.2f\")` from the same run.\n\n"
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
    std::setlocale(LC_ALL, "C");
    const std::string path = bench::takeOption(argc, argv, "markdown");
    const std::string summaryPath = bench::takeOption(argc, argv, "summary");
    registerReading("short", kShortTexts);
    registerReading("long", kLongTexts);
    registerFormats();
    const std::vector<CalculatorCase> cases = calculatorCases();
    registerCalculators(cases);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::string summary;
    bench::writeFile(path, markdown(reporter, cases, summary));
    if (!summaryPath.empty())
        bench::writeFile(summaryPath, summary);
    return 0;
}
