// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Temperature scales.
#include "temperature.h"
#include "x87.h"

#include <QTest>

class Temperature : public QObject {
    Q_OBJECT
private slots:
    void convert_data();
    void convert();
    void unreadableInputFails_data();
    void unreadableInputFails();
};

void Temperature::convert_data()
{
    // True reads the field as Fahrenheit and expects Celsius, false the reverse; the label in the
    // result differs too, so a swapped direction fails.
    QTest::addColumn<bool>("toCelsius");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("result");
    // (100 - 32) * 5 / 9 = 37,777..., rounded to two decimals.
    QTest::newRow("100 F -> 37,78") << true << "100" << "в шкале Цельсия: 37,78";
    QTest::newRow("0 F -> -17,78") << true << "0" << "в шкале Цельсия: -17,78";
    QTest::newRow("32 F -> 0,00") << true << "32" << "в шкале Цельсия: 0,00";
    QTest::newRow("37,5 C -> 99,50") << false << "37,5" << "в Фаренгейтах: 99,50";
    QTest::newRow("1000000 C -> fallback 1,8E6") << false << "1000000" << "в Фаренгейтах: 1,8E6";
    QTest::newRow("-40 C -> -40,00") << false << "-40" << "в Фаренгейтах: -40,00";
    // Low, fever and high values of both directions, and the fallback form
    // on both sides of zero.
    QTest::newRow("-459,67 F -> absolute zero") << true << "-459,67" << "в шкале Цельсия: -273,15";
    QTest::newRow("212 F -> 100,00") << true << "212" << "в шкале Цельсия: 100,00";
    QTest::newRow("1000 F -> 537,78") << true << "1000" << "в шкале Цельсия: 537,78";
    // (1000000 - 32) * 5 / 9 = 555537,78; the exponent form keeps five significant digits,
    // 5,5554E5. The negative row gives -555573,33 and so different digits.
    QTest::newRow("1000000 F -> fallback 5,5554E5") << true << "1000000" << "в шкале Цельсия: 5,5554E5";
    QTest::newRow("-1000000 F -> fallback -5,5557E5") << true << "-1000000" << "в шкале Цельсия: -5,5557E5";
    QTest::newRow("-273,15 C -> -459,67") << false << "-273,15" << "в Фаренгейтах: -459,67";
    QTest::newRow("41,5 C -> 106,70") << false << "41,5" << "в Фаренгейтах: 106,70";
    QTest::newRow("42 C -> 107,60") << false << "42" << "в Фаренгейтах: 107,60";
    QTest::newRow("100 C -> 212,00") << false << "100" << "в Фаренгейтах: 212,00";
    // -1000000 * 1,8 + 32 = -1799968, which rounds to -1,8000E6 at five digits and loses its
    // trailing zeros.
    QTest::newRow("-1000000 C -> fallback -1,8E6") << false << "-1000000" << "в Фаренгейтах: -1,8E6";
}

void Temperature::convert()
{
    QFETCH(bool, toCelsius);
    QFETCH(QString, field);
    QFETCH(QString, result);
    const std::string f = field.toStdString();
    // Both directions run with the comma as separator, so the rows need no column for it.
    const std::string text = toCelsius ? calc::temperature::toCelsius(f, ',')
                                       : calc::temperature::toFahrenheit(f, ',');
    QCOMPARE(QString::fromStdString(text), result);
}

void Temperature::unreadableInputFails_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "abc";
    QTest::newRow("two separators") << "1,2,3";
    QTest::newRow("beyond double") << "1E400";
    // The field itself fits a double, but 1E308 * 1,8 = 1,8E308 lies just above the largest one,
    // about 1,797E308.
    QTest::newRow("result beyond double") << "1E308";
}

void Temperature::unreadableInputFails()
{
    QFETCH(QString, field);
    // Passes on a FloatError of whatever kind, so unreadable texts and overflows can share one
    // table.
    QVERIFY_THROWS_EXCEPTION(calc::FloatError, calc::temperature::toFahrenheit(field.toStdString(), ','));
}

QTEST_APPLESS_MAIN(Temperature)
#include "tst_temperature.moc"
