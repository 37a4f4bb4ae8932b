// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Running a program for the tests of the package and its documents: its
// output, its messages and its exit status (-1 when it did not start or did
// not end normally).
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

struct Run {
    QString out;
    QString err;
    int status = -1;
};

// `env` holds NAME=VALUE settings added to the test's own environment.
inline Run run(const QString& program, const QStringList& args, const QStringList& env = {},
               int timeoutMs = 300000)
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString& kv : env)
        e.insert(kv.section('=', 0, 0), kv.section('=', 1));
    p.setProcessEnvironment(e);
    p.start(program, args);
    if (!p.waitForStarted())
        return {{}, program + " cannot be started", -1};
    p.waitForFinished(timeoutMs);
    return {QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError()),
            p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1};
}
