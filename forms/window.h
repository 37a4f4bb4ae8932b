// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What both windows set up alike once their controls exist: a fixed size
// with a minimise button but no maximise, caption labels fitted to the
// substituted font (captions.h), what screen readers are told
// (accessibility.h), Enter on push buttons (keyboard.h), the move onto the
// screen when first shown (onscreen.h), input fields without a limit of
// length, and the key filter on every input field but one that the table
// says takes any character.
//
//   ui->setupUi(this);                   // after installAccessibility()
//   bindings_.add(...);  bindings_.showTexts();
//   lekarium::prepareWindow(this, {294, 115}, bindings_);
//
// A window that builds its controls in two steps (the main window at the
// program's start: the tab on show first, the others once it is painted)
// prepares the look of each step's controls before they are painted and the
// rest once, when all exist and before any input reaches them:
//
//   lekarium::prepareLook(this, {555, 402});           // the controls of the first step
//   lekarium::fitCaptions(page);                        // each page built later
//   lekarium::prepareControls(this, bindings_);         // once every control exists
#pragma once

class QSize;
class QWidget;

namespace lekarium {

class Bindings;

// Called by each window once its controls exist and show their texts and
// fonts (fitting the captions measures their texts); `bindings` are the
// window's binding rows.
void prepareWindow(QWidget* window, QSize size, const Bindings& bindings);

// The part of prepareWindow that the first paint needs: flags and size, the
// captions that exist fitted, the move onto the screen when first shown.
void prepareLook(QWidget* window, QSize size);

// The rest, for every control of `window`: screen readers, Enter on buttons,
// no length limit, the key filter.  Once, when all controls exist.
void prepareControls(QWidget* window, const Bindings& bindings);

}  // namespace lekarium
