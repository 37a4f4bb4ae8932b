// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lekarium before its window: --version and --help need no display, and
// without a usable display it says so in one line and exits with status 1,
// where Qt alone would abort.
#include "lekarium_version.h"
#include "process.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

// Runs the built program as a child process and judges it by its exit status, stdout and stderr.
// Qt Test pairs each test slot with the _data slot of the same name: that one fills a table, and
// the test then runs once per row, fetching the columns by name. One pair checks the answers under
// a controlled environment, the other a stdout that refuses the answer.
class Startup : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void failedWrite_data();
    void failedWrite();
};

void Startup::answers_data()
{
    QTest::addColumn<QStringList>("env");   // NAME=VALUE, on top of an environment without any display
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    // An empty value demands an empty stdout, since every text starts with the empty one.
    QTest::addColumn<QString>("out");   // stdout starts with it
    QTest::addColumn<QString>("err");   // exactly
    const QString version = "lekarium " LEKARIUM_VERSION " (Lekarium 1.0.0.0, Zelmora)\n";
    const QString cannot = "lekarium: cannot open the window: %1; lekarium-calc runs the calculators without one\n";
    QTest::newRow("--version, no display") << QStringList{} << QStringList{"--version"} << 0 << version << "";
    // The option and its value come first, so looking at the first argument alone would miss
    // --version.
    QTest::newRow("--version after a Qt option") << QStringList{} << QStringList{"-platform", "xcb", "--version"}
                                                 << 0 << version << "";
    QTest::newRow("--help, no display") << QStringList{} << QStringList{"--help"} << 0 << "usage: lekarium" << "";
    QTest::newRow("-h, a display that is not there") << QStringList{"DISPLAY=:97"} << QStringList{"-h"} << 0
                                                     << "usage: lekarium" << "";
    QTest::newRow("no display") << QStringList{} << QStringList{} << 1 << ""
                                << cannot.arg("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    QTest::newRow("a display that does not answer")
        << QStringList{"DISPLAY=:97"} << QStringList{} << 1 << ""
        << cannot.arg("the display named by DISPLAY or WAYLAND_DISPLAY cannot be reached");
    // No display is set here either, yet the message must blame the platform, not the missing
    // display.
    QTest::newRow("a platform that is not there")
        << QStringList{"QT_QPA_PLATFORM=nosuch"} << QStringList{} << 1 << ""
        << cannot.arg("the platform named by QT_QPA_PLATFORM cannot be started");
}

void Startup::answers()
{
    QFETCH(QStringList, env);
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // Drops what the session running the tests has set; a row's own values must go in after this.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        e.remove(name);
    // Splits at the first '=' only: "DISPLAY=:97" gives "DISPLAY" and ":97", and a value may
    // itself contain '='.
    for (const QString& kv : env)
        e.insert(kv.section('=', 0, 0), kv.section('=', 1));
    // Qt may print a warning of its own when this is unset, which would break the exact comparison
    // of stderr.
    e.insert("XDG_RUNTIME_DIR", QDir::tempPath());
    QProcess p;
    p.setProcessEnvironment(e);
    p.start(LEKARIUM_WINDOW_PATH, args);
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);   // no abort
    // The exit code means something only after a normal exit, hence the check before it.
    QCOMPARE(p.exitCode(), status);
    const QString stdoutText = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(out.isEmpty() ? stdoutText.isEmpty() : stdoutText.startsWith(out), qPrintable(stdoutText));
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), err);
}

// An answer that cannot be written is no success: status 3 and a line on
// stderr, as lekarium-calc gives, for a full disk and for a closed pipe.
void Startup::failedWrite_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("closedPipe");   // else /dev/full
    QTest::addColumn<QString>("err");
    const QString full = "lekarium: cannot write the output: No space left on device\n";
    const QString pipe = "lekarium: cannot write the output: Broken pipe\n";
    QTest::newRow("--version, full disk") << QStringList{"--version"} << false << full;
    QTest::newRow("--help, full disk") << QStringList{"--help"} << false << full;
    QTest::newRow("--version, closed pipe") << QStringList{"--version"} << true << pipe;
    QTest::newRow("-h, closed pipe") << QStringList{"-h"} << true << pipe;
}

void Startup::failedWrite()
{
    QFETCH(QStringList, args);
    QFETCH(bool, closedPipe);
    QFETCH(QString, err);
    Run r;
    if (closedPipe) {
        r = runIntoClosedPipe(LEKARIUM_WINDOW_PATH, args, {"LC_ALL=C.UTF-8"});
    } else {
        // Writing to this device fails with "No space left on device"; a system without it skips
        // the row.
        if (!QFile::exists("/dev/full"))
            QSKIP("no /dev/full");
        QProcess p;
        p.setStandardOutputFile("/dev/full");
        p.start(LEKARIUM_WINDOW_PATH, args);
        QVERIFY(p.waitForFinished(20000));
        // The output is left empty because stdout went to the device. A crash becomes -1, so it
        // cannot pass for status 3.
        r = {{}, QString::fromUtf8(p.readAllStandardError()),
             p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1};
    }
    QCOMPARE(r.status, 3);
    QCOMPARE(r.err, err);
}

// Creates no GUI application, so the test itself runs without a display.
QTEST_GUILESS_MAIN(Startup)
#include "tst_startup.moc"
