// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts between the windows and the calculators: a field's text as the
// calculators read it, and a calculator's text as a label shows it (UTF-8
// both ways); and emptying a field as the clear actions do.  The guarded
// block of a compute is the table's run (catalog::Calculator::run), which
// catches every failure; Bindings::compute shows it, so no failure unwinds
// through Qt's event delivery, which is built without exception support.
#pragma once

#include <QLineEdit>
#include <QString>
#include <string>

namespace lekarium {

// Empties an input field as the program's clear actions do: by setting its
// text, which drops the field's undo history with it.  (Qt's clear() keeps
// every removed character for undo, so each paste and clear of a megabyte
// would keep some 30 MB until the program ends.)
inline void emptyField(QLineEdit* field) { field->setText(QString()); }

inline std::string fieldText(const QString& text) { return text.toStdString(); }
inline QString shown(const std::string& text) { return QString::fromStdString(text); }

}  // namespace lekarium
