// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A compute pressed from the keyboard: the focus goes on to the button that
// took the pressed one's place (the clear button, which covers the
// temperature's compute button), in one move, so that a reader says no
// other control on the way; the clear gives it back to the compute button on
// show.  Every calculator of both windows, each swapping its buttons in its
// own order.
#include "calculators.h"
#include "formtest.h"
#include "lekarium.h"
#include "ofp.h"
#include "widgets/radiogroup.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace formtest;

class Binding : public QObject, formtest::Fixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keyboardComputeMovesFocus_data();
    void keyboardComputeMovesFocus();

private:
    QList<QWidget*> met;   // where the focus went, in order
};

void Binding::initTestCase()
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { met << now; });
}

void Binding::init()
{
    QVERIFY(open({.form2 = true}));
}

void Binding::cleanup()
{
    close();
}

void Binding::keyboardComputeMovesFocus_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<int>("direction");   // which of its compute buttons
    QTest::addColumn<int>("key");
    for (const CalculatorControls& c : calculators())
        for (int direction = 0; direction < c.computes.size(); ++direction)
            for (const auto& [key, name] : {std::pair{Qt::Key_Space, "Space"}, {Qt::Key_Return, "Enter"}})
                QTest::newRow(qPrintable(QString("%1 %2, %3").arg(c.name, c.computes[direction], name)))
                    << QString(c.name) << direction << int(key);
}

void Binding::keyboardComputeMovesFocus()
{
    QFETCH(QString, calculator);
    QFETCH(int, direction);
    QFETCH(int, key);
    const CalculatorControls& c = *std::find_if(calculators().begin(), calculators().end(),
                                                [&](const auto& row) { return calculator == row.name; });
    QWidget* window = QString(c.window) == "Form2" ? static_cast<QWidget*>(form2) : form;
    auto* compute = find<QPushButton>(window, c.computes[direction]);
    bringIntoView(compute);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(window);
    if (direction == 1)
        QTest::mouseClick(static_cast<QWidget*>(find<lekarium::RadioGroup>(form, "RadioGroup1")->button(1)),
                          Qt::LeftButton);
    for (int k = 0; k < c.fields.size(); ++k)
        type(window, c.fields[k], c.filling.value(k));
    compute->setFocus();
    QVERIFY(compute->hasFocus());

    met.clear();
    QTest::keyClick(compute, Qt::Key(key));
    QVERIFY2(messages.shown.empty(), qPrintable(messages.texts().join(" / ")));
    if (c.clear.isEmpty()) {   // dopamine: the compute button stays, and the focus on it
        QVERIFY(compute->hasFocus());
        QCOMPARE(met, QList<QWidget*>{});
        return;
    }
    auto* clear = find<QPushButton>(window, c.clear);
    QCOMPARE(QApplication::focusWidget(), clear);
    QCOMPARE(met, QList<QWidget*>{clear});
    QVERIFY(clear->isVisible());
    // In the pressed one's place: where it stands, or over it.
    const QRect place(compute->mapTo(window, QPoint()), compute->size());
    QVERIFY(QRect(clear->mapTo(window, QPoint()), clear->size()).intersects(place));

    met.clear();
    QTest::keyClick(clear, Qt::Key_Return);
    QVERIFY(!clear->isVisible());
    QWidget* back = QString(c.window) == "Form2" ? find<QWidget>(window, c.fields.first()) : compute;
    QVERIFY(back->isVisible());
    QCOMPARE(QApplication::focusWidget(), back);
    QCOMPARE(met, QList<QWidget*>{back});
}

LEKARIUM_FORM_TEST_MAIN(Binding)
#include "tst_binding.moc"
