// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The process-wide decimal separator: read from the regional settings at
// start-up and again when the system announces a change of them.  Reading and
// formatting use the separator in force at that moment; texts already shown
// keep theirs.
#pragma once

#include <QString>
#include <functional>

namespace lekarium {

char decimalSeparator();
void setDecimalSeparator(char separator);

// The locale's decimal point (by default QLocale::system()); tests replace it.
void setLocaleDecimalPoint(std::function<QString()> source);
// Reads the separator from the locale: its decimal point when that is one
// character, otherwise the full stop.
void readDecimalSeparator();

}  // namespace lekarium
