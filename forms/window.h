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
#pragma once

class QSize;
class QWidget;

namespace lekarium {

// Called by each window once its controls exist and their fonts are set
// (fitting the captions measures their texts).
void prepareWindow(QWidget* window, QSize size);

}  // namespace lekarium
