// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one way the windows hand something to the desktop: opening a web
// address in the user's browser.  The program uses QDesktopServices; tests
// install an opener of their own that records the calls.
#pragma once

#include <QUrl>
#include <functional>

namespace lekarium {

// Opens the address with the desktop's handler for it; true when it could.
using UrlOpener = std::function<bool(const QUrl&)>;

// Hands the address to the desktop once.  Whether that worked is not reported.
void openUrl(const QUrl& address);

// Replaces the opener (an empty one: back to QDesktopServices::openUrl);
// returns the old one.
UrlOpener setUrlOpener(UrlOpener opener);

}  // namespace lekarium
