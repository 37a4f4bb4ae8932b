// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told: every box by its own title, also when the
// reader asks while the window is being made, and every result as it
// appears, named by its box and its text, once the event is handled and the
// focus has moved on.  (The accessibility bus itself is the AT-SPI test's.)
#include "accessibility.h"
#include "calculators.h"
#include "formtest.h"
#include "lekarium.h"
#include "ofp.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

using namespace formtest;

namespace {

// What the windows announced, and where the focus went meanwhile.
struct Heard {
    QStringList notifications;   // the announcements, in order
    QList<int> order;            // 0: the focus moved, 1: an announcement
};
Heard heard;

// Names as the reader asks for them, through the interfaces it is given.
QString accessibleName(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

struct Typed {
    QString field;
    QString keys;
};

}  // namespace

class Announcements : public QObject, formtest::Fixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void boxesKeepTheirOwnTitles_data();
    void boxesKeepTheirOwnTitles();
    void resultAnnouncedWithItsBox_data();
    void resultAnnouncedWithItsBox();
    void lookUpsAnnounceWhatTheyShow_data();
    void lookUpsAnnounceWhatTheyShow();
    void lookUpSetBackByKey_data();
    void lookUpSetBackByKey();
    void clearsAnnounced_data();
    void clearsAnnounced();
    void dopamineListAnnouncesOnce();
    void failureAnnouncesNothing();
    void form2ResultAnnounced();
};

void Announcements::initTestCase()
{
    lekarium::setAnnouncementListener([](const QString& text) {
        heard.notifications << text;
        heard.order << 1;
    });
    connect(qApp, &QApplication::focusChanged, this, [] { heard.order << 0; });
}

void Announcements::init()
{
    QVERIFY(open({.form2 = true}));
    heard = {};
}

void Announcements::cleanup()
{
    close();
}

void Announcements::boxesKeepTheirOwnTitles_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::newRow("oxygen inside the cylinders box") << "GroupBox5" << "Кислород";
    QTest::newRow("nitrous oxide inside the cylinders box") << "GroupBox6" << "Закись азота";
    QTest::newRow("surface by mass inside the surface box") << "GroupBox14" << "по массе";
    QTest::newRow("surface by age inside the surface box") << "GroupBox15" << "по возрасту";
    QTest::newRow("the outer box") << "GroupBox13" << "площадь тела у детей";
}

void Announcements::boxesKeepTheirOwnTitles()
{
    QFETCH(QString, box);
    QFETCH(QString, name);
    QCOMPARE(accessibleName(find<QGroupBox>(form, box)), name);
}

void Announcements::resultAnnouncedWithItsBox_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QList<Typed>>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("said");
    QTest::newRow("temperature: the box, then the label's text")
        << 0 << 0 << QList<Typed>{{"Edit1", "100"}} << "Button1"
        << "перевод температурных шкал: в шкале Цельсия: 37,78";
    QTest::newRow("oxygen: the inner box, not the cylinders box")
        << 0 << 0 << QList<Typed>{{"Edit6", "150"}, {"Edit7", "40"}} << "Button8"
        << "Кислород: V кислорода = 6000,00";
    QTest::newRow("body mass: the title's closing full stop left out")
        << 1 << 0 << QList<Typed>{{"Edit10", "170"}} << "Button12" << "расчет массы тела: масса тела= 67,5 кг";
    QTest::newRow("child dose: its own label only, not the burn result beside it")
        << 2 << 0 << QList<Typed>{{"Edit30", "5"}, {"Edit29", "100"}} << "Button36"
        << "Расчет инфузии при ожогах для детей и расчет детской дозы препарата: доза препарата для ребенка= 29";
}

void Announcements::resultAnnouncedWithItsBox()
{
    QFETCH(int, tab);
    QFETCH(int, sheet);
    QFETCH(QList<Typed>, typed);
    QFETCH(QString, button);
    QFETCH(QString, said);
    find<QTabWidget>(form, "PageControl1")->setCurrentIndex(tab);
    find<QTabWidget>(form, "PageControl2")->setCurrentIndex(sheet);
    QApplication::setActiveWindow(form);
    if (tab == 2) {   // a burn result already stands in the same box
        type(form, "Edit26", "20");
        type(form, "Edit28", "20");
        type(form, "Edit27", "1000");
        click(form, "Button33");
        QTest::qWait(0);
    }
    for (const auto& [field, keys] : typed)
        type(form, field, keys);
    auto* compute = find<QPushButton>(form, button);
    QApplication::setActiveWindow(form);
    compute->setFocus();
    heard = {};
    QVERIFY(compute->hasFocus());
    QTest::keyClick(compute, Qt::Key_Return);
    QVERIFY2(messages.shown.empty(), qPrintable(messages.texts().join(" / ")));
    QVERIFY(heard.notifications.isEmpty());   // not while the click is handled
    QTRY_COMPARE(heard.notifications, QStringList{said});
    // Said after the control that the focus went on to, not cut off by it.
    QCOMPARE(heard.order.last(), 1);
}

// The chosen item first (Orca drops the list's own change), then each result
// after its caption.
void Announcements::lookUpsAnnounceWhatTheyShow_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("said");   // after the box's title; %1: the label's text
    QTest::newRow("mask, first item") << "ComboBox2" << 0 << "менее 6,5: размер 1, V манж. в мл 2-3";
    QTest::newRow("mask, second item") << "ComboBox2" << 1 << "6,5-20: размер 2, V манж. в мл до 10";
    QTest::newRow("tube, first item") << "ComboBox3" << 0 << "<1мес: %1";
    QTest::newRow("tube, 14 years") << "ComboBox3" << 14 << "14 лет: %1";
}

void Announcements::lookUpsAnnounceWhatTheyShow()
{
    QFETCH(QString, list);
    QFETCH(int, item);
    QFETCH(QString, said);
    find<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    find<QTabWidget>(form, "PageControl2")->setCurrentIndex(1);
    QApplication::setActiveWindow(form);
    auto* combo = find<QComboBox>(form, list);
    combo->setFocus();
    for (int k = 0; k <= item; ++k) {   // each key heard on its own
        QTest::keyClick(combo, Qt::Key_Down);
        QTRY_COMPARE(heard.notifications.size(), k + 1);
    }
    QCOMPARE(combo->currentIndex(), item);
    const QString title = list == "ComboBox2" ? "размеры ларингеальных масок"
                                              : "определение размера интубационной трубки";
    QTest::qWait(20);
    QCOMPARE(heard.notifications.size(), item + 1);
    QCOMPARE(heard.notifications.last(),
             title + ": " + QString(said).replace("%1", caption(form, "Label56").simplified()));
}

// Delete or Backspace on a look-up's list does what a click on its box does:
// nothing chosen, the results emptied; and a reader hears it.
void Announcements::lookUpSetBackByKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("resets");
    QTest::newRow("Delete") << int(Qt::Key_Delete) << true;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << true;
    QTest::newRow("a letter") << int(Qt::Key_X) << false;
}

void Announcements::lookUpSetBackByKey()
{
    QFETCH(int, key);
    QFETCH(bool, resets);
    find<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    find<QTabWidget>(form, "PageControl2")->setCurrentIndex(1);
    QApplication::setActiveWindow(form);
    for (const LookupControls& l : lookups()) {
        auto* combo = find<QComboBox>(form, l.list);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QTRY_COMPARE(heard.notifications.size(), 1);
        heard = {};
        QTest::keyClick(combo, Qt::Key(key));
        QTest::qWait(20);
        QCOMPARE(combo->currentIndex(), resets ? -1 : 0);
        for (const QString& label : l.labels)
            QCOMPARE(caption(form, label).isEmpty(), resets);
        const QString title = find<QGroupBox>(form, l.box)->title();
        QCOMPARE(heard.notifications, resets ? QStringList{title + ": не выбрано"} : QStringList{});
        QVERIFY(combo->hasFocus());
        heard = {};
    }
}

// A clear is heard: what it leaves in the label, or "очищено" where it
// empties the label; in the need window, with the window's title.
void Announcements::clearsAnnounced_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QString>("said");
    for (const CalculatorControls& c : calculators()) {
        if (c.clear.isEmpty())
            continue;
        const catalog::Place& place = catalog::find(c.name)->place;
        QString title = QString::fromStdString(place.box.empty() ? place.group : place.box);
        if (QString(c.window) == "Form2")
            title = "ОПРЕДЕЛЕНИЕ ОФП";
        if (title.endsWith('.'))
            title.chop(1);
        const QString left = c.clearedText.simplified();
        QTest::newRow(c.name) << QString(c.name) << title + ": " + (left.isEmpty() ? "очищено" : left);
    }
}

void Announcements::clearsAnnounced()
{
    QFETCH(QString, calculator);
    QFETCH(QString, said);
    const CalculatorControls& c = *std::find_if(calculators().begin(), calculators().end(),
                                                [&](const auto& row) { return calculator == row.name; });
    QWidget* window = QString(c.window) == "Form2" ? static_cast<QWidget*>(form2) : form;
    bringIntoView(find<QWidget>(window, c.clear));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(window);
    for (int k = 0; k < c.fields.size(); ++k)
        type(window, c.fields[k], c.filling.value(k));
    click(window, c.computes.first());
    QTRY_COMPARE(heard.notifications.size(), 1);
    heard = {};
    click(window, c.clear);
    QTRY_COMPARE(heard.notifications, QStringList{said});
}

// The list recomputes the result, written in stages: one announcement of the
// whole text.
void Announcements::dopamineListAnnouncesOnce()
{
    find<QTabWidget>(form, "PageControl1")->setCurrentIndex(2);
    QApplication::setActiveWindow(form);
    type(form, "Edit23", "200");
    type(form, "Edit24", "70");
    type(form, "Edit25", "200");
    auto* ranges = find<QComboBox>(form, "ComboBox1");
    ranges->setFocus();
    QTest::keyClick(ranges, Qt::Key_Down);
    QTRY_COMPARE(heard.notifications.size(), 1);
    QTest::qWait(20);
    QCOMPARE(heard.notifications, QStringList{"Допамин: " + caption(form, "Label40").simplified()});
    QVERIFY(heard.notifications.first().contains("мкг/мин"));
}

void Announcements::failureAnnouncesNothing()
{
    QApplication::setActiveWindow(form);
    click(form, "Button8");   // empty fields
    QCOMPARE(messages.texts().size(), 1);
    QTest::qWait(20);
    QCOMPARE(heard.notifications, QStringList{});
}

void Announcements::form2ResultAnnounced()
{
    form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(form2));
    QApplication::setActiveWindow(form2);
    type(form2, "LabeledEdit1", "25");
    click(form2, "Button1");
    // With the window's title, as a box's result with the box's.
    QTRY_COMPARE(heard.notifications,
                 QStringList{"ОПРЕДЕЛЕНИЕ ОФП: Объем физиологической потребности равен 65,00 мл/час"});
}

LEKARIUM_FORM_TEST_MAIN(Announcements)
#include "tst_announcements.moc"
