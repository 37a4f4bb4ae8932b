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

// The dopamine result label, empty at start.  The calculator writes its text in
// stages, so a failure part-way leaves what was already written.
class TextLabel final : public calc::dopamine::Label {
public:
    std::string caption() const override { return text; }
    void setCaption(const std::string& t) override { text = t; }
    std::string text;
};

std::vector<std::string> rangeCaptions()
{
    std::vector<std::string> captions;
    for (const auto& r : calc::dopamine::kRanges)
        captions.emplace_back(r.text);
    return captions;
}

const cli::Registration dopamine{{
    "dopamine",
    {"mass", "ampoule", "solvent"},
    {{"range", {"0", "1", "2"}, false, rangeCaptions()}},
    [](const cli::Inputs& in) {
        TextLabel label;
        try {
            calc::dopamine::compute(in.field("mass"), in.field("ampoule"), in.field("solvent"),
                                    std::stoi(in.choice("range")), in.separator, label);
            return cli::Outcome{label.text, {}};
        } catch (const calc::FloatError&) {
            return cli::Outcome{label.text, std::string(calc::dopamine::kFailureMessage)};
        }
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
        return cli::guarded(std::string(calc::fluidneed::kPrompt), calc::fluidneed::kFailureMessage,
                            [&] { return calc::fluidneed::compute(in.field("mass"), in.separator); });
    },
}};

}  // namespace
