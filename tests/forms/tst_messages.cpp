// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two message boxes: what they show and how they close.
#include "formtest.h"

#include <QMessageBox>
#include <QPushButton>

class Messages : public QObject {
    Q_OBJECT
private slots:
    void boxes_data();
    void boxes();
    void closesWith_data();
    void closesWith();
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
    const QString text = "Не верные данные\rпроверьте ввод <b>";
    auto box = stop ? lekarium::makeDefaultFailureBox(text) : lekarium::makeFailureBox(text);
    QCOMPARE(box->icon(), stop ? QMessageBox::Critical : QMessageBox::NoIcon);
    QCOMPARE(box->windowTitle(), lekarium::applicationTitle());
    QCOMPARE(lekarium::applicationTitle(), QString("forms_tst_messages"));
    QCOMPARE(box->text(), QString("Не верные данные\nпроверьте ввод <b>"));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->buttons().first()->text(), QString("OK"));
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
    box->open();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QTest::keyClick(box.get(), Qt::Key(key));
    QTRY_VERIFY(!box->isVisible());
}

LEKARIUM_FORM_TEST_MAIN(Messages)
#include "tst_messages.moc"
