// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "separator.h"

#include "numbers.h"

#include <QLocale>

namespace lekarium {

namespace {
// Keeps the separator in one unlocked variable, a comma until it is set or read from the locale.
char separator = ',';
std::function<QString()> localeDecimalPoint;
}  // namespace

char decimalSeparator() { return separator; }
void setDecimalSeparator(char s) { separator = s; }

void setLocaleDecimalPoint(std::function<QString()> source)
{
    localeDecimalPoint = std::move(source);
}

void readDecimalSeparator()
{
    // Calling an empty std::function would throw, so it is tested first; with no source set, the
    // system locale answers.
    const QString point = localeDecimalPoint ? localeDecimalPoint()
                                             : QLocale::system().decimalPoint();
    separator = calc::separatorFrom(point.toStdString());
}

}  // namespace lekarium
