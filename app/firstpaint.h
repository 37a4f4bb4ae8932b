// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up measurement's hook, shared by lekarium and the bare window it
// is measured against (scripts/bench-startup), so that both are timed alike:
// with LEKARIUM_FIRST_PAINT set, once the window's first paint has reached the
// display server, the program prints the monotonic clock and quits.
//
// With LEKARIUM_STARTUP_MARKS set as well, the program also notes the moment
// of each step of its start (startupMark), lets the work it has put after the
// first paint run (200 ms), and then prints one line "mark <step> <ns>" per
// step, the clock counted from the first step (main() entered).  The breakdown
// of the start in docs/performance.md comes from these lines.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include <dlfcn.h>

namespace lekarium {

// A round trip to the display server: once it is back, the server has drawn
// what was sent before.  On X11 it is one request and its reply, so that no
// event is handled meanwhile (QGuiApplication::sync() handles the pending
// ones, and with them whatever the program has put after its first paint);
// the connection's library is the one Qt has loaded.
inline void roundTrip()
{
#if QT_CONFIG(xcb)
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        struct Cookie {
            unsigned int sequence;
        };
        using Request = Cookie (*)(xcb_connection_t*);
        using Reply = void* (*)(xcb_connection_t*, Cookie, void**);
        static const auto request = reinterpret_cast<Request>(dlsym(RTLD_DEFAULT, "xcb_get_input_focus"));
        static const auto reply = reinterpret_cast<Reply>(dlsym(RTLD_DEFAULT, "xcb_get_input_focus_reply"));
        if (request && reply && x11->connection()) {
            void* error = nullptr;
            std::free(reply(x11->connection(), request(x11->connection()), &error));
            std::free(error);
            return;
        }
    }
#endif
    QGuiApplication::sync();
}

inline long long monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline bool startupMarksAsked()
{
    static const bool asked = std::getenv("LEKARIUM_STARTUP_MARKS") != nullptr;
    return asked;
}

inline std::vector<std::pair<const char*, long long>>& startupMarks()
{
    static std::vector<std::pair<const char*, long long>> marks;
    return marks;
}

// Notes that the start has reached `step` (a name without blanks).
inline void startupMark(const char* step)
{
    if (startupMarksAsked())
        startupMarks().emplace_back(step, monotonicNanoseconds());
}

class FirstPaint : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            startupMark("painted");
            // Posted now, it runs as soon as the paint has been flushed,
            // before what the paint posts after it.
            QMetaObject::invokeMethod(qApp, [] {
                startupMark("flushed");
                roundTrip();   // the X server has drawn it
                const long long t = monotonicNanoseconds();
                startupMark("first-paint");
                std::printf("first-paint %lld\n", t);
                std::fflush(stdout);
                if (!startupMarksAsked()) {
                    QCoreApplication::quit();
                    return;
                }
                // Time for what the program does after its first paint.
                QTimer::singleShot(200, qApp, [] {
                    const auto& marks = startupMarks();
                    for (const auto& [step, at] : marks)
                        std::printf("mark %s %lld\n", step, at - marks.front().second);
                    std::fflush(stdout);
                    QCoreApplication::quit();
                });
            }, Qt::QueuedConnection);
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
