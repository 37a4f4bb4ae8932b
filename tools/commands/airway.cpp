// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The airway look-ups of the children sheet: the chosen item's texts.
#include "airway.h"
#include "cli.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> indices(int count)
{
    std::vector<std::string> all;
    for (int k = 0; k < count; ++k)
        all.push_back(std::to_string(k));
    return all;
}

// The window shows nothing until an item is chosen, so --item is required.
// The size label, a line break, the cuff-volume label.
const cli::Registration laryngealMask{{
    "laryngeal-mask",
    {},
    {{"item", indices(calc::airway::kMaskCount), true}},
    [](const cli::Inputs& in) {
        const auto mask = calc::airway::laryngealMask(std::stoi(in.choice("item")));
        return cli::Outcome{std::string(mask->size) + '\r' + std::string(mask->cuff), {}};
    },
}};

const cli::Registration trachealTube{{
    "tracheal-tube",
    {},
    {{"item", indices(calc::airway::kTubeCount), true}},
    [](const cli::Inputs& in) {
        return cli::Outcome{std::string(calc::airway::trachealTube(std::stoi(in.choice("item")))), {}};
    },
}};

}  // namespace
