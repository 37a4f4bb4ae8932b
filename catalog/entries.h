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
// range): "0", "1", ... up to count - 1.
std::vector<std::string> indices(int count);

}  // namespace catalog::entries
