// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Airway device sizes for children: fixed tables looked up by the position of
// the item chosen in a drop-down list (first item = 0).  Nothing is read or
// computed, so nothing here fails.
#pragma once

#include <optional>
#include <string_view>

namespace calc::airway {

// Laryngeal masks by body mass.  Items: "менее 6,5", "6,5-20", "20-30",
// "30-70", "больше 70".
struct Mask {
    std::string_view size;   // "2,5"
    std::string_view cuff;   // cuff volume in ml: "до 15"
};
// The row of `index`; no row (the labels stay as they are) outside 0..4,
// which is what the list gives when no item is chosen (-1).
//   2 -> {"2,5", "до 15"}   4 -> {"4", "до 30"}   -1 -> nullopt
std::optional<Mask> laryngealMask(int index);
// The rows of the table, counted.
int maskCount();

// Tracheal tubes by age.  Items: "<1мес", "1 мес", "2 мес", "6 мес",
// "1 год", "2 года", "3 года", "4 года", "5 лет", "6 лет", "8 лет", "9 лет",
// "10 лет", "12 лет", "14 лет".
// Three lines joined by a single carriage return each (no line feed, none at
// the end): the glottis-to-carina distance, the inner and outer diameters,
// the depth from the incisors and from the wing of the nose.  Empty outside
// 0..14.  The first row is punctuated unlike the others:
//   0 -> "расстояние голосовая щель- карина 35мм;\r"
//        "внутренний диаметр 2,5. внешний 3,3;\r"
//        "длинна от резцов 10см, от крыла носа 12см;"
std::string_view trachealTube(int index);
// The rows of the table, counted.
int tubeCount();

}  // namespace calc::airway
