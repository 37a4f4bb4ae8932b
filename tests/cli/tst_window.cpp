// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lekarium-calc against the window: a choice left out on the command line is
// the window's start state, and the look-ups' items are the window's items.
#include "formtest.h"
#include "lekarium.h"
#include "widgets/radiogroup.h"

#include <QComboBox>
#include <QLabel>
#include "lekariumcalc.h"

#include <QRegularExpression>

#include <vector>

using namespace formtest;

namespace {

using clitest::Run;

Run tool(const QStringList& args) { return clitest::calc(args); }

// A label's text as lekarium-calc prints it.
QString printed(QWidget* window, const QString& label)
{
    QWidget* w = find<QWidget>(window, label);
    QString text;
    if (auto* cr = qobject_cast<lekarium::CrLabel*>(w))
        text = cr->caption();
    else
        text = find<QLabel>(window, label)->text();
    return text.replace('\r', '\n');
}

}  // namespace

class CliAgainstWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void choiceDefaults_data();
    void choiceDefaults();
    void everyChoiceCompared();
    void lookUpItems_data();
    void lookUpItems();
    void helpNamesValuesAsTheWindow_data();
    void helpNamesValuesAsTheWindow();

private:
    RecordingMessages messages;
    TForm1* form = nullptr;
};

void CliAgainstWindow::init()
{
    lekarium::setMessageSink(&messages);
    form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void CliAgainstWindow::cleanup()
{
    delete form;
    form = nullptr;
    lekarium::setMessageSink(nullptr);
}

// Every choice of the command line with a default, computed once in the
// window as it starts and once by lekarium-calc without that choice: the same
// text.  The other values must give another text, so that the row tells the
// values apart.
struct DefaultRow {
    QStringList options;   // name, then the fields
    QString choice;
    QStringList others;    // the choice's other values
    QStringList edits;     // the window's fields, in the options' order
    QString compute, label;
};
const std::vector<DefaultRow> kDefaults{
    {{"temperature", "--value=100"}, "to", {"fahrenheit"}, {"Edit1"}, "Button1", "Label1"},
    {{"quetelet", "--height=1,8", "--mass=65"}, "sex", {"women"}, {"Edit11", "Edit12"}, "Button14", "Label19"},
    {{"vital-capacity", "--height=180", "--age=30"}, "sex", {"women"}, {"Edit15", "Edit16"}, "Button18",
     "Label23"},
    {{"dopamine", "--mass=70", "--ampoule=200", "--solvent=50"}, "range", {"1", "2"},
     {"Edit24", "Edit23", "Edit25"}, "Button30", "Label40"},
};

void CliAgainstWindow::choiceDefaults_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("compute");
    QTest::addColumn<QString>("label");
    for (const auto& r : kDefaults)
        QTest::newRow(qPrintable(r.options.front() + " --" + r.choice))
            << r.options << r.choice << r.others << r.edits << r.compute << r.label;
}

// No choice escapes the table above: every one that --list shows is in it,
// but the look-ups' items, which have no default.
void CliAgainstWindow::everyChoiceCompared()
{
    QStringList listed;
    for (const QString& line : tool({"--list"}).out.split('\n', Qt::SkipEmptyParts))
        for (const QString& option : line.split(' ').mid(1))
            if (!option.endsWith("=TEXT") && !option.startsWith("--item="))
                listed << line.section(' ', 0, 0) + " --" + option.section('=', 0, 0).mid(2);
    QStringList compared;
    for (const auto& r : kDefaults)
        compared << r.options.front() + " --" + r.choice;
    QCOMPARE(listed, compared);
}

void CliAgainstWindow::choiceDefaults()
{
    QFETCH(QStringList, options);
    QFETCH(QString, choice);
    QFETCH(QStringList, others);
    QFETCH(QStringList, edits);
    QFETCH(QString, compute);
    QFETCH(QString, label);

    for (qsizetype k = 0; k < edits.size(); ++k)
        find<QLineEdit>(form, edits[k])->setText(options[k + 1].section('=', 1));
    find<QAbstractButton>(form, compute)->click();
    QVERIFY(messages.shown.empty());
    const QString window = printed(form, label) + '\n';

    const QStringList args = options + QStringList{"--separator=,"};
    const Run byDefault = tool(args);
    QCOMPARE(byDefault.status, 0);
    QCOMPARE(byDefault.out, window);
    for (const QString& other : others) {
        const Run r = tool(args + QStringList{"--" + choice + '=' + other});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out != window, qPrintable(other));
    }
}

// The look-ups start with no item chosen, so lekarium-calc has no default item;
// item k gives what the window shows when its k-th item is picked.
void CliAgainstWindow::lookUpItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("laryngeal-mask") << "laryngeal-mask" << "ComboBox2" << QStringList{"Label49", "Label50"};
    QTest::newRow("tracheal-tube") << "tracheal-tube" << "ComboBox3" << QStringList{"Label56"};
}

void CliAgainstWindow::lookUpItems()
{
    QFETCH(QString, name);
    QFETCH(QString, list);
    QFETCH(QStringList, labels);
    auto* box = find<QComboBox>(form, list);
    QCOMPARE(box->currentIndex(), -1);
    const Run none = tool({name});
    QCOMPARE(none.status, 2);
    QCOMPARE(none.out, QString());

    QVERIFY(box->count() > 1);
    for (int k = 0; k < box->count(); ++k) {
        box->setCurrentIndex(k);
        emit box->activated(k);
        QString window;
        for (const QString& l : labels)
            window += printed(form, l) + '\n';
        const Run r = tool({name, "--item=" + QString::number(k)});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, window);
    }
    QCOMPARE(tool({name, "--item=" + QString::number(box->count())}).status, 2);
}

// NAME --help names each value of a choice by the window's own text for it.
void CliAgainstWindow::helpNamesValuesAsTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("controls");   // a list, a radio group, or its buttons
    QTest::newRow("temperature --to") << "temperature" << "to" << QStringList{"RadioGroup1"};
    QTest::newRow("quetelet --sex") << "quetelet" << "sex" << QStringList{"RadioButton1", "RadioButton2"};
    QTest::newRow("vital-capacity --sex") << "vital-capacity" << "sex" << QStringList{"RadioButton3", "RadioButton4"};
    QTest::newRow("dopamine --range") << "dopamine" << "range" << QStringList{"ComboBox1"};
    QTest::newRow("laryngeal-mask --item") << "laryngeal-mask" << "item" << QStringList{"ComboBox2"};
    QTest::newRow("tracheal-tube --item") << "tracheal-tube" << "item" << QStringList{"ComboBox3"};
}

void CliAgainstWindow::helpNamesValuesAsTheWindow()
{
    QFETCH(QString, name);
    QFETCH(QString, choice);
    QFETCH(QStringList, controls);
    QStringList window;
    if (auto* box = form->findChild<QComboBox*>(controls.front())) {
        for (int k = 0; k < box->count(); ++k)
            window << box->itemText(k);
    } else if (auto* group = form->findChild<lekarium::RadioGroup*>(controls.front())) {
        window = group->items();
    } else {
        for (const QString& button : controls)
            window << find<QAbstractButton>(form, button)->text();
    }

    // "  --to=celsius|fahrenheit  default: ...", then "      VALUE  CAPTION" lines.
    const QStringList lines = tool({name, "--help"}).out.split('\n');
    const qsizetype at = lines.indexOf(QRegularExpression("^  --" + choice + "=.*"));
    QVERIFY(at >= 0);
    const QStringList values = lines[at].mid(5 + choice.size()).section(' ', 0, 0).split('|');
    QStringList helped;
    for (qsizetype k = 0; k < values.size() && at + 1 + k < lines.size(); ++k) {
        const QString line = lines[at + 1 + k];
        QVERIFY2(line.startsWith("      " + values[k] + "  "), qPrintable(line));
        helped << line.mid(6 + values[k].size()).trimmed();
    }
    QCOMPARE(helped, window);
}

LEKARIUM_FORM_TEST_MAIN(CliAgainstWindow)
#include "tst_window.moc"
