// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Long input: a field holding megabytes of pasted digits or letters must be
// read and refused without a hang and without a cost that grows faster than
// its length.  This prints the figures (a measurement, not a timed test):
//
//   long-input [MEGABYTES]      default 1; each text is also timed at 2x and
//                               4x the length, so that the growth shows
//
// For each kind of text: how reading a number ends, and the time per megabyte
// at 1x, 2x and 4x.  Then every calculator of the table run
// with every field holding that text.
#include "catalog.h"
#include "numbers.h"
#include "x87.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The best of three runs, in seconds.
double timed(const std::function<void()>& work)
{
    double best = 1e9;
    for (int k = 0; k < 3; ++k) {
        const auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

std::string outcomeOfReading(const std::string& text)
{
    try {
        const double v = calc::readNumber(text, ',');
        return "reads as " + calc::formatGeneral(v, ',');
    } catch (const calc::FloatError& e) {
        switch (e.kind()) {
        case calc::FailureKind::InvalidNumberText: return "refused: invalid number text";
        case calc::FailureKind::Overflow: return "refused: overflow";
        case calc::FailureKind::DivisionByZero: return "refused: division by zero";
        case calc::FailureKind::InvalidOperation: return "refused: invalid operation";
        }
    }
    return "?";
}

struct Kind {
    const char* name;
    std::function<std::string(std::size_t)> make;
};

}  // namespace

int main(int argc, char** argv)
{
    const double megabytes = argc > 1 ? std::atof(argv[1]) : 1.0;
    const auto bytes = static_cast<std::size_t>(megabytes * 1024 * 1024);
    if (bytes == 0) {
        std::fprintf(stderr, "usage: long-input [MEGABYTES]\n");
        return 2;
    }

    const std::vector<Kind> kinds = {
        {"digits", [](std::size_t n) { return std::string(n, '7'); }},
        {"letters", [](std::size_t n) { return std::string(n, 'a'); }},
        {"digits, then a letter", [](std::size_t n) { return std::string(n - 1, '7') + "a"; }},
        {"0, and zeros, then 1", [](std::size_t n) { return "0," + std::string(n - 3, '0') + "1"; }},
        {"zeros, then 5", [](std::size_t n) { return std::string(n - 1, '0') + "5"; }},
        {"blanks, then 5", [](std::size_t n) { return std::string(n - 1, ' ') + "5"; }},
        {"digits and separators", [](std::size_t n) {
             std::string s(n, '1');
             for (std::size_t k = 1; k < n; k += 2)
                 s[k] = ',';
             return s;
         }},
    };

    std::printf("Reading a number from a long text (comma separator), %.3g MB:\n\n", megabytes);
    std::printf("| text | outcome | ms per MB at 1x | 2x | 4x |\n|---|---|---|---|---|\n");
    for (const auto& kind : kinds) {
        std::vector<double> perMb;
        std::string outcome;
        for (const std::size_t scale : {1u, 2u, 4u}) {
            const std::string text = kind.make(bytes * scale);
            if (scale == 1)
                outcome = outcomeOfReading(text);
            const double s = timed([&] { (void)outcomeOfReading(text); });
            perMb.push_back(s * 1000 / (megabytes * static_cast<double>(scale)));
        }
        std::printf("| %s | %s | %.2f | %.2f | %.2f |\n", kind.name, outcome.c_str(), perMb[0], perMb[1],
                    perMb[2]);
    }

    std::printf("\nEvery calculator with every field holding the text (%.3g MB each), ms per run:\n\n",
                megabytes);
    std::printf("| calculator | fields | digits | letters | outcome (digits) |\n|---|---|---|---|---|\n");
    const std::string digits = kinds[0].make(bytes);
    const std::string letters = kinds[1].make(bytes);
    for (const auto& command : catalog::calculators()) {
        const auto inputsWith = [&](const std::string& text) {
            catalog::Inputs in;
            in.separator = ',';
            in.fields.assign(command.fields.size(), text);
            return in;
        };
        const catalog::Inputs withDigits = inputsWith(digits);
        const catalog::Inputs withLetters = inputsWith(letters);
        catalog::Outcome outcome;
        const double d = timed([&] { outcome = command.run(withDigits); });
        const double l = timed([&] { (void)command.run(withLetters); });
        std::string shown = outcome.message.empty() ? "a result" : "its failure message";
        if (command.fields.empty())
            shown = "no fields";
        std::printf("| %s | %zu | %.2f | %.2f | %s |\n", command.name.c_str(), command.fields.size(), d * 1000,
                    l * 1000, shown.c_str());
    }
    return 0;
}
