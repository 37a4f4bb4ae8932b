// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up measurement's hook, shared by lekarium and the bare window it
// is measured against (scripts/bench-startup), so that both are timed alike:
// with LEKARIUM_FIRST_PAINT set, once the window's first paint has reached the
// display server, the program prints the monotonic clock and quits.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace lekarium {

class FirstPaint : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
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

private:
    bool seen_ = false;
};

// Watches `window` for its first paint when the measurement asks for it.
inline void reportFirstPaintIfAsked(QWidget& window)
{
    if (qEnvironmentVariableIsSet("LEKARIUM_FIRST_PAINT"))
        window.installEventFilter(new FirstPaint(&window));
}

}  // namespace lekarium
