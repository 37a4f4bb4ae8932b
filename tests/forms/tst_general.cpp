// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The solution-strength and gas-cylinder calculators of the general tab: the
// nitrous-oxide clear button over its compute button, the tab order, the
// colours.  Their computes, clears and failures are the wiring test's.
#include "formtest.h"
#include "lekarium.h"

#include <QGroupBox>
#include <QPushButton>

using namespace formtest;

class GeneralForm : public QObject, formtest::Fixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nitrousClearLiesOverCompute();
    void tabOrder();
    void resultColours();
};

void GeneralForm::init()
{
    QVERIFY(open());
}

void GeneralForm::cleanup()
{
    close();
}

// Button11 belongs to the outer box and covers Button10 exactly: what the
// user sees and clicks at that place is "расчет" when ready, "очистка" after.
void GeneralForm::nitrousClearLiesOverCompute()
{
    auto* outer = find<QGroupBox>(form, "GroupBox4");
    auto* compute = find<QPushButton>(form, "Button10");
    auto* clear = find<QPushButton>(form, "Button11");
    QCOMPARE(clear->parentWidget(), outer);
    QCOMPARE(QRect(compute->mapTo(outer, QPoint(0, 0)), compute->size()), clear->geometry());
    QCOMPARE(clear->geometry(), QRect(16, 249, 75, 25));
    const QPoint spot = clear->geometry().center();
    QCOMPARE(outer->childAt(spot), compute);

    type(form, "Edit8", "20");
    type(form, "Edit9", "15");
    click(form, "Button10");
    QCOMPARE(outer->childAt(spot), clear);
    QCOMPARE(clear->text(), QString("очистка"));
    QTest::mouseClick(outer->childAt(spot), Qt::LeftButton);
    QCOMPARE(outer->childAt(spot), compute);
    QCOMPARE(compute->text(), QString("расчет"));
    QCOMPARE(caption(form, "Label14"), QString());
}

// Tab runs through each box's fields and its visible button, box after box;
// the nitrous-oxide clear button comes after the controls of its box.
void GeneralForm::tabOrder()
{
    QVERIFY(QTest::qWaitForWindowActive(form));
    const auto walk = [&](const QString& from, int steps) {
        find<QWidget>(form, from)->setFocus();
        QStringList seen;
        for (int k = 0; k < steps; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        return seen;
    };
    QCOMPARE(walk("Edit2", 11), (QStringList{"Edit3", "Button4", "Edit4", "Edit5", "Button6", "Edit6",
                                             "Edit7", "Button8", "Edit8", "Edit9", "Button10"}));
    type(form, "Edit8", "20");
    type(form, "Edit9", "15");
    click(form, "Button10");
    QCOMPARE(walk("Edit8", 2), (QStringList{"Edit9", "Button11"}));
}

void GeneralForm::resultColours()
{
    const QColor navy(0, 0, 128);
    for (const char* label : {"Label3", "Label8", "Label11"}) {
        auto* l = find<QLabel>(form, label);
        QCOMPARE(l->palette().color(QPalette::WindowText), navy);
        QVERIFY(!l->font().bold());
    }
    auto* black = find<QLabel>(form, "Label14");
    QCOMPARE(black->palette().color(QPalette::WindowText), form->palette().color(QPalette::WindowText));
    QVERIFY(black->palette().color(QPalette::WindowText) != navy);
    for (const char* field : {"Edit2", "Edit5", "Edit6", "Edit9"}) {
        auto* e = find<QLineEdit>(form, field);
        QCOMPARE(e->palette().color(QPalette::Text), navy);
        QVERIFY(e->font().bold());
    }
}

LEKARIUM_FORM_TEST_MAIN(GeneralForm)
#include "tst_general.moc"
