// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lines of static text that take the focus by Tab.
#pragma once

#include <QLabel>

namespace lekarium {

// A line of text that shows the focus, as the platform's controls do, with
// the dotted focus rectangle around it.
class FocusText : public QLabel {
    Q_OBJECT
public:
    explicit FocusText(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A line of static text that reports a click: a press and a release of the
// left button inside it, or Enter or Space while it has the focus.
class StaticText : public FocusText {
    Q_OBJECT
public:
    explicit StaticText(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace lekarium
