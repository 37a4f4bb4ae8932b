// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys that work as on the desktop the program comes from: Enter (either
// key) presses the push button that has the focus, as Space does.  No button
// is a window's default, so Enter in an input field still presses nothing.
#pragma once

class QWidget;

namespace lekarium {

// Lets Enter press each push button of `window`; called by each window once
// its controls exist.
void pressButtonsOnEnter(QWidget* window);

}  // namespace lekarium
