// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Debian package as make package builds it (LEKARIUM_DEB_DIR names the
// directory it is in): lintian finds no error and no warning, the binaries
// carry Debian's hardening and have their debug symbols in the -dbgsym
// package, the dependencies are those dh_shlibdeps computed, and the package
// holds the desktop files, the manual pages, the completion and the manual,
// and runs from where it is unpacked.
#include "lekarium_version.h"
#include "process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString debDir()
{
    return qEnvironmentVariable("LEKARIUM_DEB_DIR");
}

// The one file of the directory that matches `pattern`, or nothing.
QString onlyFile(const QString& pattern)
{
    const QStringList files = QDir(debDir()).entryList({pattern}, QDir::Files);
    return files.size() == 1 ? QDir(debDir()).filePath(files.first()) : QString();
}

const QString kAppId = QStringLiteral(LEKARIUM_APP_ID);

}  // namespace

class Deb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lintianPasses();
    void builtWithoutTests();
    void fields();
    void hardening_data();
    void hardening();
    void contents();
    void runsWhereUnpacked();
    void webPackage();

private:
    QString deb_;
    QTemporaryDir root_;
};

void Deb::initTestCase()
{
    QVERIFY2(!debDir().isEmpty(), "LEKARIUM_DEB_DIR names the directory of the built package");
    deb_ = onlyFile("lekarium_" LEKARIUM_VERSION "_*.deb");
    QVERIFY2(!deb_.isEmpty(), qPrintable("no single lekarium_" LEKARIUM_VERSION "_*.deb in " + debDir()));
    QVERIFY(root_.isValid());
    const Run unpack = run("dpkg-deb", {"-x", deb_, root_.path()});
    QVERIFY2(unpack.status == 0, qPrintable(unpack.err));
}

void Deb::lintianPasses()
{
    // The package and the upload as a whole (the .changes brings in the
    // -dbgsym package and the .buildinfo).
    const QString changes = onlyFile("lekarium_" LEKARIUM_VERSION "_*.changes");
    QVERIFY(!changes.isEmpty());
    const Run r = run("lintian", {"--fail-on", "error,warning", deb_, changes});
    QVERIFY2(r.status == 0, qPrintable(r.out + r.err));
    QVERIFY2(!r.out.contains(QRegularExpression("^[EW]:", QRegularExpression::MultilineOption)), qPrintable(r.out));
}

// make package builds the programs only: no test, fuzz input replay or
// benchmark was configured in the package's build directory.
void Deb::builtWithoutTests()
{
    const QStringList trees = QDir(debDir()).entryList({"lekarium-" LEKARIUM_VERSION}, QDir::Dirs);
    QCOMPARE(trees.size(), 1);
    QDir tree(QDir(debDir()).filePath(trees.first()));
    const QStringList obj = tree.entryList({"obj-*"}, QDir::Dirs);
    QCOMPARE(obj.size(), 1);
    QVERIFY(tree.cd(obj.first()));
    QVERIFY(tree.exists("tools/lekarium-calc"));
    for (const char* dir : {"tests", "fuzz", "bench"})
        QVERIFY2(!tree.exists(dir), dir);
}

void Deb::fields()
{
    const Run depends = run("dpkg-deb", {"--field", deb_, "Depends"});
    QCOMPARE(depends.status, 0);
    // Computed by dh_shlibdeps: versioned, from the libraries the binaries link.
    for (const char* library : {"libqt6widgets6 (>=", "libqt6gui6 (>=", "libqt6core6 (>=", "libc6 (>=", "libstdc++6 (>="})
        QVERIFY2(depends.out.contains(QLatin1String(library)), qPrintable(depends.out));
    // What the libraries do not say: the display plugins and the window's font.
    for (const char* package : {"qt6-qpa-plugins", "fonts-liberation2"})
        QVERIFY2(depends.out.contains(QLatin1String(package)), qPrintable(depends.out));

    const Run recommends = run("dpkg-deb", {"--field", deb_, "Recommends"});
    QCOMPARE(recommends.out.trimmed(), QString("qt6-translations-l10n, xdg-utils"));

    QVERIFY2(!onlyFile("lekarium-dbgsym_" LEKARIUM_VERSION "_*.*deb").isEmpty(), "no -dbgsym package");

    // Debian 12 has everything it depends on: apt would install it.
    const Run apt = run("apt-get", {"install", "--simulate", "--no-install-recommends", QFileInfo(deb_).absoluteFilePath()});
    QVERIFY2(apt.status == 0, qPrintable(apt.out + apt.err));
    QVERIFY2(apt.out.contains(QRegularExpression("^Inst lekarium ", QRegularExpression::MultilineOption)),
             qPrintable(apt.out));
}

void Deb::hardening_data()
{
    QTest::addColumn<QString>("binary");
    QTest::newRow("lekarium") << "lekarium";
    QTest::newRow("lekarium-calc") << "lekarium-calc";
}

// What hardening=+all gives an executable, read from the ELF file: a position
// independent executable, RELRO with BIND_NOW, the stack protector, fortified
// functions, and no symbols left (they are in the -dbgsym package).
void Deb::hardening()
{
    QFETCH(QString, binary);
    const QString path = root_.filePath("usr/bin/" + binary);
    const Run header = run("readelf", {"--file-header", "--program-headers", "--dynamic", "--wide", path});
    QCOMPARE(header.status, 0);
    QVERIFY2(header.out.contains(QRegularExpression("Type:\\s+DYN")), "not a PIE");
    QVERIFY2(header.out.contains("GNU_RELRO"), "no RELRO");
    QVERIFY2(header.out.contains(QRegularExpression("FLAGS.*\\bNOW\\b")), "no BIND_NOW");

    const Run symbols = run("readelf", {"--dyn-syms", "--wide", path});
    QVERIFY2(symbols.out.contains("__stack_chk_fail"), "no stack protector");
    QVERIFY2(symbols.out.contains(QRegularExpression("__\\w+_chk\\b(?<!__stack_chk)")), "no fortified function");

    const Run sections = run("readelf", {"--section-headers", "--wide", path});
    QVERIFY2(!sections.out.contains(".symtab"), "not stripped");
    QVERIFY2(sections.out.contains(".gnu_debuglink"), "no link to its debug symbols");
}

void Deb::contents()
{
    const QString share = root_.filePath("usr/share/");
    const QStringList files = {
        "applications/" + kAppId + ".desktop",
        "metainfo/" + kAppId + ".metainfo.xml",
        "icons/hicolor/32x32/apps/" + kAppId + ".png",
        "icons/hicolor/scalable/apps/" + kAppId + ".svg",
        "man/man1/lekarium.1.gz",
        "man/man1/lekarium-calc.1.gz",
        "man/ru/man1/lekarium.1.gz",
        "man/ru/man1/lekarium-calc.1.gz",
        "bash-completion/completions/lekarium-calc",
        "doc/lekarium/copyright",
        "doc/lekarium/changelog.gz",
        "doc/lekarium/manual.html",
        "doc-base/lekarium.lekarium-manual",
    };
    for (const QString& file : files)
        QVERIFY2(QFileInfo::exists(share + file), qPrintable(file));

    // man finds both pages where the package puts them, by language.
    for (const auto& [language, heading] : {std::pair{"en", "CALCULATORS"}, std::pair{"ru", "КАЛЬКУЛЯТОРЫ"}}) {
        const Run page = run("man", {"-L", language, "lekarium-calc"}, {"MANPATH=" + share + "man", "LC_ALL=C.UTF-8"});
        QVERIFY2(page.out.contains(QString::fromUtf8(heading)), qPrintable(language + (": " + page.out.left(300) + page.err)));
    }

    QFile manual(share + "doc/lekarium/manual.html");
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(manual.readAll());
    QVERIFY(html.contains("<html") && html.contains("lang=\"ru\""));
    QVERIFY(html.contains("Инфузия при ожогах"));
}

void Deb::runsWhereUnpacked()
{
    const QString calc = root_.filePath("usr/bin/lekarium-calc");
    const Run version = run(calc, {"--version"});
    QCOMPARE(version.out, QString("lekarium-calc " LEKARIUM_VERSION " (Lekarium 1.0.0.0, Zelmora)\n"));
    const Run temperature = run(calc, {"temperature", "--value=100", "--separator=,"});
    QCOMPARE(temperature.out, QString("в шкале Цельсия: 37,78\n"));
    QCOMPARE(temperature.status, 0);
    const Run selfTest = run(calc, {"--self-test"});
    QVERIFY2(selfTest.status == 0, qPrintable(selfTest.out));
}

// lekarium-web: architecture-independent, the page's directory where a web
// server is pointed at it, the single file beside the package's notes, and no
// file executable (the linker leaves the .wasm so).
void Deb::webPackage()
{
    const QString deb = onlyFile("lekarium-web_" LEKARIUM_VERSION "_all.deb");
    QVERIFY2(!deb.isEmpty(), qPrintable("no single lekarium-web_" LEKARIUM_VERSION "_all.deb in " + debDir()));
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QCOMPARE(run("dpkg-deb", {"-x", deb, root.path()}).status, 0);
    const QString share = root.filePath("usr/share/");
    for (const QString& file : {"index.html", "lekarium.js", "lekarium.css", "lekarium-core.js", "lekarium-core.wasm",
                                "sw.js", "manifest.webmanifest", "lekarium.svg", "lekarium-192.png"})
        QVERIFY2(QFileInfo::exists(share + "lekarium/web/" + file), qPrintable(file));
    for (const QString& file : {"lekarium.html", "README.server", "copyright"})
        QVERIFY2(QFileInfo::exists(share + "doc/lekarium-web/" + file), qPrintable(file));

    const Run modes = run("find", {root.path(), "-type", "f", "-perm", "/111"});
    QCOMPARE(modes.out, QString());

    QFile single(share + "doc/lekarium-web/lekarium.html");
    QVERIFY(single.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(single.readAll());
    QVERIFY(html.contains("lang=\"ru\"") && html.contains("Content-Security-Policy"));
    QVERIFY(html.contains("ОПРЕДЕЛЕНИЕ ОФП"));
}

QTEST_GUILESS_MAIN(Deb)
#include "tst_deb.moc"
