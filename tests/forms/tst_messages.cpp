// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two message boxes: what they show and how they close.
#include "formtest.h"
#include "x87.h"

#include <QMessageBox>
#include <QPushButton>

// The boxes are made directly by their factory functions, without a calculator window, so no
// fixture is needed.
class Messages : public QObject {
    Q_OBJECT
private slots:
    void boxes_data();
    void boxes();
    void closesWith_data();
    void closesWith();
    void defaultFailureText_data();
    void defaultFailureText();
};

void Messages::boxes_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("calculator's failure message: no icon") << false;
    QTest::newRow("default failure display: stop icon") << true;
}

void Messages::boxes()
{
    QFETCH(bool, stop);
    // The default display quotes the field's text in its own message.
    const QString text = "Не верные данные\rпроверьте ввод <b>";
    auto box = stop ? lekarium::makeDefaultFailureBox(calc::FloatError::invalidNumberText(text.toStdString()))
                    : lekarium::makeFailureBox(text);
    QCOMPARE(box->icon(), stop ? QMessageBox::Critical : QMessageBox::NoIcon);
    QCOMPARE(box->windowTitle(), lekarium::applicationTitle());
    QCOMPARE(lekarium::applicationTitle(), QString("forms_tst_messages"));
    // Carriage returns become line feeds, while the <b> stays as it was written. That needs the
    // plain text format checked below, or Qt could take a pasted text for markup.
    const QString shown = "Не верные данные\nпроверьте ввод <b>";
    QCOMPARE(box->text(), stop ? "'" + shown + "' is not a valid floating point value." : shown);
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->buttons().first()->text(), QString("OK"));
    // The only button is both the default and the escape button, so that Enter as well as Escape
    // closes the box.
    QCOMPARE(box->defaultButton(), box->buttons().first());
    QCOMPARE(box->escapeButton(), box->buttons().first());
    QVERIFY(!box->parentWidget());   // centred on the screen
}

void Messages::closesWith_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void Messages::closesWith()
{
    QFETCH(int, key);
    auto box = lekarium::makeFailureBox("Че считать?! Цифры где?");
    // open() returns at once, whereas exec() would block here until someone closed the box and the
    // key could never be sent.
    box->open();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QTest::keyClick(box.get(), Qt::Key(key));
    QTRY_VERIFY(!box->isVisible());
}

// A pasted text of any length gives a box that fits on the screen: the field's
// text is cut in its middle, the rest of the message as it always is.
void Messages::defaultFailureText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    const QString own = "' is not a valid floating point value.";
    // The kind travels through the data table as an int and is cast back in the test.
    const int text = int(calc::FailureKind::InvalidNumberText);
    // Two halves of the longest text that is shown whole, in different letters so that the result
    // shows which end each part came from.
    const QString head(150, 'a'), tail(150, 'z');
    QTest::newRow("300 characters: whole") << text << head + tail << "'" + head + tail + own;
    QTest::newRow("301 characters: first and last 150 around an ellipsis")
        << text << head + "m" + tail << "'" + head + "\u2026" + tail + own;
    QTest::newRow("a megabyte: the same 301 characters")
        << text << head + QString(1 << 20, 'm') + tail << "'" + head + "\u2026" + tail + own;
    // A character beyond the 16-bit range is never cut in two.
    const QString smile = QString::fromUtf8("😀");
    // The emoji is one character but two UTF-16 units. After 149 letters, a cut at 150 units would
    // fall between its halves, so the expected text drops it entirely at either end.
    QTest::newRow("a surrogate pair at a cut goes whole")
        << text << QString(149, 'a') + smile + QString(100, 'm') + smile + QString(149, 'z')
        << "'" + QString(149, 'a') + "\u2026" + QString(149, 'z') + own;
    // 401 characters in all. A Cyrillic letter takes two bytes in UTF-8, so a cut that counted
    // bytes would keep only 75 of them. The blanks at the end are kept, not trimmed.
    QTest::newRow("Cyrillic and blanks counted as characters")
        << text << QString(200, QChar(0x436)) + " " + QString(200, ' ')
        << "'" + QString(150, QChar(0x436)) + "\u2026" + QString(150, ' ') + own;
    QTest::newRow("empty field") << text << QString() << "'" + own;
    QTest::newRow("division by zero") << int(calc::FailureKind::DivisionByZero) << QString()
                                      << QString("Floating point division by zero.");
}

void Messages::defaultFailureText()
{
    QFETCH(int, kind);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    // Only the invalid number failure carries the field's text; any other kind is built from the
    // kind alone, and the row's field is ignored.
    const auto failure = kind == int(calc::FailureKind::InvalidNumberText)
                             ? calc::FloatError::invalidNumberText(field.toStdString())
                             : calc::FloatError(calc::FailureKind(kind));
    QCOMPARE(lekarium::defaultFailureDisplayText(failure), shown);
}

LEKARIUM_FORM_TEST_MAIN(Messages)
#include "tst_messages.moc"
