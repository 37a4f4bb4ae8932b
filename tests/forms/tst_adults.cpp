// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The adults sheet: body mass, Quetelet index, body surface, vital capacity,
// precise body mass; their boxes, controls and tab order, the sex, the
// self-sizing label, the labelled edits.  Their computes, clears and
// failures are the wiring test's.
#include "formtest.h"
#include "lekarium.h"
#include "widgets/labelededit.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

using namespace formtest;

namespace {

// The role is a parameter because an edit draws its text in Text and a label in WindowText. The
// colour has to match exactly (0, 0, 128); a near shade fails.
bool navyBold(QWidget* w, QPalette::ColorRole role)
{
    return w->font().bold() && w->palette().color(role) == QColor(0, 0, 128);
}

}  // namespace

// Qt Test runs init and cleanup around each test function and each data row, so no row relies on
// what another has typed or clicked. The tests name widgets by object name, which makes those
// names part of what must stay stable.
class AdultsForm : public QObject, formtest::Fixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void groupBoxes_data();
    void groupBoxes();
    void controls();
    void tabOrder();
    void sexIsReadAtComputeAndKeptByClear_data();
    void sexIsReadAtComputeAndKeptByClear();
    void bodyMassLabelSizesItself();
    void labeledEditsFilterKeysAndSitUnderTheirCaptions();

private:
    QRadioButton* radio(const char* name) { return find<QRadioButton>(form, name); }
};

void AdultsForm::init()
{
    // Tab 1 with sheet 0 brings up the adults sheet. If this check fails, Qt Test skips the test
    // function, so its body can use the form without checking it.
    QVERIFY(open({.tab = 1, .sheet = 0}));
}

void AdultsForm::cleanup()
{
    close();
}

void AdultsForm::groupBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("geometry");
    // Geometries are relative to the sheet. GroupBox7 covers rows 8 to 8 + 89 - 1 = 96, and
    // GroupBox10 begins at row 96, so the two frames share one pixel row.
    QTest::newRow("GroupBox7") << "GroupBox7" << "расчет массы тела." << QRect(8, 8, 198, 89);
    QTest::newRow("GroupBox8") << "GroupBox8" << "расчет индекса Кетле (массы тела)" << QRect(208, 96, 318, 99);
    QTest::newRow("GroupBox9") << "GroupBox9" << "расчет площади тела" << QRect(208, 8, 317, 89);
    QTest::newRow("GroupBox10") << "GroupBox10" << "расчет ЖЕЛ" << QRect(8, 96, 197, 99);
    QTest::newRow("GroupBox19") << "GroupBox19" << "точное определение массы" << QRect(8, 200, 281, 137);
}

void AdultsForm::groupBoxes()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QRect, geometry);
    auto* box = find<QGroupBox>(form, name);
    // The geometry below is relative to the parent, so it means something only once the parent is
    // known to be the right sheet.
    QCOMPARE(box->parentWidget()->objectName(), QString("TabSheet3"));
    QCOMPARE(box->title(), title);
    QCOMPARE(box->geometry(), geometry);
}

void AdultsForm::controls()
{
    // Places where a clear button differs from its compute button, and the
    // mended caption of the age field.
    QCOMPARE(find<QWidget>(form, "Button18")->geometry(), QRect(117, 11, 75, 25));
    QCOMPARE(find<QWidget>(form, "Button19")->geometry(), QRect(116, 11, 75, 25));
    // This pair shares its left edge and differs in width, 128 against 129. The pair above has
    // equal widths and left edges one pixel apart.
    QCOMPARE(find<QWidget>(form, "Button34")->geometry(), QRect(144, 104, 128, 25));
    QCOMPARE(find<QWidget>(form, "Button35")->geometry(), QRect(144, 104, 129, 25));
    // The age caption, wider than the layout's, stands left of the result
    // panel between it and its field (tst_overlap: whole and clear of both).
    auto* age = find<QLabel>(form, "Label25");
    QCOMPARE(age->text(), QString("возраст"));
    QCOMPARE(age->y(), 52);
    // The left edge has an upper bound, not a fixed value, so a wider caption may start further
    // left without failing here.
    QVERIFY(age->x() <= 56);

    // Tooltips are compared to the letter, including the two spaces in this one. A null QString
    // equals an empty one, so the last of the three asks that Edit12 has no tooltip.
    QCOMPARE(find<QWidget>(form, "Edit10")->toolTip(), QString("рост в  сантиметрах!"));
    QCOMPARE(find<QWidget>(form, "Edit11")->toolTip(), QString("рост в метрах!"));
    QCOMPARE(find<QWidget>(form, "Edit12")->toolTip(), QString());

    // Clear buttons lie above their compute buttons.
    for (const auto& [compute, clear] : {std::pair{"Button12", "Button13"}, {"Button14", "Button15"},
                                         {"Button16", "Button17"}, {"Button18", "Button19"},
                                         {"Button34", "Button35"}}) {
        // Qt keeps children in stacking order, and a later one is drawn above an earlier one. A
        // clear button under another parent gives index -1 and fails the check as well.
        auto* c = find<QWidget>(form, compute);
        const auto siblings = c->parentWidget()->children();
        QVERIFY2(siblings.indexOf(find<QWidget>(form, clear)) > siblings.indexOf(c), clear);
    }
    // Bold navy fields and result labels; bold caption labels in the
    // window-text colour.
    for (const char* edit : {"Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Edit15", "Edit16",
                             "LabeledEdit1", "LabeledEdit2", "LabeledEdit3", "LabeledEdit4"})
        QVERIFY2(navyBold(find<QWidget>(form, edit), QPalette::Text), edit);
    // These labels draw through WindowText, not Text as the edits above do; asking for the wrong
    // role would read a colour that the widget does not use.
    for (const char* label : {"Label16", "Label19", "Label22", "Label23", "Label45"})
        QVERIFY2(navyBold(find<QWidget>(form, label), QPalette::WindowText), label);
    for (const char* label : {"Label15", "Label17", "Label18", "Label20", "Label21", "Label24", "Label25"}) {
        auto* l = find<QLabel>(form, label);
        // The colour is tested as anything but navy, so whatever window-text colour the running
        // style supplies will pass.
        QVERIFY2(l->font().bold() && l->palette().color(QPalette::WindowText) != QColor(0, 0, 128), label);
    }
    // The first button of each pair is the men's, as the rows of the sex test name them. That test
    // depends on this starting state.
    QVERIFY(radio("RadioButton1")->isChecked() && !radio("RadioButton2")->isChecked());
    QVERIFY(radio("RadioButton3")->isChecked() && !radio("RadioButton4")->isChecked());
}

void AdultsForm::tabOrder()
{
    // In the Quetelet block the radio buttons follow the compute and clear buttons, while in the
    // vital capacity block they come before the fields. The walk starts at the first name, and the
    // whole list has to match.
    const QStringList order{
        "Edit10", "Button12", "Button13",
        "Edit11", "Edit12", "Button14", "Button15", "RadioButton1", "RadioButton2",
        "Edit13", "Edit14", "Button16", "Button17",
        "RadioButton3", "RadioButton4", "Edit15", "Edit16", "Button18", "Button19",
        "LabeledEdit1", "LabeledEdit2", "LabeledEdit3", "LabeledEdit4", "Button34", "Button35",
    };
    QCOMPARE(focusOrder(find<QWidget>(form, "Edit10"), order), order);
}

void AdultsForm::sexIsReadAtComputeAndKeptByClear_data()
{
    QTest::addColumn<QString>("women");
    QTest::addColumn<QString>("men");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("compute");
    QTest::addColumn<QString>("clear");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("forWomen");
    // The index is mass over height squared: 65 / (1,8 * 1,8) = 65 / 3,24 = 20,06. The women's
    // button is the one clicked because the men's is already selected when the form opens, so a
    // selection that is ignored or reset would show.
    QTest::newRow("quetelet") << "RadioButton2" << "RadioButton1" << QStringList{"Edit11", "Edit12"}
                              << QStringList{"1,8", "65"} << "Button14" << "Button15" << "Label19"
                              << "индекс Кетле= 20,06 идеальный вес";
    QTest::newRow("vital capacity") << "RadioButton4" << "RadioButton3" << QStringList{"Edit15", "Edit16"}
                                    << QStringList{"180", "30"} << "Button18" << "Button19" << "Label23"
                                    << "жизненная емкость легких = 3375,0";
}

void AdultsForm::sexIsReadAtComputeAndKeptByClear()
{
    QFETCH(QString, women);
    QFETCH(QString, men);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, keys);
    QFETCH(QString, compute);
    QFETCH(QString, clear);
    QFETCH(QString, label);
    QFETCH(QString, forWomen);
    QTest::mouseClick(find<QRadioButton>(form, women), Qt::LeftButton);
    // Checking one button must uncheck the other, which holds only while both belong to the same
    // exclusive group.
    QVERIFY(!find<QRadioButton>(form, men)->isChecked());
    // The two lists run in parallel: in the first row "1,8" goes to Edit11 and "65" to Edit12. A
    // row needs at least as many keys as fields.
    for (int k = 0; k < fields.size(); ++k)
        type(form, fields[k], keys[k]);
    click(form, compute);
    QCOMPARE(caption(form, label), forWomen);
    // Switching back shows nothing new; clearing keeps the selection.
    QTest::mouseClick(find<QRadioButton>(form, men), Qt::LeftButton);
    QCOMPARE(caption(form, label), forWomen);
    // The women's button is selected again before the clear, since a clear that fell back to the
    // starting choice could not be told apart with the men's button checked.
    QTest::mouseClick(find<QRadioButton>(form, women), Qt::LeftButton);
    click(form, clear);
    QVERIFY(find<QRadioButton>(form, women)->isChecked());
    // The other calculator's pair is independent.
    const QString other = women == "RadioButton2" ? "RadioButton3" : "RadioButton1";
    // This is the men's button of the other pair, still checked from the start. It would have lost
    // its check if all four buttons shared one group.
    QVERIFY(find<QRadioButton>(form, other)->isChecked());
}

void AdultsForm::bodyMassLabelSizesItself()
{
    auto* label = find<lekarium::CrLabel>(form, "Label16");
    // With no result yet the label is 5 by 13 pixels, so the width measured at the end must come
    // from growth.
    QCOMPARE(label->geometry(), QRect(8, 8, 5, 13));
    // Without wrapping, the width alone has to hold the whole text.
    QVERIFY(!label->wordWrap());
    // Inserting sends no key events, so a filter on typed keys does not see the letter E. The huge
    // number gives a long caption: three quarters of 1E300 is 7,5E299.
    find<QLineEdit>(form, "Edit10")->insert("1E300");   // pasted
    click(form, "Button12");
    QCOMPARE(label->caption(), QString("масса тела= 7,5E299 кг"));
    // The label has to grow to the right and downwards; its top left corner stays where it was.
    QCOMPARE(label->pos(), QPoint(8, 8));
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->caption()));
}

void AdultsForm::labeledEditsFilterKeysAndSitUnderTheirCaptions()
{
    const struct {
        const char* name;
        const char* caption;
        QRect geometry;
    } fields[] = {
        {"LabeledEdit1", "рост (см)", {8, 32, 57, 21}},
        {"LabeledEdit2", "окружность живота (см)", {72, 32, 56, 21}},
        {"LabeledEdit3", "окружность запястья (см)", {8, 72, 57, 21}},
        {"LabeledEdit4", "окружность бедра (см)", {8, 112, 58, 21}},
    };
    // A failed comparison leaves the whole function, so the fields after the first bad one are not
    // checked in that run.
    for (const auto& f : fields) {
        auto* edit = find<lekarium::LabeledEdit>(form, f.name);
        QCOMPARE(edit->geometry(), f.geometry);
        QCOMPARE(edit->labelText(), QString(f.caption));
        QLabel* label = edit->editLabel();
        QCOMPARE(label->x(), edit->x());
        // QRect's bottom is the last row inside the rectangle, so one more gives the first row
        // below the label, and three more are the gap. For the field at y = 32 the label's last
        // row is 28, and rows 29 to 31 stay free.
        QCOMPARE(label->geometry().bottom() + 1 + 3, edit->y());
        QVERIFY(label->isVisible());
        // The letter is dropped and the point becomes a decimal comma, so four keys leave three
        // characters.
        type(form, f.name, "1a.5");
        QCOMPARE(edit->text(), QString("1,5"));
    }
}

LEKARIUM_FORM_TEST_MAIN(AdultsForm)
#include "tst_adults.moc"
