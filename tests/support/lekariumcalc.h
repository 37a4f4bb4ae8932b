// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built lekarium-calc run as a process, for the command-line tests
// (LEKARIUM_CALC_PATH: the program under test).
#pragma once

#include "process.h"

#include <QStringList>
#include <QTemporaryDir>

namespace clitest {

// out, err, and status: -1 when it did not end normally within 10 s.
using Run = ::Run;

// A locale whose decimal separator is the comma, as on a Russian desktop.
inline const QString kCommaLocale = QStringLiteral("ru_RU.UTF-8");

// The directory that holds kCommaLocale, built from the C library's locale
// sources (the Debian package locales) for the tests alone, so that the
// machine needs no Russian locale of its own; empty when it cannot be built.
inline QString commaLocaleDir()
{
    static QTemporaryDir dir;
    static const bool built = dir.isValid()
        && QProcess::execute("localedef", {"-i", "ru_RU", "-f", "UTF-8", dir.filePath(kCommaLocale)}) == 0;
    return built ? dir.path() : QString();
}

// Runs lekarium-calc with `args` under LC_ALL=`lcAll` (LANG and LC_NUMERIC
// cleared, so that only `lcAll` sets the locale's separator).
inline Run calc(const QStringList& args, const QString& lcAll = QStringLiteral("C.UTF-8"))
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("LANG");
    env.remove("LC_NUMERIC");
    env.insert("LC_ALL", lcAll);
    if (lcAll == kCommaLocale)
        env.insert("LOCPATH", commaLocaleDir());
    return runIn(env, QStringLiteral(LEKARIUM_CALC_PATH), args, 10000);
}

// The lines of a text, the empty ones left out.
inline QStringList lines(const QString& text) { return text.split('\n', Qt::SkipEmptyParts); }

// The calculators' names, as --list gives them.
inline QStringList listedNames()
{
    QStringList names;
    for (const QString& line : lines(calc({"--list"}).out))
        names << line.section(' ', 0, 0);
    return names;
}

}  // namespace clitest
