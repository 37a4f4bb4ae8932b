// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Infusions and dosing: the dopamine solution, burn resuscitation for the first
// day, and a child's share of an adult dose.
//
// Field texts are UTF-8 and come in the order the calculator reads them; line
// breaks in the texts are a single '\r'.  Every failure is a calc::FloatError.
// The examples use the comma as the decimal separator.
#pragma once

#include <string>
#include <string_view>

namespace calc::dopamine {

// Two lines in the message box.
inline constexpr std::string_view kFailureMessage =
    "заполните все поля ввода!\rа потом уже будем допамин считать!";

// The dose ranges of the list, in its order, with their factors in µg per kg
// of body mass per minute.
struct DoseRange {
    std::string_view text;
    long double low;
    long double high;
};
inline constexpr DoseRange kRanges[] = {
    {"низкая 1,5-3,5мкг/кг/мин", 1.5L, 3.5L},
    {"средняя 4-10мкг/кг/мин", 4.0L, 10.0L},
    {"высокая 10,5-21,5мкг/кг/мин", 10.5L, 21.5L},
};
inline constexpr int kRangeCount = 3;

// The factors of list item `index`; no item (-1) or any other index gives 0, 0.
DoseRange range(int index);

// The result label as the calculator sees it: the text it shows now, and a new
// text for it.  The text is written in three stages, each appended to what the
// label shows at that moment, so a failure part-way leaves the stages already
// written there.
class Label {
public:
    virtual std::string caption() const = 0;
    virtual void setCaption(const std::string& text) = 0;

protected:
    ~Label() = default;
};

// Reads the body mass M, the ampoule's amount A (mg) and the solvent V (ml), in
// this order, then writes into `label`:
//   stage 1 (replaces the label's text): concentration C = A / V * 1000 µg/ml
//     "в 1мл данного р-ра содержится " C " мкг допамина" '\r'
//   stage 2 (appended): low dose QL = kL * M, rate RL = QL / C ml/min, drops
//     NL = round(RL * 20) ties to even
//     " дозировка:" '\r' "от " QL " мкг/мин ( " RL
//     " ml приготовленного р-ра в мин ) или " NL " капель/мин "
//   stage 3 (appended): the same from the high factor
//     " до " QH " мкг/мин ( " RH " ml приготовленного р-ра в мин ) или " NH
//     " капель/мин"
// All numbers in the general format; "ml" is Latin, "мл" Cyrillic.
//
//   M 70, A 200, V 50, range 0 ->
//     "в 1мл данного р-ра содержится 4000 мкг допамина\r дозировка:\r"
//     "от 105 мкг/мин ( 0,02625 ml приготовленного р-ра в мин ) или 1 капель/мин "
//     " до 245 мкг/мин ( 0,06125 ml приготовленного р-ра в мин ) или 1 капель/мин"
//   M 10, range 2 -> from 105 to 215 µg/min (the low factor is the 10.5 that the
//     item names)
//
// Failures, and what the label then holds:
//   a field unreadable or beyond the double range, V = 0 -> the text it had
//   A = 0 (C = 0, so QL / C fails)                       -> stage 1
//   a drop count beyond the int64 range                  -> stage 1, or 1 and 2
void compute(std::string_view mass, std::string_view ampoule, std::string_view solvent,
             int rangeIndex, char separator, Label& label);

}  // namespace calc::dopamine

namespace calc::burn {

inline constexpr std::string_view kFailureMessage = "заполните все поля ввода!";

// Reads the physiological need P (ml), the body mass M (kg) and the burnt area
// B (%), in this order.  X = B * M * 2; first day W = P * M + X; protein
// preparations K = W / 3; crystalloids R = 2 * K; first 8 hours E = W / 2;
// next 16 hours S = W / 2.  W in the general format, the rest fixed (5, 1):
//   P 80, M 20, B 15 ->
//     "Объем в 1е сутки = 2200 ml белковых препаратов = 733,3 ml\r"
//     " объем кристаллоидов = 1466,7 ml объем в первые 8 часов 1100,0 ml \r"
//     "объем в следующие 16 часов 1100,0 ml"
// Fails on an unreadable field or an overflow.
std::string compute(std::string_view need, std::string_view mass, std::string_view area,
                    char separator);

}  // namespace calc::burn

namespace calc::childdose {

// Young's rule: reads the adult dose D, then the age Y in years; the dose
// Y / (Y + 12) * D rounded to an integer, ties to even, in the general format.
//   D 100, Y 12 -> "доза препарата для ребенка= 50"   D 5, Y 12 (2.5) -> "... 2"
// The window shows its failures with the default failure display, so the kind
// of a FloatError matters here: an unreadable field is invalid number text,
// Y = -12 a division by zero, a dose beyond the int64 range an invalid
// operation.
std::string compute(std::string_view dose, std::string_view age, char separator);

}  // namespace calc::childdose
