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

#include "x87.h"

#include <optional>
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

// The factors of list item `index`; no item (-1) or any other index gives 0, 0.
DoseRange range(int index);

// What the calculator wrote into its result label.  The text is written in
// three stages: stage 1 replaces the label's text, stages 2 and 3 are appended
// to it, so a failure part-way leaves the stages already written in the label.
struct Stages {
    std::string text;                    // the stages written, joined
    int written = 0;                     // 0: the label keeps the text it had
    std::optional<FloatError> failure;   // what stopped the stages, if anything
};

Stages compute(std::string_view mass, std::string_view ampoule, std::string_view solvent,
              int rangeIndex, char separator);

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
