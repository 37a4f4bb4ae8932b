// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application object.  A change of the regional settings re-reads the
// decimal separator, for both windows at once.
#pragma once

#include <QApplication>
#include <QLocale>

class QTranslator;

namespace lekarium {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

protected:
    bool event(QEvent* event) override;
};

// Loads Qt's own translation (qtbase) for `locale`, the user's language by
// default, so that the texts Qt supplies (a field's context menu, standard
// dialogs) read in that language; the program's own texts are not touched.
// Returns the installed translator (owned by the application object), or
// nullptr when Qt has no translation for that language.
QTranslator* loadQtTranslation(const QLocale& locale = QLocale());

// The program's look, for the whole application: the substitute for "MS Sans
// Serif" at 11 pixels, the classic style and the button-face background.
// Called once at start-up, once the application object exists.
void applyLook();

}  // namespace lekarium
