// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the in-process benchmarks share: a reporter that keeps the median of
// every benchmark (the repetitions run interleaved in random order, so a
// benchmark and its baseline see the same machine), and the Markdown table
// the benchmarks write for docs/performance.md.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace bench {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            std::string name = run.run_name.str();
            for (const char* suffix : {"/manual_time", "/real_time"}) {
                const std::size_t n = std::strlen(suffix);
                if (name.size() > n && name.compare(name.size() - n, n, suffix) == 0)
                    name.resize(name.size() - n);
            }
            if (run.error_occurred) {
                errors_[name] = run.error_message;
                continue;
            }
            // The median when there are repetitions, otherwise the one run.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
                medians_[name] = run.GetAdjustedRealTime() * toNanoseconds(run.time_unit);
            if (median)
                repetitions_[name] = static_cast<int>(run.repetitions);
            // The spread of the repetitions (a fraction, not a time).
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "cv")
                spreads_[name] = run.real_accumulated_time;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Median real time per iteration in nanoseconds; negative when missing.
    double ns(const std::string& name) const
    {
        const auto it = medians_.find(name);
        return it == medians_.end() ? -1.0 : it->second;
    }
    // How noisy the run was: the coefficients of variation of all benchmarks'
    // repetitions, sorted; empty without repetitions.
    std::vector<std::pair<double, std::string>> spreads() const
    {
        std::vector<std::pair<double, std::string>> v;
        for (const auto& [name, cv] : spreads_)
            v.emplace_back(cv, name);
        std::sort(v.begin(), v.end());
        return v;
    }
    // The coefficient of variation of a benchmark's repetitions; 0 without.
    double cv(const std::string& name) const
    {
        const auto it = spreads_.find(name);
        return it == spreads_.end() ? 0.0 : it->second;
    }
    // How far below its figure the ratio a / b of two benchmarks' medians may
    // lie (95 %): each median varies by about 1.25 sigma / sqrt(n) from run to
    // run, and the two add up as independent errors.  A fraction of the ratio.
    double ratioDownside(const std::string& a, const std::string& b) const
    {
        const auto n = [&](const std::string& name) {
            const auto it = repetitions_.find(name);
            return it == repetitions_.end() || it->second < 1 ? 1.0 : static_cast<double>(it->second);
        };
        const double ca = cv(a), cb = cv(b);
        return 1.96 * 1.2533 * std::sqrt(ca * ca / n(a) + cb * cb / n(b));
    }
    std::string error(const std::string& name) const
    {
        const auto it = errors_.find(name);
        return it == errors_.end() ? std::string() : it->second;
    }

private:
    static double toNanoseconds(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return 1.0;
        case benchmark::kMicrosecond: return 1e3;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kSecond: return 1e9;
        }
        return 1.0;
    }
    std::map<std::string, double> medians_;
    std::map<std::string, double> spreads_;
    std::map<std::string, int> repetitions_;
    std::map<std::string, std::string> errors_;
};

// Removes --NAME=VALUE from the arguments (Google Benchmark rejects options
// it does not know) and returns VALUE, empty when not given.
inline std::string takeOption(int& argc, char** argv, const char* name)
{
    const std::string prefix = std::string("--") + name + "=";
    std::string value;
    int out = 1;
    for (int k = 1; k < argc; ++k) {
        if (std::strncmp(argv[k], prefix.c_str(), prefix.size()) == 0)
            value = argv[k] + prefix.size();
        else
            argv[out++] = argv[k];
    }
    argc = out;
    argv[argc] = nullptr;
    return value;
}

inline std::string fixed(double v, int decimals)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// "met" or "**missed**" for a ratio and its bound.
inline std::string verdict(bool met) { return met ? "met" : "**missed**"; }

// Writes text to path; to stdout when path is empty.
inline void writeFile(const std::string& path, const std::string& text)
{
    if (path.empty()) {
        std::fputs(text.c_str(), stdout);
        return;
    }
    std::ofstream(path) << text;
}

// A sentence on how much the repetitions of these benchmarks varied.
inline std::string spreadSentence(const MedianReporter& r, const std::string& what)
{
    const auto v = r.spreads();
    if (v.empty())
        return "";
    const auto pct = [](double f) { return fixed(100.0 * f, 1) + " %"; };
    return "Noise: over the repetitions of the " + std::to_string(v.size()) + " " + what +
           " benchmarks, the coefficient of variation was " + pct(v[v.size() / 2].first) + " at the median and " +
           pct(v.back().first) + " at most (`" + v.back().second + "`).\n\n";
}

// One row of the summary table of docs/performance.md:
// | what | figure | target | verdict |
inline std::string summaryRow(const std::string& what, const std::string& figure,
                              const std::string& target, bool met)
{
    return "| " + what + " | " + figure + " | " + target + " | " + verdict(met) + " |\n";
}

// Runs the registered benchmarks into `reporter`; false when the command line
// holds an option Google Benchmark does not know (the program then exits 2).
inline bool runRegistered(int& argc, char** argv, MedianReporter& reporter)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}

}  // namespace bench
