// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Caption labels in the substituted font.  The window was drawn for a font
// whose letters are a little narrower here and there; a caption label whose
// text no longer fits the width the window gives it grows to its text, as a
// label sized to its text does.  Should it then run into the control on its
// right, it moves left just far enough to clear it, as long as that leaves
// the control on its left clear too.  Labels that fit keep their place and
// size; result labels are not captions and are left alone.
#pragma once

class QWidget;

namespace lekarium {

void fitCaptions(QWidget* window);

}  // namespace lekarium
