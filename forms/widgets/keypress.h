// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns the key presses of an input field into typed characters for the
// field's key-press handler, as the platform's edit field would deliver them:
// Ctrl+letter as its control character (Ctrl+V is 22), Backspace 8, Enter 13,
// Escape 27, printable keys as their text.  Keys that type nothing (Delete,
// arrows, Home, End, Tab, Shift+Insert, Ctrl+Insert, Shift+Delete) go to the
// field untouched and never reach the handler.
//
// The handler may change the character or set it to 0, which drops it.  Text
// that reaches the field without being typed (the context menu's paste,
// Shift+Insert) is not filtered.
#pragma once

#include <QObject>
#include <functional>

class QLineEdit;

namespace lekarium {

class KeyPressHook : public QObject {
public:
    using Handler = std::function<void(QLineEdit* field, char32_t& key)>;
    KeyPressHook(Handler handler, QObject* parent);
    void attach(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};

}  // namespace lekarium
