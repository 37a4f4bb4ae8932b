// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lekarium-calc --self-test and --version; the self-test's runner on
// calculators of this test's own, so that every way of failing is seen to fail.
#include "lekarium_version.h"
#include "selftest.h"

#include "lekariumcalc.h"

#include <QTest>

#include <sstream>

namespace {

using clitest::lines;

const catalog::Choice kChoice{.name = "to", .items = {{.value = "a", .caption = "a"}, {.value = "b", .caption = "b"}}};

clitest::Run tool(const QStringList& args) { return clitest::calc(args); }

// A calculator that shows `label` and, when `message` is not empty, fails
// with it.
catalog::Calculator fixed(const std::string& label, const std::string& message,
                          std::vector<catalog::Example> examples)
{
    catalog::Calculator c{.id = catalog::Id::Temperature, .name = "calc", .place = {},
                          .fields = {{.name = "value", .caption = "value"}}, .choices = {kChoice}};
    c.failureMessage = message;
    c.examples = std::move(examples);
    c.work = [=](const catalog::Inputs&, catalog::Outcome& out) {
        out.write(label);
        if (!message.empty())
            throw calc::FloatError(calc::FailureKind::Overflow);
    };
    return c;
}

// A calculator that shows its fields, its choice and the separator.
catalog::Calculator echo(const std::string& name, std::vector<catalog::Example> examples)
{
    catalog::Calculator c{.id = catalog::Id::Temperature, .name = name, .place = {},
                          .fields = {{.name = "value", .caption = "value"}, {.name = "other", .caption = "other"}},
                          .choices = {kChoice}};
    c.examples = std::move(examples);
    c.work = [](const catalog::Inputs& in, catalog::Outcome& out) {
        out.write(std::string(in.field(0)) + "|" + std::string(in.field(1)) + "|"
                  + (in.choice(0) ? "b" : "a") + "|" + in.separator);
    };
    return c;
}

}  // namespace

class SelfTest : public QObject {
    Q_OBJECT
private slots:
    void everyCalculatorPasses();
    void version();
    void failuresAreReported_data();
    void failuresAreReported();
    void inputsReachTheCommand();
};

void SelfTest::everyCalculatorPasses()
{
    const auto r = tool({"--self-test"});
    QCOMPARE(r.err, QString());
    const QStringList out = lines(r.out);
    QVERIFY(!out.isEmpty());
    // Every calculator that --list names passes, one line each, in its order.
    const QStringList listed = clitest::listedNames();
    QVERIFY(listed.size() > 1);
    QCOMPARE(out.last(), QString("%1 passed, 0 failed (lekarium-calc " LEKARIUM_VERSION ")").arg(listed.size()));
    QCOMPARE(r.status, 0);

    QStringList tested;
    for (const QString& line : out.mid(0, out.size() - 1)) {
        QVERIFY2(line.startsWith("ok    "), qPrintable(line));
        tested << line.mid(6).section(' ', 0, 0);
    }
    QCOMPARE(tested, listed);
}

void SelfTest::version()
{
    const auto r = tool({"--version"});
    QCOMPARE(lines(r.out), QStringList{"lekarium-calc " LEKARIUM_VERSION " (Lekarium 1.0.0.0, Zelmora)"});
    QCOMPARE(r.status, 0);
}

void SelfTest::failuresAreReported_data()
{
    QTest::addColumn<std::string>("label");     // what the command shows
    QTest::addColumn<std::string>("message");
    QTest::addColumn<QString>("expectedLine");   // the report line of the calculator
    QTest::newRow("right result") << std::string("a\rb") << std::string()
                                  << "ok    calc                 1 examples";
    QTest::newRow("another result")
        << std::string("a\rc") << std::string()
        << "FAIL  calc                 --value=1 --to=b: got \"a\\nc\", expected \"a\\nb\"";
    QTest::newRow("a failure where a result is due")
        << std::string("a\rb") << std::string("oops")
        << "FAIL  calc                 --value=1 --to=b: got message \"oops\", expected none";
}

void SelfTest::failuresAreReported()
{
    QFETCH(std::string, label);
    QFETCH(std::string, message);
    QFETCH(QString, expectedLine);
    std::ostringstream out;
    const int failed = selftest::run({fixed(label, message, {{{{"value", "1"}, {"to", "b"}}, "a\rb", ""}})},
                                     out, "9.9");
    const QStringList lines = QString::fromStdString(out.str()).split('\n', Qt::SkipEmptyParts);
    const bool passes = expectedLine.startsWith("ok");
    QCOMPARE(lines, (QStringList{expectedLine, passes ? "1 passed, 0 failed (lekarium-calc 9.9)"
                                                      : "0 passed, 1 failed (lekarium-calc 9.9)"}));
    QCOMPARE(failed, passes ? 0 : 1);
}

// The runner gives the calculator the example's fields and choices, the
// defaults for the rest and the comma; an option it does not know is a
// failure, one failing example fails the calculator, and so does a calculator
// without examples.
void SelfTest::inputsReachTheCommand()
{
    const std::vector<catalog::Calculator> table{
        echo("echo", {{{{"value", "1,5"}}, "1,5||a|,", ""}, {{{"to", "b"}, {"other", "x"}}, "|x|b|,", ""}}),
        echo("echo", {{{{"value", "1"}}, "1||a|,", ""}, {{{"value", "2"}}, "wrong", ""}}),
        echo("echo", {{{{"unknown", "1"}}, "", ""}}),
        echo("echo", {{{{"to", "c"}}, "", ""}}),
        echo("missing", {}),
    };
    std::ostringstream out;
    const int failed = selftest::run(table, out, "9.9");
    const QStringList lines = QString::fromStdString(out.str()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{
                        "ok    echo                 2 examples",
                        "FAIL  echo                 --value=2: got \"2||a|,\", expected \"wrong\"",
                        "FAIL  echo                 --unknown=1: no option --unknown=1",
                        "FAIL  echo                 --to=c: no option --to=c",
                        "FAIL  missing              no worked examples",
                        "1 passed, 4 failed (lekarium-calc 9.9)",
                    }));
    QCOMPARE(failed, 4);
}

QTEST_APPLESS_MAIN(SelfTest)
#include "tst_selftest.moc"
