// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of calculators: binding options to fields and choices, what a run
// returns when it fails part-way or appends to its label, and the table's own
// order.
#include "airway.h"
#include "catalog.h"
#include "failures.h"
#include "infusions.h"
#include "windowtexts.h"

#include <QSet>
#include <QTest>

using catalog::Binder;
using catalog::Id;
using Refusal = catalog::Binder::Refusal;

namespace {
// Expected texts here are Cyrillic UTF-8; fromStdString decodes UTF-8, so both sides of a
// comparison are QStrings and a mismatch prints as readable text.
QString q(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

// A slot ending in _data fills the rows for the slot it is named after, which Qt Test then runs
// once per row. The class holds no members, so a slot builds its own Binder or Inputs and does not
// depend on the order in which slots run.
class Catalog : public QObject {
    Q_OBJECT
private slots:
    void binderRefuses_data();
    void binderRefuses();
    void binderFillsReadingOrder();
    void lookUpNeedsItsItem();
    void runReportsFailureAndKeepsLabel_data();
    void runReportsFailureAndKeepsLabel();
    void appendingCalculatorReadsLabel();
    void tableInWindowOrder();
    void bedsideRangesHoldTheExamples();
    void applicationTitle_data();
    void applicationTitle();
    void failureKindsNamedOnce();
};

void Catalog::binderRefuses_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("options");   // name, value, name, value ...
    QTest::addColumn<int>("refusal");
    QTest::addColumn<int>("at");                // index of the option refused
    // The columns are declared as int, and Qt Test wants the streamed type to match the column's,
    // so both enums are cast here and cast back, or compared as int, in the test.
    const auto row = [](const char* name, Id id, QStringList options, Refusal r, int at) {
        QTest::newRow(name) << int(id) << options << int(r) << at;
    };
    // The options come out of field order, with the choice between two fields, and are still
    // accepted. The -1 matches the start value of `refused` in the test.
    row("all known", Id::Quetelet, {"height", "1,8", "sex", "women", "mass", "65"}, Refusal::None, -1);
    // The index counts name and value pairs, not strings: "height" is options[2], so the refused
    // option is 2 / 2 = 1.
    row("another calculator's field", Id::Oxygen, {"pressure", "1", "height", "2"},
        Refusal::UnknownOption, 1);
    row("a field given twice", Id::Oxygen, {"pressure", "1", "pressure", "2"}, Refusal::GivenTwice, 1);
    row("a choice given twice", Id::Temperature, {"to", "celsius", "to", "fahrenheit"},
        Refusal::GivenTwice, 1);
    row("an item not in the list", Id::Quetelet, {"sex", "male"}, Refusal::BadValue, 0);
    row("an item past the last", Id::TrachealTube, {"item", "15"}, Refusal::BadValue, 0);
}

void Catalog::binderRefuses()
{
    QFETCH(int, id);
    QFETCH(QStringList, options);
    QFETCH(int, refusal);
    QFETCH(int, at);
    Binder binder(catalog::calculator(Id(id)));
    int refused = -1;
    Refusal first = Refusal::None;
    // Steps over pairs and stops at the first refusal. The k + 1 bound keeps a name without a
    // value from reading past the end of the list.
    for (qsizetype k = 0; k + 1 < options.size() && refused < 0; k += 2) {
        first = binder.add(options[k].toStdString(), options[k + 1].toStdString());
        if (first != Refusal::None)
            refused = int(k / 2);
    }
    // Since the loop ends at the first answer other than None, `first` holds either that refusal
    // or the None of the last option.
    QCOMPARE(int(first), refusal);
    QCOMPARE(refused, at);
}

void Catalog::binderFillsReadingOrder()
{
    const auto& precise = catalog::calculator(Id::PreciseMass);
    Binder binder(precise);
    // Only the first pair spells out its type: the list's element type is deduced from it, and the
    // braced pairs after it convert to that type.
    for (const auto& [name, value] :
         {std::pair{"thigh", "55"}, {"height", "170"}, {"wrist", "17"}, {"abdomen", "90"}})
        QCOMPARE(binder.add(name, value), Refusal::None);
    // Inputs carry field texts by position, without names, so the binder has to put thigh, height,
    // wrist, abdomen back into the calculator's order: height, abdomen, wrist, thigh. A swap would
    // still compute, but with the wrong measurements.
    QCOMPARE(binder.inputs().fields, (std::vector<std::string>{"170", "90", "17", "55"}));
    QCOMPARE(q(precise.run(binder.inputs()).label), QString("масса тела равна 81 кг"));

    // A choice not given keeps the window's start state.
    Binder quetelet(catalog::calculator(Id::Quetelet));
    // Choices are kept as item indexes: 0 before the option is given, 1 once "women" is. Reading
    // inputs() in between does not close the binder to further options.
    QCOMPARE(quetelet.inputs().choices, std::vector<int>{0});
    QCOMPARE(quetelet.add("sex", "women"), Refusal::None);
    QCOMPARE(quetelet.inputs().choices, std::vector<int>{1});
}

void Catalog::lookUpNeedsItsItem()
{
    Binder mask(catalog::calculator(Id::LaryngealMask));
    // Checked before the next line dereferences it; a failed QVERIFY leaves the slot at once.
    QVERIFY(mask.missingChoice());
    QCOMPARE(q(mask.missingChoice()->name), QString("item"));
    QCOMPARE(mask.add("item", "2"), Refusal::None);
    QVERIFY(!mask.missingChoice());
    // Dopamine has a choice too, yet it is not reported as missing when left out: only a look-up,
    // which has no field to compute from, insists on its item.
    QVERIFY(!Binder(catalog::calculator(Id::Dopamine)).missingChoice());
}

void Catalog::runReportsFailureAndKeepsLabel_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("kind");
    // Must be the same text that the test puts into the inputs' label, or the rows that expect an
    // untouched label would fail.
    const QString before = "earlier text";
    // Only the pressure is supplied, so the run also meets a field list shorter than the
    // calculator's, and it must fail as for an unreadable number.
    QTest::newRow("guarded: own message, label kept")
        << int(Id::Oxygen) << QStringList{"150"} << false << before << "введите цифры плиз!"
        << int(calc::FailureKind::InvalidNumberText);
    // The first stage gives 0 mg in 50 ml = 0 mcg per ml and writes it to the label. With the mass
    // 0 as well, the next stage divides zero by zero, which is an invalid operation and not a
    // division by zero. The label keeps the first stage's line although the run fails.
    QTest::newRow("dopamine, ampoule 0: stage 1 written, then 0/0")
        << int(Id::Dopamine) << QStringList{"0", "0", "50"} << true
        << "в 1мл данного р-ра содержится 0 мкг допамина\r"
        << "заполните все поля ввода!\rа потом уже будем допамин считать!"
        << int(calc::FailureKind::InvalidOperation);
    // Age -12 makes the divisor zero under a numerator that is not zero, hence the other failure
    // kind. This calculator has no message of its own, so the failure's own text is shown.
    QTest::newRow("child dose: the default display's text")
        << int(Id::ChildDose) << QStringList{"100", "-12"} << false << before
        << "Floating point division by zero." << int(calc::FailureKind::DivisionByZero);
}

void Catalog::runReportsFailureAndKeepsLabel()
{
    QFETCH(int, id);
    QFETCH(QStringList, fields);
    QFETCH(bool, written);
    QFETCH(QString, label);
    QFETCH(QString, message);
    QFETCH(int, kind);
    catalog::Inputs in;
    for (const auto& f : fields)
        in.fields.push_back(f.toStdString());
    in.label = "earlier text";
    const auto outcome = catalog::calculator(Id(id)).run(in);
    // Has to precede the next line, which reads through `failure`.
    QVERIFY(outcome.failure);
    QCOMPARE(int(outcome.failure->kind()), kind);
    QCOMPARE(outcome.written, written);
    QCOMPARE(q(outcome.label), label);
    QCOMPARE(q(outcome.message), message);
}

void Catalog::appendingCalculatorReadsLabel()
{
    // After a clear the window's body-surface label holds "S= ", not its start text.
    const auto& surface = catalog::calculator(Id::ChildSurfaceMass);
    // Filled by position: fields, choices, separator, label. The label is optional; when it is
    // set, the run builds on its text instead of the start text.
    catalog::Inputs in{{"10"}, {}, ',', std::string("S= ")};
    QCOMPARE(q(surface.run(in).label), QString("S= 0,5 кв м."));
    // With no label given, the run falls back on the calculator's start text, "S = " with a space
    // before the equals sign.
    in.label.reset();
    QCOMPARE(q(surface.run(in).label), QString("S = 0,5 кв м."));
}

void Catalog::tableInWindowOrder()
{
    const auto& all = catalog::calculators();
    // Together with the check of every row below, this says that ids count from 0 without gap or
    // repeat, so an id is also its row's position.
    QCOMPARE(std::size_t(all.back().id) + 1, all.size());
    QStringList names;
    for (std::size_t k = 0; k < all.size(); ++k) {
        QCOMPARE(std::size_t(all[k].id), k);
        QVERIFY2(!names.contains(q(all[k].name)), all[k].name.c_str());
        names << q(all[k].name);
        // Compares addresses: find() must hand out the table's own entry and not a copy, which is
        // why `all` is a reference.
        QCOMPARE(catalog::find(all[k].name), &all[k]);
    }
    QCOMPARE(catalog::find("no-such-calculator"), nullptr);
    // Each own message once; the default display and the look-ups have none.
    const auto messages = catalog::failureMessages();
    QStringList listed;
    for (const auto& m : messages) {
        QVERIFY(!m.empty());
        QVERIFY2(!listed.contains(q(m)), m.c_str());
        listed << q(m);
    }
    // One comparison covers both cases: a calculator with its own message must be listed, and one
    // with an empty message must not be.
    for (const auto& c : all)
        QCOMPARE(listed.contains(q(c.failureMessage)), !c.failureMessage.empty());
    QVERIFY(listed.contains("введите цифры плиз!"));   // the two gas cylinders share it
    QVERIFY(catalog::calculator(Id::ChildDose).failureMessage.empty());
    // A list names exactly the rows of the table it picks from.
    QCOMPARE(int(catalog::calculator(Id::LaryngealMask).choices.at(0).items.size()), calc::airway::maskCount());
    // The item's position is what a run receives as its choice, so a list longer or shorter than
    // its table would offer a row that does not exist or hide one that does.
    QCOMPARE(int(catalog::calculator(Id::TrachealTube).choices.at(0).items.size()), calc::airway::tubeCount());
    QCOMPARE(int(catalog::calculator(Id::Dopamine).choices.at(0).items.size()), int(std::size(calc::dopamine::kRanges)));
}

// Every field has a bedside range that a doctor's typing fits, and the first
// worked example of each calculator that shows a result lies inside it: a
// range written for another field (or in other units) shows here.
void Catalog::bedsideRangesHoldTheExamples()
{
    for (const auto& c : catalog::calculators()) {
        for (const auto& f : c.fields) {
            const QString where = q(c.name + " --" + f.name);
            QVERIFY2(!f.caption.empty(), qPrintable(where));
            QVERIFY2(f.bedside.lo < f.bedside.hi, qPrintable(where));
            QVERIFY2(f.bedside.decimals >= 0 && f.bedside.decimals <= 2, qPrintable(where));
        }
        for (const auto& ch : c.choices)
            for (const auto& item : ch.items)
                QVERIFY2(!item.caption.empty(), qPrintable(q(c.name + " --" + ch.name + "=" + item.value)));
        const auto& first = c.examples.front();
        // The first example has to be one that succeeds; its options are what the range is checked
        // against.
        QVERIFY2(first.message.empty(), c.name.c_str());
        // An option may name a choice instead of a field; field() then gives null and the option
        // is skipped.
        for (const auto& [name, text] : first.options)
            if (const catalog::Field* f = c.field(name)) {
                const double v = QString::fromStdString(text).replace(',', '.').toDouble();
                QVERIFY2(f->bedside.lo <= v && v <= f->bedside.hi,
                         qPrintable(q(c.name + " --" + name + "=" + text)));
            }
    }
}

// The message boxes' title, from the program file's name.
void Catalog::applicationTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("lekarium.exe") << "C:\\Program Files\\lekarium.exe" << "lekarium";
    // A name wholly in capitals comes back with only its first letter large, while the lower-case
    // name above stays as it is.
    QTest::newRow("LEKARIUM.EXE") << "C:\\LEKARIUM.EXE" << "Lekarium";
    QTest::newRow("Linux path") << "/usr/bin/lekarium" << "lekarium";
    // Cutting at the last full stop would give "Lek.Arium". The mixed case of "Lek" is left alone.
    QTest::newRow("cut at first full stop") << "/opt/Lek.Arium.bin" << "Lek";
}

void Catalog::applicationTitle()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(q(catalog::applicationTitle(path.toStdString())), title);
}

// Every face gives a kind by its name in the table, and reads it back: one
// row per kind, in the kinds' order, no two rows with one name or meaning.
void Catalog::failureKindsNamedOnce()
{
    using calc::FailureKind;
    const auto rows = catalog::failures();
    QCOMPARE(rows.size(), std::size_t(4));
    QSet<QString> names, meanings;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto kind = FailureKind(k);
        QCOMPARE(int(rows[k].kind), int(k));
        // An address comparison again: looking up by kind must reach the very row that the list
        // shows.
        QCOMPARE(&catalog::failure(kind), &rows[k]);
        // An unknown name gives an empty result, which compares unequal to every kind, so no
        // separate check is needed.
        QVERIFY(catalog::failureKindNamed(rows[k].name) == kind);
        // Built from pointer and length, so the name need not end in a null character.
        names << QString::fromUtf8(rows[k].name.data(), rows[k].name.size());
        meanings << QString::fromUtf8(rows[k].meaning.data(), rows[k].meaning.size());
    }
    // A set drops duplicates, so four expected names from four rows also prove that no name
    // repeats. The meanings are checked by count alone.
    QCOMPARE(names, (QSet<QString>{"invalid-number-text", "division-by-zero", "invalid-operation", "overflow"}));
    QCOMPARE(meanings.size(), qsizetype(rows.size()));
    // The beginning of a valid name is not enough: "invalid-number" must not find
    // "invalid-number-text".
    QVERIFY(!catalog::failureKindNamed("invalid-number"));
    QVERIFY(!catalog::failureKindNamed(""));
}

// Runs the slots without creating an application object; nothing here needs an event loop or a
// window.
QTEST_APPLESS_MAIN(Catalog)
#include "tst_catalog.moc"
