// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of the windows that belong to no calculator: the main window's
// caption, the About tab, the message boxes' title, and the button that shows
// the physiological-need window from the burn calculator (the entry that names that window in
// `Calculator::opensWindow`).  The windows and the web page both show them
// from here; no Qt.
//
//   catalog::windowTexts().caption   -> "ЛЕКАРИУМ 1.2"
#pragma once

#include <string>
#include <string_view>

namespace catalog {

struct WindowTexts {
    std::string caption;              // the main window's caption
    std::string aboutTab;             // the About tab's caption
    std::string aboutText;            // its information text, lines joined by '\n'
    std::string siteInvitation;       // the line above the link to the project's site
    std::string secondWindowButton;   // the button that shows the second window
    std::string secondWindowHint;     // and its tooltip
};

const WindowTexts& windowTexts();

// The title of the message boxes, from the program file's name: the part
// after the last path separator, cut at its first full stop, the characters
// after the first in lower case.
//   "C:\\x\\LEKARIUM.EXE" -> "Lekarium"   "/usr/bin/lekarium" -> "lekarium"
std::string applicationTitle(std::string_view programPath);

}  // namespace catalog
