// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders every tab, every sheet and the physiological-need window to PNG
// files, for the README:  lekarium-screenshots DIR   (QT_QPA_PLATFORM=offscreen)
#include "application.h"
#include "catalog.h"
#include "lekarium.h"
#include "messages.h"
#include "ofp.h"
#include "separator.h"
#include "x87.h"

#include <QDir>
#include <QMessageBox>
#include <QTabWidget>
#include <cstdio>

int main(int argc, char** argv)
{
    lekarium::Application app(argc, argv);
    lekarium::setDecimalSeparator(',');
    lekarium::applyLook();
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(dir);

    TForm1 form1;
    TForm2 form2;
    form1.setForm2(&form2);
    form1.show();
    auto* tabs = form1.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* sheets = form1.findChild<QTabWidget*>(QStringLiteral("PageControl2"));

    const auto save = [&](QWidget* w, const char* name) {
        QApplication::processEvents();
        const QString path = dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
        if (!w->grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            std::exit(1);
        }
        std::printf("%s\n", qPrintable(path));
    };
    tabs->setCurrentIndex(0);
    save(&form1, "general");
    tabs->setCurrentIndex(1);
    sheets->setCurrentIndex(0);
    save(&form1, "adults");
    sheets->setCurrentIndex(1);
    save(&form1, "children");
    tabs->setCurrentIndex(2);
    save(&form1, "infusions");
    tabs->setCurrentIndex(3);
    save(&form1, "about");
    // The link with the keyboard focus, as Tab leaves it.
    if (auto* link = form1.findChild<QWidget*>(QStringLiteral("StaticText2"))) {
        QApplication::setActiveWindow(&form1);
        link->setFocus(Qt::TabFocusReason);
        save(&form1, "about-focus");
    }
    form2.show();
    save(&form2, "form2");
    // The temperature's own message, and the child dose's default failure display.
    const catalog::Calculator& temperature = catalog::calculator(catalog::Id::Temperature);
    auto box = lekarium::makeFailureBox(QString::fromStdString(temperature.failureMessage));
    box->show();
    save(box.get(), "message");
    auto stop = lekarium::makeDefaultFailureBox(calc::FloatError::invalidNumberText(std::string()));
    stop->show();
    save(stop.get(), "default-failure");
    return 0;
}
