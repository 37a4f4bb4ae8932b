// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Hints in the windows: after a compute, a field outside its plausible range
// is framed and carries the hint as its tooltip; a screen reader hears the
// hint after the result; the result is the one the table computes; a clear
// removes the marks and leaves the field drawn as before.  And the record
// that "Копировать с данными" copies.
#include "accessibility.h"
#include "calculators.h"
#include "formtest.h"
#include "hints.h"
#include "lekarium_version.h"
#include "numbers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>

using namespace formtest;

namespace {

// Announcements made since init() last emptied the list. The listener installed by initTestCase()
// appends to it, so a row's checks see only what its own window said.
QStringList heard;

// Returns a reference into the table that calculators() gives, which therefore has to outlive the
// test. An unknown name ends the program in qFatal(), which is why nothing is returned after the
// loop.
const CalculatorControls& controlsOf(const QString& name)
{
    for (const auto& c : calculators())
        if (name == c.name)
            return c;
    qFatal("no calculator %s", qPrintable(name));
}

// Steps outside a bound by a thousandth of its size, but by at least 0.001, so that a bound of 0
// still moves: beyond(0, -1) is -0.001 and beyond(200, +1) is 200.2.
double beyond(double bound, double direction) { return bound + direction * std::max(std::abs(bound), 1.0) * 1e-3; }

}  // namespace

// QObject has to stay the first base, as moc requires. Qt Test calls init() and cleanup() around
// each data row, so a mark or record left by one row cannot reach the next.
class Hints : public QObject, public Fixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void markedAfterCompute_data();
    void markedAfterCompute();
    void clearLeavesTheFieldAsItWas();
    void copyWithData_data();
    void copyWithData();
    void copyALookUp();

private:
    // Any window name other than "Form2" means the main form. The cast gives both branches of the
    // conditional one pointer type.
    QWidget* windowOf(const CalculatorControls& c) { return QString(c.window) == "Form2" ? static_cast<QWidget*>(form2) : form; }
    // Fills the fields (as pasted), picks the temperature's direction and presses compute.
    void compute(const CalculatorControls& c, const QStringList& texts, int item);
    // Opens the label's context menu and returns its entries in order, with " (disabled)" after
    // those that cannot be chosen. The entry whose text equals choose is triggered if it is
    // enabled; an empty choose only lists.
    QStringList menuItems(lekarium::CrLabel* label, const QString& choose);
};

void Hints::initTestCase()
{
    // Installed once for the whole run. The lambda captures nothing and writes to a namespace
    // variable, so it stays valid while the windows are closed and opened again between rows.
    lekarium::setAnnouncementListener([](const QString& text) { heard << text; });
}

void Hints::init()
{
    // Both windows are opened because the table's calculators are spread over them. The list is
    // emptied afterwards, so whatever is said while the windows are being built does not count.
    QVERIFY(open({.form2 = true}));
    heard.clear();
}

void Hints::cleanup() { close(); }

// The texts are matched to the fields by position, so there must be at least as many texts as
// c.fields has names.
void Hints::compute(const CalculatorControls& c, const QStringList& texts, int item)
{
    QWidget* window = windowOf(c);
    for (int k = 0; k < c.fields.size(); ++k) {
        auto* field = find<QLineEdit>(window, c.fields[k]);
        bringIntoView(field);
        field->setText(texts[k]);
    }
    // Only a calculator with more than one compute button has its direction switched here, and
    // only for item 1. Item 0 takes the direction that the freshly opened window starts with.
    if (c.computes.size() > 1 && item == 1) {
        const auto items = find<QWidget>(window, "RadioGroup1")->findChildren<QRadioButton*>();
        QTest::mouseClick(items.at(1), Qt::LeftButton);
    }
    // With several compute buttons the item picks the button. With a single one the item is
    // ignored, since item 1 would run past the end of the list.
    const QString button = c.computes.at(c.computes.size() > 1 ? item : 0);
    bringIntoView(find<QWidget>(window, button));
    click(window, button);
    QCoreApplication::processEvents();   // the announcement follows the event
}

// Every field of every calculator, from the table: at its bounds nothing is
// marked; just beyond either, that field alone.
void Hints::markedAfterCompute_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("flagged");
    for (const auto& controls : calculators()) {
        // The result is dereferenced at once, so each name in the controls table must also exist
        // in the catalog.
        const catalog::Calculator& c = *catalog::find(controls.name);
        for (std::size_t k = 0; k < c.fields.size(); ++k)
            for (const auto& p : c.fields[k].plausible) {
                // A range may carry a negative item. Item 0 is used for it, because the value goes
                // on to serve as an index in compute() and as the choice given to the catalog.
                const int item = p.item >= 0 ? p.item : 0;
                const auto row = [&](const char* what, double v, bool flagged) {
                    // The number becomes text with a decimal comma, because the window and the
                    // catalog are both given the field's text and not a double.
                    const QString text = QString::fromStdString(calc::formatGeneral(v, ','));
                    QTest::addRow("%s %s %s", controls.name, qPrintable(controls.fields[int(k)]),
                                  qPrintable(what + QString(' ') + text))
                        << QString(controls.name) << item << int(k) << text << flagged;
                };
                // Each range gives three rows: the lower bound itself, unmarked, and one step
                // outside either end, marked. A range of 0.5 to 3 would be tried at 0.5, 0.499 and
                // 3.003.
                row("lowest", p.lo, false);
                row("below", beyond(p.lo, -1), true);
                row("above", beyond(p.hi, +1), true);
            }
    }
    // A height typed in centimetres into the field that takes metres; the one row here that is not
    // derived from a bound.
    QTest::newRow("Quetelet: height in centimetres") << "quetelet" << 0 << 0 << "170" << true;
}

void Hints::markedAfterCompute()
{
    QFETCH(QString, calculator);
    QFETCH(int, item);
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(bool, flagged);
    const CalculatorControls& c = controlsOf(calculator);
    const catalog::Calculator& entry = *catalog::find(c.name);
    // Starts from the calculator's usual filling and replaces only the field under test, so a hint
    // can have no other cause.
    QStringList texts = c.filling;
    texts[field] = value;
    catalog::Inputs in;
    for (const auto& t : texts)
        in.fields.push_back(t.toStdString());
    in.choices = {item};
    // The expected hints come from the catalog and are compared with what the window shows. The
    // count is checked at once because hints[0] is read further down for flagged rows.
    const auto hints = catalog::hints(entry, in);
    QCOMPARE(int(hints.size()), flagged ? 1 : 0);   // the filling itself is usual

    QWidget* window = windowOf(c);
    auto* label = find<lekarium::CrLabel>(window, c.label);
    // Has to be read before the button is pressed: coreRun() is given the caption that the run
    // started from, and the press may replace it.
    const std::string before = label->caption().toStdString();
    // A field can have a tooltip of its own without any hint, as Edit27 on the infusions tab does.
    // Unmarked and cleared fields are therefore compared with these saved texts and not with empty
    // ones.
    QStringList ownTips, ownDescriptions;
    for (const QString& name : c.fields) {
        ownTips << find<QLineEdit>(window, name)->toolTip();
        ownDescriptions << find<QLineEdit>(window, name)->accessibleDescription();
    }
    compute(c, texts, item);
    // The result is the table's, exactly.
    const auto core = coreRun(c.name, in.fields, item, ',', before);
    QCOMPARE(label->caption(), QString::fromStdString(core.label));
    for (int k = 0; k < c.fields.size(); ++k) {
        auto* edit = find<QLineEdit>(window, c.fields[k]);
        // An empty hint stands for an unmarked field. It decides all three checks below: the
        // field's own tooltip, its own description and no style sheet, or else the hint in both
        // texts and a style sheet.
        const QString hint = flagged && k == field ? QString::fromStdString(hints[0].text) : QString();
        QCOMPARE(edit->toolTip(), hint.isEmpty() ? ownTips[k] : hint);
        QCOMPARE(edit->accessibleDescription(), hint.isEmpty() ? ownDescriptions[k] : hint);
        QCOMPARE(edit->styleSheet().isEmpty(), hint.isEmpty());
    }
    // A value outside its range can also make the calculation fail. The marks have been checked by
    // then, but the order of result and hint is checked only when there is a result.
    if (flagged && !core.failure) {
        // Said after the result, in the same announcement.
        QVERIFY2(!heard.isEmpty(), "nothing announced");
        const QString hint = QString::fromStdString(hints[0].text);
        QVERIFY2(heard.last().endsWith(", подсказка: " + hint), qPrintable(heard.last()));
        // simplified() turns line breaks and runs of blanks into single blanks, so the label's
        // text is looked for as one line within the announcement.
        QVERIFY2(heard.last().contains(label->text().simplified()), qPrintable(heard.last()));
    } else if (!flagged) {
        for (const QString& said : heard)
            QVERIFY2(!said.contains("подсказка"), qPrintable(said));
    }
    // The row ends here for a calculator without a clear button, and after a failed run.
    if (c.clear.isEmpty() || core.failure)
        return;
    bringIntoView(find<QWidget>(window, c.clear));
    click(window, c.clear);
    for (int k = 0; k < c.fields.size(); ++k) {
        auto* edit = find<QLineEdit>(window, c.fields[k]);
        QCOMPARE(edit->toolTip(), ownTips[k]);
        QCOMPARE(edit->accessibleDescription(), ownDescriptions[k]);
        QCOMPARE(edit->styleSheet(), QString());
    }
}

// A marked field shows its frame and corner; marked and cleared, it is
// drawn exactly as one never marked; the controls keep their places.
void Hints::clearLeavesTheFieldAsItWas()
{
    const CalculatorControls& c = controlsOf("quetelet");
    auto* edit = find<QLineEdit>(form, c.fields[0]);
    bringIntoView(edit);
    // grab() renders the field alone, so the pictures can be compared whatever surrounds it on the
    // screen. This one is taken while the field is still empty and unmarked.
    const QImage untouched = edit->grab().toImage();
    // The geometry of every widget below the field's parent, taken before the mark appears, so
    // that a frame which pushed its neighbours aside would be noticed.
    QList<QRect> places;
    for (QWidget* w : edit->parentWidget()->findChildren<QWidget*>())
        places << w->geometry();
    // Compute the index with 170 as the height, the value that gets a hint, and 70 as an ordinary
    // mass.
    compute(c, {"170", "70"}, 0);
    const QImage marked = edit->grab().toImage();
    // Plain to see: the red frame, and the red corner at the top right,
    // clear of the text's line.
    const QColor red(0xc0, 0, 0);
    QCOMPARE(marked.pixelColor(0, marked.height() / 2), red);
    QCOMPARE(marked.pixelColor(marked.width() - 6, 5), red);
    QVERIFY(untouched.pixelColor(untouched.width() - 6, 5) != red);
    QVERIFY(marked.pixelColor(marked.width() / 2, marked.height() - 4) != red);
    QList<QRect> after;
    for (QWidget* w : edit->parentWidget()->findChildren<QWidget*>())
        after << w->geometry();
    QCOMPARE(after, places);
    click(form, c.clear);
    QCOMPARE(edit->text(), QString());
    // The text is known to be empty again, as in the first picture, so any differing pixel would
    // come from a remnant of the mark.
    QCOMPARE(edit->grab().toImage(), untouched);
}

QStringList Hints::menuItems(lekarium::CrLabel* label, const QString& choose)
{
    QStringList items;
    // The timer is armed before the event is sent. The list is returned as soon as sendEvent()
    // comes back, so the entries must be collected while the menu is still open inside that call.
    // The captured locals are alive for as long.
    QTimer::singleShot(0, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without an open menu the list stays empty, and the caller's comparison reports it.
        if (!menu)
            return;
        for (QAction* a : menu->actions()) {
            items << a->text() + (a->isEnabled() ? "" : " (disabled)");
            if (a->text() == choose && a->isEnabled())
                a->trigger();
        }
        // The menu has to be closed from here, since nobody else would end it and let sendEvent()
        // return.
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(label, &event);
    return items;
}

// "Копировать с данными" in both windows: the line a doctor pastes into a
// record, with the version of the program's version record.
void Hints::copyWithData_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("line");
    // The version is joined to the text as adjacent string literals, so LEKARIUM_VERSION must
    // itself be a literal.
    const QString program = QStringLiteral("Лекариум " LEKARIUM_VERSION);
    // 70 / (170 * 170) is about 0.0024, which shows as 0,00. The record carries the hint between
    // the result and the program's name, so the odd figure is explained where it is pasted.
    QTest::newRow("the main window, a hint")
        << "quetelet" << QStringList{"170", "70"}
        << "расчет индекса Кетле (массы тела): рост в м: 170 м; масса тела: 70 кг; муж — индекс Кетле= 0,00 "
           "масса тела снижена — рост 170 м — возможно, в сантиметрах? Здесь рост в метрах — " + program;
    // 25 kg gets no hint, so the program's name follows the result directly.
    QTest::newRow("the second window")
        << "fluid-need" << QStringList{"25"}
        << "ОПРЕДЕЛЕНИЕ ОФП: Масса тела: 25 кг — Объем физиологической потребности равен 65,00 мл/час — " + program;
}

void Hints::copyWithData()
{
    QFETCH(QString, calculator);
    QFETCH(QStringList, texts);
    QFETCH(QString, line);
    // The expected lines are built from the same macro and would follow any version. This
    // comparison pins the number itself and has to be changed together with it.
    QCOMPARE(QString(LEKARIUM_VERSION), QString("1.1.0.0"));
    const CalculatorControls& c = controlsOf(calculator);
    auto* label = find<lekarium::CrLabel>(windowOf(c), c.label);
    // A known text, so that the check below can tell that a disabled entry copied nothing.
    QGuiApplication::clipboard()->setText("before");
    // No record exists before the first run, so its entry is disabled in either case. The plain
    // copy depends only on whether the label starts with a caption.
    QCOMPARE(menuItems(label, "Копировать с данными").join('|'),
             label->caption().isEmpty() ? "Копировать (disabled)|Копировать с данными (disabled)"
                                        : "Копировать|Копировать с данными (disabled)");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    compute(c, texts, 0);
    QCOMPARE(menuItems(label, "Копировать с данными").join('|'), QString("Копировать|Копировать с данными"));
    QCOMPARE(QGuiApplication::clipboard()->text(), line);
    // A clear forgets it.
    click(windowOf(c), c.clear);
    // Only the end is compared, because the plain copy's state depends on whether the clear leaves
    // the label a caption.
    QVERIFY(menuItems(label, "").join('|').endsWith("Копировать с данными (disabled)"));
}

// A look-up's labels copy the item chosen and both labels' texts; its box's
// reset forgets it.
void Hints::copyALookUp()
{
    auto* list = find<QComboBox>(form, "ComboBox2");
    bringIntoView(list);
    list->setFocus();
    // Home brings the list to its first item whatever was selected, so two steps down always end
    // at index 2.
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), 2);
    // The record holds the texts of both labels, so the menu of either one has to copy the same
    // line.
    const QString line = "размеры ларингеальных масок: масса тела: 20-30 — 2,5 до 15 — Лекариум " LEKARIUM_VERSION;
    for (const char* name : {"Label49", "Label50"}) {
        QGuiApplication::clipboard()->setText("before");
        QCOMPARE(menuItems(find<lekarium::CrLabel>(form, name), "Копировать с данными").join('|'),
                 QString("Копировать|Копировать с данными"));
        QCOMPARE(QGuiApplication::clipboard()->text(), line);
    }
    auto* box = find<QWidget>(form, "GroupBox20");
    // The click lands four pixels inside the lower right corner, on the group box itself and not
    // on a control within it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() - 4));
    QCOMPARE(find<lekarium::CrLabel>(form, "Label49")->caption(), QString());
    QVERIFY(find<lekarium::CrLabel>(form, "Label49")->record().isEmpty());
}

LEKARIUM_FORM_TEST_MAIN(Hints)
#include "tst_hints.moc"
