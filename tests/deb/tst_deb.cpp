// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Debian packages as make package builds them (LEKARIUM_DEB_DIR names the
// directory they are in): lekarium, the window, and lekarium-calc, the command
// line, which a server without a display takes alone.  lintian finds no error
// and no warning, the binaries carry Debian's hardening (and the stack clash
// protection) and have their debug symbols in the -dbgsym packages, the
// dependencies are those dh_shlibdeps computed (no Qt for lekarium-calc), each
// package holds its own files, and both programs run from where they are
// unpacked; README.md names the packages built.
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

// A package's dependencies, one name each (versions and alternatives left out).
QStringList dependencyNames(const QString& deb)
{
    const Run depends = run("dpkg-deb", {"--field", deb, "Depends"});
    QStringList names;
    for (const QString& entry : depends.out.split(',', Qt::SkipEmptyParts))
        names << entry.trimmed().section(' ', 0, 0);
    return names;
}

// The compiler flags of every C++ object that the package's build compiled
// (its build.ninja in the package's build directory), one entry an object;
// none unless `target` is among what it compiled.
QStringList objectFlags(const QString& target)
{
    const QStringList trees = QDir(debDir()).entryList({"lekarium-" LEKARIUM_VERSION}, QDir::Dirs);
    if (trees.size() != 1)
        return {};
    QDir tree(QDir(debDir()).filePath(trees.first()));
    const QStringList obj = tree.entryList({"obj-*"}, QDir::Dirs);
    if (obj.size() != 1 || !tree.cd(obj.first()))
        return {};
    QFile ninja(tree.filePath("build.ninja"));
    if (!ninja.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString edge = "CMakeFiles/" + target + ".dir/";
    QStringList flags;
    bool inEdge = false;
    bool targetSeen = false;
    while (!ninja.atEnd()) {
        const QString line = QString::fromUtf8(ninja.readLine()).trimmed();
        if (line.startsWith("build ")) {
            inEdge = line.contains(": CXX_COMPILER__");
            targetSeen = targetSeen || (inEdge && line.contains(edge));
        } else if (inEdge && line.startsWith("FLAGS = ")) {
            flags << line.mid(8);
        }
    }
    return targetSeen ? flags : QStringList();
}

}  // namespace

class Deb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lintianPasses();
    void calcNeedsNoQt();
    void eachPackageHoldsItsOwn();
    void builtWithoutTests();
    void fields();
    void hardening_data();
    void hardening();
    void contents();
    void runsWhereUnpacked();
    void webPackage();
    void readmeNamesThePackages();

private:
    QString deb_;       // the window's
    QString calcDeb_;   // lekarium-calc's
    QTemporaryDir root_;
    QTemporaryDir calcRoot_;
};

void Deb::initTestCase()
{
    QVERIFY2(!debDir().isEmpty(), "LEKARIUM_DEB_DIR names the directory of the built package");
    deb_ = onlyFile("lekarium_" LEKARIUM_VERSION "_*.deb");
    QVERIFY2(!deb_.isEmpty(), qPrintable("no single lekarium_" LEKARIUM_VERSION "_*.deb in " + debDir()));
    calcDeb_ = onlyFile("lekarium-calc_" LEKARIUM_VERSION "_*.deb");
    QVERIFY2(!calcDeb_.isEmpty(), qPrintable("no single lekarium-calc_" LEKARIUM_VERSION "_*.deb in " + debDir()));
    for (const auto& [deb, root] : {std::pair{deb_, &root_}, std::pair{calcDeb_, &calcRoot_}}) {
        QVERIFY(root->isValid());
        const Run unpack = run("dpkg-deb", {"-x", deb, root->path()});
        QVERIFY2(unpack.status == 0, qPrintable(unpack.err));
    }
}

void Deb::lintianPasses()
{
    // The package and the upload as a whole (the .changes brings in the
    // -dbgsym package and the .buildinfo).
    const QString changes = onlyFile("lekarium_" LEKARIUM_VERSION "_*.changes");
    QVERIFY(!changes.isEmpty());
    const Run r = run("lintian", {"--fail-on", "error,warning", deb_, calcDeb_, changes});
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

// What apt install lekarium-calc brings onto a server: the C and C++ run-time
// libraries, nothing of Qt or of a display.
void Deb::calcNeedsNoQt()
{
    const QStringList names = dependencyNames(calcDeb_);
    QVERIFY2(!names.isEmpty(), qPrintable(calcDeb_));
    for (const QString& name : names)
        QVERIFY2(QStringList({"libc6", "libgcc-s1", "libstdc++6"}).contains(name), qPrintable(name));
    const Run needed = run("readelf", {"--dynamic", calcRoot_.filePath("usr/bin/lekarium-calc")});
    QVERIFY(needed.out.contains("NEEDED"));
    QVERIFY2(!needed.out.contains("Qt"), qPrintable(needed.out));
    QCOMPARE(run("dpkg-deb", {"--field", calcDeb_, "Recommends"}).out.trimmed(), QString());
    QVERIFY2(!onlyFile("lekarium-calc-dbgsym_" LEKARIUM_VERSION "_*.*deb").isEmpty(), "no -dbgsym package");

    const Run apt = run("apt-get", {"install", "--simulate", "--no-install-recommends",
                                    QFileInfo(calcDeb_).absoluteFilePath()});
    QVERIFY2(apt.status == 0, qPrintable(apt.out + apt.err));
    QVERIFY2(!apt.out.contains(QRegularExpression("^Inst \\S*qt", QRegularExpression::MultilineOption)),
             qPrintable(apt.out));
}

// No file is in both packages, and the window's has the command line's only
// through its dependency.
void Deb::eachPackageHoldsItsOwn()
{
    const auto files = [](const QString& deb) {
        QStringList paths;
        for (const QString& line : run("dpkg-deb", {"--contents", deb}).out.split('\n', Qt::SkipEmptyParts))
            if (!line.startsWith('d'))
                paths << line.section(' ', -1).section(" -> ", 0, 0);
        return paths;
    };
    const QStringList window = files(deb_);
    const QStringList calc = files(calcDeb_);
    QVERIFY(window.contains("./usr/bin/lekarium") && !window.contains("./usr/bin/lekarium-calc"));
    QVERIFY(calc.contains("./usr/bin/lekarium-calc") && !calc.contains("./usr/bin/lekarium"));
    for (const QString& path : calc)
        QVERIFY2(!window.contains(path), qPrintable(path));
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
    // The command line of the same version: the manual's examples and the
    // window give the same results.
    QVERIFY2(depends.out.contains("lekarium-calc (= " LEKARIUM_VERSION ")"), qPrintable(depends.out));

    const Run recommends = run("dpkg-deb", {"--field", deb_, "Recommends"});
    QCOMPARE(recommends.out.trimmed(), QString("qt6-translations-l10n, xdg-utils"));

    QVERIFY2(!onlyFile("lekarium-dbgsym_" LEKARIUM_VERSION "_*.*deb").isEmpty(), "no -dbgsym package");

    // Debian 12 has everything it depends on: apt would install it.
    const Run apt = run("apt-get", {"install", "--simulate", "--no-install-recommends", QFileInfo(deb_).absoluteFilePath(),
                                    QFileInfo(calcDeb_).absoluteFilePath()});
    QVERIFY2(apt.status == 0, qPrintable(apt.out + apt.err));
    QVERIFY2(apt.out.contains(QRegularExpression("^Inst lekarium ", QRegularExpression::MultilineOption)),
             qPrintable(apt.out));
}

void Deb::hardening_data()
{
    QTest::addColumn<QString>("binary");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("dbgsym");
    QTest::newRow("lekarium") << "lekarium" << root_.path() << "lekarium-dbgsym";
    QTest::newRow("lekarium-calc") << "lekarium-calc" << calcRoot_.path() << "lekarium-calc-dbgsym";
}

// What hardening=+all gives an executable, read from the ELF file: a position
// independent executable, RELRO with BIND_NOW, the stack protector, fortified
// functions, and no symbols left (they are in the -dbgsym package); and, as
// its compiler recorded it there, the stack clash protection.
void Deb::hardening()
{
    QFETCH(QString, binary);
    QFETCH(QString, root);
    QFETCH(QString, dbgsym);
    const QString path = root + "/usr/bin/" + binary;
    const Run header = run("readelf", {"--file-header", "--program-headers", "--dynamic", "--wide", path});
    QCOMPARE(header.status, 0);
    QVERIFY2(header.out.contains(QRegularExpression("Type:\\s+DYN")), "not a PIE");
    QVERIFY2(header.out.contains("GNU_RELRO"), "no RELRO");
    QVERIFY2(header.out.contains(QRegularExpression("FLAGS.*\\bNOW\\b")), "no BIND_NOW");

    const Run symbols = run("readelf", {"--dyn-syms", "--wide", path});
    QVERIFY2(symbols.out.contains("__stack_chk_fail"), "no stack protector");
    // A fortified call stands in the ELF file wherever the compiler could
    // not prove a copy in bounds.  A program whose every such copy it can
    // prove keeps none (lekarium-calc's number formats copy fixed lengths
    // into buffers of their own); then the package's build must show every
    // object, its libraries' too, compiled with _FORTIFY_SOURCE and
    // optimised, without which the checks are not made.
    if (!symbols.out.contains(QRegularExpression("__\\w+_chk\\b(?<!__stack_chk)"))) {
        const QStringList flags = objectFlags(binary);
        QVERIFY2(!flags.isEmpty(), "no fortified function, and no objects of it in the package's build");
        for (const QString& f : flags)
            QVERIFY2(f.contains(QRegularExpression("-D_FORTIFY_SOURCE=[23]\\b")) && f.contains(QRegularExpression("-O[23s]\\b")),
                     qPrintable("no fortified function, and an object built with " + f));
    }

    const Run sections = run("readelf", {"--section-headers", "--wide", path});
    QVERIFY2(!sections.out.contains(".symtab"), "not stripped");
    QVERIFY2(sections.out.contains(".gnu_debuglink"), "no link to its debug symbols");

    QTemporaryDir debug;
    const QString symbols_deb = onlyFile(dbgsym + "_" LEKARIUM_VERSION "_*.*deb");
    QVERIFY(!symbols_deb.isEmpty());
    QCOMPARE(run("dpkg-deb", {"-x", symbols_deb, debug.path()}).status, 0);
    const Run id = run("readelf", {"--notes", path});
    const QRegularExpressionMatch buildId = QRegularExpression("Build ID: ([0-9a-f]{2})([0-9a-f]+)").match(id.out);
    QVERIFY(buildId.hasMatch());
    const QString debugFile = debug.filePath("usr/lib/debug/.build-id/" + buildId.captured(1) + '/'
                                             + buildId.captured(2) + ".debug");
    const Run producer = run("readelf", {"--debug-dump=info", debugFile});
    QVERIFY2(producer.out.contains("DW_AT_producer"), qPrintable(debugFile + producer.err));
    QVERIFY2(producer.out.contains("-fstack-clash-protection"), "no stack clash protection");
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
        "man/ru/man1/lekarium.1.gz",
        "doc/lekarium/copyright",
        "doc/lekarium/changelog.gz",
    };
    for (const QString& file : files)
        QVERIFY2(QFileInfo::exists(share + file), qPrintable(file));
    const QString calcShare = calcRoot_.filePath("usr/share/");
    const QStringList calcFiles = {
        "man/man1/lekarium-calc.1.gz",
        "man/ru/man1/lekarium-calc.1.gz",
        "bash-completion/completions/lekarium-calc",
        "doc/lekarium-calc/copyright",
        "doc/lekarium-calc/changelog.gz",
        "doc/lekarium-calc/manual.html",
        "doc-base/lekarium-calc.lekarium-manual",
    };
    for (const QString& file : calcFiles)
        QVERIFY2(QFileInfo::exists(calcShare + file), qPrintable(file));

    // man finds both pages where the package puts them, by language.
    for (const auto& [language, heading] : {std::pair{"en", "CALCULATORS"}, std::pair{"ru", "КАЛЬКУЛЯТОРЫ"}}) {
        const Run page = run("man", {"-L", language, "lekarium-calc"}, {"MANPATH=" + calcShare + "man", "LC_ALL=C.UTF-8"});
        QVERIFY2(page.out.contains(QString::fromUtf8(heading)), qPrintable(language + (": " + page.out.left(300) + page.err)));
    }

    QFile manual(calcShare + "doc/lekarium-calc/manual.html");
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(manual.readAll());
    QVERIFY(html.contains("<html") && html.contains("lang=\"ru\""));
    QVERIFY(html.contains("Инфузия при ожогах"));
}

void Deb::runsWhereUnpacked()
{
    // The window answers --version without a display.
    const Run window = run(root_.filePath("usr/bin/lekarium"), {"--version"},
                           {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="});
    QCOMPARE(window.out, QString("lekarium " LEKARIUM_VERSION " (Lekarium 1.0.0.0, Zelmora)\n"));
    QCOMPARE(window.status, 0);

    const QString calc = calcRoot_.filePath("usr/bin/lekarium-calc");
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
                                "sw.js", "manifest.webmanifest", "lekarium.svg", "lekarium-192.png",
                                "lekarium-maskable-512.png"})
        QVERIFY2(QFileInfo::exists(share + "lekarium/web/" + file), qPrintable(file));
    for (const QString& file : {"lekarium.html", "copyright"})
        QVERIFY2(QFileInfo::exists(share + "doc/lekarium-web/" + file), qPrintable(file));
    // The server's recipes as the tree has them (and its test runs them),
    // compressed as Debian does a document of its size.
    const Run notes = run("gzip", {"-dc", share + "doc/lekarium-web/README.server.gz"});
    QCOMPARE(notes.status, 0);
    QFile source(LEKARIUM_SOURCE_DIR "/web/README.server");
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(notes.out == QString::fromUtf8(source.readAll()));

    const Run modes = run("find", {root.path(), "-type", "f", "-perm", "/111"});
    QCOMPARE(modes.out, QString());

    QFile single(share + "doc/lekarium-web/lekarium.html");
    QVERIFY(single.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(single.readAll());
    QVERIFY(html.contains("lang=\"ru\"") && html.contains("Content-Security-Policy"));
    QVERIFY(html.contains("ОПРЕДЕЛЕНИЕ ОФП"));
}

// README.md's Install section names every package make package builds (its
// debug symbols apart), by its file name in build/deb/, and no other.
void Deb::readmeNamesThePackages()
{
    QFile readme(LEKARIUM_SOURCE_DIR "/README.md");
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype from = text.indexOf("\n## Install\n");
    QVERIFY(from >= 0);
    const QString install = text.mid(from, text.indexOf("\n## ", from + 1) - from);

    QStringList named;
    static const QRegularExpression file(R"(\./build/deb/([a-z0-9-]+)_([^_\s]+)_([a-z0-9*]+)\.deb)");
    for (const QRegularExpressionMatch& match : file.globalMatch(install)) {
        QCOMPARE(match.captured(2), QString(LEKARIUM_VERSION));
        const QString name = match.captured(1) + "_" LEKARIUM_VERSION "_" + match.captured(3) + ".deb";
        QVERIFY2(!onlyFile(name).isEmpty(), qPrintable(name + " is not in " + debDir()));
        named << match.captured(1);
    }
    QStringList built;
    for (const QString& deb : QDir(debDir()).entryList({"*_" LEKARIUM_VERSION "_*.deb"}, QDir::Files))
        if (!deb.section('_', 0, 0).endsWith("-dbgsym"))
            built << deb.section('_', 0, 0);
    named.removeDuplicates();
    named.sort();
    built.sort();
    QCOMPARE(named, built);
}

QTEST_GUILESS_MAIN(Deb)
#include "tst_deb.moc"
