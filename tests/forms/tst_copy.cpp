// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Results can be selected with the mouse and copied, without the result label
// ever taking the keyboard focus.
#include "formtest.h"
#include "lekarium.h"
#include "widgets/radiogroup.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>

using namespace formtest;

// Each test opens a fresh form, puts a known result into Label1, selects it with simulated mouse
// moves and then reads the system clipboard to see what was copied. The clipboard is the shared
// state: it is reset to "before" ahead of each test, so an unchanged "before" proves that nothing
// was copied. Two ways of copying are driven, Ctrl+C sent to whichever widget has the focus and
// the label's context menu. The remaining tests pin down when a selection ends and what Ctrl+C
// does when there is none.
class CopyResults : public QObject, formtest::Fixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ctrlCCopiesTheSelection_data();
    void ctrlCCopiesTheSelection();
    void lineBreaksCopyAsNewlinesWrapsDoNot();
    void contextMenuCopies_data();
    void contextMenuCopies();
    void selectionEnds();
    void withoutASelectionCtrlCStaysTheField();

private:
    lekarium::CrLabel* label(const QString& name) { return find<lekarium::CrLabel>(form, name); }
    void computeTemperature();
    void selectAll(lekarium::CrLabel* l);
    // `enabled` is written only if a menu with items came up, so the caller must give it a
    // starting value.
    QString contextMenu(lekarium::CrLabel* l, bool* enabled);
};

void CopyResults::init()
{
    // The system clipboard outlives the form, so text copied by an earlier test or another program
    // has to be overwritten here.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QVERIFY(open());
    form->activateWindow();
    // Focus checks need an active window: QApplication::focusWidget() stays null until the form is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void CopyResults::cleanup()
{
    close();
}

// The worked value is (100 - 32) * 5 / 9 = 37.777..., shown rounded with a decimal comma as 37,78.
void CopyResults::computeTemperature()
{
    type(form, "Edit1", "100");
    click(form, "Button1");
    QCOMPARE(caption(form, "Label1"), QString("в шкале Цельсия: 37,78"));
}

// A drag of the mouse from the top left corner to the bottom right one.
void CopyResults::selectAll(lekarium::CrLabel* l)
{
    // One pixel inside the corner; the end point is the last pixel still within the label, as
    // width() and height() themselves lie just outside.
    const QPoint from(1, 1);
    const QPoint to(l->width() - 1, l->height() - 1);
    QTest::mousePress(l, Qt::LeftButton, {}, from);
    QTest::mouseMove(l, (from + to) / 2);
    QTest::mouseMove(l, to);
    QTest::mouseRelease(l, Qt::LeftButton, {}, to);
}

// Opens the label's context menu, reads its items and chooses the first.
QString CopyResults::contextMenu(lekarium::CrLabel* l, bool* enabled)
{
    QString item;
    // Queued before the event is sent, because the menu holds up sendEvent() while it is open and
    // only its own event loop can run this. The locals are captured by reference, so it has to run
    // before this method returns.
    QTimer::singleShot(0, this, [&] {
        // With no popup open, `item` stays empty and the caller's comparison of the item texts
        // fails.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        const auto actions = menu->actions();
        if (!actions.isEmpty()) {
            for (const QAction* a : actions)
                item += (item.isEmpty() ? "" : "|") + a->text();
            *enabled = actions[0]->isEnabled();
            if (*enabled)
                actions[0]->trigger();
        }
        // trigger() runs the action but leaves the menu open; closing it lets sendEvent() return.
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), l->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(l, &event);
    return item;
}

void CopyResults::ctrlCCopiesTheSelection_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("focus in a filtered field, which drops its own Ctrl+C") << "Edit1";
    QTest::newRow("focus on the clear button") << "Button3";
    QTest::newRow("focus on the radio group") << "RadioGroup1";
}

void CopyResults::ctrlCCopiesTheSelection()
{
    QFETCH(QString, focus);
    computeTemperature();
    // The focus sits on a radio button inside the group, not on the group, so the button is what
    // the later focusWidget() checks must compare with.
    QWidget* focused = focus == "RadioGroup1"
                           ? find<lekarium::RadioGroup>(form, focus)->button(0)
                           : find<QWidget>(form, focus);
    focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), focused);

    auto* result = label("Label1");
    selectAll(result);
    QCOMPARE(result->selectedResult(), QString("в шкале Цельсия: 37,78"));
    QCOMPARE(QApplication::focusWidget(), focused);   // selecting took no focus
    // The key goes to the focused widget, not to the label, which never has the focus; the label's
    // selection must be copied all the same.
    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("в шкале Цельсия: 37,78"));
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(find<QLineEdit>(form, "Edit1")->text(), QString("100"));
    QCOMPARE(caption(form, "Label1"), QString("в шкале Цельсия: 37,78"));
    QCOMPARE(result->focusPolicy(), Qt::NoFocus);
}

void CopyResults::lineBreaksCopyAsNewlinesWrapsDoNot()
{
    // The narrow temperature label wraps its text; a carriage return is a
    // line break of the result itself.
    auto* result = label("Label1");
    result->setCaption(QString("в шкале Цельсия:\r37,78"));
    selectAll(result);
    QTest::keyClick(find<QLineEdit>(form, "Edit1"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("в шкале Цельсия:\n37,78"));
    // This longer text has no carriage return, so a newline in the copied text could come only
    // from wrapping.
    result->setCaption(QString("в шкале Цельсия: 37,78 и дальше"));
    QVERIFY(!result->hasSelectedText());   // a new text starts unselected
    selectAll(result);
    QTest::keyClick(find<QLineEdit>(form, "Edit1"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("в шкале Цельсия: 37,78 и дальше"));
}

void CopyResults::contextMenuCopies_data()
{
    QTest::addColumn<bool>("select");
    QTest::newRow("the selection") << true;
    QTest::newRow("nothing selected: the whole result") << false;
}

void CopyResults::contextMenuCopies()
{
    QFETCH(bool, select);
    auto* result = label("Label1");
    // Starts as true so that the check for false below holds only if the menu was really opened
    // and read.
    bool enabled = true;
    QCOMPARE(contextMenu(result, &enabled), QString("Копировать|Копировать с данными"));
    QVERIFY(!enabled);   // nothing to copy yet
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));

    computeTemperature();
    if (select) {
        // a double click selects one word
        QTest::mouseDClick(result, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(result->hasSelectedText());
    }
    // Which word the double click hits depends on the font and layout, so the expected text is
    // taken from the label, before the menu opens.
    const QString expected = select ? result->selectedResult() : QString("в шкале Цельсия: 37,78");
    QVERIFY(!expected.isEmpty());
    QCOMPARE(contextMenu(result, &enabled), QString("Копировать|Копировать с данными"));
    QVERIFY(enabled);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

void CopyResults::selectionEnds()
{
    computeTemperature();
    auto* result = label("Label1");
    // The group box is the parent and deletes this label along with the form.
    auto* other = new lekarium::CrLabel(find<QWidget>(form, "GroupBox1"));
    other->setGeometry(160, 10, 90, 15);
    other->setCaption(QString("второй результат"));
    other->show();
    auto* field = find<QLineEdit>(form, "Edit1");
    field->setFocus();

    // Selecting in another label ends the first selection: one at a time.
    selectAll(result);
    selectAll(other);
    QVERIFY(!result->hasSelectedText());
    QCOMPARE(other->selectedResult(), QString("второй результат"));
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("второй результат"));

    // A press of the mouse elsewhere ends it.
    QTest::mouseClick(field, Qt::LeftButton);
    QVERIFY(!other->hasSelectedText());

    // So does a move of the focus.
    selectAll(result);
    QVERIFY(result->hasSelectedText());
    // The click above left the focus in the field, so this is a real change of focus.
    find<lekarium::RadioGroup>(form, "RadioGroup1")->button(0)->setFocus();
    QVERIFY(!result->hasSelectedText());

    // And clearing the calculator, which writes a new text.
    selectAll(result);
    // Shows that there is a selection to lose; otherwise the check after the clear would pass
    // without proving anything.
    QVERIFY(result->hasSelectedText());
    click(form, "Button3");
    QVERIFY(!result->hasSelectedText());
}

void CopyResults::withoutASelectionCtrlCStaysTheField()
{
    computeTemperature();
    auto* field = find<QLineEdit>(form, "Edit1");
    field->setFocus();
    field->selectAll();
    // Here the field has a selection of its own and the label has none, so the key press must
    // leave both the clipboard and the field's text as they were.
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));   // a filtered field drops Ctrl+C
    QCOMPARE(field->text(), QString("100"));
}

LEKARIUM_FORM_TEST_MAIN(CopyResults)
#include "tst_copy.moc"
