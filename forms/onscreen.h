// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows open at a fixed place, drawn for a screen of 96 dots per inch.
// Scaled up (QT_SCALE_FACTOR=2 on a 1280 × 1024 screen leaves 640 × 512) that
// place can put a window partly off the screen; then it moves just enough to
// be whole on the screen's available area.  Where the window fits, its place
// is kept to the pixel.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace lekarium {

// Where the top left corner of `frame` (a window with its frame) goes so that
// the window lies whole in `available`: moved along each axis no further than
// it must.  A window larger than the area keeps its top left corner, with the
// title bar, in it.
QPoint placeWhole(const QRect& frame, const QRect& available);

// Moves `window` by placeWhole() when it is first shown, and once more when
// a window manager has given it its frame (unknown at the first show); later
// shows keep the place the user gave it.
void keepOnScreen(QWidget* window);

}  // namespace lekarium
