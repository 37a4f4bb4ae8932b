// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application object.  A change of the regional settings re-reads the
// decimal separator, for both windows at once.
#pragma once

#include <QApplication>

namespace lekarium {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

protected:
    bool event(QEvent* event) override;
};

// The program's look: the substitute for "MS Sans Serif" at 11 pixels, the
// classic style and the button-face background.  Called once at start-up.
void applyLook(QApplication& app);

}  // namespace lekarium
