// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "separator.h"

#include <QEvent>
#include <QFont>
#include <QLibraryInfo>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>

namespace lekarium {

// Sets up what holds for the whole application: the decimal separator, Qt's translation, and the
// font, style and palette. The free functions work on the application object, so it has to exist
// before they are called.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::event(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        readDecimalSeparator();
    return QApplication::event(event);
}

QTranslator* loadQtTranslation(const QLocale& locale)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The translator already has the application as parent, so without this a failed load
        // would stay in memory until exit.
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

void applyLook()
{
    // The window was drawn for "MS Sans Serif" at 8 points (11 pixels);
    // Liberation Sans has Arial's metrics, the closest free match.  The
    // window's font names Liberation Sans itself: a family that is not
    // installed sends Qt through fontconfig's sorted list of every font, once
    // for each script and style the window writes in, before it reaches the
    // substitute (0.7 ms of the start on the benchmark's machine).  A font
    // that names "MS Sans Serif" still gets Liberation Sans, or Arial.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);

    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    QApplication::setPalette(palette);
}

}  // namespace lekarium
