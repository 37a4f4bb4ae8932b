// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The infusions tab (dopamine, burn infusion, child dose) and the
// physiological-need window.
#include "cli.h"
#include "fluidneed.h"
#include "infusions.h"
#include "x87.h"

namespace {

const cli::Registration dopamine{{
    "dopamine",
    {"mass", "ampoule", "solvent"},
    {{"range", {"0", "1", "2"}}},
    [](const cli::Inputs& in) {
        // This command does not go through guarded: compute reports failure in its result, so the
        // failure observer is not called from here. std::stoi relies on the choice values being
        // digits, and adding a non-numeric one would make it throw std::invalid_argument.
        const auto stages = calc::dopamine::compute(in.field("mass"), in.field("ampoule"),
                                                    in.field("solvent"), std::stoi(in.choice("range")),
                                                    in.separator);
        // The text is passed on even when failure is set, so whatever compute left in it stays in
        // the label beside the message. An empty message marks success.
        return cli::Outcome{stages.text,
                            stages.failure ? std::string(calc::dopamine::kFailureMessage) : ""};
    },
}};

const cli::Registration burn{{
    "burn",
    {"need", "mass", "area"},
    {},
    [](const cli::Inputs& in) {
        return cli::guarded("", calc::burn::kFailureMessage, [&] {
            return calc::burn::compute(in.field("need"), in.field("mass"), in.field("area"),
                                       in.separator);
        });
    },
}};

// No guard in the window: a failure shows the default failure display's text.
const cli::Registration childDose{{
    "child-dose",
    {"dose", "age"},
    {},
    [](const cli::Inputs& in) {
        // No message constant is passed, because unguarded builds the message from the caught
        // error's own text. The label is empty on failure.
        return cli::unguarded("", [&] {
            return calc::childdose::compute(in.field("dose"), in.field("age"), in.separator);
        });
    },
}};

const cli::Registration fluidNeed{{
    "fluid-need",
    {"mass"},
    {},
    [](const cli::Inputs& in) {
        // A failure puts the prompt back as the label, unlike burn, which leaves it empty.
        return cli::guarded(std::string(calc::fluidneed::kPrompt), calc::fluidneed::kFailureMessage,
                            [&] { return calc::fluidneed::compute(in.field("mass"), in.separator); });
    },
}};

}  // namespace
