// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Solution strength: milligrams in a solution and strength of a solution.
#include "solution.h"
#include "x87.h"

#include <QTest>

using calc::FailureKind;

// Makes the enum usable as a QTest column type, so that a row can state the kind it expects. The
// macro has to stand at global scope, ahead of the addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(calc::FailureKind)

class Solution : public QObject {
    Q_OBJECT
private slots:
    // QTest takes the rows of compute() from the slot of the same name with _data added, so the
    // two have to be renamed together.
    void compute_data();
    void compute();
    void failures_data();
    void failures();
};

void Solution::compute_data()
{
    // Picks the calculation and with it the meaning of the two texts: false takes them as percent
    // and millilitres, true as milligrams and millilitres.
    QTest::addColumn<bool>("strength");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("result");
    QTest::newRow("5 %, 10 ml -> 500,00 mg") << false << "5" << "10" << ',' << "количество мг= 500,00";
    // 10 * 1000 * 10 = 100000 has six digits before the separator and is expected in exponent
    // form; 4500 further down still has the fixed one.
    QTest::newRow("10 %, 1000 ml -> fallback 1E5") << false << "10" << "1000" << ',' << "количество мг= 1E5";
    QTest::newRow("0,5 %, 2,5 ml -> 12,50") << false << "0,5" << "2,5" << ',' << "количество мг= 12,50";
    QTest::newRow("full-stop separator") << false << "0.5" << "2.5" << '.' << "количество мг= 12.50";
    QTest::newRow("500 mg, 10 ml -> 5,00 %") << true << "500" << "10" << ',' << "концентрация раствора в %= 5,00";
    // 1 / 3 / 10 = 0,0333..., rounded to two decimals.
    QTest::newRow("1 mg, 3 ml -> 0,03 %") << true << "1" << "3" << ',' << "концентрация раствора в %= 0,03";
    QTest::newRow("0 mg, 5 ml -> 0,00 %") << true << "0" << "5" << ',' << "концентрация раствора в %= 0,00";
    QTest::newRow("0,9 %, 500 ml -> 4500,00") << false << "0,9" << "500" << ',' << "количество мг= 4500,00";
    QTest::newRow("40 %, 1000 ml -> fallback 4E5") << false << "40" << "1000" << ',' << "количество мг= 4E5";
    QTest::newRow("0,01 %, 1 ml -> 0,10") << false << "0,01" << "1" << ',' << "количество мг= 0,10";
    QTest::newRow("1 mg, 1000 ml -> 0,00 %") << true << "1" << "1000" << ',' << "концентрация раствора в %= 0,00";
    QTest::newRow("1E7 mg, 1 ml -> fallback 1E6 %") << true << "1E7" << "1" << ',' << "концентрация раствора в %= 1E6";
    QTest::newRow("25 mg, 0,5 ml -> 5,00 %") << true << "25" << "0,5" << ',' << "концентрация раствора в %= 5,00";
    QTest::newRow("negative volume is computed") << true << "50" << "-1" << ',' << "концентрация раствора в %= -5,00";
}

void Solution::compute()
{
    QFETCH(bool, strength);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(char, separator);
    QFETCH(QString, result);
    const std::string a = first.toStdString(), b = second.toStdString();
    const std::string text = strength ? calc::solution::strength(a, b, separator)
                                      : calc::solution::milligrams(a, b, separator);
    QCOMPARE(QString::fromStdString(text), result);
}

void Solution::failures_data()
{
    QTest::addColumn<bool>("strength");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<FailureKind>("kind");
    QTest::newRow("mg: empty strength") << false << "" << "10" << FailureKind::InvalidNumberText;
    QTest::newRow("mg: empty volume") << false << "5" << "" << FailureKind::InvalidNumberText;
    // Each factor fits a double, but the product, 1E401, does not: the failure belongs to the
    // result, not to the reading.
    QTest::newRow("mg: result beyond double") << false << "1E200" << "1E200" << FailureKind::Overflow;
    QTest::newRow("%: volume 0") << true << "1000" << "0" << FailureKind::DivisionByZero;
    QTest::newRow("%: volume -0") << true << "1000" << "-0" << FailureKind::DivisionByZero;
    // Zero over zero has no defined quotient, so its kind differs from that of a nonzero amount
    // over zero in the two rows above.
    QTest::newRow("%: 0 mg in 0 ml") << true << "0" << "0" << FailureKind::InvalidOperation;
    QTest::newRow("%: empty amount") << true << "" << "10" << FailureKind::InvalidNumberText;
    QTest::newRow("%: two separators") << true << "5" << "1,2,3" << FailureKind::InvalidNumberText;
    // The text is a well-formed number, only too large, hence Overflow and not InvalidNumberText.
    QTest::newRow("%: volume beyond double") << true << "5" << "1E400" << FailureKind::Overflow;
}

void Solution::failures()
{
    QFETCH(bool, strength);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(FailureKind, kind);
    const std::string a = first.toStdString(), b = second.toStdString();
    try {
        strength ? calc::solution::strength(a, b, ',') : calc::solution::milligrams(a, b, ',');
        // Reached only when the calculation returned; without this line a row that throws nothing
        // would pass.
        QFAIL("no failure");
    } catch (const calc::FloatError& e) {
        QCOMPARE(e.kind(), kind);
    }
}

QTEST_APPLESS_MAIN(Solution)
#include "tst_solution.moc"
