// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What screen readers are told about the windows, beyond what the widgets
// tell by themselves (AT-SPI on Linux, as Orca reads it):
//
// - A group box is named by its own title.  A box inside another box is not
//   labelled by the outer one (left to Qt, both "Кислород" and "Закись
//   азота" would be named and labelled "определение количества газа в
//   баллоне"); only a box without a title of its own is.
// - A result label keeps its text as its name and is labelled by the
//   calculator's box around its result panel (and the box lists it among
//   the controls it labels), so a reader can tell which calculator said
//   "V кислорода = 6000,00".  No label gets a name of its own: it would be
//   read instead of the text.
// - A drop-down list is named by its chosen item, as Qt does on Linux, and
//   labelled by its caption.  While no item is chosen it is named "не
//   выбрано" rather than after its caption, which would sound like a chosen
//   item.  The same text is its value (a text that cannot be edited), which
//   Orca reads when the focus reaches the list.
// - A result is spoken when it appears: each write of a result label (a
//   compute, a clear, a look-up, the dopamine list) is announced once the
//   event is handled, as a notification named by the calculator's box (in
//   the need window, by the window's title) and the text, "Кислород: V
//   кислорода = 6000,00".  A clear that empties the label says "очищено".  A
//   look-up names its chosen item before the results, each after its
//   caption: "размеры ларингеальных масок: 6,5-20: размер 2, V манж. в мл до
//   10" (Orca drops the list's own change).  Orca speaks a notification that
//   shows; it says nothing of a label that changes away from the focus.  The
//   announcement is no control of the window: sighted use, the focus and the
//   tab order stay as they are.
// - Each window is a window (a "frame" on AT-SPI); a plain frame (a panel)
//   inside it is a pane, as is the stack of a tab control's pages (Qt's
//   "layered pane", which Orca says before each box it enters): Orca takes a
//   frame for a window and ignores the focus inside one that is not active,
//   and says nothing of a pane without a name.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace lekarium {

// The text that names a list while no item is chosen.
inline constexpr const char* kNothingChosen = "не выбрано";

// Puts in place what screen readers are told about the program's controls.
// Called by each window before it creates its controls: a screen reader
// running from the start asks about them as they are made, and what it is
// told then is kept.
void installAccessibility();

// Prepares `window` for screen readers; called by each window once its
// controls exist.
void prepareAccessibility(QWidget* window);

// Hears every announcement as it is made, also while no screen reader runs
// (for the tests); returns the listener it replaces.
using AnnouncementListener = std::function<void(const QString& text)>;
AnnouncementListener setAnnouncementListener(AnnouncementListener listener);

// Tells screen readers that the write of `label` just made is a clear: an
// empty label is then announced as "очищено" (a prompt is announced as any
// text is).
void announceCleared(QWidget* label);

}  // namespace lekarium
