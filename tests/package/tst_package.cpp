// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lekarium as a desktop program: its desktop entry and metainfo pass the
// validators, its icon is the 32 x 32 image in 256 colours, and the Debian
// package holds all of it, depends on Debian's Qt 6 and runs from where it is
// unpacked.
#include "lekarium_version.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Run {
    QString out;
    QString err;
    int status = -1;
};

Run run(const QString& program, const QStringList& args, int timeout = 120000)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted())
        return {{}, program + " cannot be started", -1};
    p.waitForFinished(timeout);
    return {QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError()),
            p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1};
}

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The value of KEY= in the [Desktop Entry] group.
QString desktopKey(const QString& entry, const QString& key)
{
    const auto m = QRegularExpression("^" + QRegularExpression::escape(key) + "=(.*)$",
                                      QRegularExpression::MultilineOption)
                       .match(entry);
    return m.hasMatch() ? m.captured(1) : QString();
}

const QString kAppId = QStringLiteral(LEKARIUM_APP_ID);

}  // namespace

class Package : public QObject {
    Q_OBJECT
private slots:
    void desktopEntryValidates();
    void metainfoValidates();
    void icon();
    void debianPackage();
};

void Package::desktopEntryValidates()
{
    const Run r = run("desktop-file-validate", {LEKARIUM_DESKTOP_FILE});
    QVERIFY2(r.status == 0 && r.out.isEmpty() && r.err.isEmpty(), qPrintable(r.out + r.err));

    const QString entry = readText(LEKARIUM_DESKTOP_FILE);
    QCOMPARE(desktopKey(entry, "Categories"), QString("Science;MedicalSoftware;"));
    QCOMPARE(desktopKey(entry, "Exec"), QString("lekarium"));
    QCOMPARE(desktopKey(entry, "Icon"), kAppId);
    QVERIFY(desktopKey(entry, "Comment").contains(QRegularExpression("^[А-Яа-яЁё -]+$")));
}

void Package::metainfoValidates()
{
    const Run r = run("appstreamcli", {"validate", "--no-net", LEKARIUM_METAINFO_FILE});
    QVERIFY2(r.status == 0, qPrintable(r.out + r.err));
    // Hints ("I:") only: no warning, no error.
    QVERIFY2(!r.out.contains(QRegularExpression("^[WE]:", QRegularExpression::MultilineOption)),
             qPrintable(r.out));

    const QString meta = readText(LEKARIUM_METAINFO_FILE);
    QVERIFY(meta.contains("<id>" + kAppId + "</id>"));
    QVERIFY(meta.contains("<launchable type=\"desktop-id\">" + kAppId + ".desktop</launchable>"));
    QVERIFY(meta.contains("<release version=\"" LEKARIUM_VERSION "\""));
}

void Package::icon()
{
    const QImage png(LEKARIUM_ICON_PNG);
    QCOMPARE(png.size(), QSize(32, 32));
    QCOMPARE(png.format(), QImage::Format_Indexed8);
    QVERIFY(png.colorCount() <= 256);

    // The scalable icon is the same 32-unit design.
    QFile svg(LEKARIUM_ICON_SVG);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QStringLiteral("svg"));
    QCOMPARE(xml.attributes().value("viewBox"), QStringLiteral("0 0 32 32"));
    while (xml.readNextStartElement())
        xml.skipCurrentElement();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

void Package::debianPackage()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run cpack = run("cpack", {"--config", LEKARIUM_CPACK_CONFIG, "-B", dir.path()}, 240000);
    QVERIFY2(cpack.status == 0, qPrintable(cpack.out + cpack.err));
    const QStringList debs = QDir(dir.path()).entryList({"*.deb"}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    const QString deb = dir.filePath(debs.first());
    QVERIFY2(debs.first().startsWith("lekarium_" LEKARIUM_VERSION "_"), qPrintable(debs.first()));

    const Run depends = run("dpkg-deb", {"--field", deb, "Depends"});
    QCOMPARE(depends.status, 0);
    for (const char* qt : {"libqt6widgets6", "libqt6gui6", "libqt6core6", "qt6-qpa-plugins"})
        QVERIFY2(depends.out.contains(QLatin1String(qt)), qPrintable(depends.out));

    const QString root = dir.filePath("root");
    const Run unpack = run("dpkg", {"-x", deb, root});
    QVERIFY2(unpack.status == 0, qPrintable(unpack.err));

    // The menu entry starts the installed program and names the installed icons.
    const QString share = root + "/usr/share/";
    const QString entry = readText(share + "applications/" + kAppId + ".desktop");
    QVERIFY(!entry.isEmpty());
    QVERIFY(QFileInfo(root + "/usr/bin/" + desktopKey(entry, "Exec")).isExecutable());
    const QString icon = desktopKey(entry, "Icon");
    QVERIFY(QFileInfo::exists(share + "icons/hicolor/32x32/apps/" + icon + ".png"));
    QVERIFY(QFileInfo::exists(share + "icons/hicolor/scalable/apps/" + icon + ".svg"));
    QVERIFY(QFileInfo::exists(share + "metainfo/" + kAppId + ".metainfo.xml"));

    const QString calc = root + "/usr/bin/lekarium-calc";
    const Run version = run(calc, {"--version"});
    QCOMPARE(version.out, QString("lekarium-calc " LEKARIUM_VERSION " (Lekarium 1.0.0.0, Zelmora)\n"));
    const Run temperature = run(calc, {"temperature", "--value=100", "--separator=,"});
    QCOMPARE(temperature.out, QString("в шкале Цельсия: 37,78\n"));
    QCOMPARE(temperature.status, 0);
    const Run selfTest = run(calc, {"--self-test"});
    QVERIFY2(selfTest.status == 0, qPrintable(selfTest.out));
}

QTEST_GUILESS_MAIN(Package)
#include "tst_package.moc"
