// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The About tab: the read-only text and the link to the project's site.
#include "desktop.h"
#include "formtest.h"
#include "lekarium.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>

using namespace formtest;

namespace {
// The link's caption and the URL it opens are both compared with this one constant, so neither can
// drift from the built-in address unnoticed.
const QString kAddress = QString::fromUtf8(LEKARIUM_WEB_ADDRESS);
}

// Qt Test runs init and cleanup around each test function and each data row, so every row starts
// with a newly opened window and an empty record of opened addresses.
class AboutForm : public QObject, formtest::Fixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void memoText();
    void typingIntoMemoChangesNothing_data();
    void typingIntoMemoChangesNothing();
    void linkLooksLikeALink();
    void focusIsSeen_data();
    void focusIsSeen();
    void eachClickOpensTheAddressOnce_data();
    void eachClickOpensTheAddressOnce();
    void onlyTheLinkOpens();

private:
    QPlainTextEdit* memo() { return find<QPlainTextEdit>(form, "Memo1"); }
    // Filled by the opener that init installs, in the order of the calls.
    QList<QUrl> opened;
    // The opener reads this at the time of the call, so a test can change the answer after init
    // has run.
    bool openSucceeds = true;
};

void AboutForm::init()
{
    opened.clear();
    openSucceeds = true;
    // Replaces the real opener before the window opens: clicks are recorded here and no browser
    // starts.
    lekarium::setUrlOpener([this](const QUrl& url) {
        opened << url;
        return openSucceeds;
    });
    QVERIFY(open({.tab = 3}));
}

void AboutForm::cleanup()
{
    close();
    // The recorder captures this object, so it must not stay installed once the test is over.
    lekarium::setUrlOpener(nullptr);
}

void AboutForm::memoText()
{
    QPlainTextEdit* m = memo();
    // At the top of the page, across its full width.
    QCOMPARE(m->geometry(), QRect(0, 0, m->parentWidget()->width(), 313));
    QVERIFY(m->isReadOnly());
    // Compared with the palette's own tooltip colour, not a fixed value, so the check holds under
    // any colour scheme.
    QCOMPARE(m->palette().color(QPalette::Base), m->palette().color(QPalette::ToolTipBase));
    QCOMPARE(m->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(m->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // With no scroll bar to reach it, the whole text must fit the box.
    QCOMPARE(m->verticalScrollBar()->maximum(), 0);

    const QStringList lines = m->toPlainText().split('\n');
    // A failed QCOMPARE leaves the test at once, so the indexes up to 20 used below are in range.
    QCOMPARE(lines.size(), 21);
    QVERIFY(lines[0].contains("ЛЕКАРИУМ 1.2"));
    // These numbers count from one: 3, 14 and 20 check lines[2], lines[13] and lines[19]. The
    // plain indexes count from zero, so lines[20] is the last of the 21.
    for (int empty : {3, 14, 20})
        QVERIFY2(lines[empty - 1].isEmpty(), qPrintable(QString("line %1").arg(empty)));
    QVERIFY(lines[20].startsWith("Команда проекта Zelmora"));
    QVERIFY(lines[20].contains("@"));
    // Every line is text a Windows-1251 program can show.
    for (const QString& line : lines)
        for (const QChar c : line)
            QVERIFY2(c.unicode() < 0x80 || (c >= QChar(0x0410) && c <= QChar(0x044F))
                         || QString("«»ёЁ").contains(c),
                     qPrintable(line));
}

void AboutForm::typingIntoMemoChangesNothing_data()
{
    QTest::addColumn<QTestEventList>("keys");
    QTestEventList letters;
    letters.addKeyClicks("abc 123");
    QTest::newRow("letters and digits") << letters;
    QTestEventList editing;
    // Backspace needs a character before the cursor and Delete one after it, hence the jumps to
    // the end and to the start.
    editing.addKeyClick(Qt::Key_End, Qt::ControlModifier);
    editing.addKeyClick(Qt::Key_Backspace);
    editing.addKeyClick(Qt::Key_Home, Qt::ControlModifier);
    editing.addKeyClick(Qt::Key_Delete);
    editing.addKeyClick(Qt::Key_Return);
    QTest::newRow("backspace, delete, enter") << editing;
    QTestEventList clipboard;
    // Select all, then cut, would empty an editable box; Ctrl+V and Shift+Insert are two separate
    // ways to paste.
    clipboard.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    clipboard.addKeyClick(Qt::Key_X, Qt::ControlModifier);
    clipboard.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    clipboard.addKeyClick(Qt::Key_Insert, Qt::ShiftModifier);
    QTest::newRow("cut and paste") << clipboard;
}

void AboutForm::typingIntoMemoChangesNothing()
{
    QFETCH(QTestEventList, keys);
    // With an empty clipboard the paste keys would change nothing even in an editable box, and the
    // row would prove nothing.
    QGuiApplication::clipboard()->setText("вставка");
    const QString before = memo()->toPlainText();
    memo()->setFocus();
    keys.simulate(memo());
    QCOMPARE(memo()->toPlainText(), before);
}

void AboutForm::linkLooksLikeALink()
{
    auto* link = find<QLabel>(form, "StaticText2");
    QCOMPARE(link->text(), kAddress);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(link->font().bold());
    QVERIFY(link->font().underline());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(link->pos(), QPoint(184, 345));
    // Sized to its caption: nothing of the address is cut off.
    QVERIFY(link->width() >= link->sizeHint().width());
    auto* invitation = find<QLabel>(form, "StaticText1");
    QCOMPARE(invitation->text(),
             QString("Если возник интерес к подобным программулинам, добро пожаловать на сайт проекта Zelmora"));
    QCOMPARE(invitation->pos(), QPoint(24, 321));
    QVERIFY(invitation->width() >= invitation->sizeHint().width());
}

// Each line of text that Tab reaches shows it: the widget drawn with the
// focus differs from the widget drawn without it.
void AboutForm::focusIsSeen_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("the invitation") << "StaticText1";
    QTest::newRow("the link") << "StaticText2";
}

void AboutForm::focusIsSeen()
{
    QFETCH(QString, text);
    auto* line = find<QLabel>(form, text);
    // A widget gets the keyboard focus only in the active window; without this the hasFocus check
    // below could fail.
    QApplication::setActiveWindow(form);
    // Puts the focus elsewhere first, so that the first picture surely shows the line without it.
    memo()->setFocus();
    const QImage without = line->grab().toImage();
    line->setFocus(Qt::TabFocusReason);
    QVERIFY(line->hasFocus());
    const QImage with = line->grab().toImage();
    // The loop reads the same x and y from both images, so their sizes must agree.
    QCOMPARE(with.size(), without.size());
    int changed = 0;
    // Each differing pixel adds 1; a label 300 pixels wide needs at least 300 of them to pass.
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            changed += with.pixel(x, y) != without.pixel(x, y);
    // A mark around the text, not a pixel or two.
    QVERIFY2(changed >= line->width(), qPrintable(QString::number(changed)));
    // The mark must also go away: once the focus leaves, the picture has to equal the first one
    // exactly.
    memo()->setFocus();
    QCOMPARE(line->grab().toImage(), without);
}

void AboutForm::eachClickOpensTheAddressOnce_data()
{
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("the desktop opens it") << true;
    QTest::newRow("the desktop cannot: nothing reported") << false;
}

void AboutForm::eachClickOpensTheAddressOnce()
{
    QFETCH(bool, succeeds);
    openSucceeds = succeeds;
    auto* link = find<QLabel>(form, "StaticText2");
    const QString memoBefore = memo()->toPlainText();
    // Checking the count after each click catches both a double opening and an ignored repeat:
    // after the second click it must be exactly 2.
    for (int n = 1; n <= 3; ++n) {
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(opened.size(), n);
        QCOMPARE(opened.last(), QUrl(kAddress));
        // Equal QUrl objects are not enough here: the text must also come back unchanged from the
        // parsed URL.
        QCOMPARE(opened.last().toString(), kAddress);
    }
    // Holds for both rows, so an opener that returns false must not bring up a message either.
    QVERIFY(messages.shown.empty());
    QCOMPARE(link->text(), kAddress);
    QCOMPARE(memo()->toPlainText(), memoBefore);
    QCOMPARE(find<QTabWidget>(form, "PageControl1")->currentIndex(), 3);
}

void AboutForm::onlyTheLinkOpens()
{
    QTest::mouseClick(find<QLabel>(form, "StaticText1"), Qt::LeftButton);
    // A text edit receives its mouse events through the viewport, so the click is sent there.
    QTest::mouseClick(memo()->viewport(), Qt::LeftButton);
    QTest::mouseClick(find<QLabel>(form, "StaticText2"), Qt::RightButton);
    // One check covers all three clicks, the last of them on the link itself but with the right
    // button.
    QVERIFY(opened.isEmpty());
}

LEKARIUM_FORM_TEST_MAIN(AboutForm)
#include "tst_about.moc"
