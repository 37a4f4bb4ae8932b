// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every worked example of the table run through lekarium-calc as a process:
// its options given as --NAME=VALUE in their order and the comma as the
// separator; stdout the label's text, stderr the message (line breaks as
// newlines, each text ending in one), exit status 0 for a result and 1 for the
// calculator's failure.
#include "catalog.h"

#include "lekariumcalc.h"

#include <QTest>

namespace {

QString printed(const std::string& text)
{
    return QString::fromStdString(text).replace('\r', '\n') + '\n';
}

}  // namespace

class Examples : public QObject {
    Q_OBJECT
private slots:
    void everyExample_data();
    void everyExample();
};

void Examples::everyExample_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("status");
    for (const catalog::Calculator& c : catalog::calculators())
        for (std::size_t k = 0; k < c.examples.size(); ++k) {
            const catalog::Example& e = c.examples[k];
            QStringList args{QString::fromStdString(c.name)};
            for (const auto& [name, value] : e.options)
                args << QString::fromStdString("--" + name + '=' + value);
            args << "--separator=,";
            const bool fails = !e.message.empty();
            QTest::addRow("%s %zu", c.name.c_str(), k + 1)
                << args << printed(e.label) << (fails ? printed(e.message) : QString()) << (fails ? 1 : 0);
        }
}

void Examples::everyExample()
{
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, status);
    const clitest::Run r = clitest::calc(args);
    QCOMPARE(r.out, out);
    QCOMPARE(r.err, err);
    QCOMPARE(r.status, status);
}

QTEST_APPLESS_MAIN(Examples)
#include "tst_examples.moc"
