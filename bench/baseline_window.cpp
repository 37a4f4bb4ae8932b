// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline of lekarium's start-up: a bare Qt 6 window of the main window's
// size holding one QTabWidget, with Qt's default style and font.  It reports
// its first paint with the same hook as lekarium (LEKARIUM_FIRST_PAINT), so
// both programs are timed alike.
#include "firstpaint.h"

#include <QApplication>
#include <QTabWidget>
#include <QWidget>

int main(int argc, char** argv)
{
    lekarium::startupMark("main");
    QApplication app(argc, argv);
    lekarium::startupMark("application");
    QWidget window;
    window.setWindowTitle(QStringLiteral("baseline"));
    window.setFixedSize(555, 402);
    QTabWidget tabs(&window);
    tabs.setGeometry(0, 0, 555, 403);
    tabs.addTab(new QWidget, QStringLiteral("общие"));
    lekarium::startupMark("window");
    lekarium::reportFirstPaintIfAsked(window);
    window.show();
    lekarium::startupMark("shown");
    return app.exec();
}
