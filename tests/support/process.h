// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Running a program for the tests: its output, its messages and its exit
// status (-1 when it did not start, did not end normally, or did not end in
// time; it is then killed).
//
//   const Run r = run("man", {"-l", page}, {"LC_ALL=C.UTF-8"});
//   QCOMPARE(r.status, 0);
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <csignal>
#include <unistd.h>

struct Run {
    QString out;
    QString err;
    int status = -1;
};

// Runs `program` in the environment `env`.
inline Run runIn(const QProcessEnvironment& env, const QString& program, const QStringList& args,
                 int timeoutMs = 300000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForStarted())
        return {{}, program + " cannot be started", -1};
    const bool ended = p.waitForFinished(timeoutMs);
    if (!ended) {
        p.kill();
        p.waitForFinished();
    }
    return {QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError()),
            ended && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1};
}

// `env` holds NAME=VALUE settings added to the test's own environment.
inline Run run(const QString& program, const QStringList& args, const QStringList& env = {},
               int timeoutMs = 300000)
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString& kv : env)
        e.insert(kv.section('=', 0, 0), kv.section('=', 1));
    return runIn(e, program, args, timeoutMs);
}

// Runs `program` with its stdout a pipe whose reading end is already closed,
// as `program | true` gives it once true has ended, and SIGPIPE at its
// default (ending the program), as a shell leaves it; stderr is read.
inline Run runIntoClosedPipe(const QString& program, const QStringList& args, const QStringList& env = {})
{
    int ends[2];
    if (::pipe(ends) != 0)
        return {{}, "no pipe", -1};
    ::close(ends[0]);
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString& kv : env)
        e.insert(kv.section('=', 0, 0), kv.section('=', 1));
    p.setProcessEnvironment(e);
    const int writing = ends[1];
    p.setChildProcessModifier([writing] {
        ::signal(SIGPIPE, SIG_DFL);
        ::dup2(writing, STDOUT_FILENO);
        ::close(writing);
    });
    p.start(program, args);
    const bool started = p.waitForStarted();
    ::close(writing);
    if (!started)
        return {{}, program + " cannot be started", -1};
    const bool ended = p.waitForFinished(30000);
    if (!ended) {
        p.kill();
        p.waitForFinished();
    }
    return {{}, QString::fromUtf8(p.readAllStandardError()),
            ended && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1};
}
