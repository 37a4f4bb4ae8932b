// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The documents that describe lekarium-calc cannot drift from it: its manual
// pages list exactly the calculators, fields and choices of --list and the
// options of --help, their examples and the doctor's manual's worked examples
// give what the program prints (and the manual's are the table's own worked
// examples), every number that the manual states in its text and tables is
// one that its checks run, and the bash completion offers what --list names.
#include "anthropometry.h"
#include "catalog.h"
#include "failures.h"
#include "process.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cmath>
#include <optional>

namespace {

const QString kCalc = QStringLiteral(LEKARIUM_CALC_PATH);

QStringList listLines()
{
    return run(kCalc, {"--list"}).out.split('\n', Qt::SkipEmptyParts);
}

// A manual page as man shows it, without formatting, on lines long enough
// that no entry wraps.
QStringList renderedPage(const QString& page)
{
    return run("man", {"-l", page}, {"MANWIDTH=400", "LC_ALL=C.UTF-8", "MAN_KEEP_FORMATTING="}).out.split('\n');
}

// The lines of the section headed `heading`, up to the next heading.
QStringList section(const QStringList& page, const QString& heading)
{
    QStringList lines;
    bool in = false;
    for (const QString& line : page) {
        if (!line.isEmpty() && !line.front().isSpace()) {
            in = line == heading;
            continue;
        }
        if (in)
            lines << line;
    }
    return lines;
}

// A command line of an example ("$ lekarium-calc NAME --x=1 ...") as the
// arguments to run it with.
QStringList exampleArgs(const QString& line)
{
    QStringList words = line.mid(2).split(' ', Qt::SkipEmptyParts);
    words.removeFirst();
    return words;
}

struct Example {
    QString command;
    QString output;
};

QString manualText()
{
    QFile f(LEKARIUM_SOURCE_DIR "/docs/manual.md");
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The examples of the doctor's manual: fenced blocks marked `fence`, each
// one or more commands ("$ lekarium-calc ...") with what they print.  Blocks
// marked lekarium-calc hold the worked examples, each the table's own;
// blocks marked console show other runs (a mistake and its result).
QList<Example> examplesOfManual(const QString& fence = QStringLiteral("lekarium-calc"))
{
    QList<Example> examples;
    const QStringList lines = manualText().split('\n');
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (lines[k] != "```" + fence)
            continue;
        for (++k; k < lines.size() && lines[k] != "```"; ++k) {
            if (lines[k].startsWith("$ "))
                examples << Example{lines[k], {}};
            else if (!examples.isEmpty())
                examples.last().output += lines[k] + '\n';
        }
    }
    return examples;
}

// The numbers the manual states in its text and tables, and the checks that
// run them (docs/manual.md says how they are written, in its first comment).
// A block is a paragraph, a list or a table: lines up to a blank one, with
// the comment that opens with "check" just before it.
struct Block {
    int line = 0;   // of its first line of text
    QStringList checks;
    QStringList lines;
    QList<QStringList> rows;   // a table's cells, row by row, without the header
};

QList<Block> blocksOfManual()
{
    QList<Block> blocks;
    const QStringList lines = manualText().split('\n');
    Block block;
    const auto end = [&] {
        if (!block.lines.isEmpty() || !block.checks.isEmpty())   // checks of nothing: the test says so
            blocks << block;
        block = Block{};
    };
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString& line = lines[k];
        if (line.startsWith("```")) {   // an example: tested as one
            end();
            for (++k; k < lines.size() && lines[k] != "```"; ++k) {
            }
            continue;
        }
        if (line.trimmed().isEmpty()) {
            end();
            continue;
        }
        if (line.startsWith("<!--") && block.lines.isEmpty()) {
            const bool checks = line == "<!-- check";
            if (checks)
                block.line = int(k) + 1;
            while (!lines[k].contains("-->") && ++k < lines.size())
                if (checks && !lines[k].contains("-->"))
                    block.checks << lines[k];
            continue;
        }
        if (block.lines.isEmpty())
            block.line = int(k) + 1;
        block.lines << line;
        if (line.startsWith('|') && block.lines.size() > 2) {
            QStringList cells = line.split('|');
            cells = cells.mid(1, cells.size() - 2);
            for (QString& cell : cells)
                cell = cell.trimmed();
            block.rows << cells;
        }
    }
    end();
    return blocks;
}

// The numbers written in a text: "20,7", "−0,8", "100 000" (its thousands
// apart by a no-break space), "1,8E6" (its mantissa), not the power of ten of
// "10¹⁸" nor the digits of a word ("x87"), as values.
QList<double> numbersIn(const QString& text)
{
    static const QRegularExpression number(QString::fromUtf8(
        "(?<![\\w,.])(?>(?:[-−](?=\\d))?(?:\\d{1,3}(?:\\x{00A0}\\d{3})+(?!\\d)|\\d+(?:,\\d+)?))(?![⁰¹²³⁴⁵⁶⁷⁸⁹])"));
    QList<double> numbers;
    for (auto m = number.globalMatch(text); m.hasNext();) {
        QString n = m.next().captured();
        n.replace(QChar(0x2212), '-').remove(QChar(0x00A0)).replace(',', '.');
        numbers << n.toDouble();
    }
    return numbers;
}

// The arithmetic of a check: + − × / and brackets over numbers written with
// a comma.
class Arithmetic {
public:
    explicit Arithmetic(const QString& text) : s(QString(text).replace(QChar(0x2212), '-').replace(QChar(0xD7), '*').remove(' ')) {}
    std::optional<long double> value()
    {
        const auto v = sum();
        return at == s.size() ? v : std::nullopt;
    }

private:
    std::optional<long double> sum()
    {
        auto v = product();
        while (v && at < s.size() && (s[at] == '+' || s[at] == '-')) {
            const QChar op = s[at++];
            const auto w = product();
            v = w ? std::optional(op == '+' ? *v + *w : *v - *w) : std::nullopt;
        }
        return v;
    }
    std::optional<long double> product()
    {
        auto v = factor();
        while (v && at < s.size() && (s[at] == '*' || s[at] == '/')) {
            const QChar op = s[at++];
            const auto w = factor();
            v = w ? std::optional(op == '*' ? *v * *w : *v / *w) : std::nullopt;
        }
        return v;
    }
    std::optional<long double> factor()
    {
        if (at < s.size() && s[at] == '(') {
            ++at;
            const auto v = sum();
            return v && at < s.size() && s[at++] == ')' ? v : std::nullopt;
        }
        const qsizetype from = at;
        while (at < s.size() && (s[at].isDigit() || s[at] == ','))
            ++at;
        bool ok = false;
        const double v = s.mid(from, at - from).replace(',', '.').toDouble(&ok);
        return ok ? std::optional<long double>(v) : std::nullopt;
    }
    QString s;
    qsizetype at = 0;
};

// One check, made ready to run: lekarium-calc with `args` prints `text` (or,
// when `present` is false, does not), or `expression` gives `value`.
struct Check {
    QString name;
    QStringList args;
    QString text;
    bool present = true;
    QString expression;
    QString value;
};

// "run ARGS ⇒ TEXT" or "calc EXPR ⇒ VALUE" as a check.
std::optional<Check> checkOf(const QString& line, const QString& name)
{
    const QString arrow = QString::fromUtf8(" ⇒ ");
    const qsizetype at = line.indexOf(arrow);
    if (at < 0)
        return std::nullopt;
    const QString what = line.left(at);
    QString result = line.mid(at + arrow.size());
    Check check{name, {}, {}, true, {}, {}};
    if (what.startsWith("calc ")) {
        check.expression = what.mid(5);
        check.value = result;
        return check;
    }
    if (!what.startsWith("run "))
        return std::nullopt;
    check.args = what.mid(4).split(' ', Qt::SkipEmptyParts);
    if (!check.args.join(' ').contains(QRegularExpression("--help|--separator")))
        check.args << "--separator=,";
    check.text = result.replace("\\n", "\n");
    return check;
}

QString withCells(QString text, const QStringList& cells, qsizetype row)
{
    text.replace("{#}", QString::number(row));
    for (qsizetype c = cells.size(); c >= 1; --c)
        text.replace(QString("{%1}").arg(c), cells[c - 1]);
    return text;
}

QString withComma(long double v)
{
    return QString::number(double(v), 'f', 2).replace('.', ',');
}

// The checks of a block, those of a table once for each row; a line that is
// none (a misspelt kind) gives a check that fails.
QList<Check> checksOf(const Block& block)
{
    QList<Check> checks;
    for (const QString& line : block.checks) {
        const QString name = QString("line %1: %2").arg(block.line).arg(line);
        if (line.startsWith("given "))
            continue;
        if (line.startsWith("table ")) {
            for (qsizetype r = 0; r < block.rows.size(); ++r)
                if (const auto c = checkOf(withCells(line.mid(6), block.rows[r], r), name + " row " + QString::number(r)))
                    checks << *c;
                else
                    checks << Check{name, {}, {}, true, "?", line};
            if (block.rows.isEmpty())
                checks << Check{name + " (no table)", {}, {}, true, "?", line};
            continue;
        }
        const QRegularExpressionMatch bands = QRegularExpression("^bands \\{(\\d+)\\} (.*)$").match(line);
        if (bands.hasMatch()) {
            // Each bound of a cell at itself (the row's verdict where ≤ or ≥
            // include it, not where < or > leave it out), and a value inside.
            const int column = bands.captured(1).toInt();
            static const QRegularExpression bound(QString::fromUtf8("(≤|≥|<|>) (\\d+(?:,\\d+)?)"));
            for (qsizetype r = 0; r < block.rows.size(); ++r) {
                const QString rule = withCells(bands.captured(2), block.rows[r], r);
                std::optional<long double> lower, upper;
                for (auto m = bound.globalMatch(block.rows[r].value(column - 1)); m.hasNext();) {
                    const QRegularExpressionMatch b = m.next();
                    const QString op = b.captured(1);
                    const bool included = op == QString::fromUtf8("≤") || op == QString::fromUtf8("≥");
                    if (auto c = checkOf(QString(rule).replace("{x}", b.captured(2)), name + " at " + b.captured())) {
                        c->present = included;
                        checks << *c;
                    }
                    (op == "<" || op == QString::fromUtf8("≤") ? upper : lower) = numbersIn(b.captured(2)).value(0);
                }
                // Inside: between the two bounds, or a unit past the one bound.
                const QString inside = lower && upper ? withComma((*lower + *upper) / 2)
                                       : upper        ? withComma(*upper - 1)
                                       : lower        ? withComma(*lower + 1)
                                                      : QString("?");
                if (const auto c = checkOf(QString(rule).replace("{x}", inside), name + " inside, at " + inside))
                    checks << *c;
            }
            continue;
        }
        if (const auto c = checkOf(line, name))
            checks << *c;
        else
            checks << Check{name, {}, {}, true, "?", line};
    }
    return checks;
}

// What the program shows for a failure, with a line break as a blank, as the
// manual writes it on one line.
QString oneLine(const std::string& text)
{
    return QString::fromStdString(text).replace('\r', ' ');
}

// The default failure display's texts, one for each failure kind.
QSet<QString> defaultDisplayTexts()
{
    QSet<QString> texts;
    for (auto kind : {calc::FailureKind::InvalidNumberText, calc::FailureKind::DivisionByZero,
                      calc::FailureKind::InvalidOperation, calc::FailureKind::Overflow})
        texts << oneLine(calc::defaultFailureText(calc::FloatError(kind).message()));
    return texts;
}

}  // namespace

class Docs : public QObject {
    Q_OBJECT
private slots:
    void manPageListsTheCalculators_data();
    void manPageListsTheCalculators();
    void manPageNamesTheFailureKinds_data();
    void manPageNamesTheFailureKinds();
    void manPageExamples_data();
    void manPageExamples();
    void manPagesRenderCleanly_data();
    void manPagesRenderCleanly();
    void manualExamples_data();
    void manualExamples();
    void manualCoversEveryCalculator();
    void manualExamplesAreTheTables_data();
    void manualExamplesAreTheTables();
    void manualOtherRuns_data();
    void manualOtherRuns();
    void manualChecks_data();
    void manualChecks();
    void manualStatesOnlyCheckedNumbers();
    void manualExplainsEveryMessage();
    void manualQuotesOnlyTheProgramsMessages();
    void manualHasContents();
    void completion_data();
    void completion();
};

void Docs::manPageListsTheCalculators_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("calculators");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("exitStatus");
    QTest::newRow("English") << LEKARIUM_MAN_DIR "/man1/lekarium-calc.1" << "CALCULATORS" << "OPTIONS"
                             << "EXIT STATUS";
    QTest::newRow("Russian") << LEKARIUM_MAN_DIR "/ru/man1/lekarium-calc.1" << "КАЛЬКУЛЯТОРЫ" << "ПАРАМЕТРЫ"
                             << "КОД ВОЗВРАТА";
}

void Docs::manPageListsTheCalculators()
{
    QFETCH(QString, page);
    QFETCH(QString, calculators);
    QFETCH(QString, options);
    QFETCH(QString, exitStatus);
    const QStringList text = renderedPage(page);
    QVERIFY2(text.size() > 50, qPrintable(page));

    // Each entry of the list of calculators stands on its own line, indented
    // like a heading of the list, and reads as its line of --list.
    QStringList entries;
    for (const QString& line : section(text, calculators))
        if (line.startsWith("       ") && !line.startsWith("        "))
            entries << line.trimmed();
    const QStringList list = listLines();
    QVERIFY(list.size() > 10);
    const QSet<QString> inPage(entries.cbegin(), entries.cend());
    const QSet<QString> inList(list.cbegin(), list.cend());
    QVERIFY2(inList - inPage == QSet<QString>{}, qPrintable("not in the page: " + QStringList((inList - inPage).values()).join("; ")));
    QVERIFY2(inPage - inList == QSet<QString>{}, qPrintable("not in --list: " + QStringList((inPage - inList).values()).join("; ")));

    // Every option of --help is described (those of the calculators in their
    // list above), and the page names no option that neither --help nor
    // --list knows.
    const QString help = run(kCalc, {"--help"}).out;
    const QRegularExpression option("(?<![\\w-])--[a-z][a-z-]*");
    QSet<QString> known;
    for (auto m = option.globalMatch(help + list.join('\n')); m.hasNext();)
        known << m.next().captured();
    QSet<QString> ofCalculators;
    for (auto m = option.globalMatch(list.join('\n')); m.hasNext();)
        ofCalculators << m.next().captured();
    const QString described = section(text, options).join('\n');
    for (auto m = option.globalMatch(help); m.hasNext();) {
        const QString o = m.next().captured();
        if (!ofCalculators.contains(o) && o != "--FIELD" && o != "--CHOICE")
            QVERIFY2(described.contains(QRegularExpression(QRegularExpression::escape(o) + "(?![\\w-])")),
                     qPrintable(o + " of --help is not described under " + options));
    }
    for (auto m = option.globalMatch(text.join('\n')); m.hasNext();) {
        const QString o = m.next().captured();
        QVERIFY2(known.contains(o), qPrintable(o + " is in the page but not in --help or --list"));
    }

    // The exit statuses are those of --help ("Exit status: 0 success, 1 ...").
    QStringList statuses, pageStatuses;
    const QString exit = help.mid(help.indexOf("Exit status:")).section('.', 0, 0);
    for (auto m = QRegularExpression("\\b(\\d) [a-z]").globalMatch(exit); m.hasNext();)
        statuses << m.next().captured(1);
    for (const QString& line : section(text, exitStatus))
        if (line.contains(QRegularExpression("^       \\d$")))
            pageStatuses << line.trimmed();
    QVERIFY(statuses.size() >= 3);
    QCOMPARE(pageStatuses, statuses);
}

void Docs::manPageNamesTheFailureKinds_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("English") << LEKARIUM_MAN_DIR "/man1/lekarium-calc.1";
    QTest::newRow("Russian") << LEKARIUM_MAN_DIR "/ru/man1/lekarium-calc.1";
}

// The kinds of --json's failure are named as the table names them, and by
// no other spelling ("invalid-number" alone).
void Docs::manPageNamesTheFailureKinds()
{
    QFETCH(QString, page);
    // A long paragraph may still break after a name's hyphen.
    const QString text = renderedPage(page).join('\n').replace(QRegularExpression("-\n *"), "-");
    for (const catalog::Failure& row : catalog::failures()) {
        const QString name = QString::fromUtf8(row.name.data(), row.name.size());
        QVERIFY2(text.contains(QRegularExpression("(?<![\\w-])" + name + "(?![\\w-])")), qPrintable(name));
    }
    QVERIFY(!text.contains(QRegularExpression("invalid-number(?!-text)")));
}

// An example's command may go on after a backslash at its end, as the
// shell takes it, and a line of output that does not fit goes on in lines
// indented two spaces further (JSON between its members): both are read as
// the one line they stand for.
void Docs::manPageExamples_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("output");
    const auto indent = [](const QString& line) { return line.size() - QString(line).trimmed().size(); };
    for (const char* page : {LEKARIUM_MAN_DIR "/man1/lekarium-calc.1", LEKARIUM_MAN_DIR "/ru/man1/lekarium-calc.1"}) {
        const QStringList text = renderedPage(page);
        int examples = 0;
        for (qsizetype k = 0; k < text.size(); ++k) {
            QString line = text[k].trimmed();
            if (!line.startsWith("$ lekarium-calc "))
                continue;
            const qsizetype base = indent(text[k]);
            while (line.endsWith(" \\") && k + 1 < text.size())
                line = line.chopped(1) + text[++k].trimmed();
            QString output;
            for (qsizetype j = k + 1; j < text.size() && !text[j].trimmed().startsWith('$')
                                      && !text[j].trimmed().isEmpty(); ++j) {
                if (indent(text[j]) == base + 2 && !output.isEmpty())
                    output.chop(1);   // the line goes on
                else
                    QVERIFY2(indent(text[j]) == base, qPrintable(text[j]));
                output += text[j].trimmed() + '\n';
            }
            QTest::addRow("%s: %s", page + QString(page).lastIndexOf("man/") + 4, qPrintable(line))
                << exampleArgs(line) << output;
            ++examples;
        }
        QVERIFY2(examples >= 2, page);
    }
}

void Docs::manPageExamples()
{
    QFETCH(QStringList, args);
    QFETCH(QString, output);
    const Run r = run(kCalc, args);
    QCOMPARE(r.out, output);
    QCOMPARE(r.status, 0);
}

void Docs::manPagesRenderCleanly_data()
{
    QTest::addColumn<QString>("page");
    for (const char* page : {"man1/lekarium.1", "man1/lekarium-calc.1", "ru/man1/lekarium.1", "ru/man1/lekarium-calc.1"})
        QTest::newRow(page) << QStringLiteral(LEKARIUM_MAN_DIR "/") + page;
}

// What lintian checks too: groff has nothing to warn about.
void Docs::manPagesRenderCleanly()
{
    QFETCH(QString, page);
    const Run r = run("man", {"--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page}, {"LC_ALL=C.UTF-8"});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QString());
    QVERIFY(r.out.size() > 500);

    // On a terminal 80 columns wide no option name is hyphenated across two
    // lines ("--separa-" / "tor=C"): one can copy it from the page.
    const Run narrow = run("man", {"-l", page}, {"MANWIDTH=80", "LC_ALL=C.UTF-8", "MAN_KEEP_FORMATTING="});
    const QRegularExpression broken(QString::fromUtf8("(?<![\\w-])--?[\\w-]*[\\w][‐-]$"));
    for (const QString& line : narrow.out.split('\n'))
        QVERIFY2(!line.contains(broken), qPrintable(line));

    // Every line fits on that terminal, the examples too.
    for (const QString& line : narrow.out.split('\n'))
        QVERIFY2(line.size() <= 80, qPrintable(QString::number(line.size()) + " columns: " + line));
}

void Docs::manualExamples_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("output");
    const QList<Example> examples = examplesOfManual();
    QVERIFY(!examples.isEmpty());
    for (const Example& e : examples) {
        QVERIFY2(e.command.startsWith("$ lekarium-calc "), qPrintable(e.command));
        QTest::newRow(qPrintable(e.command)) << exampleArgs(e.command) << e.output;
    }
}

// Each worked example prints exactly what the manual shows.
void Docs::manualExamples()
{
    QFETCH(QStringList, args);
    QFETCH(QString, output);
    const Run r = run(kCalc, args);
    QCOMPARE(r.out, output);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
}

void Docs::manualCoversEveryCalculator()
{
    QSet<QString> names;
    for (const QString& line : listLines())
        names << line.section(' ', 0, 0);
    QSet<QString> shown;
    for (const Example& e : examplesOfManual())
        shown << exampleArgs(e.command).value(0);
    QVERIFY2(names - shown == QSet<QString>{}, qPrintable("no example: " + QStringList((names - shown).values()).join(", ")));
}

void Docs::manualExamplesAreTheTables_data()
{
    manualExamples_data();
}

// Each worked example of the manual is one of its calculator's worked
// examples in the table of calculators (the self-test's), with the same
// options and the same result, so the manual shows what the program is
// tested on.
void Docs::manualExamplesAreTheTables()
{
    QFETCH(QStringList, args);
    QFETCH(QString, output);
    const catalog::Calculator* calculator = catalog::find(args.value(0).toStdString());
    QVERIFY2(calculator, qPrintable(args.value(0)));
    // The table's examples are read with the comma, as the manual's are.
    QVERIFY(args.removeOne("--separator=,"));
    QSet<QString> options;
    for (const QString& arg : args.mid(1))
        options << arg;

    for (const catalog::Example& e : calculator->examples) {
        QSet<QString> theirs;
        for (const auto& [name, value] : e.options)
            theirs << QString::fromStdString("--" + name + '=' + value);
        if (theirs != options)
            continue;
        QString label = QString::fromStdString(e.label);
        label.replace('\r', '\n');
        QVERIFY2(e.message.empty(), qPrintable(args.join(' ') + " fails in the table"));
        QCOMPARE(label + '\n', output);
        return;
    }
    QFAIL(qPrintable(args.join(' ') + " is not among the table's examples"));
}

void Docs::manualOtherRuns_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("output");
    const QList<Example> examples = examplesOfManual("console");
    QVERIFY(examples.size() >= 3);
    for (const Example& e : examples) {
        QVERIFY2(e.command.startsWith("$ lekarium-calc "), qPrintable(e.command));
        QTest::newRow(qPrintable(e.command)) << exampleArgs(e.command) << e.output;
    }
}

// The manual's other runs (the gas pressure in MPa, the burn need copied as
// it is) print what it shows.
void Docs::manualOtherRuns()
{
    manualExamples();
}

void Docs::manualChecks_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("value");
    int count = 0;
    for (const Block& block : blocksOfManual())
        for (const Check& c : checksOf(block)) {
            QTest::newRow(qPrintable(c.name)) << c.args << c.text << c.present << c.expression << c.value;
            ++count;
        }
    QVERIFY(count > 100);
}

// What the manual states in its text and tables is what the program prints
// for it (or what the arithmetic it states gives, to the decimals shown).
void Docs::manualChecks()
{
    QFETCH(QStringList, args);
    QFETCH(QString, text);
    QFETCH(bool, present);
    QFETCH(QString, expression);
    QFETCH(QString, value);
    if (!expression.isEmpty()) {
        const auto v = Arithmetic(expression).value();
        QVERIFY2(v && numbersIn(value).size() == 1, qPrintable("cannot read: " + expression + " ⇒ " + value));
        const qsizetype comma = value.indexOf(',');
        const long double unit = std::pow(10.0L, -(comma < 0 ? 0 : value.size() - comma - 1));
        QVERIFY2(std::fabs(*v - numbersIn(value).value(0)) <= unit / 2 * (1 + 1e-9L),
                 qPrintable(QString("%1 gives %2, not %3").arg(expression).arg(double(*v), 0, 'g', 17).arg(value)));
        return;
    }
    const Run r = run(kCalc, args);
    QVERIFY2(r.status == 0 || r.status == 1, qPrintable(r.err));
    QVERIFY2((r.out + r.err).contains(text) == present,
             qPrintable(QString("lekarium-calc %1 prints\n%2%3").arg(args.join(' '), r.out, r.err)));
}

// Every number the manual states, outside its headings, formulas and
// examples, is one that the checks of its paragraph, list or table name: a
// number given to a run, printed by it, or in its arithmetic, or one that
// the checks say is given (a source's, a name's).  A table's checked columns
// are run cell by cell.
void Docs::manualStatesOnlyCheckedNumbers()
{
    const QList<Block> blocks = blocksOfManual();
    int stated = 0;
    QStringList unchecked;
    for (const Block& block : blocks) {
        const QString where = QString("docs/manual.md:%1: ").arg(block.line);
        QVERIFY2(!block.lines.isEmpty(), qPrintable(where + "checks of nothing"));
        const QString first = block.lines.first();
        if (first.startsWith('#') || first.startsWith("Формула:") || first.startsWith("Формулы:") || first == "---")
            continue;
        QSet<int> runColumns;
        QList<double> named;
        for (const QString& check : block.checks) {
            for (auto m = QRegularExpression("\\{(\\d+)\\}").globalMatch(check); m.hasNext();)
                runColumns << m.next().captured(1).toInt();
            named << numbersIn(check);
        }
        QString text;
        if (block.rows.isEmpty())
            text = block.lines.join('\n');
        else
            for (const QStringList& row : block.rows)
                for (qsizetype c = 0; c < row.size(); ++c)
                    if (!runColumns.contains(int(c) + 1))
                        text += row[c] + '\n';
        for (double n : numbersIn(text)) {
            if (!named.contains(n))
                unchecked << where + QString::number(n);
            ++stated;
        }
        for (const QStringList& row : block.rows)
            for (int c : runColumns)
                stated += int(numbersIn(row.value(c - 1)).size());
    }
    QVERIFY2(unchecked.isEmpty(), qPrintable("not checked:\n" + unchecked.join('\n')));
    QVERIFY(stated > 200);
}

// The section on failure messages lists each of the program's own messages
// and the default failure display's four texts, and no other.
void Docs::manualExplainsEveryMessage()
{
    const QString text = manualText();
    const qsizetype at = text.indexOf("\n# Сообщения об ошибках\n");
    QVERIFY(at >= 0);
    const qsizetype end = text.indexOf("\n# ", at + 1);
    QSet<QString> listed;
    const QRegularExpression row("^\\| «([^»]+)» \\|", QRegularExpression::MultilineOption);
    for (auto m = row.globalMatch(text.mid(at, end < 0 ? -1 : end - at)); m.hasNext();)
        listed << m.next().captured(1);
    QSet<QString> program = defaultDisplayTexts();
    for (const std::string& message : catalog::failureMessages())
        program << oneLine(message);
    QCOMPARE(program.size(), 20);
    QVERIFY2(program - listed == QSet<QString>{}, qPrintable("not explained: " + QStringList((program - listed).values()).join("; ")));
    QVERIFY2(listed - program == QSet<QString>{}, qPrintable("not the program's: " + QStringList((listed - program).values()).join("; ")));
}

// Wherever the manual quotes a message (a Russian text ending in ! or ?, an
// English one of the default failure display), it is one the program shows:
// a failure message, a verdict, or the default display's text for a field.
void Docs::manualQuotesOnlyTheProgramsMessages()
{
    namespace a = calc::anthropometry;
    QSet<QString> shown = defaultDisplayTexts();
    for (const std::string& message : catalog::failureMessages())
        shown << oneLine(message);
    for (std::string_view verdict : {a::kChildMassOver8, a::kChildMassUnder1, a::kChildMassWrongAge})
        shown << QString::fromUtf8(verdict.data(), verdict.size());
    int quoted = 0;
    for (auto m = QRegularExpression("«([^»]*[!?]|[^»]*floating point[^»]*)»").globalMatch(manualText()); m.hasNext();) {
        QString message = m.next().captured(1).simplified();
        message.replace(QRegularExpression("^'[^']*' is not"), "'' is not");
        QVERIFY2(shown.contains(message), qPrintable(message));
        ++quoted;
    }
    QVERIFY(quoted >= 20);
}

// The HTML manual opens with a table of contents that links every section.
void Docs::manualHasContents()
{
    QFile f(LEKARIUM_MANUAL_HTML);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    const qsizetype nav = html.indexOf("<nav id=\"TOC\"");
    QVERIFY(nav >= 0);
    QVERIFY(nav < html.indexOf("<h1 id="));
    const QString contents = html.mid(nav, html.indexOf("</nav>", nav) - nav).simplified();
    int sections = 0;
    for (const QString& line : manualText().split('\n'))
        if (line.startsWith("# ") || line.startsWith("## ")) {
            QVERIFY2(contents.contains(">" + line.section(' ', 1).simplified() + "</a>"), qPrintable(line));
            ++sections;
        }
    QVERIFY(sections > 20);
}

void Docs::completion_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("wordbreaks");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a name from its start") << "qu" << "" << "quetelet";
    QTest::newRow("the names share a start") << "child-s" << "" << "child-surface-age child-surface-mass";
    QTest::newRow("the program's own options") << "--" << "" << "--help --json --list --self-test --version";
    QTest::newRow("--json first, then a name") << "--json qu" << "" << "quetelet";
    QTest::newRow("--json first, not again") << "--json --" << "" << "--help --list --self-test --version";
    QTest::newRow("after a bare flag: --json") << "--list " << "" << "--json";
    QTest::newRow("after a bare flag and --json: nothing") << "--json --version " << "" << "";
    QTest::newRow("--json before the name is given")
        << "--json quetelet --height=1 --" << "" << "--help --hints --mass= --separator= --sex=";
    QTest::newRow("a calculator's options") << "quetelet " << "" << "--height= --help --hints --json --mass= --separator= --sex=";
    QTest::newRow("after an option already given") << "dopamine --mass=70 --r" << "" << "--range=";
    QTest::newRow("options given are not offered again")
        << "quetelet --height=1,8 --sex=men --json --" << "" << "--help --hints --mass= --separator=";
    QTest::newRow("the values of a choice, with the window's texts") << "quetelet --sex=" << "" << "men  (муж) women  (жен)";
    QTest::newRow("a value from its start")
        << "tracheal-tube --item=1" << "" << "1  (1 мес) 10  (8 лет) 11  (9 лет) 12  (10 лет) 13  (12 лет) 14  (14 лет)";
    QTest::newRow("one value left: the value alone") << "laryngeal-mask --item=3" << "" << "3";
    QTest::newRow("'=' not a word break") << "vital-capacity --sex=w" << " " << "--sex=women";
    QTest::newRow("'=' not a word break, values shown") << "temperature --to=" << " "
                                                        << "--to=celsius  (из F в C) --to=fahrenheit  (из С в F)";
    QTest::newRow("the usual separators") << "oxygen --separator=" << "" << ", .";
    QTest::newRow("a field takes any text") << "quetelet --height=" << "" << "";
    QTest::newRow("an unknown calculator") << "nothing --" << "" << "";
}

// The completion run as bash runs it: the line up to the cursor, and the
// words it offers.
void Docs::completion()
{
    QFETCH(QString, line);
    QFETCH(QString, wordbreaks);
    QFETCH(QString, expected);
    const QString script = QStringLiteral(
        ". \"$1\"; [ -n \"$3\" ] && COMP_WORDBREAKS=\"$3\"; COMP_LINE=\"$2\"; COMP_POINT=${#COMP_LINE}; "
        "_lekarium_calc; printf '%s\\n' \"${COMPREPLY[@]}\" | sort | tr '\\n' ' '; "
        "complete -p lekarium-calc >&2");
    const Run r = run("bash", {"-c", script, "bash", LEKARIUM_SOURCE_DIR "/packaging/lekarium-calc.bash-completion",
                               kCalc + ' ' + line, wordbreaks});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out.trimmed(), expected);
    QCOMPARE(r.err, QString("complete -F _lekarium_calc lekarium-calc\n"));
}

QTEST_GUILESS_MAIN(Docs)
#include "tst_docs.moc"
