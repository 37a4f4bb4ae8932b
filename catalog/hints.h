// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Hints: a field whose value no patient (or no device) of the calculator
// could have is named, with the likely slip.  A hint never changes a result
// and never stops a compute; every face (the window, the page, the command
// line) shows the same hints, made here from the table's plausible ranges.
//
//   quetelet, fields {"170", "70"}, separator ','
//       -> {field 0, value "170", range 0,54–2,72 м,
//           text "рост 170 м — возможно, в сантиметрах? Здесь рост в метрах"}
//   body-mass, fields {"1700"} -> "рост 1700 см — возможно, в миллиметрах? Здесь рост в сантиметрах"
//   dopamine, mass "700"       -> "масса 700 кг — возможно, 70,0? Здесь масса от 0,2 до 640 кг"
//   a field that is empty or holds no number: no hint (the calculator says so itself)
//
// And the line that goes into a patient's record: the calculator, each
// field with its value, the choices, the result and the hints.
#pragma once

#include "catalog.h"

#include <string>
#include <string_view>
#include <vector>

namespace catalog {

struct Hint {
    std::size_t field = 0;   // index into the calculator's fields
    std::string value;       // the field's text, blanks around it dropped
    double lo = 0, hi = 0;   // the plausible range it lies outside
    std::string range;       // that range as the hint writes it: "0,54–2,72 м"
    std::string text;        // what the doctor reads
};

// The hints for one compute: the fields' texts as typed, the choices, the
// separator.  In reading order; at most one a field.
std::vector<Hint> hints(const Calculator& calculator, const Inputs& in);

// The one line a doctor pastes into a record: the calculator, each field's
// caption with its value and unit, each choice's item, the result label's
// text (line breaks as blanks), the hints, and the program with its version.
//   "Кислород: давление на манометре 150 атм; емкость пустого баллона (л) 40 л — V кислорода = 6000,00 — Лекариум 1.1.0.0"
std::string record(const Calculator& calculator, const Inputs& in, std::string_view label,
                   const std::vector<Hint>& hints, std::string_view version);

// The calculator's name in a record: its box's title, or the window's.
std::string recordName(const Calculator& calculator);

}  // namespace catalog
