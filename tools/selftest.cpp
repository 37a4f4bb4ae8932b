// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "selftest.h"

#include <algorithm>
#include <iomanip>

namespace selftest {

namespace {

// A text on one report line: line breaks as \n.
std::string oneLine(const std::string& text)
{
    std::string q = "\"";
    // Line breaks are unified by printed before the loop, so a '\r' also comes out as the two
    // characters \n: "4\rдо 30" is reported as "4\nдо 30" on one line. Other bytes, quotes
    // included, are copied as they are.
    for (const char c : printed(text))
        q += c == '\n' ? std::string("\\n") : std::string(1, c);
    return q + '"';
}

std::string describe(const catalog::Example& example)
{
    if (example.options.empty())
        return "(all fields empty)";
    std::string text;
    for (const auto& [name, value] : example.options)
        text += (text.empty() ? "--" : " --") + name + '=' + value;
    return text;
}

// Empty when the example passes, else what went wrong.
std::string check(const catalog::Calculator& calculator, const catalog::Example& example)
{
    catalog::Binder binder(calculator);
    // A refused option fails the example before the calculator runs, so a misspelt name in the
    // table cannot pass as an empty field.
    for (const auto& [name, value] : example.options)
        if (binder.add(name, value) != catalog::Binder::Refusal::None)
            return describe(example) + ": no option --" + name + '=' + value;
    catalog::Inputs in = binder.inputs();
    in.separator = ',';

    catalog::Outcome outcome;
    // A standard exception becomes this example's fault, so the remaining calculators are still
    // run and reported.
    try {
        outcome = calculator.run(in);
    } catch (const std::exception& e) {
        return describe(example) + ": stopped by " + e.what();
    }
    // Both sides go through printed, so '\r' and '\n' count as the same break. The label is
    // compared first: when the message differs too, only the label is reported.
    if (printed(outcome.label) != printed(example.label))
        return describe(example) + ": got " + oneLine(outcome.label) + ", expected " + oneLine(example.label);
    if (printed(outcome.message) != printed(example.message))
        return describe(example) + ": got message " + oneLine(outcome.message) + ", expected "
               + (example.message.empty() ? std::string("none") : oneLine(example.message));
    return {};
}

}  // namespace

std::string printed(std::string text)
{
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

int run(const std::vector<catalog::Calculator>& table, std::ostream& out, std::string_view version)
{
    int passed = 0;
    int failed = 0;
    for (const auto& calculator : table) {
        // An empty table entry starts with a fault and so counts as failed. Otherwise the first
        // failing example sets the fault, and the check below skips the examples after it.
        std::string fault = calculator.examples.empty() ? "no worked examples" : "";
        for (const auto& example : calculator.examples)
            if (fault.empty())
                fault = check(calculator, example);
        if (fault.empty()) {
            ++passed;
            // The width holds for the name alone and pads without cutting, while std::left stays
            // set on the caller's stream.
            out << "ok    " << std::left << std::setw(20) << calculator.name << ' '
                << calculator.examples.size() << " examples\n";
        } else {
            ++failed;
            out << "FAIL  " << std::left << std::setw(20) << calculator.name << ' ' << fault << '\n';
        }
    }
    out << passed << " passed, " << failed << " failed (lekarium-calc " << version << ")\n";
    return failed;
}

}  // namespace selftest
