// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline of lekarium's start-up: a bare Qt 6 window of the main window's
// size holding one QTabWidget, with Qt's default style and font.  It reports
// its first paint with the same hook as app/main.cpp (LEKARIUM_FIRST_PAINT),
// so both programs are timed alike.
#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {
// The same as in app/main.cpp.
struct FirstPaint : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            QTimer::singleShot(0, qApp, [] {
                QGuiApplication::sync();   // a round trip: the X server has drawn it
                const auto t = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first-paint %lld\n", static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(t).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }
    bool seen = false;
};
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("baseline"));
    window.setFixedSize(555, 402);
    QTabWidget tabs(&window);
    tabs.setGeometry(0, 0, 555, 403);
    tabs.addTab(new QWidget, QStringLiteral("общие"));
    FirstPaint firstPaint;
    if (qEnvironmentVariableIsSet("LEKARIUM_FIRST_PAINT"))
        window.installEventFilter(&firstPaint);
    window.show();
    return app.exec();
}
