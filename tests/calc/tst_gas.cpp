// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Gas cylinders: oxygen and nitrous oxide.
#include "gas.h"
#include "x87.h"

#include <QTest>

// Checks the finished label texts for two gas cylinder volumes, so one comparison covers reading,
// arithmetic and formatting together. Each _data slot fills a table that Qt Test replays row by
// row through the slot of the same name, where the nitrous flag picks the function under test. One
// pair compares texts, the other expects a calc::FloatError. Columns are fetched by name and type,
// so table and fetches have to change together.
class Gas : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void failures_data();
    void failures();
};

void Gas::compute_data()
{
    QTest::addColumn<bool>("nitrous");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("result");
    QTest::newRow("O2 150 x 40 -> 6000,00") << false << "150" << "40" << ',' << "V кислорода = 6000,00";
    // 150 * 1000 = 150000 has six integer digits, more than the fixed format holds here, so the
    // exponent form appears; 12500 further down, with five, still fits.
    QTest::newRow("O2 150 x 1000 -> fallback 1,5E5") << false << "150" << "1000" << ',' << "V кислорода = 1,5E5";
    QTest::newRow("O2 full-stop separator") << false << "2.5" << "4" << '.' << "V кислорода = 10.00";
    // The volume is the mass difference times 500: (20 - 15) * 500 = 2500.
    QTest::newRow("N2O 20 - 15 -> 2500,00, no blank") << true << "20" << "15" << ',' << "объем закиси =2500,00";
    QTest::newRow("N2O empty heavier -> negative") << true << "10" << "12" << ',' << "объем закиси =-1000,00";
    QTest::newRow("N2O 14,2 - 13,9 -> 150,00") << true << "14,2" << "13,9" << ',' << "объем закиси =150,00";
    QTest::newRow("O2 0,5 x 0,5 -> 0,25") << false << "0,5" << "0,5" << ',' << "V кислорода = 0,25";
    QTest::newRow("O2 250 x 50 -> 12500,00") << false << "250" << "50" << ',' << "V кислорода = 12500,00";
    QTest::newRow("N2O 15,25 - 15 -> 125,00") << true << "15,25" << "15" << ',' << "объем закиси =125,00";
    QTest::newRow("N2O 200 - 0 -> fallback 1E5") << true << "200" << "0" << ',' << "объем закиси =1E5";
    QTest::newRow("N2O equal masses -> 0,00") << true << "12" << "12" << ',' << "объем закиси =0,00";
}

void Gas::compute()
{
    QFETCH(bool, nitrous);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(char, separator);
    QFETCH(QString, result);
    const std::string a = first.toStdString(), b = second.toStdString();
    const std::string text = nitrous ? calc::gas::nitrousOxide(a, b, separator)
                                     : calc::gas::oxygen(a, b, separator);
    QCOMPARE(QString::fromStdString(text), result);
}

void Gas::failures_data()
{
    QTest::addColumn<bool>("nitrous");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("O2 empty pressure") << false << "" << "40";
    QTest::newRow("O2 empty capacity") << false << "150" << "";
    QTest::newRow("O2 beyond double") << false << "1E300" << "1E300";
    QTest::newRow("N2O empty full") << true << "" << "15";
    QTest::newRow("N2O letters") << true << "20" << "15a";
    // 1,7E308 minus -1,7E308 is 3,4E308, past the double limit of about 1,8E308, although both
    // operands can be read.
    QTest::newRow("N2O beyond double") << true << "1,7E308" << "-1,7E308";
}

void Gas::failures()
{
    QFETCH(bool, nitrous);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const std::string a = first.toStdString(), b = second.toStdString();
    QVERIFY_THROWS_EXCEPTION(calc::FloatError, nitrous ? calc::gas::nitrousOxide(a, b, ',')
                                                       : calc::gas::oxygen(a, b, ','));
}

// No application object is created, so nothing here may depend on one. The .moc include has to
// follow the class it describes.
QTEST_APPLESS_MAIN(Gas)
#include "tst_gas.moc"
