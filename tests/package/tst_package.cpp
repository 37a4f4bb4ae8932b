// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lekarium as a desktop program: its desktop entry and metainfo pass the
// validators and name what they should, its icon is rendered from the SVG,
// and the Debian package's sources agree with the build's version and web
// address.  (The built .deb itself is tested by make test-package.)
#include "lekarium_version.h"
#include "process.h"

#include <QFile>
#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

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
    void debianSources();
    void aProgramThatHangsFails();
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
    // Pedantic, and nothing at all to report: not even a hint.  (--no-net: the
    // addresses are checked below against the build's web address instead.)
    const Run r = run("appstreamcli", {"validate", "--pedantic", "--no-net", LEKARIUM_METAINFO_FILE});
    QVERIFY2(r.status == 0, qPrintable(r.out + r.err));
    QVERIFY2(!r.out.contains(QRegularExpression("^[IWEP]:", QRegularExpression::MultilineOption)),
             qPrintable(r.out));

    QFile file(LEKARIUM_METAINFO_FILE);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QMap<QString, QString> text;   // element (with its xml:lang) -> its text
    QStringList screenshots, captionsRu, releases, releaseTexts;
    QString url;
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement())
            continue;
        const QString name = xml.name().toString();
        const QString lang = xml.attributes().value("xml:lang").toString();
        if (name == "url") {
            const QString key = "url:" + xml.attributes().value("type").toString();
            text[key] = xml.readElementText();
        } else if (name == "release") {
            releases << xml.attributes().value("version").toString();
        } else if (name == "image") {
            screenshots << xml.readElementText();
        } else if (name == "caption" && lang == "ru") {
            captionsRu << xml.readElementText();
        } else if (name == "p" && !releases.isEmpty() && lang.isEmpty()) {
            releaseTexts << xml.readElementText().simplified();
        } else if (name == "id" || name == "project_license" || name == "launchable"
                   || (name == "name" && lang == "ru")) {
            const QString key = name + lang;
            text[key] = xml.readElementText();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    QCOMPARE(text["id"], kAppId);
    QCOMPARE(text["launchable"], kAppId + ".desktop");
    QCOMPARE(text["project_license"], QString("GPL-3.0-or-later"));
    QCOMPARE(text["nameru"], QString("ЛЕКАРИУМ"));
    const QString web = QStringLiteral(LEKARIUM_WEB_ADDRESS);
    QCOMPARE(text["url:homepage"], web);
    QCOMPARE(text["url:bugtracker"], web + "/issues");

    // One release, the program's version, with its text.
    QCOMPARE(releases, QStringList{LEKARIUM_VERSION});
    QCOMPARE(releaseTexts.size(), 1);
    QVERIFY(!releaseTexts.first().isEmpty());

    // Each screenshot is one of docs/screenshots/, published under the web
    // address, with a Russian caption.
    QVERIFY(screenshots.size() >= 4);
    QCOMPARE(captionsRu.size(), screenshots.size());
    for (const QString& image : screenshots) {
        QVERIFY2(image.startsWith(web + "/screenshots/"), qPrintable(image));
        const QString file = QStringLiteral(LEKARIUM_SOURCE_DIR "/docs/screenshots/") + image.section('/', -1);
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    }
    for (const QString& caption : captionsRu)
        QVERIFY2(caption.contains(QRegularExpression("^[А-ЯЁ][А-Яа-яЁё ,:«»-]+$")), qPrintable(caption));
}

void Package::icon()
{
    // The PNGs are the SVGs rendered at their sizes, with no red at all: the
    // red cross is a protective emblem, not ours to use.
    for (const int size : {16, 32, 48, 64}) {
        const QImage png(QStringLiteral(LEKARIUM_ICON_DIR "/lekarium-%1.png").arg(size));
        QCOMPARE(png.size(), QSize(size, size));
        QVERIFY(png.hasAlphaChannel());
        int red = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x) {
                const QColor c = png.pixelColor(x, y);
                red += c.alpha() > 128 && c.red() > 150 && c.green() < 110 && c.blue() < 110;
            }
        QVERIFY2(red == 0, qPrintable(QString("%1 red pixels at %2 x %2").arg(red).arg(size)));
    }
    QCOMPARE(QImage(LEKARIUM_ICON_PNG).size(), QSize(32, 32));

    // The Windows icon holds the 16, 32 and 48 pixel images.
    const Run ico = run("icotool", {"--list", LEKARIUM_ICON_DIR "/lekarium.ico"});
    QCOMPARE(ico.status, 0);
    for (const char* size : {"--width=16 --height=16", "--width=32 --height=32", "--width=48 --height=48"})
        QVERIFY2(ico.out.contains(QLatin1String(size)), qPrintable(ico.out));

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

// debian/ names the version and the web address that the build uses.
void Package::debianSources()
{
    const Run version = run("dpkg-parsechangelog", {"-l", LEKARIUM_SOURCE_DIR "/debian/changelog", "-S", "Version"});
    QCOMPARE(version.status, 0);
    QCOMPARE(version.out.trimmed(), QString(LEKARIUM_VERSION));

    const QString control = readText(LEKARIUM_SOURCE_DIR "/debian/control");
    QVERIFY(control.contains("\nHomepage: " LEKARIUM_WEB_ADDRESS "\n"));
    const QString copyright = readText(LEKARIUM_SOURCE_DIR "/debian/copyright");
    QVERIFY(copyright.contains("\nSource: " LEKARIUM_WEB_ADDRESS "\n"));
}

// A validator that never ends is a failure, not a pass: the runner kills it
// at its time limit and reports no exit status.
void Package::aProgramThatHangsFails()
{
    const Run r = run("sleep", {"30"}, {}, 200);
    QCOMPARE(r.status, -1);
    QCOMPARE(run("sh", {"-c", "exit 3"}).status, 3);
    QCOMPARE(run("sh", {"-c", "kill -9 $$"}).status, -1);
}

QTEST_GUILESS_MAIN(Package)
#include "tst_package.moc"
