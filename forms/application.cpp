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
    // Liberation Sans has Arial's metrics, the closest free match.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont font(QStringLiteral("MS Sans Serif"));
    // A size in pixels does not vary with the screen's resolution setting, as points would.
    font.setPixelSize(11);
    QApplication::setFont(font);

    // When Qt has no such style, create gives null and the present style stays.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
    // Read after setStyle, so that the colours come from the style now in force.
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    QApplication::setPalette(palette);
}

}  // namespace lekarium
