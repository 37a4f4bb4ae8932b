// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tab walks every sheet in the layout's order: the calculators' group boxes
// by their places on the sheet, within each its controls by theirs; hidden
// buttons are skipped, and of a group of radio buttons only the selected one
// is a stop.  After the sheet's last control come the tab bars.
#include "desktop.h"
#include "formtest.h"
#include "lekarium.h"
#include "ofp.h"
#include "widgets/radiogroup.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

using namespace formtest;

namespace {

// A control as the test names it: its objectName; an item of a radio group
// as "RadioGroup1[0]"; a tab bar as "PageControl1/tabs".
QString nameOf(QWidget* w)
{
    if (!w)
        return QStringLiteral("<no focus>");
    if (auto* group = qobject_cast<lekarium::RadioGroup*>(w->parentWidget()))
        for (int k = 0; k < group->items().size(); ++k)
            if (group->button(k) == w)
                return group->objectName() + QStringLiteral("[%1]").arg(k);
    if (qobject_cast<QTabBar*>(w))
        return w->parentWidget()->objectName() + QStringLiteral("/tabs");
    return w->objectName();
}

// Presses Tab from `first` until the focus comes back to it (or has gone
// round far too often) and returns the controls that took the focus.
QStringList tabWalk(QWidget* first)
{
    first->setFocus(Qt::TabFocusReason);
    QStringList met{nameOf(QApplication::focusWidget())};
    for (int k = 0; k < 60; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == first)
            break;
        met << nameOf(QApplication::focusWidget());
    }
    return met;
}

const QStringList kOneBar{"PageControl1/tabs"};
const QStringList kTwoBars{"PageControl1/tabs", "PageControl2/tabs"};

}  // namespace

class TabOrder : public QObject, formtest::Fixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sheetInLayoutOrder_data();
    void sheetInLayoutOrder();
    void radioItemsKeepTheGroupsPlace();
    void enterPressesOnlyAFocusedButton_data();
    void enterPressesOnlyAFocusedButton();
    void escapeClosesForm2Only();
    void linkOpensByKeyboard_data();
    void linkOpensByKeyboard();

};

void TabOrder::init()
{
    QVERIFY(open({.form2 = true}));
}

void TabOrder::cleanup()
{
    close();
}

void TabOrder::sheetInLayoutOrder_data()
{
    QTest::addColumn<int>("tab");        // of PageControl1; -1: Form2
    QTest::addColumn<int>("sheet");      // of PageControl2
    QTest::addColumn<QString>("before"); // a radio item to click first, if any
    QTest::addColumn<QStringList>("order");
    const QStringList general{"Edit2", "Edit3", "Button4", "Edit4", "Edit5", "Button6",
                              "Edit6", "Edit7", "Button8", "Edit8", "Edit9", "Button10"};
    QTest::newRow("общие: field, radio group, compute button, then the boxes below and beside")
        << 0 << 0 << ""
        << QStringList{"Edit1", "RadioGroup1[0]", "Button1"} + general + kOneBar;
    QTest::newRow("общие from C to F: the selected item and its compute button")
        << 0 << 0 << "1" << QStringList{"Edit1", "RadioGroup1[1]", "Button2"} + general + kOneBar;
    QTest::newRow("взрослые: radio buttons after the buttons in GroupBox8, before the fields in GroupBox10")
        << 1 << 0 << ""
        << QStringList{"Edit10", "Button12", "Edit11", "Edit12", "Button14", "RadioButton1",
                       "Edit13", "Edit14", "Button16", "RadioButton3", "Edit15", "Edit16",
                       "Button18", "LabeledEdit1", "LabeledEdit2", "LabeledEdit3", "LabeledEdit4",
                       "Button34"} + kTwoBars;
    QTest::newRow("дети: the nested boxes in their place, then the two lists")
        << 1 << 1 << ""
        << QStringList{"Edit17", "Button20", "Edit18", "Button22", "Edit19", "Button24", "Edit20",
                       "Button26", "Edit21", "Edit22", "Button28", "ComboBox2", "ComboBox3"}
               + kTwoBars;
    QTest::newRow("инфузии: mass before need in the burn box, age before dose in the child dose")
        << 2 << 0 << ""
        << QStringList{"Edit23", "Edit24", "Edit25", "ComboBox1", "Button30", "Edit26", "Edit28",
                       "Edit27", "Button33", "Button31", "Edit30", "Edit29", "Button36"}
               + kOneBar;
    QTest::newRow("About: the text box, the invitation, the link")
        << 3 << 0 << "" << QStringList{"Memo1", "StaticText1", "StaticText2"} + kOneBar;
    QTest::newRow("Form2: field, compute button") << -1 << 0 << ""
                                                  << QStringList{"LabeledEdit1", "Button1"};
}

void TabOrder::sheetInLayoutOrder()
{
    QFETCH(int, tab);
    QFETCH(int, sheet);
    QFETCH(QString, before);
    QFETCH(QStringList, order);
    QWidget* window = form;
    if (tab < 0) {
        form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(form2));
        window = form2;
    } else {
        find<QTabWidget>(form, "PageControl1")->setCurrentIndex(tab);
        find<QTabWidget>(form, "PageControl2")->setCurrentIndex(sheet);
    }
    QApplication::setActiveWindow(window);
    if (!before.isEmpty())
        QTest::mouseClick(find<lekarium::RadioGroup>(form, "RadioGroup1")->button(before.toInt()),
                          Qt::LeftButton);
    QCOMPARE(tabWalk(find<QWidget>(window, order.first())), order);
}

// However the window sets its tab order, before or after the items exist,
// the items stand where the group stands.
void TabOrder::radioItemsKeepTheGroupsPlace()
{
    for (const bool orderFirst : {true, false}) {
        QWidget window;
        auto* field = new QLineEdit(&window);
        auto* group = new lekarium::RadioGroup(&window);
        auto* button = new QPushButton(QStringLiteral("расчет"), &window);
        group->setGeometry(0, 30, 100, 60);
        const auto order = [&] {
            QWidget::setTabOrder(button, field);   // against the order of creation
            QWidget::setTabOrder(field, group);
            QWidget::setTabOrder(group, button);
        };
        if (orderFirst)
            order();
        group->setItems({QStringLiteral("из F в C"), QStringLiteral("из С в F")});
        group->setItemIndex(0);
        if (!orderFirst)
            order();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        button->setObjectName("button");
        field->setObjectName("field");
        group->setObjectName("group");
        QCOMPARE(tabWalk(field), (QStringList{"field", "group[0]", "button"}));
    }
}

// Enter presses the button that has the focus, in both windows; in an input
// field it presses nothing, as no button is a window's default.
void TabOrder::enterPressesOnlyAFocusedButton_data()
{
    QTest::addColumn<bool>("inForm2");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("computes");
    QTest::newRow("Return on the oxygen compute button") << false << "Button8" << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter on the oxygen compute button") << false << "Button8" << int(Qt::Key_Enter) << true;
    QTest::newRow("Return in the oxygen field") << false << "Edit7" << int(Qt::Key_Return) << false;
    QTest::newRow("Return on Form2's compute button") << true << "Button1" << int(Qt::Key_Return) << true;
    QTest::newRow("Return in Form2's field") << true << "LabeledEdit1" << int(Qt::Key_Return) << false;
}

void TabOrder::enterPressesOnlyAFocusedButton()
{
    QFETCH(bool, inForm2);
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(bool, computes);
    QWidget* window = form;
    QString label = "Label11";
    if (inForm2) {
        form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(form2));
        window = form2;
        label = "Label1";
        type(form2, "LabeledEdit1", "25");
    } else {
        type(form, "Edit6", "150");
        type(form, "Edit7", "40");
    }
    QApplication::setActiveWindow(window);
    const QString before = caption(window, label);
    QWidget* target = find<QWidget>(window, focused);
    target->setFocus();
    QVERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(caption(window, label) != before, computes);
    QCOMPARE(messages.texts(), QStringList{});
}

// Escape in Form2, wherever its focus is, closes it (hiding it, with its
// contents kept); in the main window it does nothing.
void TabOrder::escapeClosesForm2Only()
{
    form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(form2));
    QApplication::setActiveWindow(form2);
    type(form2, "LabeledEdit1", "25");
    find<QWidget>(form2, "LabeledEdit1")->setFocus();
    QTest::keyClick(find<QWidget>(form2, "LabeledEdit1"), Qt::Key_Escape);
    QTRY_VERIFY(!form2->isVisible());
    QCOMPARE(find<QLineEdit>(form2, "LabeledEdit1")->text(), QString("25"));

    QApplication::setActiveWindow(form);
    find<QWidget>(form, "Edit1")->setFocus();
    QTest::keyClick(find<QWidget>(form, "Edit1"), Qt::Key_Escape);
    QVERIFY(form->isVisible());
}

void TabOrder::linkOpensByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("opened");
    QTest::newRow("Return") << int(Qt::Key_Return) << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << 1;
    QTest::newRow("a letter") << int(Qt::Key_A) << 0;
}

void TabOrder::linkOpensByKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, opened);
    QList<QUrl> urls;
    const auto old = lekarium::setUrlOpener([&urls](const QUrl& url) {
        urls << url;
        return true;
    });
    find<QTabWidget>(form, "PageControl1")->setCurrentIndex(3);
    QApplication::setActiveWindow(form);
    auto* link = find<QWidget>(form, "StaticText2");
    find<QWidget>(form, "StaticText1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link);
    QTest::keyClick(link, Qt::Key(key));
    lekarium::setUrlOpener(old);
    QCOMPARE(urls.size(), opened);
    if (opened)
        QCOMPARE(urls.first().toString(), QString(LEKARIUM_WEB_ADDRESS));
}

LEKARIUM_FORM_TEST_MAIN(TabOrder)
#include "tst_taborder.moc"
