// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's frame, the shared key filter and the two message paths.
#include "formtest.h"
#include "lekarium.h"
#include "numbers.h"
#include "windowtexts.h"
#include "ofp.h"
#include "x87.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTabWidget>
#include <limits>

using namespace formtest;

// Drives the main window as a user would, with key events, clipboard pastes and button clicks,
// then reads back captions, field texts and recorded messages. init and cleanup run around every
// test function and every data row, so each starts with a newly opened form. The decimal separator
// and its locale source live outside the form and would carry over from one test to the next, so
// init sets the first and cleanup resets the second. Failures are observed through the fixture's
// message recorder.
class Shell : public QObject, formtest::Fixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void frameAtStart();
    void tabsInOrder();
    void keyFilter_data();
    void keyFilter();
    void pastedTextIsTakenUnchanged();
    void longPasteIsTakenWhole();
    void failureInGuardedBlockChangesNothing();
    void unguardedFailureReachesDefaultDisplay();
    void localeChangeRereadsSeparator();
    void closingMainWindowHidesForm2();

};

void Shell::init()
{
    // Set before the form opens, because a keyFilter row or the locale test may have left a full
    // stop behind.
    lekarium::setDecimalSeparator(',');
    QVERIFY(open());
}

void Shell::cleanup()
{
    close();
    // Done here rather than at the end of the locale test: a failed QCOMPARE returns from the test
    // function at once, but cleanup still runs.
    lekarium::setLocaleDecimalPoint(nullptr);
}

void Shell::frameAtStart()
{
    QCOMPARE(form->windowTitle(), QString("ЛЕКАРИУМ 1.2"));
    QCOMPARE(form->size(), QSize(555, 402));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QCOMPARE(form->pos(), QPoint(258, 136));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(lekarium::applicationTitle(), QString::fromStdString(catalog::applicationTitle(
                                               QCoreApplication::applicationFilePath().toStdString())));
}

void Shell::tabsInOrder()
{
    auto* tabs = find<QTabWidget>(form, "PageControl1");
    const QStringList captions{"общие", "антропометрия+интубация",
                               "инфузии, Допамин и детская дозировка", "About"};
    const QStringList sheets{"TabSheet1", "TabSheet2", "TabSheet8", "TabSheet10"};
    // A wrong count ends the test here, so widget(k) below is not dereferenced for a missing page.
    QCOMPARE(tabs->count(), 4);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(tabs->tabText(k), captions[k]);
        QCOMPARE(tabs->widget(k)->objectName(), sheets[k]);
    }
    QCOMPARE(tabs->currentIndex(), 0);
    auto* inner = find<QTabWidget>(form, "PageControl2");
    QCOMPARE(inner->tabText(0), QString("взрослые"));
    QCOMPARE(inner->tabText(1), QString("дети"));
    QCOMPARE(inner->currentWidget()->objectName(), QString("TabSheet3"));
}

void Shell::keyFilter_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("text");
    QTestEventList fraction;
    // Each character is recorded as its own key click, so each one meets the filter separately
    // when the list is replayed.
    fraction.addKeyClicks("37.5");
    QTest::newRow("full stop -> comma") << ',' << fraction << "37,5";
    QTest::newRow("full stop stays under full-stop separator") << '.' << fraction << "37.5";
    QTestEventList comma;
    comma.addKeyClicks("1,5");
    QTest::newRow("comma -> full stop under full-stop separator") << '.' << comma << "1.5";
    QTestEventList junk;
    junk.addKeyClicks("1a -E+2 ");
    QTest::newRow("letters, space, signs dropped") << ',' << junk << "12";
    QTestEventList edit;
    edit.addKeyClicks("123");
    edit.addKeyClick(Qt::Key_Backspace);
    edit.addKeyClick(Qt::Key_Home);
    edit.addKeyClick(Qt::Key_Delete);
    // 123 loses its 3 to Backspace, Home moves to the front, and Delete takes the 1, leaving 2.
    QTest::newRow("backspace, Home and Delete work") << ',' << edit << "2";
    QTestEventList shortcuts;
    shortcuts.addKeyClicks("12");
    shortcuts.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    shortcuts.addKeyClick(Qt::Key_X, Qt::ControlModifier);
    shortcuts.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    shortcuts.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
    QTest::newRow("Ctrl+A/X/V/Z do nothing") << ',' << shortcuts << "12";
}

void Shell::keyFilter()
{
    QFETCH(char, separator);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, text);
    lekarium::setDecimalSeparator(separator);
    // Gives Ctrl+V something to insert: if that shortcut alone got through, the last row would end
    // as 12999 instead of 12.
    QGuiApplication::clipboard()->setText("999");
    auto* field = find<QLineEdit>(form, "Edit1");
    keys.simulate(field);
    QCOMPARE(field->text(), text);
}

void Shell::pastedTextIsTakenUnchanged()
{
    QGuiApplication::clipboard()->setText("12a.5");
    auto* field = find<QLineEdit>(form, "Edit1");
    // Shift+Insert pastes where Ctrl+V is filtered out. The letter and the full stop both survive,
    // although typed keys would lose the one and have the other turned into a comma.
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(field->text(), QString("12a.5"));
    // ...and judged only when read.
    click(form, "Button1");
    QCOMPARE(messages.texts(), QStringList{"Че считать?! Цифры где?"});
}

// No limit of length: a long pasted text is kept whole, so it is judged as
// pasted (cut at Qt's default of 32767 characters it would read as 5).
void Shell::longPasteIsTakenWhole()
{
    // 40002 characters in all, with the only invalid one last, so losing any of the tail would
    // also lose the x.
    const QString text = "5" + QString(40000, ' ') + "x";
    QGuiApplication::clipboard()->setText(text);
    auto* field = find<QLineEdit>(form, "Edit1");
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(field->text().size(), text.size());
    click(form, "Button1");
    QCOMPARE(messages.texts(), QStringList{"Че считать?! Цифры где?"});
    TForm2 form2;
    // findChildren searches the whole widget tree, so fields on tabs not currently showing are
    // covered too.
    QList<QLineEdit*> fields = form->findChildren<QLineEdit*>() + form2.findChildren<QLineEdit*>();
    for (auto* f : fields)
        QVERIFY2(f->maxLength() == std::numeric_limits<int>::max(), qPrintable(f->objectName()));
}

void Shell::failureInGuardedBlockChangesNothing()
{
    type(form, "Edit1", "100");
    click(form, "Button1");
    // Kept from a successful run so that the last check can compare against it without spelling
    // out the caption.
    const QString result = caption(form, "Label1");
    click(form, "Button3");   // clear
    click(form, "Button1");   // empty field
    QCOMPARE(messages.texts(), QStringList{"Че считать?! Цифры где?"});
    // The state left by the clear must survive the failed compute: no result text, and of the
    // three buttons only Button1 visible.
    QCOMPARE(caption(form, "Label1"), QString());
    QCOMPARE(visible(form, {"Button1", "Button2", "Button3"}), QStringList{"Button1"});
    // The next compute works as ever.
    type(form, "Edit1", "100");
    click(form, "Button1");
    QCOMPARE(caption(form, "Label1"), result);
}

// The child dose has no guard of its own: its failure reaches the default
// failure display, and the event loop goes on.
void Shell::unguardedFailureReachesDefaultDisplay()
{
    // Pages count from 0, so this is the third one, TabSheet8 in tabsInOrder.
    find<QTabWidget>(form, "PageControl1")->setCurrentIndex(2);
    click(form, "Button36");
    QCOMPARE(messages.shown.size(), size_t(1));
    // The kind tells the two message paths apart; the text alone would not show which one was
    // taken. The empty quotes in it are the empty input.
    QCOMPARE(messages.shown[0].kind, Recorded::DefaultFailure);
    QCOMPARE(messages.shown[0].text, QString("'' is not a valid floating point value."));
    click(form, "Button36");
    QCOMPARE(messages.shown.size(), size_t(2));
}

void Shell::localeChangeRereadsSeparator()
{
    type(form, "Edit1", "100");
    click(form, "Button1");
    // 100 converts as (100 - 32) * 5 / 9 = 37.777..., shown to two decimals.
    QCOMPARE(caption(form, "Label1"), QString("в шкале Цельсия: 37,78"));
    // The new source has to be in place before the event goes out, since the event is what makes
    // the separator be read again.
    lekarium::setLocaleDecimalPoint([] { return QStringLiteral("."); });
    QEvent change(QEvent::LocaleChange);
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack, be checked for its effect at once and be sent again below.
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(lekarium::decimalSeparator(), '.');
    // The text already shown keeps its comma; new results use the full stop.
    QCOMPARE(caption(form, "Label1"), QString("в шкале Цельсия: 37,78"));
    click(form, "Button3");
    type(form, "Edit1", "100");
    click(form, "Button1");
    QCOMPARE(caption(form, "Label1"), QString("в шкале Цельсия: 37.78"));
    // A separator of more than one character gives the full stop.
    lekarium::setLocaleDecimalPoint([] { return QStringLiteral(",,"); });
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(lekarium::decimalSeparator(), '.');
}

void Shell::closingMainWindowHidesForm2()
{
    // Has no parent, so Qt would not hide it along with the main window by itself; the hiding
    // checked below has to come from the main window's own closing.
    TForm2 form2;
    form->setForm2(&form2);
    QVERIFY(form2.isHidden());
    // Shown first, as otherwise the final check would hold even if closing did nothing to it.
    form2.show();
    // close() returns true only if the window accepted the close.
    QVERIFY(form->close());
    QVERIFY(form2.isHidden());
}

LEKARIUM_FORM_TEST_MAIN(Shell)
#include "tst_shell.moc"
