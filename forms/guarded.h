// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts between the windows and the calculators: a field's text as the
// calculators read it, and a calculator's text as a label shows it (UTF-8
// both ways).  The guarded block of a compute is the table's run
// (catalog::Calculator::run), which catches every failure; Bindings::compute
// shows it, so no failure unwinds through Qt's event delivery, which is built
// without exception support.
#pragma once

#include <QString>
#include <string>

namespace lekarium {

inline std::string fieldText(const QString& text) { return text.toStdString(); }
inline QString shown(const std::string& text) { return QString::fromStdString(text); }

}  // namespace lekarium
