// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built lekarium-calc run as a process, for the command-line tests
// (LEKARIUM_CALC_PATH: the program under test).
#pragma once

#include "process.h"

#include <QStringList>

namespace clitest {

// out, err, and status: -1 when it did not end normally within 10 s.
using Run = ::Run;

// Runs lekarium-calc with `args` under LC_ALL=`lcAll` (LANG and LC_NUMERIC
// cleared, so that only `lcAll` sets the locale's separator).
inline Run calc(const QStringList& args, const QString& lcAll = QStringLiteral("C.UTF-8"))
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("LANG");
    env.remove("LC_NUMERIC");
    env.insert("LC_ALL", lcAll);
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
