// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Hints: every field's plausible range, just inside and just outside, the
// unit slips, and the line that goes into a record.
#include "catalog.h"
#include "hints.h"
#include "numbers.h"

#include <QTest>

#include <cmath>

// Lets an Id travel through a test data column as itself. The macro has to stand outside any
// namespace, hence its place ahead of the unnamed one.
Q_DECLARE_METATYPE(catalog::Id)

namespace {

// A value a little way beyond a bound: far enough to stay beyond it when
// written in 15 digits, near enough to be the slip no patient could have.
double beyond(double bound, double direction)
{
    // The step is a thousandth of the bound, but at least 0.001, so that a bound of 0 still moves:
    // 640 upwards gives 640.64, 0.54 downwards gives 0.539, and 0 downwards gives -0.001.
    return bound + direction * std::max(std::abs(bound), 1.0) * 1e-3;
}

// Texts compared as the doctor reads them: a mismatch shows both in full.
#define COMPARE_TEXT(actual, expected)                                                                      \
    do {                                                                                                   \
        const QString a_ = (actual), e_ = (expected);                                                      \
        QVERIFY2(a_ == e_, qPrintable("\n  actual:   " + a_ + "\n  expected: " + e_));                      \
    } while (false)

// Writes a number with the comma, as the inputs below are read; the bounds test expects this same
// text back in the hint.
QString text(double v) { return QString::fromStdString(calc::formatGeneral(v, ',')); }

// The inputs that put every field of `c` at its lower bound, the choice at `item`.
catalog::Inputs atLowerBounds(const catalog::Calculator& c, int item)
{
    // A base that draws no hint by itself, so that a test can change one field and put down
    // whatever appears to that field.
    catalog::Inputs in;
    in.separator = ',';
    for (const auto& f : c.fields) {
        // A range may belong to one item of the choice, so it is asked for by item. Without a
        // range for that item the field gets 0.
        const catalog::Plausible* p = f.plausibleFor(item);
        in.fields.push_back(calc::formatGeneral(p ? p->lo : 0, ','));
    }
    // A calculator without a choice keeps an empty list; the others here get a single index.
    if (!c.choices.empty())
        in.choices = {item};
    return in;
}

// The inputs that options give, read with the comma.
catalog::Inputs bound(const catalog::Calculator& c, const QStringList& options)
{
    catalog::Binder binder(c);
    // Each option is "name=value", split at the first equals sign. A refusal means the test row
    // itself is miswritten, so it stops the program instead of counting as a failed check.
    for (const auto& o : options)
        if (binder.add(o.section('=', 0, 0).toStdString(), o.section('=', 1).toStdString())
            != catalog::Binder::Refusal::None)
            qFatal("%s refuses %s", c.name.c_str(), qPrintable(o));
    // The binder is given no separator, so it is set on the inputs it returns.
    catalog::Inputs in = binder.inputs();
    in.separator = ',';
    return in;
}

// One string per result, "field index: text", joined by " | ". No hints give an empty string, so a
// single comparison checks the number, the order and the wording.
QString hintsOf(const std::vector<catalog::Hint>& hints)
{
    QStringList out;
    for (const auto& h : hints)
        out << QString::number(h.field) + ": " + QString::fromStdString(h.text);
    return out.join(" | ");
}

}  // namespace

// The bounds rows are generated from the table and follow it when it changes. The slips and record
// rows are written out by hand, so a wrong value in the table shows up against them.
class Hints : public QObject {
    Q_OBJECT
private slots:
    void everyFieldHasASourcedRange();
    void bounds_data();
    void bounds();
    void slips_data();
    void slips();
    void noNumberNoHint();
    void record_data();
    void record();
};

// Every field of every calculator: a range, a source, a noun; the bedside
// values that the benchmarks type lie inside it, so usual values are never
// flagged.
void Hints::everyFieldHasASourcedRange()
{
    // Stops at the first broken field, naming it by `where` in the form of a command-line option.
    for (const auto& c : catalog::calculators())
        for (const auto& f : c.fields) {
            const QByteArray where = QByteArray::fromStdString(c.name + " --" + f.name);
            QVERIFY2(!f.plausible.empty(), where);
            // Starts from the first range, which the check above has shown to exist, and widens
            // over the rest to the span of all the field's ranges.
            double lo = f.plausible.front().lo, hi = f.plausible.front().hi;
            for (const auto& p : f.plausible) {
                lo = std::min(lo, p.lo);
                hi = std::max(hi, p.hi);
                QVERIFY2(p.lo < p.hi, where);
                QVERIFY2(!p.source.empty() && !p.noun.empty(), where);
                // A range states the field's own unit. The exception is a field with no fixed
                // unit, such as the temperature, where the chosen item decides it; such a range
                // must then be tied to an item.
                QVERIFY2(p.unit == f.unit || (f.unit.empty() && p.item >= 0), where);
                // A slip's range may touch the plausible one but not overlap it. Otherwise a
                // believable value could also match a wrong unit.
                for (const auto& s : p.slips)
                    QVERIFY2(!s.unit.empty() && s.lo < s.hi && (s.hi <= p.lo || s.lo >= p.hi), where);
            }
            // The temperature's one bedside range spans both scales.
            QVERIFY2(lo <= f.bedside.lo && f.bedside.hi <= hi, where);
        }
}

// For every field, from the table: its bounds give no hint, a value just
// beyond either gives one, on that field and no other, naming that range.
void Hints::bounds_data()
{
    QTest::addColumn<catalog::Id>("id");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("flagged");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    for (const auto& c : catalog::calculators())
        for (std::size_t k = 0; k < c.fields.size(); ++k)
            for (const auto& p : c.fields[k].plausible) {
                // A negative item marks a range that does not depend on the choice; item 0 then
                // serves as well as another.
                const int item = p.item >= 0 ? p.item : 0;
                // Each range yields four rows. The item and the value go into the row's name, so a
                // failure tells which range broke without a look at the table.
                const auto row = [&](const char* what, double v, bool flagged) {
                    QTest::addRow("%s --%s%s %s %s", c.name.c_str(), c.fields[k].name.c_str(),
                                  p.item >= 0 ? qPrintable(" item " + QString::number(p.item)) : "", what,
                                  qPrintable(text(v)))
                        << c.id << item << int(k) << text(v) << flagged << p.lo << p.hi;
                };
                // Both bounds belong to the range: a value equal to one is still plausible.
                row("lowest", p.lo, false);
                row("highest", p.hi, false);
                row("below", beyond(p.lo, -1), true);
                row("above", beyond(p.hi, +1), true);
            }
}

void Hints::bounds()
{
    QFETCH(catalog::Id, id);
    QFETCH(int, item);
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(bool, flagged);
    QFETCH(double, lo);
    QFETCH(double, hi);
    const auto& c = catalog::calculator(id);
    catalog::Inputs in = atLowerBounds(c, item);
    // Proves that the base inputs are silent for this calculator and item; without it, a hint
    // found below might come from another field.
    QVERIFY(hintsOf(catalog::hints(c, in)).isEmpty());
    in.fields[std::size_t(field)] = value.toStdString();
    const auto hints = catalog::hints(c, in);
    if (!flagged) {
        QCOMPARE(hintsOf(hints), QString());
        return;
    }
    // Exactly one, so that the next line may index it and no neighbouring field is flagged along
    // with it.
    QCOMPARE(hints.size(), std::size_t(1));
    QCOMPARE(hints[0].field, std::size_t(field));
    // The hint repeats the text as typed and not a rounded or reformatted number.
    QCOMPARE(QString::fromStdString(hints[0].value), value);
    QCOMPARE(hints[0].lo, lo);
    QCOMPARE(hints[0].hi, hi);
    // The noun is taken from the range for the chosen item, the same one that the hint has to
    // name.
    QVERIFY(QString::fromStdString(hints[0].text).startsWith(QString::fromStdString(
        c.fields[std::size_t(field)].plausibleFor(item)->noun + ' ' + value.toStdString())));
}

// The slips a doctor makes: another unit, a separator left out; the text as
// the doctor reads it.
void Hints::slips_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("hints");
    // The expected text is in the form that hintsOf gives, with fields counted from 0 in the
    // calculator's order.
    const auto row = [](const char* name, const char* calculator, QStringList options, QString hints) {
        QTest::newRow(name) << calculator << options << hints;
    };
    row("height in centimetres where metres are asked", "quetelet", {"height=170", "mass=70"},
        "0: рост 170 м — возможно, в сантиметрах? Здесь рост в метрах");
    row("height in metres where centimetres are asked", "body-surface", {"height=1,7", "mass=70"},
        "0: рост 1,7 см — возможно, в метрах? Здесь рост в сантиметрах");
    row("height in millimetres", "vital-capacity", {"height=1700", "age=40"},
        "0: рост 1700 см — возможно, в миллиметрах? Здесь рост в сантиметрах");
    // 700 lies above the upper bound of 640, while a tenth of it, 70,0, fits, so the hint offers
    // the number with its separator put back.
    row("the mass's separator left out", "dopamine", {"mass=700", "ampoule=200", "solvent=50"},
        "0: масса 700 кг — возможно, 70,0? Здесь масса от 0,2 до 640 кг");
    row("a newborn's mass in grams", "child-surface-mass", {"mass=3500"},
        "0: масса 3500 кг — возможно, в граммах? Здесь масса в килограммах");
    // Converting to Fahrenheit means that the value typed is in Celsius: 375 is far above 47, and
    // 37,5 fits.
    row("the temperature's separator left out", "temperature", {"value=375", "to=fahrenheit"},
        "0: температура 375 °C — возможно, 37,5? Здесь температура от 9 до 47 °C");
    // No "to" is given, so the choice stays at its first item, for which the value is read as
    // Fahrenheit.
    row("Celsius where Fahrenheit is asked", "temperature", {"value=37,5"},
        "0: температура 37,5 °F — возможно, по Цельсию? Здесь температура по Фаренгейту");
    row("Fahrenheit where Celsius is asked", "temperature", {"value=99,5", "to=fahrenheit"},
        "0: температура 99,5 °C — возможно, по Фаренгейту? Здесь температура по Цельсию");
    // 30 months are two and a half years, an age that belongs to this calculator.
    row("a child's age in months", "child-mass-1-8", {"age=30"},
        "0: возраст 30 лет — возможно, в месяцах? Здесь возраст в годах");
    // 2200 psi is about 150 atmospheres, an ordinary reading for a full cylinder.
    row("a gauge in psi", "oxygen", {"pressure=2200", "capacity=10"},
        "0: давление 2200 атм — возможно, в psi? Здесь давление в атмосферах");
    // A negative mass fits no other unit, so the hint only asks to check and states the range. The
    // index 1 shows that the first field stays silent.
    row("the second of two fields", "mass-loss", {"normal=20", "actual=-18"},
        "1: масса фактическая -18 кг — проверьте. Здесь масса фактическая от 0,2 до 250 кг");
    // Each field gets its own kind of hint: a unit for the mass, a lost separator for the area.
    // They come in field order.
    row("two fields at once", "burn", {"need=80", "mass=2000", "area=150"},
        "1: масса 2000 кг — возможно, в граммах? Здесь масса в килограммах | "
        "2: площадь ожога 150 % — возможно, 15,0? Здесь площадь ожога от 0 до 100 %");
    // With no unit to print, the number is followed directly by the dash, and the range ends
    // without one.
    row("a dose without a unit", "child-dose", {"dose=0", "age=12"},
        "0: доза 0 — проверьте. Здесь доза от 0,001 до 10000000");
    // The extremes on record, written here apart from the table.
    row("the tallest adult on record", "quetelet", {"height=2,72", "mass=200"}, "");
    // One hundredth above the row before, which gives no hint: the upper bound is 2,72 itself.
    row("taller than anyone", "quetelet", {"height=2,73", "mass=200"},
        "0: рост 2,73 м — проверьте. Здесь рост от 0,54 до 2,72 м");
    row("the shortest adult on record", "body-mass", {"height=54,6"}, "");
    row("the heaviest on record", "fluid-need", {"mass=635"}, "");
    row("the smallest newborn on record", "child-surface-mass", {"mass=0,212"}, "");
    row("the hottest body on record", "temperature", {"value=46,5", "to=fahrenheit"}, "");
    // One degree under the lower bound of 9, with no unit to suggest.
    row("colder than anyone has lived through", "temperature", {"value=8", "to=fahrenheit"},
        "0: температура 8 °C — проверьте. Здесь температура от 9 до 47 °C");
    row("a 300-bar cylinder", "oxygen", {"pressure=300", "capacity=50"}, "");
    row("the oldest on record", "vital-capacity", {"height=160", "age=122"}, "");
    row("a child of 8 in both calculators", "child-mass-8-13", {"age=8"}, "");
    row("usual values", "precise-mass", {"height=170", "abdomen=90", "wrist=17", "thigh=55"}, "");
}

void Hints::slips()
{
    QFETCH(QString, calculator);
    QFETCH(QStringList, options);
    QFETCH(QString, hints);
    const catalog::Calculator* c = catalog::find(calculator.toStdString());
    QVERIFY(c);
    const catalog::Inputs in = bound(*c, options);
    // The whole string is compared, so an extra hint fails a row just as a missing one does.
    COMPARE_TEXT(hintsOf(catalog::hints(*c, in)), hints);
}

// Only a number is judged: an empty field, a text that is no number, a
// number the separator does not read give no hint.
void Hints::noNumberNoHint()
{
    const auto& c = catalog::calculator(catalog::Id::ChildMass8to13);
    // The separator is left at its default, the comma, so "10.5" is not a number here; 1E9999 is
    // beyond the range of a double.
    for (const char* typed : {"", "abc", "10.5", "1E9999"}) {
        catalog::Inputs in{.fields = {typed}};
        QVERIFY2(catalog::hints(c, in).empty(), typed);
    }
    // 999 is out of range for an age, so a hint must come, and its value is the typed text without
    // the spaces around it. at(0) throws if there is none.
    catalog::Inputs spaced{.fields = {"  999 "}};
    QCOMPARE(QString::fromStdString(catalog::hints(c, spaced).at(0).value), QString("999"));
}

void Hints::record_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("line");
    // 150 atm times 40 l gives 6000,00. A field appears as caption, value and unit, followed by
    // the result and the program's name with its version.
    QTest::newRow("two fields")
        << "oxygen" << QStringList{"pressure=150", "capacity=40"}
        << "Кислород: давление на манометре: 150 атм; емкость пустого баллона (л): 40 л — V кислорода = 6000,00 — "
           "Лекариум 1.1.0.0";
    // 70 / 170² is about 0,0024 and is shown as 0,00, hence the verdict of a reduced mass. The
    // hint stands after the result, so the record carries the doubt along with the number.
    QTest::newRow("a choice and a hint")
        << "quetelet" << QStringList{"height=170", "mass=70", "sex=women"}
        << "расчет индекса Кетле (массы тела): рост в м: 170 м; масса тела: 70 кг; жен — индекс Кетле= 0,00 "
           "масса тела снижена — рост 170 м — возможно, в сантиметрах? Здесь рост в метрах — Лекариум 1.1.0.0";
    // 200 mg in 50 ml are 4000 mcg per ml. For 70 kg, 4 mcg/kg/min make 280 mcg or 0,07 ml a
    // minute, and 10 make 700 mcg or 0,175 ml. The label's line breaks become spaces, which keeps
    // the record on one line.
    QTest::newRow("line breaks, a caption's colon, an empty field")
        << "dopamine" << QStringList{"mass=70", "ampoule=200", "solvent=50", "range=1"}
        << "Допамин: масса тела (кг): 70 кг; мг в ампуле: 200 мг; к-во растворителя (мл): 50 мл; средняя "
           "4-10мкг/кг/мин — в 1мл данного р-ра содержится 4000 мкг допамина дозировка: от 280 мкг/мин ( 0,07 ml "
           "приготовленного р-ра в мин ) или 1 капель/мин  до 700 мкг/мин ( 0,175 ml приготовленного р-ра в мин ) "
           "или 4 капель/мин — Лекариум 1.1.0.0";
    // The first dash stands for the empty field and the second separates the program's name. The
    // result is left out altogether, so a failed run cannot be mistaken for a computed one.
    QTest::newRow("a failure: an empty field, no result")
        << "oxygen" << QStringList{"pressure=150"}
        << "Кислород: давление на манометре: 150 атм; емкость пустого баллона (л): — — Лекариум 1.1.0.0";
    // The dose stands without a unit after its number, while the age has one. At 12 years half of
    // the adult dose results, 50 of 100.
    QTest::newRow("a field without a unit")
        << "child-dose" << QStringList{"dose=100", "age=12"}
        << "Расчет инфузии при ожогах для детей и расчет детской дозы препарата: взрослая доза: 100; возраст "
           "ребенка: 12 лет — доза препарата для ребенка= 50 — Лекариум 1.1.0.0";
    // With no fields to list, the choice's caption and the caption of the item picked take their
    // place.
    QTest::newRow("a look-up")
        << "laryngeal-mask" << QStringList{"item=2"}
        << "размеры ларингеальных масок: масса тела: 20-30 — 2,5 до 15 — Лекариум 1.1.0.0";
}

void Hints::record()
{
    QFETCH(QString, calculator);
    QFETCH(QStringList, options);
    QFETCH(QString, line);
    const catalog::Calculator* c = catalog::find(calculator.toStdString());
    QVERIFY(c);
    const catalog::Inputs in = bound(*c, options);
    // The run comes first because the record takes its label. The hints are worked out from the
    // same inputs, and the version is handed in as text, so the expected lines do not change with
    // the program's own version.
    const catalog::Outcome out = c->run(in);
    COMPARE_TEXT(QString::fromStdString(catalog::record(*c, in, out.label, catalog::hints(*c, in), "1.1.0.0")), line);
}

QTEST_APPLESS_MAIN(Hints)
#include "tst_hints.moc"
