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

int main(int argc, char** argv)
{
    if (const int status = lekarium::answerBeforeDisplay(argc, argv); status >= 0)
        return status;
    lekarium::Application app(argc, argv);
    lekarium::windowSystemUp();
    // No display name: on X11 it would be added to every window's caption.  The
    // message boxes' caption comes from the program file's name, not from these.
    QCoreApplication::setOrganizationName(QStringLiteral(LEKARIUM_COMPANY));
    QCoreApplication::setApplicationName(QStringLiteral(LEKARIUM_APPLICATION_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(LEKARIUM_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(LEKARIUM_APP_ID));
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/lekarium-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    lekarium::readDecimalSeparator();
    lekarium::loadQtTranslation();
    lekarium::applyLook();

    TForm1 form1;
    TForm2 form2;   // created hidden, shown by "вычисление ОФП"
    form1.setForm2(&form2);
    lekarium::reportFirstPaintIfAsked(form1);
    form1.show();
    return app.exec();
}
