// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboard.h"

#include <QKeyEvent>
#include <QPushButton>

namespace lekarium {

namespace {

// Turns a plain Enter on a focused, enabled push button into a click. pressButtonsOnEnter hangs
// one filter object on each button, and other events pass through untouched.
class EnterPresses : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Keypad Enter carries KeypadModifier, so that bit is masked out; with Shift or Ctrl, or
        // repeating while held, Enter passes on.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) || key->isAutoRepeat())
            return false;
        // Holds because the filter is installed on push buttons only.
        auto* button = static_cast<QPushButton*>(watched);
        if (!button->hasFocus() || !button->isEnabled())
            return false;
        button->click();
        return true;
    }
};

}  // namespace

void pressButtonsOnEnter(QWidget* window)
{
    // The window, as parent, deletes the filter.
    auto* filter = new EnterPresses(window);
    for (auto* button : window->findChildren<QPushButton*>())
        button->installEventFilter(filter);
}

}  // namespace lekarium
