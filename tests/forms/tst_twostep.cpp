// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as the program starts it, in two steps (the tab on show,
// then the rest after its first paint), against the window built whole, as
// the tests and the screenshots build it: once complete the two are the same
// control for control, for the eye, the keyboard's order and screen readers,
// and the first input completes a window that waits.
#include "formtest.h"
#include "lekarium.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <memory>

namespace {

QString textOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* field = qobject_cast<QLineEdit*>(w))
        return field->text() + QStringLiteral(" max %1").arg(field->maxLength());
    return {};
}

// Every control: its kind, name, place, whether it shows, its text, what a
// screen reader is told of it, and the event filters and connections it got.
QStringList controls(QWidget* form)
{
    QStringList all;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        QString a11y;
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w))
            a11y = QStringLiteral("%1 «%2» «%3» %4")
                       .arg(i->role())
                       .arg(i->text(QAccessible::Name), i->text(QAccessible::Description))
                       .arg(i->relations(QAccessible::Labelled).size());
        all << QStringLiteral("%1 %2 %3,%4 %5x%6 %7 «%8» %9 %10")
                   .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                   .arg(w->x())
                   .arg(w->y())
                   .arg(w->width())
                   .arg(w->height())
                   .arg(w->isVisibleTo(form))
                   .arg(textOf(w), a11y)
                   .arg(w->findChildren<QObject*>(Qt::FindDirectChildrenOnly).size());
    }
    return all;
}

QStringList focusChain(QWidget* form)
{
    QStringList order;
    QWidget* w = form;
    do {
        order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != form);
    return order;
}

}  // namespace

// What a window shows and tells, opened alone (the window that is active
// draws its focus): each tab and sheet as it looks, then (each page laid out
// once shown) every control and the focus chain.
struct Seen {
    QList<QImage> tabs;
    QStringList controls, focusChain;
};

Seen seenOf(TForm1& form)
{
    Seen seen;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return seen;
    if (!QTest::qWaitFor([&] { return form.isComplete(); }))   // right after its first paint
        return seen;
    auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* sheets = form.findChild<QTabWidget*>(QStringLiteral("PageControl2"));
    for (int tab = 0; tab < pages->count(); ++tab) {
        for (int sheet = 0; sheet < (pages->widget(tab)->isAncestorOf(sheets) ? sheets->count() : 1); ++sheet) {
            pages->setCurrentIndex(tab);
            sheets->setCurrentIndex(sheet);
            seen.tabs << form.grab().toImage();
        }
    }
    pages->setCurrentIndex(0);
    sheets->setCurrentIndex(0);
    seen.controls = controls(&form);
    seen.focusChain = focusChain(&form);
    form.hide();
    return seen;
}

class TwoStep : public QObject {
    Q_OBJECT

private slots:
    void sameWindowOnceComplete()
    {
        TForm1 whole;
        QVERIFY(whole.isComplete());
        const Seen expected = seenOf(whole);
        TForm1 twoStep(nullptr, TForm1::Build::ShownTabFirst);
        QVERIFY(!twoStep.isComplete());
        const Seen seen = seenOf(twoStep);
        QVERIFY(twoStep.isComplete());

        QCOMPARE(seen.tabs.size(), 5);   // general, adults, children, infusions, about
        QCOMPARE(seen.tabs.size(), expected.tabs.size());
        for (int k = 0; k < seen.tabs.size(); ++k)
            QVERIFY2(seen.tabs[k] == expected.tabs[k], qPrintable(QStringLiteral("tab or sheet %1").arg(k)));
        QCOMPARE(seen.focusChain, expected.focusChain);
        QCOMPARE(seen.controls, expected.controls);
    }

    // What the first paint shows of a window that waits for its other tabs
    // is what the whole window shows: the general tab, every tab's caption.
    void firstPaintAsWhole()
    {
        TForm1 whole;
        TForm1 twoStep(nullptr, TForm1::Build::ShownTabFirst);
        const QImage expected = whole.grab().toImage();
        const QImage seen = twoStep.grab().toImage();
        QVERIFY(!twoStep.isComplete());   // its completion waits for the event loop
        QVERIFY(seen == expected);
        QCOMPARE(twoStep.windowTitle(), whole.windowTitle());
    }

    // Input reaches a waiting window only once it is whole, and is then
    // handled as usual; the pointer entering it is no input.
    void inputCompletesFirst_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("key") << 0;
        QTest::newRow("mouse") << 1;
    }

    void inputCompletesFirst()
    {
        QFETCH(int, kind);
        TForm1 form(nullptr, TForm1::Build::ShownTabFirst);
        QSignalSpy completed(&form, &TForm1::completed);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&form, &enter);
        QVERIFY(!form.isComplete());

        auto* field = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        QVERIFY(field);
        // Already at the press.
        if (kind == 0)
            QTest::keyPress(field, Qt::Key_5);
        else
            QTest::mousePress(field, Qt::LeftButton);
        QVERIFY(form.isComplete());
        if (kind == 0)
            QTest::keyRelease(field, Qt::Key_5);
        else
            QTest::mouseRelease(field, Qt::LeftButton);
        QCOMPARE(completed.count(), 1);
        QVERIFY(form.findChild<QLineEdit*>(QStringLiteral("Edit10")));   // the adults sheet
        if (kind == 0)
            QCOMPARE(field->text(), QStringLiteral("5"));   // the key itself went on to the field
        form.completeWindow();                               // once only
        QCOMPARE(completed.count(), 1);
    }
};

LEKARIUM_FORM_TEST_MAIN(TwoStep)
#include "tst_twostep.moc"
