// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table's worked examples as JSON, for the web page's tests: the browser
// tests read what lekarium-web-page writes, the module's test what the
// WebAssembly build's lekarium-web-examples prints; one writer for both.
// Each calculator: its number (catalog::Id), name, whether its failures go
// to the default display (never for a look-up, which cannot fail), start
// text, what a clear leaves, whether a field takes any character, its fields'
// and choices' option names (a choice with its start item and its items'
// values), its fields' units, and its examples' options, label and message.
#pragma once

#include <string>

namespace web {

std::string examples();

}  // namespace web
