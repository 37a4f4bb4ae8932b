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
//   item.
#pragma once

class QWidget;

namespace lekarium {

// The text that names a list while no item is chosen.
inline constexpr const char* kNothingChosen = "не выбрано";

// Prepares `window` for screen readers; called by each window once its
// controls exist.
void prepareAccessibility(QWidget* window);

}  // namespace lekarium
