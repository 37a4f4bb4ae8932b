// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window.h"

#include "accessibility.h"
#include "binding.h"
#include "captions.h"
#include "keyboard.h"
#include "onscreen.h"
#include "separator.h"
#include "widgets/keypress.h"

#include <QLineEdit>
#include <QSize>
#include <QWidget>
#include <limits>

namespace lekarium {

void prepareWindow(QWidget* window, QSize size, const Bindings& bindings)
{
    prepareLook(window, size);
    prepareControls(window, bindings);
}

void prepareLook(QWidget* window, QSize size)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint);
    window->setFixedSize(size);
    fitCaptions(window);
    keepOnScreen(window);
}

void prepareControls(QWidget* window, const Bindings& bindings)
{
    prepareAccessibility(window);
    pressButtonsOnEnter(window);

    // An input field has no limit of length, like the platform's edit field:
    // Qt's default would cut a pasted text at 32767 characters, changing what
    // it says ("5", 40000 blanks, "x" would read as 5).
    for (auto* field : window->findChildren<QLineEdit*>())
        field->setMaxLength(std::numeric_limits<int>::max());

    // A typed character goes through the key filter, with the separator in
    // force when it is typed.
    auto* keys = new KeyPressHook(
        [](QLineEdit*, char32_t& key) { key = catalog::filteredKey(key, decimalSeparator()); }, window);
    for (auto* field : window->findChildren<QLineEdit*>())
        if (!bindings.takesAnyCharacter(field))
            keys->attach(field);
}

}  // namespace lekarium
