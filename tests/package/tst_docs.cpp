// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The documents that describe lekarium-calc cannot drift from it: its manual
// pages list exactly the calculators, fields and choices of --list and the
// options of --help, their examples and the doctor's manual's worked examples
// give what the program prints (and the manual's are the table's own worked
// examples), and the bash completion offers what --list names.
#include "anthropometry.h"
#include "catalog.h"
#include "process.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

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

void Docs::manPageExamples_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("output");
    for (const char* page : {LEKARIUM_MAN_DIR "/man1/lekarium-calc.1", LEKARIUM_MAN_DIR "/ru/man1/lekarium-calc.1"}) {
        const QStringList text = renderedPage(page);
        int examples = 0;
        for (qsizetype k = 0; k < text.size(); ++k) {
            const QString line = text[k].trimmed();
            if (!line.startsWith("$ lekarium-calc "))
                continue;
            QString output;
            for (qsizetype j = k + 1; j < text.size() && !text[j].trimmed().startsWith('$')
                                      && !text[j].trimmed().isEmpty(); ++j)
                output += text[j].trimmed() + '\n';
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
    QTest::newRow("the program's own options") << "--" << "" << "--help --list --self-test --version";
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
