// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What lekarium answers before it opens a display, and what it says when it
// cannot open one.
//
//   lekarium --version   -> "lekarium 1.1.0.0 (Lekarium 1.0.0.0, Zelmora)", status 0
//   lekarium --help, -h  -> a few lines of usage, status 0
//   lekarium --version > /dev/full -> "lekarium: cannot write the output: ..." on
//                           stderr, status 3
//   lekarium (no display) -> one line on stderr, status 1, never an abort
#pragma once

namespace lekarium {

// Answers --version and --help (-h) without a display; returns the exit
// status, or -1 when the window is to be opened.  Then, until windowSystemUp(),
// a failure of Qt to reach a display (no DISPLAY or WAYLAND_DISPLAY, a
// display that does not answer, a platform plugin that cannot start), which
// Qt would end with an abort, ends the program with one clear line on stderr
// and status 1.
int answerBeforeDisplay(int argc, char** argv);

// The application object is made: Qt's messages go their usual way again,
// with those it gave meanwhile.
void windowSystemUp();

}  // namespace lekarium
