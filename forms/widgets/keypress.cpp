// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keypress.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace lekarium {

// Stands between the fields and their key presses: each typed character is offered to the handler,
// a lone one left unchanged goes on to the field, and anything else is inserted or dropped here.
KeyPressHook::KeyPressHook(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler))
{
}

void KeyPressHook::attach(QLineEdit* field)
{
    field->installEventFilter(this);
}

bool KeyPressHook::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers();

    std::u32string typed;
    // Ctrl together with Alt is left to the text branch, since AltGr can arrive as both and types
    // ordinary characters.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key->key() >= Qt::Key_A
        && key->key() <= Qt::Key_Z) {
        typed = char32_t(key->key() - Qt::Key_A + 1);
    } else if (key->key() == Qt::Key_Backspace) {
        typed = char32_t(8);
    } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        typed = char32_t(13);
    } else if (key->key() == Qt::Key_Escape) {
        typed = char32_t(27);
    } else {
        const QString text = key->text();
        if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
            return false;   // a key that types nothing
        for (const char32_t c : text.toUcs4())
            typed += c;
    }

    if (typed.size() == 1) {
        char32_t c = typed[0];
        const char32_t original = c;
        handler_(field, c);
        // Letting the event through keeps the field's own action, such as erasing on 8 or pasting
        // on 22.
        if (c == original)
            return false;   // the field takes the key as it is
        if (c != 0)
            field->insert(QString::fromUcs4(&c, 1));
        return true;
    }
    QString kept;
    for (char32_t c : typed) {
        handler_(field, c);
        if (c != 0)
            kept += QString::fromUcs4(&c, 1);
    }
    // One insert replaces the selection once; with nothing kept it is skipped, since inserting an
    // empty string would still delete the selected text.
    if (!kept.isEmpty())
        field->insert(kept);
    return true;
}

}  // namespace lekarium
