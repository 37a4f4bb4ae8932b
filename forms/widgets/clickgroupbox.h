// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A group box that reports a click on its own area: its frame, its caption or
// empty space, not one of its child controls (labels included).  Delete or
// Backspace on a drop-down list inside it counts as that click: the way to the
// same action from the keyboard.
#pragma once

#include <QGroupBox>

namespace lekarium {

class ClickGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit ClickGroupBox(QWidget* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void areaClicked();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressedOnArea_ = false;
};

}  // namespace lekarium
