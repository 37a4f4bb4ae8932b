// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lekarium: bedside calculators for anaesthesia and intensive care.
#include "application.h"
#include "firstpaint.h"
#include "lekarium.h"
#include "lekarium_version.h"
#include "ofp.h"
#include "separator.h"
#include "startup.h"

#include <QIcon>
#include <memory>

int main(int argc, char** argv)
{
    lekarium::startupMark("main");
    if (const int status = lekarium::answerBeforeDisplay(argc, argv); status >= 0)
        return status;
    lekarium::Application app(argc, argv);
    lekarium::windowSystemUp();
    lekarium::startupMark("application");
    // No display name: on X11 it would be added to every window's caption.  The
    // message boxes' caption comes from the program file's name, not from these.
    QCoreApplication::setOrganizationName(QStringLiteral(LEKARIUM_COMPANY));
    QCoreApplication::setApplicationName(QStringLiteral(LEKARIUM_APPLICATION_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(LEKARIUM_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(LEKARIUM_APP_ID));
    lekarium::readDecimalSeparator();
    lekarium::loadQtTranslation();
    lekarium::startupMark("translations");
    lekarium::applyLook();
    lekarium::startupMark("fonts-and-style");

    // The tab on show first; the rest of the window, and Form2 (created
    // hidden, shown by "вычисление ОФП"), once it is painted.
    TForm1 form1(nullptr, TForm1::Build::ShownTabFirst);
    std::unique_ptr<TForm2> form2;
    const auto completed = [&] {
        lekarium::startupMark("hidden-tabs");
        // The windows' icon: the window manager shows it as soon as it is set.
        QIcon icon;
        for (const int size : {16, 32, 48, 64})
            icon.addFile(QStringLiteral(":/icons/lekarium-%1.png").arg(size), QSize(size, size));
        QApplication::setWindowIcon(icon);
        lekarium::startupMark("icon");
        form2 = std::make_unique<TForm2>();
        form1.setForm2(form2.get());
        lekarium::startupMark("form2");
    };
    if (form1.isComplete())
        completed();
    else
        QObject::connect(&form1, &TForm1::completed, &form1, completed);
    lekarium::startupMark("first-tab");
    lekarium::reportFirstPaintIfAsked(form1);
    form1.show();
    lekarium::startupMark("shown");
    const int status = app.exec();
    form1.setForm2(nullptr);
    return status;
}
