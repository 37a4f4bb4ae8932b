// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Properties that every calculator must keep, checked on any input by the
// calculators' fuzz target and on grids of inputs by tests/calc.
//
// The centre is a second, plain evaluation of every calculator, written apart
// from calc/: each formula step in exact rationals (Boost.Multiprecision),
// rounded to the 64-bit significand where the program computes in extended
// precision and to a double where it stores; the fields read and the numbers
// written by the plain digit-by-digit number rules (reference_numbers.h); the
// texts and failure messages typed in again from what the window shows.  A run's
// outcome must be exactly that evaluation's: the same label on success (for
// the dopamine calculator also the stages written before a failure), the
// calculator's own message on failure.
//
// On top of it, properties of the formulas themselves, on the core's results:
//   - °C -> °F -> °C comes back to the value typed, within the rounding of
//     the two texts;
//   - milligrams from a strength, and the strength from those milligrams,
//     come back to the strength within the rounding of the texts;
//   - the number shown is monotonic in each field where the formula is
//     (for example the body mass grows with the height).
#pragma once

#include <string>
#include <vector>

namespace properties {

// One compute action of a calculator.
struct Run {
    std::string name;                  // as lekarium-calc names it: "quetelet"
    std::vector<std::string> fields;   // in reading order; a missing one is empty
    std::string choice;                // its one choice, if any: "fahrenheit", "women", "2"
    char separator = ',';
    std::string currentText = "S = ";  // the body-surface labels' text before the action
};

// What the window would show: the result label after the action and the
// message box's text (empty on success).  After a failure only the dopamine
// calculator's label is the core's concern; the others keep their text.
struct Outcome {
    std::string label;
    std::string message;
};

// The names of the calculators the plain evaluation knows, in tab order.
const std::vector<std::string>& names();

// The plain evaluation's outcome.
Outcome expected(const Run& run);

// The core's outcome: the calc/ function of the calculator, its failure
// shown as the window shows it (the calculator's message from calc/, or the
// default failure display's text for the child dose).
Outcome core(const Run& run);

// Every property for `run` whose outcome was `observed`; one line for each
// that broke, empty when all hold.
std::vector<std::string> check(const Run& run, const Outcome& observed);

// The run in the command line's words, for reports.
std::string describe(const Run& run);

}  // namespace properties
