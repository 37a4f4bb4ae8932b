// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The doctor's manual's table of plausible ranges is the catalog's: this test
// writes it from the table and compares it with docs/manual.md, between its
// two marker comments.  A change of a range or a source shows here; the
// table to paste is written beside the test's binary (manual-ranges.md).  The table's check
// comment runs each row through lekarium-calc (tests/package/tst_docs.cpp).
#include "catalog.h"
#include "numbers.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString kBegin = QStringLiteral("<!-- ranges: written by tests/catalog/tst_manualranges.cpp from the catalog -->");
const QString kEnd = QStringLiteral("<!-- ranges: end -->");

QString q(const std::string& s) { return QString::fromStdString(s); }
QString number(double v) { return q(calc::formatGeneral(v, ',')); }

// The numbers that the manual's check reads in a text (as
// tests/package/tst_docs.cpp does), written back with a comma.
QStringList numbersIn(const QString& text)
{
    static const QRegularExpression pattern(QString::fromUtf8(
        "(?<![\\w,.])(?>(?:[-−](?=\\d))?(?:\\d{1,3}(?:\\x{00A0}\\d{3})+(?!\\d)|\\d+(?:,\\d+)?))(?![⁰¹²³⁴⁵⁶⁷⁸⁹])"));
    QStringList out;
    for (auto m = pattern.globalMatch(text); m.hasNext();)
        out << m.next().captured();
    return out;
}

// One table: the fields whose range holds while the first choice has
// `item` (-1: every field whose range holds whatever the choice), with the
// check that runs each row just below its lower bound.
QString table(int item)
{
    QString rows;
    QStringList given;
    QString choice;
    for (const auto& c : catalog::calculators())
        for (const auto& f : c.fields)
            for (const auto& p : f.plausible) {
                if ((item < 0) != (p.item <= 0) || (item >= 0 && p.item != item))
                    continue;
                if (item >= 0)
                    choice = " --" + q(c.choices.front().name) + '='
                             + q(c.choices.front().items[std::size_t(item)].value);
                QString title = q(c.place.box.empty() ? c.place.tab : c.place.box);
                if (title.endsWith('.'))
                    title.chop(1);
                QString caption = q(f.caption);
                if (caption.endsWith(':'))
                    caption.chop(1);
                const QString first = title + ": " + caption
                                      + (p.item >= 0 ? " (" + q(c.choices.front().items[std::size_t(p.item)].caption) + ")" : "");
                const QString unit = q(p.unit.empty() ? "—" : p.unit);
                const QString source = q(p.source);
                given << numbersIn(first) << numbersIn(unit) << numbersIn(source);
                rows += "| " + first + " | " + q(c.name) + " | " + q(f.name) + " | " + number(p.lo) + " | "
                        + number(p.hi) + " | " + unit + " | " + source + " |\n";
            }
    given.removeDuplicates();
    return "<!-- check\ntable run {2}" + choice + " --{3}=-1 --hints ⇒ от {4} до {5}\n"
           + (given.isEmpty() ? QString() : "given " + given.join(' ') + ": the figures of the sources and the calculators' names\n")
           + "-->\n| калькулятор и поле | команда | поле | от | до | единица | откуда пределы |\n"
             "|---|---|---|---|---|---|---|\n" + rows;
}

}  // namespace

class ManualRanges : public QObject {
    Q_OBJECT
private slots:
    void manualStatesTheCatalogsRanges();
};

void ManualRanges::manualStatesTheCatalogsRanges()
{
    const QString expected = kBegin + "\n\n" + table(-1) + "\n" + table(1) + "\n" + kEnd;
    QFile f(LEKARIUM_SOURCE_DIR "/docs/manual.md");
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(f.readAll());
    const qsizetype from = manual.indexOf(kBegin);
    const qsizetype to = manual.indexOf(kEnd);
    QVERIFY2(from >= 0 && to > from, "docs/manual.md has no table of ranges between its markers");
    const QString stated = manual.mid(from, to + kEnd.size() - from);
    if (stated != expected) {
        QFile out(LEKARIUM_RANGES_WRITTEN);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(expected.toUtf8());
        QFAIL(qPrintable("docs/manual.md's table of ranges is not the catalog's: the catalog's is in "
                         + out.fileName()));
    }
}

QTEST_APPLESS_MAIN(ManualRanges)
#include "tst_manualranges.moc"
