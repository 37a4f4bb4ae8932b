// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "onscreen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace lekarium {

namespace {

int along(int start, int length, int areaStart, int areaLength)
{
    const int end = std::min(start, areaStart + areaLength - length);   // not past the far edge
    return std::max(end, areaStart);                                     // nor before the near one
}

class FirstShow : public QObject {
public:
    explicit FirstShow(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        const QRect frame = window_->frameGeometry();
        const QScreen* screen = QGuiApplication::screenAt(frame.center());
        if (!screen)
            screen = window_->screen();
        if (screen) {
            const QPoint to = placeWhole(frame, screen->availableGeometry());
            if (to != frame.topLeft()) {
                // A window's move() places its frame, though until the
                // window is on screen pos() reads its inside; check once.
                window_->move(to);
                const QPoint off = window_->frameGeometry().topLeft() - to;
                if (!off.isNull())
                    window_->move(to - off);
            }
        }
        window_->removeEventFilter(this);
        deleteLater();
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

QPoint placeWhole(const QRect& frame, const QRect& available)
{
    return {along(frame.x(), frame.width(), available.x(), available.width()),
            along(frame.y(), frame.height(), available.y(), available.height())};
}

void keepOnScreen(QWidget* window)
{
    window->installEventFilter(new FirstShow(window));
}

}  // namespace lekarium
