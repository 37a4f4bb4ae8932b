// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the user sees of the controls in the substituted font: no caption cut
// off by its own label or by its parent, no label running into another
// control (in the window's layout no label meets a sibling), and every clear
// button above its compute button, so that it is the one that shows and
// takes the click where both are visible.
#include "formtest.h"
#include "lekarium.h"
#include "ofp.h"
#include "widgets/radiogroup.h"

#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

using namespace formtest;

namespace {

// What is wrong with the labels now visible in `window`, one line each.
QStringList labelFaults(QWidget* window)
{
    // Faults are gathered rather than asserted one by one, so a failing row reports every bad
    // label in both windows at once.
    QStringList faults;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // A label on a tab page that is not current counts as invisible, so a call judges just the
        // page that is up; the caller has to bring up the page and show the window first.
        if (!label->isVisible())
            continue;
        const QString what = label->objectName() + " \"" + label->text() + '"';
        // The width test measures the text as a single line, which does not fit a label that wraps
        // its words. Labels left out here still go through the parent and sibling checks below.
        const bool caption = !qobject_cast<lekarium::CrLabel*>(label) && !label->wordWrap();
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        // An exact fit passes: a caption needing 80 px in a contents rectangle of 80 px is fine,
        // one needing 81 px is reported.
        if (caption && needed > label->contentsRect().width())
            faults << QString("%1 needs %2 px, has %3").arg(what).arg(needed).arg(label->contentsRect().width());
        QWidget* parent = label->parentWidget();
        // A label's geometry() is in its parent's coordinates, so it is held against the parent's
        // rect(), which starts at (0, 0), and not against the parent's own geometry().
        if (!parent->rect().contains(label->geometry()))
            faults << what + " is cut off by " + parent->objectName();
        // children() may also hold objects that are not widgets, hence the cast and the null test.
        // Two visible labels that overlap are reported twice, once from each side.
        for (QObject* o : parent->children()) {
            auto* sibling = qobject_cast<QWidget*>(o);
            if (sibling && sibling != label && sibling->isVisible()
                && sibling->geometry().intersects(label->geometry()))
                faults << what + " runs into " + sibling->objectName();
        }
    }
    return faults;
}

}  // namespace

// QTest calls init() and cleanup() around every data row, so each row opens the windows for
// itself. Both tests then pick a page with showPage() and look at what is really visible there,
// not at the designed positions alone.
class Overlap : public QObject, formtest::Fixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void captionsWholeAndClear_data();
    void captionsWholeAndClear();
    void clearButtonLiesAbove_data();
    void clearButtonLiesAbove();

private:
    void showPage(int tab, int sheet);
};

void Overlap::init()
{
    // Form2 must be on the screen as well: labelFaults() skips invisible labels and childAt()
    // skips hidden widgets, so a hidden Form2 would not really be examined.
    QVERIFY(open({.form2 = true}));
    form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(form2));
}

void Overlap::cleanup()
{
    close();
}

// The sheet matters for tab 1 only, where the inner PageControl2 sits; rows for other tabs pass 0.
void Overlap::showPage(int tab, int sheet)
{
    find<QTabWidget>(form, "PageControl1")->setCurrentIndex(tab);
    find<QTabWidget>(form, "PageControl2")->setCurrentIndex(sheet);
}

void Overlap::captionsWholeAndClear_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QList<int>>("choices");   // radio items of RadioGroup1 clicked in turn
    QTest::newRow("общие at start") << 0 << 0 << QList<int>{};
    QTest::newRow("общие, t по Цельсию") << 0 << 0 << QList<int>{1};
    // Item 0 is selected from the start and clicking it then changes nothing, so the Fahrenheit
    // caption is reached only by going to item 1 and back.
    QTest::newRow("общие, t по Фаренгейту") << 0 << 0 << QList<int>{1, 0};
    QTest::newRow("взрослые") << 1 << 0 << QList<int>{};
    QTest::newRow("дети") << 1 << 1 << QList<int>{};
    QTest::newRow("инфузии") << 2 << 0 << QList<int>{};
    QTest::newRow("About") << 3 << 0 << QList<int>{};
}

void Overlap::captionsWholeAndClear()
{
    QFETCH(int, tab);
    QFETCH(int, sheet);
    QFETCH(QList<int>, choices);
    showPage(tab, sheet);
    for (int item : choices)
        QTest::mouseClick(find<lekarium::RadioGroup>(form, "RadioGroup1")->button(item), Qt::LeftButton);
    const QStringList faults = labelFaults(form) + labelFaults(form2);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

void Overlap::clearButtonLiesAbove_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("compute");
    QTest::addColumn<QString>("clear");
    // Names each row after its pair, as in "Button3 over Button1". Button3 has two rows because it
    // covers both compute buttons of the temperature box.
    const auto row = [](const char* window, int tab, int sheet, const char* compute, const char* clear) {
        QTest::addRow("%s over %s", clear, compute) << window << tab << sheet << compute << clear;
    };
    row("Form1", 0, 0, "Button1", "Button3");
    row("Form1", 0, 0, "Button2", "Button3");
    row("Form1", 0, 0, "Button4", "Button5");
    row("Form1", 0, 0, "Button6", "Button7");
    row("Form1", 0, 0, "Button8", "Button9");
    row("Form1", 0, 0, "Button10", "Button11");   // in the outer box, over the inner one
    row("Form1", 1, 0, "Button12", "Button13");
    row("Form1", 1, 0, "Button14", "Button15");
    row("Form1", 1, 0, "Button16", "Button17");
    row("Form1", 1, 0, "Button18", "Button19");
    row("Form1", 1, 0, "Button34", "Button35");
    row("Form1", 1, 1, "Button20", "Button21");
    row("Form1", 1, 1, "Button22", "Button23");
    row("Form1", 1, 1, "Button24", "Button25");
    row("Form1", 1, 1, "Button26", "Button27");
    row("Form1", 1, 1, "Button28", "Button29");
    row("Form1", 2, 0, "Button31", "Button32");
    row("Form1", 2, 0, "Button36", "Button37");
    // Tab and sheet have no bearing on Form2; the zeros merely fill the columns.
    row("Form2", 0, 0, "Button1", "Button2");
}

void Overlap::clearButtonLiesAbove()
{
    QFETCH(QString, window);
    QFETCH(int, tab);
    QFETCH(int, sheet);
    QFETCH(QString, compute);
    QFETCH(QString, clear);
    // The cast gives both arms of the conditional a common pointer type. The lookups below must
    // start from this window, since both windows have a Button1 and a Button2.
    QWidget* w = window == "Form2" ? static_cast<QWidget*>(form2) : form;
    showPage(tab, sheet);
    auto* under = find<QWidget>(w, compute);
    auto* over = find<QWidget>(w, clear);
    // Both are forced visible, whatever state the calculator is in, because childAt() passes over
    // hidden widgets and the stacking could not be seen otherwise.
    under->show();
    over->show();
    // The two buttons may have different parents, as Button10 and Button11 do, so their geometries
    // are comparable only after mapping to the window.
    const auto inWindow = [w](QWidget* button) {
        return QRect(button->mapTo(w, QPoint(0, 0)), button->size());
    };
    // For Button2 at (16, 111, 243, 34) and Button3 at (16, 112, 242, 34) in their box, the shared
    // area is 242 × 33 pixels. The pair must overlap, or its centre would say nothing about which
    // lies on top.
    const QRect both = inWindow(under).intersected(inWindow(over));
    QVERIFY(!both.isEmpty());
    QCOMPARE(w->childAt(both.center()), over);
}

LEKARIUM_FORM_TEST_MAIN(Overlap)
#include "tst_overlap.moc"
