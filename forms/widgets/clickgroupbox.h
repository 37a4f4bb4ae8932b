// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A group box that reports a click on its own area: its frame, its caption or
// empty space, not one of its child controls (labels included).
#pragma once

#include <QGroupBox>

namespace lekarium {

class ClickGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit ClickGroupBox(QWidget* parent = nullptr);

signals:
    void areaClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressedOnArea_ = false;
};

}  // namespace lekarium
