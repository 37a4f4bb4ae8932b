// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows whole on the screen: ctest runs this on a virtual 1280 × 1024
// screen at QT_SCALE_FACTOR 1 and 2.  At scale 1 the windows open at their
// own places to the pixel; at scale 2 the main window would run off the right
// and bottom edges, and moves in just far enough.
#include "formtest.h"
#include "lekarium.h"
#include "ofp.h"
#include "onscreen.h"

#include <QPushButton>
#include <QScreen>

using namespace formtest;

namespace {
double scale()
{
    bool ok = false;
    const double s = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? s : 1.0;
}
}  // namespace

class OnScreen : public QObject {
    Q_OBJECT
private slots:
    void placeWhole_data();
    void placeWhole();
    void bothWindowsWhole();
};

void OnScreen::placeWhole_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("place");
    const QRect large(0, 0, 1280, 1024), small(0, 0, 640, 512);
    QTest::newRow("fits: kept") << QRect(258, 136, 557, 404) << large << QPoint(258, 136);
    QTest::newRow("fits exactly at the far corner: kept")
        << QRect(83, 108, 557, 404) << small << QPoint(83, 108);
    QTest::newRow("off right and bottom: in to both edges")
        << QRect(258, 136, 557, 404) << small << QPoint(83, 108);
    QTest::newRow("off right only: the top stays")
        << QRect(600, 20, 100, 100) << small << QPoint(540, 20);
    QTest::newRow("off left and top: in to both edges")
        << QRect(-20, -5, 100, 100) << small << QPoint(0, 0);
    QTest::newRow("wider than the screen: the left edge and title bar in view")
        << QRect(100, 10, 700, 600) << small << QPoint(0, 0);
    QTest::newRow("a panel along the top: below it")
        << QRect(10, 0, 100, 100) << QRect(0, 30, 640, 482) << QPoint(10, 30);
    QTest::newRow("a second screen to the right: on it")
        << QRect(1900, 900, 557, 404) << QRect(1280, 0, 640, 1024) << QPoint(1363, 620);
}

void OnScreen::placeWhole()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, place);
    QCOMPARE(lekarium::placeWhole(frame, available), place);
}

void OnScreen::bothWindowsWhole()
{
    RecordingMessages messages;
    lekarium::setMessageSink(&messages);
    TForm1 form1;
    TForm2 form2;
    form1.setForm2(&form2);
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    const QPoint centred = form2.centredOver(form1);
    click(&form1, "Button33");   // "вычисление ОФП"
    QVERIFY(QTest::qWaitForWindowExposed(&form2));

    const QRect available = form1.screen()->availableGeometry();
    QCOMPARE(available.size(), QSize(1280, 1024) / scale());
    for (QWidget* w : {static_cast<QWidget*>(&form1), static_cast<QWidget*>(&form2)})
        QVERIFY2(available.contains(w->frameGeometry()), qPrintable(w->objectName()));
    if (scale() == 1.0) {
        QCOMPARE(form1.pos(), QPoint(258, 136));
        QCOMPARE(form2.pos(), centred);
    } else {
        // Moved no further than it must: against the right and bottom edges.
        QCOMPARE(form1.frameGeometry().bottomRight(), available.bottomRight());
    }
    lekarium::setMessageSink(nullptr);
}

LEKARIUM_FORM_TEST_MAIN(OnScreen)
#include "tst_onscreen.moc"
