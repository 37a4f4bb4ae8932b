// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: every calculator of the table (catalog/, each entry with its
// fields, choices and run), from arbitrary field texts and choices.  A
// calculator added to the table is fuzzed without an edit here.
//
// Input, lines separated by '\n' (the corpus files are readable), or by the
// record separator (30) when the input starts with one, so that field texts
// can hold line breaks:
//   1. the calculator's name; a name not in the table chooses the calculator
//      by its bytes' sum, so that every input runs one;
//   2. options: the first byte is the separator (',', '.' and the other
//      punctuation of ASCII but the signs as themselves, another byte by its
//      lowest bit: 0 comma, 1 full stop); byte k+1 chooses
//      the value of choice k (a digit or a lower-case letter by its value,
//      0-9 then a=10 ..., another byte by its code; modulo the number of
//      values); a missing byte chooses the first value;
//   3. and on: the fields in reading order; a missing line is an empty field.
//   temperature
//   ,1
//   37,5
//
// Checked for each run:
//   - run returns: no exception leaves it (a calc::FloatError escaping, or any
//     other exception, is a finding, and so is a crash under the sanitizers);
//   - every failure that the run reports is a calc::FloatError of one of the
//     four kinds, with that kind's own message (invalid number text: the
//     text of one of the fields), and comes with a failure message;
//   - the outcome is either a label text (not empty) and no message, or a
//     message that is one of the program's own: a calculator's failure
//     message (from the table's list of them) or the default failure
//     display's text for the failure;
//   - the texts are valid UTF-8 when the fields are, and a label never shows
//     "nan" or "inf";
//   - running again gives the same outcome (no hidden state);
//   - the outcome is the plain exact evaluation's, and the formula keeps its
//     properties (tests/support/properties.h).
#include "catalog.h"
#include "fuzz.h"
#include "hints.h"
#include "programtexts.h"
#include "properties.h"
#include "x87.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using reliability::printable;

const std::vector<std::string>& ownMessages()
{
    static const std::vector<std::string> messages = [] {
        auto m = catalog::failureMessages();
        FUZZ_CHECK(!m.empty(), "no failure messages in the table of calculators");
        return m;
    }();
    return messages;
}

using fuzz::validUtf8;

bool showsNanOrInf(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return s.find("nan") != std::string::npos || s.find("inf") != std::string::npos;
}

std::size_t choiceIndex(unsigned char c, std::size_t count)
{
    std::size_t v = c;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'z')
        v = 10u + (c - 'a');
    return v % count;
}

struct Run {
    const catalog::Calculator* command = nullptr;
    catalog::Inputs inputs;
    std::vector<std::string> fieldTexts;
};

// A separator taken as itself: ASCII punctuation other than the signs.
bool separatorAsItself(char c)
{
    return c > ' ' && c < 127 && c != '+' && c != '-' && !(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'Z')
           && !(c >= 'a' && c <= 'z');
}

Run decode(std::string_view data)
{
    char lineEnd = '\n';
    if (!data.empty() && data[0] == '\x1e') {
        lineEnd = '\x1e';
        data.remove_prefix(1);
    }
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = data.find(lineEnd, start);
        lines.push_back(data.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    const auto& all = catalog::calculators();
    Run run;
    for (const auto& c : all)
        if (c.name == lines[0])
            run.command = &c;
    if (!run.command) {
        std::size_t sum = 0;
        for (const char ch : lines[0])
            sum += static_cast<unsigned char>(ch);
        run.command = &all[sum % all.size()];
    }

    const std::string_view options = lines.size() > 1 ? lines[1] : std::string_view();
    run.inputs.separator = ',';
    if (!options.empty())
        run.inputs.separator = separatorAsItself(options[0])
                                   ? options[0]
                                   : (static_cast<unsigned char>(options[0]) & 1 ? '.' : ',');
    for (std::size_t k = 0; k < run.command->choices.size(); ++k) {
        const auto& choice = run.command->choices[k];
        const std::size_t index = k + 1 < options.size()
                                      ? choiceIndex(static_cast<unsigned char>(options[k + 1]), choice.items.size())
                                      : 0;
        run.inputs.choices.push_back(static_cast<int>(index));
    }
    for (std::size_t k = 0; k < run.command->fields.size(); ++k) {
        const std::string text(k + 2 < lines.size() ? lines[k + 2] : std::string_view());
        run.inputs.fields.push_back(text);
        run.fieldTexts.push_back(text);
    }
    return run;
}

std::string describe(const Run& run)
{
    const catalog::Calculator& c = *run.command;
    std::string s = c.name;
    for (std::size_t k = 0; k < c.choices.size(); ++k)
        s += " --" + c.choices[k].name + "=" + c.choices[k].items[static_cast<std::size_t>(run.inputs.choice(k))].value;
    for (std::size_t k = 0; k < c.fields.size(); ++k)
        s += " --" + c.fields[k].name + "='" + printable(run.inputs.field(k)) + "'";
    return s + " --separator=" + run.inputs.separator;
}

catalog::Outcome runOnce(const Run& run)
{
    const auto what = [&] { return describe(run); };
    try {
        return run.command->run(run.inputs);
    } catch (const calc::FloatError& e) {
        fuzz::finding("a failure left the calculator unreported (" + e.message() + "): " + what());
    } catch (const std::exception& e) {
        fuzz::finding(std::string("an exception other than a calculator's failure: ") + e.what() + ": " + what());
    } catch (...) {
        fuzz::finding("an exception other than a calculator's failure: " + what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (catalog::calculators().empty())
        return 0;

    const Run run = decode(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto what = [&] { return describe(run); };

    const catalog::Outcome out = runOnce(run);

    if (out.failure) {
        const auto kind = out.failure->kind();
        const std::string& message = out.failure->message();
        FUZZ_CHECK(kind == calc::FailureKind::InvalidNumberText || kind == calc::FailureKind::DivisionByZero
                       || kind == calc::FailureKind::InvalidOperation || kind == calc::FailureKind::Overflow,
                   "a failure of an unknown kind " + std::to_string(static_cast<int>(kind)));
        FUZZ_CHECK(!out.message.empty(), "a failure reported as a success: " + what());
        FUZZ_CHECK(reliability::isDefaultFailureText(calc::defaultFailureText(message), *out.failure, run.fieldTexts),
                   (kind == calc::FailureKind::InvalidNumberText ? "invalid number text naming no field's text: '"
                                                                 : "a failure with another kind's message: '")
                       + printable(message) + "': " + what());
    }
    FUZZ_CHECK(!out.message.empty() || !out.label.empty(), "a success with an empty label: " + what());
    if (!out.message.empty()) {
        const auto& own = ownMessages();
        const bool isOwn = std::find(own.begin(), own.end(), out.message) != own.end();
        FUZZ_CHECK(isOwn || (out.failure && reliability::isDefaultFailureText(out.message, *out.failure, run.fieldTexts)),
                   "a message that is not one of the program's: '" + printable(out.message) + "': " + what());
        FUZZ_CHECK(out.failure, "a message without a failure: " + what());
        if (!isOwn)
            FUZZ_CHECK(out.message == calc::defaultFailureText(out.failure->message()),
                       "the default failure display shows another failure's text: " + what());
    }

    const bool utf8 = std::all_of(run.fieldTexts.begin(), run.fieldTexts.end(),
                                  [](const std::string& t) { return validUtf8(t); });
    if (utf8) {
        FUZZ_CHECK(validUtf8(out.label), "a label that is not valid UTF-8: '" + printable(out.label) + "': " + what());
        FUZZ_CHECK(validUtf8(out.message), "a message that is not valid UTF-8: " + what());
    }
    FUZZ_CHECK(!showsNanOrInf(out.label), "a label showing nan or inf: '" + printable(out.label) + "': " + what());

    properties::Run plain{run.command->name, run.fieldTexts, {}, run.inputs.separator};
    if (!run.command->choices.empty())
        plain.choice = run.command->choices[0].items[static_cast<std::size_t>(run.inputs.choice(0))].value;
    for (const std::string& broken : properties::check(plain, {out.label, out.message}))
        fuzz::finding(broken + ": " + what());

    // The hints: at most one a field, each on a field whose text reads as a
    // number, and the record holds them after the result.
    const std::vector<catalog::Hint> hints = catalog::hints(*run.command, run.inputs);
    FUZZ_CHECK(hints.size() <= run.command->fields.size(), "more hints than fields: " + what());
    for (std::size_t k = 0; k < hints.size(); ++k) {
        FUZZ_CHECK(hints[k].field < run.command->fields.size() && (k == 0 || hints[k].field > hints[k - 1].field),
                   "a hint on no field, or out of order: " + what());
        FUZZ_CHECK(!hints[k].text.empty(), "an empty hint: " + what());
    }
    const std::string record = catalog::record(*run.command, run.inputs, out.label, hints, "0");
    for (const auto& h : hints)
        FUZZ_CHECK(record.find(h.text) != std::string::npos, "a record without its hint: " + what());

    const catalog::Outcome second = runOnce(run);
    FUZZ_CHECK(second.label == out.label && second.message == out.message,
               "a second run gives another outcome: " + what());
    return 0;
}
