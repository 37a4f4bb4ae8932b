// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A compute pressed from the keyboard: where the focus goes when the buttons
// swap.  Each calculator swaps them in its own order, and a hidden button
// passes its focus on to the next control that takes it: to the clear button
// only where that is shown first.
#include "formtest.h"
#include "lekarium.h"
#include "ofp.h"

#include <QPushButton>
#include <QTabWidget>

using namespace formtest;

// This class does without the shared fixture: each row builds its own windows in the test
// function, and init and cleanup handle just the message sink.
class Binding : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keyboardComputeMovesFocus_data();
    void keyboardComputeMovesFocus();

private:
    // The recorder lives as long as the test object and serves all rows, so init empties it before
    // each one.
    RecordingMessages messages;
};

void Binding::init()
{
    messages.shown.clear();
    lekarium::setMessageSink(&messages);
}

// The sink is a plain pointer to a member, so it is taken back before the test object goes.
void Binding::cleanup() { lekarium::setMessageSink(nullptr); }

void Binding::keyboardComputeMovesFocus_data()
{
    QTest::addColumn<bool>("form2");
    QTest::addColumn<int>("tab");      // of PageControl1
    QTest::addColumn<int>("sheet");    // of PageControl2
    // Names and texts alternate in one list, so a row can fill one field or several.
    QTest::addColumn<QStringList>("typed");   // field, text, field, text ...
    QTest::addColumn<QString>("compute");
    QTest::addColumn<QString>("focus");
    QTest::newRow("temperature: the compute button stays and keeps it")
        << false << 0 << 0 << QStringList{"Edit1", "100"} << "Button1" << "Button1";
    QTest::newRow("solution mg: compute hidden first, the focus passes the clear button")
        << false << 0 << 0 << QStringList{"Edit2", "5", "Edit3", "10"} << "Button4" << "Edit4";
    QTest::newRow("Quetelet: clear shown first and takes it")
        << false << 1 << 0 << QStringList{"Edit11", "1,8", "Edit12", "65"} << "Button14" << "Button15";
    QTest::newRow("body surface: clear shown first and takes it")
        << false << 1 << 0 << QStringList{"Edit13", "180", "Edit14", "80"} << "Button16" << "Button17";
    QTest::newRow("vital capacity: compute hidden first, on to the next box")
        << false << 1 << 0 << QStringList{"Edit15", "180", "Edit16", "30"} << "Button18"
        << "LabeledEdit1";
    QTest::newRow("child mass 8-13: clear shown first and takes it")
        << false << 1 << 1 << QStringList{"Edit18", "10"} << "Button22" << "Button23";
    QTest::newRow("child mass 1-8: compute hidden first")
        << false << 1 << 1 << QStringList{"Edit17", "5"} << "Button20" << "Edit18";
    // Tab and sheet are not read for this window; the zeros just fill the columns.
    QTest::newRow("physiological need: clear shown first and takes it")
        << true << 0 << 0 << QStringList{"LabeledEdit1", "25"} << "Button1" << "Button2";
}

void Binding::keyboardComputeMovesFocus()
{
    QFETCH(bool, form2);
    QFETCH(int, tab);
    QFETCH(int, sheet);
    QFETCH(QStringList, typed);
    QFETCH(QString, compute);
    QFETCH(QString, focus);
    TForm1 main;
    TForm2 need;
    QWidget* window = &main;
    if (form2) {
        window = &need;
    } else {
        // The page is chosen before the window is shown, because a control on a hidden page cannot
        // take the focus.
        find<QTabWidget>(&main, "PageControl1")->setCurrentIndex(tab);
        find<QTabWidget>(&main, "PageControl2")->setCurrentIndex(sheet);
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Keyboard focus belongs to the active window; without activation the focus widget asked for
    // below could be null.
    window->activateWindow();
    // The step is two, and an unpaired last entry is ignored. For Edit2, 5, Edit3, 10 the loop
    // runs with k = 0 and k = 2.
    for (qsizetype k = 0; k + 1 < typed.size(); k += 2)
        type(window, typed[k], typed[k + 1]);
    auto* button = find<QPushButton>(window, compute);
    button->setFocus();
    // The space bar clicks a focused button on release, so the swap happens while that button
    // holds the focus.
    QTest::keyClick(button, Qt::Key_Space);
    // A recorded message would mean that the compute failed, and the focus would then say nothing
    // about the swap.
    QVERIFY(messages.shown.empty());
    // This stops the test before the next line would dereference a null pointer.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

LEKARIUM_FORM_TEST_MAIN(Binding)
#include "tst_binding.moc"
