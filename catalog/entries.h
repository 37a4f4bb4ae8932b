// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The entries of the table, one source file per tab of the window.
#pragma once

#include "catalog.h"

namespace catalog::entries {

std::vector<Calculator> generalTab();
std::vector<Calculator> adultsSheet();
std::vector<Calculator> childrenSheet();
std::vector<Calculator> infusionsTab();

// The items of a choice named by number (the look-ups' items, the dopamine
// range): "0", "1", ... with the window's texts.
std::vector<Item> numbered(const std::vector<std::string>& captions);

}  // namespace catalog::entries
