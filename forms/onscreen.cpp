// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "onscreen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QWidget>
#include <algorithm>

namespace lekarium {

namespace {

int along(int start, int length, int areaStart, int areaLength)
{
    const int end = std::min(start, areaStart + areaLength - length);   // not past the far edge
    return std::max(end, areaStart);                                     // nor before the near one
}

// Places the window when it is first shown.  Under a window manager the
// frame is not known yet at that moment: it comes when the manager has put
// the window in its frame, and the window is placed again then, once.
class FirstShow : public QObject {
public:
    explicit FirstShow(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show && !shown_) {
            shown_ = true;
            intended_ = window_->frameGeometry().topLeft();
            place(intended_, false);
            if (frameKnown())
                finish();
        } else if (shown_ && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose
                              || type == QEvent::UpdateRequest)
                   && frameKnown()) {
            // From the place it was meant to have: while the manager frames
            // it, the window may pass through other places.
            place(intended_, true);
            finish();
        }
        return false;
    }

private:
    bool frameKnown() const { return window_->frameGeometry() != window_->geometry(); }

    // Places the frame whole on the screen, as near `from` as it can be;
    // `framed`: the window manager has just put the window in its frame.
    void place(QPoint from, bool framed)
    {
        const QRect frame(from, window_->frameGeometry().size());
        const QScreen* screen = QGuiApplication::screenAt(frame.center());
        if (!screen)
            screen = window_->screen();
        if (!screen)
            return;
        const QPoint to = placeWhole(frame, screen->availableGeometry());
        if (to == window_->frameGeometry().topLeft())
            return;
        if (framed && window_->windowHandle()) {
            window_->windowHandle()->setFramePosition(to);
            return;
        }
        // A window's move() places its frame, though until the window is on
        // screen pos() reads its inside; check once.
        window_->move(to);
        const QPoint off = window_->frameGeometry().topLeft() - to;
        if (!off.isNull())
            window_->move(to - off);
    }

    void finish()
    {
        window_->removeEventFilter(this);
        deleteLater();
    }

    QWidget* window_;
    bool shown_ = false;
    QPoint intended_;   // the frame's place when first shown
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
