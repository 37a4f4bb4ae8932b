// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clickgroupbox.h"

#include <QMouseEvent>

namespace lekarium {

ClickGroupBox::ClickGroupBox(QWidget* parent) : QGroupBox(parent) {}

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
