// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the software extended type costs against the x87 unit, in one process:
// each operation, and whole calculations as a calculator does them (read the
// fields, evaluate the formula, store, take the decimal digits of the result),
// once with long double and once with SoftExt.  Needs an x86 build, where both
// exist.
//
//   lekarium-bench-softext [--markdown=FILE] [Google Benchmark options]
#include "numbers.h"
#include "numbers_detail.h"
#include "report.h"
#include "softext.h"
#include "x87.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#if LEKARIUM_HAS_X87_LONG_DOUBLE

namespace {

using calc::SoftExt;

template <class Rep>
Rep rep(double v)
{
    return Rep(v);
}

// Only declared here: the two specializations below are the whole set, so a third Rep would
// compile but fail to link until it gets its own.
template <class Rep>
Rep fromSoft(SoftExt x);
template <>
long double fromSoft<long double>(SoftExt x) { return calc::toLongDouble(x); }
template <>
SoftExt fromSoft<SoftExt>(SoftExt x) { return x; }

// Operands: results of the worked examples and a subnormal-free spread.
const std::vector<double> kOperands = {37.5, 1.8, 65.0, 0.1123, 180.0, 20.061728395061728, 3600.0, 4000.0};

// Times one operation for one Rep. The switch runs inside the timed loop for both types, so its
// cost is part of both figures and pulls their ratio slightly towards 1.
template <class Rep>
void operation(benchmark::State& state, int op)
{
    std::vector<Rep> values;
    for (const double v : kOperands)
        values.push_back(rep<Rep>(v));
    std::size_t k = 0;
    for (auto _ : state) {
        // The second operand sits three places ahead and wraps round: k = 0 pairs 37.5 with
        // 0.1123, k = 6 pairs 3600 with 1.8. The operands thus change at each iteration.
        const Rep a = values[k], b = values[(k + 3) % values.size()];
        using std::sqrt;
        // The unqualified sqrt in case 3 finds std::sqrt for long double through the using line,
        // and SoftExt's own by argument-dependent lookup.
        switch (op) {
        case 0: benchmark::DoNotOptimize(a + b); break;
        case 1: benchmark::DoNotOptimize(a * b); break;
        case 2: benchmark::DoNotOptimize(a / b); break;
        case 3: benchmark::DoNotOptimize(sqrt(a)); break;
        // Operation 4: the division of case 2 plus the narrowing to double, so the difference
        // between the two shows what the narrowing costs.
        default: benchmark::DoNotOptimize(static_cast<double>(a / b)); break;
        }
        if (++k == values.size())
            k = 0;
    }
}

// Three calculations as the calculators make them.
template <class Rep>
std::string bodySurface(const std::string& height, const std::string& mass)
{
    using E = calc::BasicExt<Rep>;
    const double h = calc::detail::readDouble<Rep>(height, ',');
    const double m = calc::detail::readDouble<Rep>(mass, ',');
    // Wrapping h in E makes the whole chain run in Rep; plain doubles would not exercise it. For
    // 180 and 80: 14400 / 3600 = 4, and its root is 2.
    const double s = calc::store(calc::sqrt(E(h) * m / 3600));
    return calc::detail::digitsOf<Rep>(s, 5, 2).digits;
}

template <class Rep>
std::string quetelet(const std::string& height, const std::string& mass)
{
    using E = calc::BasicExt<Rep>;
    const double h = calc::detail::readDouble<Rep>(height, ',');
    const double m = calc::detail::readDouble<Rep>(mass, ',');
    const double i = calc::store(E(m) / (E(h) * h));
    // Built on the first call for each Rep. main's comparison makes that call before any timing,
    // so the parsing stays out of the figures. Reading decimal text avoids first rounding 20.7 to
    // a double.
    static const E threshold(fromSoft<Rep>(SoftExt::fromDecimalText("20.7")));
    // For 1,8 and 65 the index is 65 / 3.24 = 20.06, below 20.7, so "-" is appended. The sign
    // makes the comparison part of both the timing and main's check.
    return calc::detail::digitsOf<Rep>(i, 5, 2).digits + (E(i) < threshold ? "-" : "+");
}

// The unused second parameter keeps the signature that Calculation's function pointers need. 37,5
// gives 337.5 / 5 + 32 = 99.5.
template <class Rep>
std::string temperature(const std::string& celsius, const std::string&)
{
    using E = calc::BasicExt<Rep>;
    const double x = calc::detail::readDouble<Rep>(celsius, ',');
    const double f = calc::store(E(x) * 9 / 5 + 32);
    return calc::detail::digitsOf<Rep>(f, 5, 2).digits;
}

struct Calculation {
    const char* name;
    std::string a, b;
    std::string (*hard)(const std::string&, const std::string&);
    std::string (*soft)(const std::string&, const std::string&);
};

const Calculation kCalculations[] = {
    {"body surface (180 cm, 80 kg)", "180", "80", bodySurface<long double>, bodySurface<SoftExt>},
    {"Quetelet index (1,8 m; 65 kg)", "1,8", "65", quetelet<long double>, quetelet<SoftExt>},
    {"temperature (37,5 to Fahrenheit)", "37,5", "", temperature<long double>, temperature<SoftExt>},
};

// Indexed by the op number, so the order must follow the cases in operation().
const char* const kOps[] = {"a + b", "a * b", "a / b", "sqrt(a)", "a / b stored as a double"};

std::string markdown(const bench::MedianReporter& r)
{
    std::ostringstream md;
    md << "| step | x87 ns | software ns | software / x87 |\n|---|---:|---:|---:|\n";
    // base must match the name registered in main, without its suffix; ns() returns -1 for a name
    // it has no figure for.
    const auto row = [&](const std::string& label, const std::string& base) {
        const double hard = r.ns(base + "/x87"), soft = r.ns(base + "/software");
        md << "| " << label << " | " << bench::fixed(hard, 1) << " | " << bench::fixed(soft, 1) << " | "
           << bench::fixed(soft / hard, 2) << "x |\n";
    };
    for (int op = 0; op < 5; ++op)
        row(kOps[op], "op/" + std::to_string(op));
    for (const Calculation& c : kCalculations)
        row(std::string("calculation: ") + c.name, std::string("calc/") + c.name);
    return md.str();
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before runRegistered, which stops at options Google Benchmark does not know.
    const std::string path = bench::takeOption(argc, argv, "markdown");
    for (int op = 0; op < 5; ++op) {
        const std::string base = "op/" + std::to_string(op);
        // op is captured by value because the benchmark runs after this loop has ended.
        benchmark::RegisterBenchmark((base + "/x87").c_str(), [op](benchmark::State& s) { operation<long double>(s, op); });
        benchmark::RegisterBenchmark((base + "/software").c_str(), [op](benchmark::State& s) { operation<SoftExt>(s, op); });
    }
    for (const Calculation& c : kCalculations) {
        // Times are comparable only if both paths produce the same text, so a difference ends the
        // program before anything is measured.
        if (c.hard(c.a, c.b) != c.soft(c.a, c.b)) {
            std::fprintf(stderr, "%s: the two paths differ\n", c.name);
            return 1;
        }
        const std::string base = std::string("calc/") + c.name;
        // Capturing c by reference is valid here: it refers to an element of kCalculations, which
        // outlives the run.
        benchmark::RegisterBenchmark((base + "/x87").c_str(), [&c](benchmark::State& s) {
            for (auto _ : s)
                benchmark::DoNotOptimize(c.hard(c.a, c.b));
        });
        benchmark::RegisterBenchmark((base + "/software").c_str(), [&c](benchmark::State& s) {
            for (auto _ : s)
                benchmark::DoNotOptimize(c.soft(c.a, c.b));
        });
    }
    bench::MedianReporter reporter;
    if (!bench::runRegistered(argc, argv, reporter))
        return 2;
    bench::writeFile(path, markdown(reporter));
    return 0;
}

#else

int main()
{
    std::fputs("lekarium-bench-softext: long double is not the x87 format here, so there is nothing to compare\n", stderr);
    return 0;
}

#endif
