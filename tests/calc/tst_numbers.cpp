// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The number rules: key filter, reading, the two formats, rounding, failures.
#include "numbers.h"
#include "x87.h"

#include <QTest>
#include <cmath>
#include <limits>

using calc::FailureKind;
Q_DECLARE_METATYPE(FailureKind)

namespace {
// Both helpers go through UTF-8 and keep the full length. A character beyond ASCII therefore
// reaches the rules as several bytes, and a NUL inside a text survives the trip; some rows below
// rely on both.
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

// The failure kind of running f, or -1 when it succeeds.
template <class F>
int failureOf(F&& f)
{
    // Only FloatError is turned into a result. Any other exception leaves this function and ends
    // up with Qt Test as an unexpected one. The kind is cast to int so that a table can hold
    // either a kind or -1 in the same column.
    try {
        f();
        return -1;
    } catch (const calc::FloatError& e) {
        return static_cast<int>(e.kind());
    }
}
}  // namespace

// Qt Test runs the private slots in the order declared here. Before a slot X it calls X_data to
// fill a table, then runs X once for each row. The string in QFETCH's column must match the one in
// addColumn, and so must the type, so rename or retype a column in both places. The tests share no
// state, and a new case usually needs just a new row.
class NumberRules : public QObject {
    Q_OBJECT
private slots:
    void keyFilter_data();
    void keyFilter();
    void reading_data();
    void reading();
    void readingFailures_data();
    void readingFailures();
    void readingKeepsTheWholeTextInItsMessage();
    void fixedFormat_data();
    void fixedFormat();
    void generalFormat_data();
    void generalFormat();
    void formatsWriteTheSeparatorInForce();
    void roundToInt_data();
    void roundToInt();
    void extendedFailures_data();
    void extendedFailures();
    void constantsCompareAtExtendedPrecision();
    void defaultFailureText_data();
    void defaultFailureText();
    void separatorFromLocale_data();
    void separatorFromLocale();
};

// Each row gives the typed character code, the separator in force and the code the filter hands
// on, with 0 for a dropped key. Either of the two separator keys yields the one in force: a full
// stop typed under comma comes out as a comma.
void NumberRules::keyFilter_data()
{
    QTest::addColumn<uint>("typed");
    QTest::addColumn<char>("separator");
    QTest::addColumn<uint>("taken");
    QTest::newRow("digit passes") << uint('7') << ',' << uint('7');
    QTest::newRow("0 and 9 pass") << uint('0') << '.' << uint('0');
    // Code 8 passes while the control codes 22, 3 and 13 further down are dropped, so a single
    // rule for everything below 32 cannot satisfy the table.
    QTest::newRow("backspace passes") << 8u << ',' << 8u;
    QTest::newRow("full stop -> comma under comma") << uint('.') << ',' << uint(',');
    QTest::newRow("comma stays under comma") << uint(',') << ',' << uint(',');
    QTest::newRow("comma -> full stop under full stop") << uint(',') << '.' << uint('.');
    QTest::newRow("full stop stays under full stop") << uint('.') << '.' << uint('.');
    QTest::newRow("letter dropped") << uint('a') << ',' << 0u;
    // The filter is narrower than the reader: E, the blank and the two signs are dropped as keys,
    // yet readNumber takes "1,5E3", "  12  " and "-5". Loosening or tightening one side does not
    // carry over to the other.
    QTest::newRow("E dropped") << uint('E') << ',' << 0u;
    QTest::newRow("space dropped") << uint(' ') << ',' << 0u;
    QTest::newRow("minus dropped") << uint('-') << ',' << 0u;
    QTest::newRow("plus dropped") << uint('+') << ',' << 0u;
    QTest::newRow("Ctrl+V (22) dropped") << 22u << ',' << 0u;
    QTest::newRow("Ctrl+C (3) dropped") << 3u << ',' << 0u;
    QTest::newRow("Enter (13) dropped") << 13u << ',' << 0u;
    // The low byte of 0x0431 is 0x31, the code of the digit 1. The filter has to look at the whole
    // code, because one cut to eight bits would let this letter through as a digit.
    QTest::newRow("Cyrillic letter dropped") << uint(0x0431) << ',' << 0u;
}

void NumberRules::keyFilter()
{
    QFETCH(uint, typed);
    QFETCH(char, separator);
    QFETCH(uint, taken);
    // QCOMPARE wants both sides of the same type, hence the cast of the result back to uint, the
    // type of the column.
    QCOMPARE(uint(calc::keyFilter(char32_t(typed), separator)), taken);
}

void NumberRules::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("separator");
    QTest::addColumn<double>("value");
    QTest::newRow("37,5") << "37,5" << ',' << 37.5;
    // Digits may be missing on either side of the separator, and in the "comma alone" row on both,
    // which reads as 0. It is the separator that makes this valid: a lone sign or "E5" is rejected
    // in readingFailures_data.
    QTest::newRow(",5") << ",5" << ',' << 0.5;
    QTest::newRow("5,") << "5," << ',' << 5.0;
    QTest::newRow("comma alone") << "," << ',' << 0.0;
    QTest::newRow("spaces around 12") << "  12  " << ',' << 12.0;
    QTest::newRow("+5") << "+5" << ',' << 5.0;
    QTest::newRow("-5") << "-5" << ',' << -5.0;
    QTest::newRow("1,5E3") << "1,5E3" << ',' << 1500.0;
    QTest::newRow("1,5e-1") << "1,5e-1" << ',' << 0.15;
    // An exponent letter with no digits after it, with or without a sign, counts as exponent 0, so
    // "1E" and "1E+" both read as 1. The mantissa before it is still required.
    QTest::newRow("1E") << "1E" << ',' << 1.0;
    QTest::newRow("1E+") << "1E+" << ',' << 1.0;
    // Too small is not a failure. 1E-400 still fits the extended format and becomes 0 when
    // narrowed to double, whereas its counterpart 1E400 raises Overflow.
    QTest::newRow("1E-400 -> 0") << "1E-400" << ',' << 0.0;
    QTest::newRow("37.5 under full stop") << "37.5" << '.' << 37.5;
    QTest::newRow("0,1 is the double nearest") << "0,1" << ',' << 0.1;
    // The digit-accumulation method gives the double just above the nearest.
    QTest::newRow("0,002877 one unit above") << "0,002877" << ',' << std::nextafter(0.002877, 1.0);
    QTest::newRow("19 digits exact") << "1234567890123456789" << ',' << 1234567890123456789.0;
    QTest::newRow("tiny subnormal") << "4,9E-324" << ',' << std::numeric_limits<double>::denorm_min();
    QTest::newRow("sign and blanks around") << "  -5  " << ',' << -5.0;
    QTest::newRow("+,5") << "+,5" << ',' << 0.5;
    QTest::newRow("5E+2") << "5E+2" << ',' << 500.0;
    QTest::newRow("exponent's leading zeros") << "5E-0002" << ',' << 0.05;
    // Here the value is already below the smallest extended number, about 3.6E-4951, and still
    // reads as 0. Written as 1E-5000 it fails instead, because there the exponent has a digit left
    // over.
    QTest::newRow("1E-4999 below the extended range -> 0") << "1E-4999" << ',' << 0.0;
    // Leading zeros must not use up the digits the reader can hold: the text has far more digits
    // than a 64-bit integer could take, yet its value is just 12.5.
    QTest::newRow("many leading zeros") << "000000000000000000000000012,5" << ',' << 12.5;
}

void NumberRules::reading()
{
    QFETCH(QString, text);
    QFETCH(char, separator);
    QFETCH(double, value);
    QCOMPARE(calc::readNumber(s(text), separator), value);
}

// The expected kind is an int so that it compares directly with what failureOf returns. Every row
// is read under the comma, which is why "37.5" fails here while the same text passes under the
// full stop in reading_data.
void NumberRules::readingFailures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    const int invalid = int(FailureKind::InvalidNumberText);
    QTest::newRow("37.5 under comma") << "37.5" << invalid;
    QTest::newRow("empty") << "" << invalid;
    QTest::newRow("spaces only") << "   " << invalid;
    QTest::newRow("1 2") << "1 2" << invalid;
    QTest::newRow("1,2,3") << "1,2,3" << invalid;
    QTest::newRow("12a") << "12a" << invalid;
    QTest::newRow("sign alone") << "-" << invalid;
    QTest::newRow("E5 without digits") << "E5" << invalid;
    // Only the blank (32) is skipped: no other white space, no other minus,
    // no other digits.
    QTest::newRow("leading tab") << "\t5" << invalid;
    QTest::newRow("trailing tab") << "37\t" << invalid;
    QTest::newRow("leading newline") << "\n37" << invalid;
    QTest::newRow("trailing newline") << "37\n" << invalid;
    QTest::newRow("trailing carriage return") << "37\r" << invalid;
    QTest::newRow("trailing vertical tab") << "37\v" << invalid;
    // The NUL is appended as a QChar because a conversion from a plain literal would stop at it
    // and leave just "37", which is a valid number.
    QTest::newRow("trailing NUL") << QString("37") + QChar(0) << invalid;
    QTest::newRow("leading no-break space") << "\u00a037" << invalid;
    QTest::newRow("trailing no-break space") << "37\u00a0" << invalid;
    QTest::newRow("trailing zero-width space") << "37\u200b" << invalid;
    QTest::newRow("minus sign U+2212") << "\u22125" << invalid;
    QTest::newRow("Arabic-Indic digits") << "\u0663\u0667" << invalid;
    QTest::newRow("full-width digits") << "\uff13\uff17" << invalid;
    QTest::newRow("two signs") << "+-5" << invalid;
    QTest::newRow("sign after the digits") << "5-" << invalid;
    QTest::newRow("blank between sign and digits") << "- 5" << invalid;
    QTest::newRow("exponent with two signs") << "1E+-5" << invalid;
    QTest::newRow("blank inside the exponent") << "1E 5" << invalid;
    QTest::newRow("exponent alone after the separator") << "E" << invalid;
    // The leading zero is harmless and the exponent is 499. 1E499 lies within the extended range,
    // whose largest value is about 1.2E4932, so the text itself is valid and the failure comes
    // only when the value is stored as a double.
    QTest::newRow("1E0499 beyond double") << "1E0499" << int(FailureKind::Overflow);
    // Two different causes give the same kind. 1E4999 has a complete exponent but exceeds the
    // extended range, which counts as invalid text and not as Overflow. In 1E5000 the exponent
    // stops before its last digit, and that digit is then a stray character.
    QTest::newRow("1E4999 beyond extended") << "1E4999" << invalid;
    QTest::newRow("1E5000 digit left over") << "1E5000" << invalid;
    QTest::newRow("1E-5000 digit left over") << "1E-5000" << invalid;
    QTest::newRow("1E400 overflows when stored") << "1E400" << int(FailureKind::Overflow);
    QTest::newRow("-1E400 overflows when stored") << "-1E400" << int(FailureKind::Overflow);
}

void NumberRules::readingFailures()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QCOMPARE(failureOf([&] { calc::readNumber(s(text), ','); }), kind);
}

void NumberRules::readingKeepsTheWholeTextInItsMessage()
{
    // QFAIL is reached only if readNumber returns. The message must quote the text as it was
    // given, blanks included, although those blanks are skipped when a number is read. It carries
    // no closing full stop; defaultFailureText adds that.
    try {
        calc::readNumber(" 12a ", ',');
        QFAIL("12a read");
    } catch (const calc::FloatError& e) {
        QCOMPARE(q(e.message()), QString("' 12a ' is not a valid floating point value"));
        QCOMPARE(q(e.fieldText()), QString(" 12a "));
    }
    try {
        calc::readNumber("", ',');
        QFAIL("empty read");
    } catch (const calc::FloatError& e) {
        QCOMPARE(q(e.message()), QString("'' is not a valid floating point value"));
    }
    // "-," is negative zero, which both formats show as zero.
    const double z = calc::readNumber("-,", ',');
    // Negative zero compares equal to 0.0, so the sign needs signbit to be seen. The two
    // comparisons after it make sure that this sign does not show up as "-0,00" or "-0".
    QVERIFY(z == 0.0 && std::signbit(z));
    QCOMPARE(q(calc::formatFixed(z, 5, 2, ',')), QString("0,00"));
    QCOMPARE(q(calc::formatGeneral(z, ',')), QString("0"));
}

// A pair (p, d) means at most p significant digits and d decimals, and the coarser limit decides
// where to round. 123.456 under (4,2) is rounded to 123.5 and padded to "123,50"; under (3,2) it
// becomes "123,00". When the rounded number has more than p integer digits, the exponent form
// takes over with p digits: 1234.5 under (3,2) gives "1,23E3".
void NumberRules::fixedFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QStringList>("texts");   // (5,2) (5,1) (4,2) (4,1) (3,2) (3,1)
    // The lambda's QStringList parameter is what lets each row give its six texts as a plain
    // braced list.
    const auto row = [](const char* name, double v, QStringList t) { QTest::newRow(name) << v << t; };
    row("0", 0, {"0,00", "0,0", "0,00", "0,0", "0,00", "0,0"});
    row("0.004", 0.004, {"0,00", "0,0", "0,00", "0,0", "0,00", "0,0"});
    // The rounding works on the exact value of the double, not on the decimal in the source. The
    // double for 0.005 lies slightly above it and rounds up to 0,01, while those for 0.95, 2.675
    // and 9.995 lie slightly below and round down at the digit in question.
    row("0.005", 0.005, {"0,01", "0,0", "0,01", "0,0", "0,01", "0,0"});
    row("0.125 tie away from zero", 0.125, {"0,13", "0,1", "0,13", "0,1", "0,13", "0,1"});
    row("0.95 lies below", 0.95, {"0,95", "0,9", "0,95", "0,9", "0,95", "0,9"});
    row("-0.04 loses its sign", -0.04, {"-0,04", "0,0", "-0,04", "0,0", "-0,04", "0,0"});
    row("-1.25", -1.25, {"-1,25", "-1,3", "-1,25", "-1,3", "-1,25", "-1,3"});
    row("2.675 lies below", 2.675, {"2,67", "2,7", "2,67", "2,7", "2,67", "2,7"});
    row("9.995 carries", 9.995, {"9,99", "10,0", "9,99", "10,0", "9,99", "10,0"});
    row("99.5", 99.5, {"99,50", "99,5", "99,50", "99,5", "99,50", "99,5"});
    // Under (3,2) three digits turn 99.96 into 100. The carry adds an integer digit, but three
    // still fit the precision, so the text stays "100,00". With 999.5 the same carry gives 1000,
    // four digits, and the text becomes "1E3".
    row("99.96", 99.96, {"99,96", "100,0", "99,96", "100,0", "100,00", "100,0"});
    row("123.456", 123.456, {"123,46", "123,5", "123,50", "123,5", "123,00", "123,0"});
    row("999.5", 999.5, {"999,50", "999,5", "999,50", "999,5", "1E3", "1E3"});
    row("1234.5", 1234.5, {"1234,50", "1234,5", "1235,00", "1235,0", "1,23E3", "1,23E3"});
    row("12345.6", 12345.6, {"12346,00", "12346,0", "1,235E4", "1,235E4", "1,23E4", "1,23E4"});
    row("99999.5", 99999.5, {"1E5", "1E5", "1E5", "1E5", "1E5", "1E5"});
    row("123456.7", 123456.7, {"1,2346E5", "1,2346E5", "1,235E5", "1,235E5", "1,23E5", "1,23E5"});
    row("1234.567 zeros past precision", 1234.567,
        {"1234,60", "1234,6", "1235,00", "1235,0", "1,23E3", "1,23E3"});
    row("-0.05 rounds to -0,1", -0.05, {"-0,05", "-0,1", "-0,05", "-0,1", "-0,05", "-0,1"});
    row("100000", 100000, {"1E5", "1E5", "1E5", "1E5", "1E5", "1E5"});
    // The mantissa of the exponent form drops its trailing zeros: at five digits 1800032 rounds to
    // 1,8000E6 and is written "1,8E6". The plain form, by contrast, keeps its zeros up to the
    // number of decimals.
    row("1800032", 1800032, {"1,8E6", "1,8E6", "1,8E6", "1,8E6", "1,8E6", "1,8E6"});
    row("-123456.7", -123456.7, {"-1,2346E5", "-1,2346E5", "-1,235E5", "-1,235E5", "-1,23E5", "-1,23E5"});
    row("1e300", 1e300, {"1E300", "1E300", "1E300", "1E300", "1E300", "1E300"});
    // Small numbers do not switch to the exponent form here, unlike in formatGeneral; they round
    // to zero with the usual decimals.
    row("1e-300", 1e-300, {"0,00", "0,0", "0,00", "0,0", "0,00", "0,0"});
    // Ties go away from zero in every pair, at the decimals and at the
    // precision: a kept even digit shows it (ties to even would keep it).
    row("0.25 tie at 1 decimal", 0.25, {"0,25", "0,3", "0,25", "0,3", "0,25", "0,3"});
    row("-0.25 tie away from zero", -0.25, {"-0,25", "-0,3", "-0,25", "-0,3", "-0,25", "-0,3"});
    row("-0.125", -0.125, {"-0,13", "-0,1", "-0,13", "-0,1", "-0,13", "-0,1"});
    row("1.125 tie at 2 decimals", 1.125, {"1,13", "1,1", "1,13", "1,1", "1,13", "1,1"});
    // The tie at three digits gives 12.3 under (3,2), and a zero then fills the second decimal:
    // "12,30". Rounding at the decimals alone would leave "12,25".
    row("12.25 tie at 3 digits", 12.25, {"12,25", "12,3", "12,25", "12,3", "12,30", "12,3"});
    row("123.25 tie at 4 digits", 123.25, {"123,25", "123,3", "123,30", "123,3", "123,00", "123,0"});
    row("1234.25 tie at 5 digits", 1234.25, {"1234,30", "1234,3", "1234,00", "1234,0", "1,23E3", "1,23E3"});
    // 1225 is exactly halfway between 1220 and 1230, so the exponent form obeys the same tie rule
    // as the plain one: 1,23E3, where ties to even would give 1,22E3.
    row("1225 tie at 3 digits, fallback", 1225, {"1225,00", "1225,0", "1225,00", "1225,0", "1,23E3", "1,23E3"});
    row("12345 tie at 4 digits, fallback", 12345, {"12345,00", "12345,0", "1,235E4", "1,235E4", "1,23E4", "1,23E4"});
    row("123465 tie at 5 digits, fallback", 123465,
        {"1,2347E5", "1,2347E5", "1,235E5", "1,235E5", "1,23E5", "1,23E5"});
    row("0.0625: no digit kept, rounds up to 0,1", 0.0625, {"0,06", "0,1", "0,06", "0,1", "0,06", "0,1"});
    // The fallback's limit: p integer digits after rounding stay, p + 1 do not.
    row("99999.4 stays with 5 digits", 99999.4, {"99999,00", "99999,0", "1E5", "1E5", "1E5", "1E5"});
    row("9999.4", 9999.4, {"9999,40", "9999,4", "9999,00", "9999,0", "1E4", "1E4"});
    row("9999.5 carries to 10000", 9999.5, {"9999,50", "9999,5", "1E4", "1E4", "1E4", "1E4"});
    row("999.4", 999.4, {"999,40", "999,4", "999,40", "999,4", "999,00", "999,0"});
    row("10000", 10000, {"10000,00", "10000,0", "1E4", "1E4", "1E4", "1E4"});
    row("1000", 1000, {"1000,00", "1000,0", "1000,00", "1000,0", "1E3", "1E3"});
    row("-99999.5", -99999.5, {"-1E5", "-1E5", "-1E5", "-1E5", "-1E5", "-1E5"});
    row("-9999.4", -9999.4, {"-9999,40", "-9999,4", "-9999,00", "-9999,0", "-1E4", "-1E4"});
    // Whole numbers, a short way of their own: the sign, one digit, each
    // power of ten at the precision's edge, no sign for minus zero.
    row("-0", -0.0, {"0,00", "0,0", "0,00", "0,0", "0,00", "0,0"});
    row("7", 7, {"7,00", "7,0", "7,00", "7,0", "7,00", "7,0"});
    row("-5", -5, {"-5,00", "-5,0", "-5,00", "-5,0", "-5,00", "-5,0"});
    row("99", 99, {"99,00", "99,0", "99,00", "99,0", "99,00", "99,0"});
    row("100", 100, {"100,00", "100,0", "100,00", "100,0", "100,00", "100,0"});
    row("-1000", -1000, {"-1000,00", "-1000,0", "-1000,00", "-1000,0", "-1E3", "-1E3"});
    row("99999", 99999, {"99999,00", "99999,0", "1E5", "1E5", "1E5", "1E5"});
}

void NumberRules::fixedFormat()
{
    QFETCH(double, value);
    QFETCH(QStringList, texts);
    // The order must match the six columns noted in fixedFormat_data, and each row must supply six
    // texts because texts[k] is read for every k. QCOMPARE leaves the function at the first
    // mismatch, so later pairs of that row are then not checked.
    const int pairs[6][2] = {{5, 2}, {5, 1}, {4, 2}, {4, 1}, {3, 2}, {3, 1}};
    for (int k = 0; k < 6; ++k)
        QCOMPARE(q(calc::formatFixed(value, pairs[k][0], pairs[k][1], ',')), texts[k]);
}

// The general format rounds to 15 significant digits and drops trailing zeros. It stays plain
// while the rounded number has at most 15 integer digits, so 999999999999999 is written out and
// 1e15 becomes "1E15".
void NumberRules::generalFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0.0 << "0";
    QTest::newRow("100") << 100.0 << "100";
    QTest::newRow("-2.5") << -2.5 << "-2,5";
    // The sum is the double 0.30000000000000004. Its excess sits in the 17th digit, so rounding to
    // 15 leaves "0,3".
    QTest::newRow("0.1 + 0.2") << (0.1 + 0.2) << "0,3";
    QTest::newRow("1/3") << (1.0 / 3) << "0,333333333333333";
    QTest::newRow("2/3") << (2.0 / 3) << "0,666666666666667";
    QTest::newRow("123.456") << 123.456 << "123,456";
    QTest::newRow("0.0001") << 0.0001 << "0,0001";
    QTest::newRow("0.00012345") << 0.00012345 << "0,00012345";
    // At the small end 0.0001 is still plain and 0.000015 is not, although both would be short.
    // Leading zeros after the separator do not count as significant digits: 0.00012345 keeps all
    // five of its own.
    QTest::newRow("0.000015") << 0.000015 << "1,5E-5";
    QTest::newRow("999999999999999") << 999999999999999.0 << "999999999999999";
    QTest::newRow("1e15") << 1e15 << "1E15";
    QTest::newRow("1.2345678901234568e17") << 1.2345678901234568e17 << "1,23456789012346E17";
    // A tie at the 15th digit goes away from zero, and a carry can reach the
    // exponent form.
    QTest::newRow("tie at 15 digits") << 100000000000000.5 << "100000000000001";
    QTest::newRow("16-digit tie to the exponent form") << 1000000000000005.0 << "1,00000000000001E15";
    // The form is chosen after rounding. The value has 15 integer digits, but the tie carries it
    // to 10^15, which has 16, so the text is "1E15".
    QTest::newRow("999999999999999.5 carries to 1E15") << 999999999999999.5 << "1E15";
    QTest::newRow("-0.00001") << -0.00001 << "-1E-5";
    // Doubles between 2^53 and 2^54 lie 2 apart, so the value given is the last one below 10^16.
    // Rounding to 15 digits carries through every nine.
    QTest::newRow("9999999999999999 rounds to 1E16") << 9999999999999998.0 << "1E16";
    QTest::newRow("1") << 1.0 << "1";
    QTest::newRow("-7") << -7.0 << "-7";
    QTest::newRow("-0") << -0.0 << "0";
    QTest::newRow("10") << 10.0 << "10";
    QTest::newRow("-100000000000000") << -1e14 << "-100000000000000";
    QTest::newRow("2^53 - 1") << 9007199254740991.0 << "9,00719925474099E15";
    QTest::newRow("2^53") << 9007199254740992.0 << "9,00719925474099E15";
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << "1,79769313486232E308";
    // The digits come from the exact binary value, about 4.940656458412465E-324, and not from the
    // shortest text that reads back to the same double.
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << "4,94065645841247E-324";
}

void NumberRules::generalFormat()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(q(calc::formatGeneral(value, ',')), text);
}

// The tables above use the comma throughout, so the full stop is checked here, in the plain and
// the exponent form of formatFixed and in formatGeneral.
void NumberRules::formatsWriteTheSeparatorInForce()
{
    QCOMPARE(q(calc::formatFixed(99.5, 5, 2, '.')), QString("99.50"));
    QCOMPARE(q(calc::formatFixed(123456.7, 5, 2, '.')), QString("1.2346E5"));
    QCOMPARE(q(calc::formatGeneral(1.0 / 3, '.')), QString("0.333333333333333"));
}

// Ties go to the even integer here, unlike in the two formats: 2.5 gives 2 and 3.5 gives 4, while
// formatFixed turns 0.25 into "0,3" at one decimal.
void NumberRules::roundToInt_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("rounded");
    QTest::newRow("0.5 -> 0") << 0.5 << qint64(0);
    QTest::newRow("1.5 -> 2") << 1.5 << qint64(2);
    QTest::newRow("2.5 -> 2") << 2.5 << qint64(2);
    QTest::newRow("3.5 -> 4") << 3.5 << qint64(4);
    QTest::newRow("-2.5 -> -2") << -2.5 << qint64(-2);
    QTest::newRow("-0.5 -> 0") << -0.5 << qint64(0);
    QTest::newRow("-1.5 -> -2") << -1.5 << qint64(-2);
    QTest::newRow("-3.5 -> -4") << -3.5 << qint64(-4);
    QTest::newRow("4.5 -> 4") << 4.5 << qint64(4);
    QTest::newRow("2.4999999999999996 -> 2") << 2.4999999999999996 << qint64(2);
    // Below 2^52 doubles are 0.5 apart, so this is the largest one with a fraction. It is a tie
    // between an odd and an even integer, and the even one is 2^52.
    QTest::newRow("2^52 - 0.5 -> 2^52") << 4503599627370495.5 << qint64(4503599627370496);
    QTest::newRow("2.5000000001 -> 3") << 2.5000000001 << qint64(3);
    // The range is not symmetric: -2^63 is the smallest qint64 and is accepted, while +2^63 is one
    // past the largest and fails as step 5 of extendedFailures. The next row is the last double
    // that fits, 2^63 - 1024.
    QTest::newRow("-2^63 fits") << -0x1p63 << std::numeric_limits<qint64>::min();
    QTest::newRow("largest double below 2^63") << 0x1.fffffffffffffp62 << qint64(0x7ffffffffffffc00);
}

void NumberRules::roundToInt()
{
    QFETCH(double, value);
    QFETCH(qint64, rounded);
    QCOMPARE(qint64(calc::roundToInt(value)), rounded);
}

// The step number selects a case of the switch in extendedFailures, so the two lists must change
// together. A number without a case would do nothing and look like success, -1.
void NumberRules::extendedFailures_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("kind");
    QTest::newRow("1 / 0") << 0 << int(FailureKind::DivisionByZero);
    QTest::newRow("0 / 0") << 1 << int(FailureKind::InvalidOperation);
    QTest::newRow("sqrt(-1)") << 2 << int(FailureKind::InvalidOperation);
    QTest::newRow("beyond extended range") << 3 << int(FailureKind::Overflow);
    QTest::newRow("beyond double range when stored") << 4 << int(FailureKind::Overflow);
    QTest::newRow("round 2^63") << 5 << int(FailureKind::InvalidOperation);
    QTest::newRow("round 1e19") << 6 << int(FailureKind::InvalidOperation);
    QTest::newRow("underflow is silent") << 7 << -1;
    QTest::newRow("sqrt(-0) is -0") << 8 << -1;
    QTest::newRow("-1 / 0") << 9 << int(FailureKind::DivisionByZero);
}

void NumberRules::extendedFailures()
{
    using calc::Ext;
    QFETCH(int, step);
    QFETCH(int, kind);
    const double big = 1e300;
    // QCOMPARE and QVERIFY return on failure, so inside this lambda they leave only the lambda,
    // which must therefore return void. The failure is recorded all the same, even though
    // failureOf then sees a normal return and gives -1.
    const auto work = [&] {
        switch (step) {
        case 0: calc::store(Ext(1.0) / 0.0); break;
        case 1: calc::store(Ext(0.0) / 0.0); break;
        case 2: calc::store(calc::sqrt(Ext(-1.0))); break;
        // The product, 1e8000, is beyond even the extended range. In the next case 1e600 is still
        // a valid extended value, and it is the narrowing in store that overflows.
        case 3: calc::store(Ext(1e4000L) * 1e4000L); break;
        case 4: calc::store(Ext(big) * big); break;
        case 5: calc::roundToInt(0x1p63); break;
        case 6: calc::roundToInt(-1e19); break;
        // 1e-600 is an ordinary extended number but too small for a double, so store gives zero
        // without raising anything.
        case 7: QCOMPARE(calc::store(Ext(1e-300) * 1e-300), 0.0); break;
        case 8: QVERIFY(std::signbit(calc::store(calc::sqrt(Ext(-0.0))))); break;
        case 9: calc::store(Ext(-1.0) / 0.0); break;
        }
    };
    QCOMPARE(failureOf(work), kind);
}

// The first check needs Ext to hold more digits than a double: with both constants cut to double
// they would be equal and the comparison would be false. The suffix L matters for the same reason,
// since 19.1 without it is already rounded to double.
void NumberRules::constantsCompareAtExtendedPrecision()
{
    // The double nearest 19.1 lies above the extended constant 19.1.
    QVERIFY(calc::Ext(19.1) > calc::Ext(19.1L));
    // 0.1 * 3 in extended, stored once: the double nearest 0.3.
    QCOMPARE(calc::store(calc::Ext(0.1L) * 3), 0.3);
}

// A full stop is added to a message that ends in a letter. One that already ends in a full stop or
// in an apostrophe stays as it is, and an empty one stays empty. The first two messages have the
// form FloatError gives for unreadable text.
void NumberRules::defaultFailureText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty field") << "'' is not a valid floating point value"
                                 << "'' is not a valid floating point value.";
    QTest::newRow("12a") << "'12a' is not a valid floating point value"
                         << "'12a' is not a valid floating point value.";
    QTest::newRow("division") << "Floating point division by zero" << "Floating point division by zero.";
    QTest::newRow("invalid") << "Invalid floating point operation" << "Invalid floating point operation.";
    QTest::newRow("overflow") << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("ends in full stop") << "Done." << "Done.";
    QTest::newRow("ends in apostrophe (code 39)") << "a'" << "a'";
    QTest::newRow("empty") << "" << "";
}

void NumberRules::defaultFailureText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(q(calc::defaultFailureText(s(message))), shown);
}

void NumberRules::separatorFromLocale_data()
{
    QTest::addColumn<QString>("point");
    QTest::addColumn<char>("separator");
    QTest::newRow("comma") << "," << ',';
    QTest::newRow("full stop") << "." << '.';
    QTest::newRow("empty -> full stop") << "" << '.';
    // A text longer than one character is not cut to its first: ",," gives the full stop although
    // it begins with a comma.
    QTest::newRow("two characters -> full stop") << ",," << '.';
    // This is a single character in the QString, but s() turns U+066B into two UTF-8 bytes, so
    // separatorFrom receives a text of length two. A char could not hold this separator.
    QTest::newRow("Arabic separator -> full stop") << QString(QChar(0x066B)) << '.';
}

void NumberRules::separatorFromLocale()
{
    QFETCH(QString, point);
    QFETCH(char, separator);
    QCOMPARE(calc::separatorFrom(s(point)), separator);
}

// This main creates no application object, which suffices as the tests need neither an event loop
// nor a window. The .moc file is included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_APPLESS_MAIN(NumberRules)
#include "tst_numbers.moc"
