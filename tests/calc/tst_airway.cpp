// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The airway look-up tables.
#include "airway.h"

#include <QTest>

namespace {
// Compares what the mask and tube look-ups return for an index with literal Russian texts. Table
// texts are UTF-8 views and pass through this conversion, so sizes and prefixes are then counted
// in QChars, not bytes. Each slot ending in _data fills the rows for the slot of the same name,
// and the remaining slots check the ends of the index range and the line structure of every tube
// text.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

class Airway : public QObject {
    Q_OBJECT
private slots:
    void masks_data();
    void masks();
    void noMaskOutsideTheList();
    void tubeTexts_data();
    void tubeTexts();
    void everyTubeHasThreeLinesJoinedByCarriageReturns();
    void noTubeOutsideTheList();
};

void Airway::masks_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("cuff");
    QTest::newRow("менее 6,5") << 0 << "1" << "2-3";
    QTest::newRow("6,5-20") << 1 << "2" << "до 10";
    QTest::newRow("20-30") << 2 << "2,5" << "до 15";
    QTest::newRow("30-70") << 3 << "3" << "до 20";
    QTest::newRow("больше 70") << 4 << "4" << "до 30";
}

void Airway::masks()
{
    QFETCH(int, index);
    QFETCH(QString, size);
    QFETCH(QString, cuff);
    const auto mask = calc::airway::laryngealMask(index);
    // QVERIFY leaves the slot on failure, so the dereferences below run only with a mask present.
    QVERIFY(mask);
    QCOMPARE(q(mask->size), size);
    QCOMPARE(q(mask->cuff), cuff);
}

void Airway::noMaskOutsideTheList()
{
    // The valid indexes are 0 to 4, so -1 and 5 are the nearest ones on either side.
    QVERIFY(!calc::airway::laryngealMask(-1));
    QVERIFY(!calc::airway::laryngealMask(5));
}

void Airway::tubeTexts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // The comparison is exact: this row has a full stop after 2,5, a comma after 10см and a
    // closing semicolon, which the other rows lack.
    QTest::newRow("<1мес, its own punctuation")
        << 0
        << "расстояние голосовая щель- карина 35мм;\rвнутренний диаметр 2,5. внешний 3,3;\r"
           "длинна от резцов 10см, от крыла носа 12см;";
    QTest::newRow("1 мес")
        << 1
        << "расстояние голосовая щель- карина 35мм;\rвнутренний диаметр 3,0 внешний 4,2;\r"
           "длинна от резцов 10см от крыла носа 12см";
    QTest::newRow("12 лет")
        << 13
        << "расстояние голосовая щель- карина 65мм;\rвнутренний диаметр 7,5 внешний 10,2;\r"
           "длинна от резцов 18см от крыла носа 21см";
    QTest::newRow("14 лет")
        << 14
        << "расстояние голосовая щель- карина 70мм;\rвнутренний диаметр 8,0 внешний 10,5;\r"
           "длинна от резцов 21см от крыла носа 24см";
}

void Airway::tubeTexts()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QCOMPARE(q(calc::airway::trachealTube(index)), text);
}

void Airway::everyTubeHasThreeLinesJoinedByCarriageReturns()
{
    // Lines of 39, 36 and 40 characters plus two carriage returns make 117. Each Cyrillic letter
    // counts once here, although it takes two bytes in UTF-8.
    QCOMPARE(q(calc::airway::trachealTube(13)).size(), 117);
    for (int k = 0; k < calc::airway::tubeCount(); ++k) {
        const QString text = q(calc::airway::trachealTube(k));
        const QStringList lines = text.split('\r');
        // Must come before the indexing below, which needs three lines.
        QCOMPARE(lines.size(), 3);
        QVERIFY(!text.contains('\n'));
        QVERIFY2(lines[0].startsWith("расстояние голосовая щель- карина "), qPrintable(text));
        QVERIFY2(lines[1].startsWith("внутренний диаметр "), qPrintable(text));
        QVERIFY2(lines[2].startsWith("длинна от резцов "), qPrintable(text));
    }
}

void Airway::noTubeOutsideTheList()
{
    // Unlike the masks, a missing tube is reported as an empty text.
    QVERIFY(calc::airway::trachealTube(-1).empty());
    QVERIFY(calc::airway::trachealTube(15).empty());
}

QTEST_APPLESS_MAIN(Airway)
#include "tst_airway.moc"
