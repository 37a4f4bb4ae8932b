// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The general tab: temperature scales, solution strength, gas cylinders.
#include "cli.h"
#include "gas.h"
#include "solution.h"
#include "temperature.h"

namespace {

const cli::Registration temperature{{
    "temperature",
    {"value"},
    {{"to", {"celsius", "fahrenheit"}, false, {"из F в C", "из С в F"}}},
    [](const cli::Inputs& in) {
        // The option names the target scale, so the default, celsius, reads the value as
        // Fahrenheit: 37,5 gives (37,5 - 32) / 1,8 = 3,06. With --to=fahrenheit the same text
        // gives 37,5 * 1,8 + 32 = 99,50.
        const bool toCelsius = in.choice("to") == "celsius";
        return cli::guarded("", calc::temperature::kFailureMessage, [&] {
            // The conditional evaluates just the chosen conversion, so the other one cannot raise
            // a failure. The calls need their namespace because the local bool hides the function
            // of the same name.
            return toCelsius ? calc::temperature::toCelsius(in.field("value"), in.separator)
                             : calc::temperature::toFahrenheit(in.field("value"), in.separator);
        });
    },
}};

const cli::Registration solutionMg{{
    "solution-mg",
    {"percent", "volume"},
    {},
    [](const cli::Inputs& in) {
        // On failure the label goes back to this start text while the failure text travels
        // separately in the message. A non-empty label therefore does not mean success; the empty
        // message does.
        return cli::guarded(std::string(calc::solution::kMilligramsStartText),
                            calc::solution::kMilligramsFailureMessage, [&] {
                                return calc::solution::milligrams(in.field("percent"),
                                                                  in.field("volume"), in.separator);
                            });
    },
}};

const cli::Registration solutionPercent{{
    "solution-percent",
    {"mg", "volume"},
    {},
    [](const cli::Inputs& in) {
        // The start text and failure message here differ from those of solution-mg, so the two
        // commands cannot share one guarded call.
        return cli::guarded(std::string(calc::solution::kPrompt),
                            calc::solution::kStrengthFailureMessage, [&] {
                                return calc::solution::strength(in.field("mg"), in.field("volume"),
                                                                in.separator);
                            });
    },
}};

const cli::Registration oxygen{{
    "oxygen",
    {"pressure", "capacity"},
    {},
    [](const cli::Inputs& in) {
        // Failure leaves the label empty. The message constant is shared with nitrous-oxide, so
        // changing its text affects both commands.
        return cli::guarded("", calc::gas::kFailureMessage, [&] {
            return calc::gas::oxygen(in.field("pressure"), in.field("capacity"), in.separator);
        });
    },
}};

const cli::Registration nitrousOxide{{
    "nitrous-oxide",
    {"full", "empty"},
    {},
    [](const cli::Inputs& in) {
        // The full reading is passed before the empty one, and both are strings, so their order is
        // all that tells them apart.
        return cli::guarded("", calc::gas::kFailureMessage, [&] {
            return calc::gas::nitrousOxide(in.field("full"), in.field("empty"), in.separator);
        });
    },
}};

}  // namespace
