// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clickgroupbox.h"

#include <QChildEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>

namespace lekarium {

ClickGroupBox::ClickGroupBox(QWidget* parent) : QGroupBox(parent) {}

bool ClickGroupBox::event(QEvent* event)
{
    // A child is whole once it is polished (before it is first shown).
    if (event->type() == QEvent::ChildPolished)
        if (auto* list = qobject_cast<QComboBox*>(static_cast<QChildEvent*>(event)->child()))
            list->installEventFilter(this);
    return QGroupBox::event(event);
}

bool ClickGroupBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QComboBox*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace)
            && !(key->modifiers() & ~Qt::KeypadModifier)) {
            emit areaClicked();
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void ClickGroupBox::mousePressEvent(QMouseEvent* event)
{
    // A label ignores the mouse and lets the press through to us: it is still
    // a child control, not our own area.
    pressedOnArea_ = event->button() == Qt::LeftButton && !childAt(event->position().toPoint());
    QGroupBox::mousePressEvent(event);
}

void ClickGroupBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressedOnArea_ && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint())
                       && !childAt(event->position().toPoint());
    pressedOnArea_ = false;
    QGroupBox::mouseReleaseEvent(event);
    if (click)
        emit areaClicked();
}

}  // namespace lekarium
