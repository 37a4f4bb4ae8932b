// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts between the windows and the calculators: a calculator's text as the
// windows show it, a label written with it, and a field emptied as the clear
// actions do.  The calculators' texts are UTF-8, as are a field's text when
// the calculators read it (QString::toStdString()).
//
//   shown(calc::solution::kPrompt)                  // "введите данные"
//   writeLabel(label, shown(mask->size), Sizing::ToText)
#pragma once

#include <QString>
#include <string_view>

class QLabel;
class QLineEdit;

namespace lekarium {

// A calculator's text (UTF-8) as a window shows it.
inline QString shown(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether a label keeps its size when its text changes, or sizes itself to
// its new text.
enum class Sizing { Kept, ToText };

// Writes `text` into `label`: a result label (CrLabel) takes it as its
// caption, carriage returns and all; any other label as its text.
void writeLabel(QLabel* label, const QString& text, Sizing sizing = Sizing::Kept);

// Empties an input field as the program's clear actions do: by setting its
// text, which drops the field's undo history with it.  (Qt's clear() keeps
// every removed character for undo, so each paste and clear of a megabyte
// would keep some 30 MB until the program ends.)
void emptyField(QLineEdit* field);

}  // namespace lekarium
