// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statictext.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace lekarium {

// Draws a focus frame over a focused label and turns a left press and release, or a key press,
// into one clicked signal.
FocusText::FocusText(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::TabFocus);
    // Room for the focus rectangle beside the text.
    setContentsMargins(2, 0, 2, 0);
}

void FocusText::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

StaticText::StaticText(QWidget* parent) : FocusText(parent) {}

void StaticText::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left one is held clears the flag, so the left release that
    // follows gives no click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void StaticText::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    // Reset before the signal, so a slot that runs its own event loop finds no press pending.
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

void StaticText::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Keypad Enter carries KeypadModifier, so that one is allowed; a held key clicks once, and its
    // repeats go to QLabel.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
        && !(event->modifiers() & ~Qt::KeypadModifier) && !event->isAutoRepeat()) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

}  // namespace lekarium
