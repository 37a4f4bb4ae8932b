// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What both windows set up alike once their controls exist: a fixed size
// with a minimise button but no maximise, caption labels fitted to the
// substituted font (captions.h), what screen readers are told
// (accessibility.h), Enter on push buttons (keyboard.h), the move onto the
// screen when first shown (onscreen.h), and input fields without a limit of
// length.
//
//   ui->setupUi(this);                   // after installAccessibility()
//   lekarium::prepareWindow(this, {294, 115});
//
// A window that builds its controls in two steps (the main window at the
// program's start: the tab on show first, the others once it is painted)
// prepares the look of each step's controls before they are painted and the
// rest once, when all exist and before any input reaches them:
//
//   lekarium::prepareLook(this, {555, 402});   // the controls of the first step
//   lekarium::fitCaptions(page);                // each page built later
//   lekarium::prepareControls(this);            // once every control exists
#pragma once

class QSize;
class QWidget;

namespace lekarium {

// Called by each window once its controls exist and their fonts are set
// (fitting the captions measures their texts).
void prepareWindow(QWidget* window, QSize size);

// The part of prepareWindow that the first paint needs: flags and size, the
// captions that exist fitted, the move onto the screen when first shown.
void prepareLook(QWidget* window, QSize size);

// The rest, for every control of `window`: screen readers, Enter on buttons,
// no length limit.  Once, when all controls exist.
void prepareControls(QWidget* window);

}  // namespace lekarium
