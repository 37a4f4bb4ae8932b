// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statictext.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace lekarium {

StaticText::StaticText(QWidget* parent) : QLabel(parent)
{
    // Left to itself, QLabel guesses the format and would render a text that looks like markup.
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::TabFocus);
}

void StaticText::mousePressEvent(QMouseEvent* event)
{
    // Another button pressed while the left one is held clears the flag, so the left release no
    // longer clicks.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void StaticText::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

void StaticText::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Keypad Enter carries KeypadModifier, hence the exception; with Ctrl, say, or on auto-repeat
    // the key goes to QLabel.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
        && !(event->modifiers() & ~Qt::KeypadModifier) && !event->isAutoRepeat()) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

}  // namespace lekarium
