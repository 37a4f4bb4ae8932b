// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculators for the web page: the table of calculators behind plain C
// functions that the page calls through the module's cwrap/ccall.  Texts go
// in and out as UTF-8; calculators are numbered in catalog::Id order.
//
//   lk_begin(id)            a new compute: no fields typed, the choices at their
//                           start items, the label showing its start text
//   lk_field(k, text)       the text of field k (reading order), as typed
//   lk_choice(k, item)      item of choice k (-1: none)
//   lk_label(text)          what the result label shows now
//   lk_separator(c)         the decimal separator in force (kept across lk_begin)
//   lk_run()                computes; nothing is thrown out of the module
//   lk_out_*()              what the window would show afterwards (lk_out_label the
//                           label's whole text, lk_out_label_at(k) result label k's)
//   lk_key(c, separator)    the input fields' key filter
//   lk_hint_count(), lk_hint_field(i), lk_hint_text(i)
//                           the hints of the last run (catalog/hints.h): the
//                           field each names (reading order) and its text
//   lk_record()             the last run's record, the line a doctor pastes
//                           into a patient's record ("Копировать с данными")
//
// One compute is set up at a time; the texts that lk_out_label and
// lk_out_message return stay valid until the next lk_begin or lk_run.
// Bad arguments (an unknown calculator, a field or a choice it does not
// have, an item beyond its list) are ignored: the compute goes on without
// them.

#include "catalog.h"
#include "failures.h"
#include "hints.h"
#include "lekarium_version.h"

#include <cfloat>
#include <exception>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define LK_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
// long double is IEEE quad on wasm32: the formulas run in the software
// extended type, which gives the x87 unit's bits.
static_assert(LEKARIUM_SOFT_EXTENDED && !LEKARIUM_HAS_X87_LONG_DOUBLE && LDBL_MANT_DIG == 113);
#else
#define LK_EXPORT extern "C"
#endif

namespace {

struct Compute {
    const catalog::Calculator* calculator = nullptr;
    catalog::Inputs inputs;
    catalog::Outcome outcome;
    std::vector<catalog::Hint> hints;
    std::string record;
    std::vector<std::string> labels;   // each result label's text of the outcome's
};

Compute& current()
{
    static Compute compute;
    return compute;
}

const char* failureName(const catalog::Outcome& outcome)
{
    if (!outcome.failure)
        return "";
    // The names are NUL-terminated string literals in the table.
    return catalog::failure(outcome.failure->kind()).name.data();
}

}  // namespace

LK_EXPORT int lk_count(void)
{
    return static_cast<int>(catalog::calculators().size());
}

LK_EXPORT void lk_begin(int id)
{
    Compute& c = current();
    const char separator = c.inputs.separator;
    c = Compute{};
    c.inputs.separator = separator;
    const auto& all = catalog::calculators();
    if (id < 0 || static_cast<std::size_t>(id) >= all.size())
        return;
    c.calculator = &all[static_cast<std::size_t>(id)];
    c.inputs.fields.assign(c.calculator->fields.size(), {});
    for (const auto& choice : c.calculator->choices)
        c.inputs.choices.push_back(choice.start);
    c.outcome.label = c.calculator->startText;
}

LK_EXPORT void lk_field(int k, const char* text)
{
    Compute& c = current();
    if (k >= 0 && static_cast<std::size_t>(k) < c.inputs.fields.size())
        c.inputs.fields[static_cast<std::size_t>(k)] = text ? text : "";
}

LK_EXPORT void lk_choice(int k, int item)
{
    Compute& c = current();
    if (!c.calculator || k < 0 || static_cast<std::size_t>(k) >= c.calculator->choices.size())
        return;
    const auto count = c.calculator->choices[static_cast<std::size_t>(k)].items.size();
    if (item >= -1 && (item < 0 || static_cast<std::size_t>(item) < count))
        c.inputs.choices[static_cast<std::size_t>(k)] = item;
}

LK_EXPORT void lk_label(const char* text)
{
    current().inputs.label = text ? text : "";
}

LK_EXPORT void lk_separator(int c)
{
    if (c == ',' || c == '.')
        current().inputs.separator = static_cast<char>(c);
}

LK_EXPORT void lk_run(void)
{
    Compute& c = current();
    if (!c.calculator)
        return;
    try {
        c.outcome = c.calculator->run(c.inputs);
        c.labels = c.calculator->labelTexts(c.outcome.label);
        c.hints = catalog::hints(*c.calculator, c.inputs);
        c.record = c.outcome.message.empty()
                       ? catalog::record(*c.calculator, c.inputs, c.outcome.label, c.hints, LEKARIUM_VERSION)
                       : std::string();
    } catch (const std::exception& e) {
        // Not a failure of the formulas (out of memory on a huge paste): the
        // label stays as it was and the page shows what went wrong.
        c.outcome = {c.inputs.label.value_or(c.calculator->startText), e.what(), {}, false};
    } catch (...) {
        c.outcome = {c.inputs.label.value_or(c.calculator->startText), "internal error", {}, false};
    }
}

LK_EXPORT const char* lk_out_label(void)
{
    return current().outcome.label.c_str();
}

// What result label k shows (the look-up's mask has two); k beyond them: empty.
LK_EXPORT const char* lk_out_label_at(int k)
{
    const Compute& c = current();
    return k >= 0 && static_cast<std::size_t>(k) < c.labels.size() ? c.labels[std::size_t(k)].c_str() : "";
}

LK_EXPORT const char* lk_out_message(void)
{
    return current().outcome.message.c_str();
}

LK_EXPORT const char* lk_out_failure(void)
{
    return failureName(current().outcome);
}

// What the failure's kind means, in Russian (the failure table's sentence),
// for the page to show under the default failure display's English text;
// empty without a failure.
LK_EXPORT const char* lk_out_meaning(void)
{
    const Compute& c = current();
    // (The meanings are NUL-terminated string literals in the table.)
    return c.outcome.failure ? catalog::failure(c.outcome.failure->kind()).meaning.data() : "";
}

LK_EXPORT int lk_out_written(void)
{
    return current().outcome.written ? 1 : 0;
}

// 1 when there is a message and it goes to the default failure display.
LK_EXPORT int lk_out_default_display(void)
{
    const Compute& c = current();
    return c.calculator && c.calculator->defaultDisplay() && !c.outcome.message.empty() ? 1 : 0;
}

LK_EXPORT int lk_hint_count(void)
{
    return static_cast<int>(current().hints.size());
}

LK_EXPORT int lk_hint_field(int i)
{
    const auto& hints = current().hints;
    return i >= 0 && static_cast<std::size_t>(i) < hints.size() ? static_cast<int>(hints[static_cast<std::size_t>(i)].field)
                                                               : -1;
}

LK_EXPORT const char* lk_hint_text(int i)
{
    const auto& hints = current().hints;
    return i >= 0 && static_cast<std::size_t>(i) < hints.size() ? hints[static_cast<std::size_t>(i)].text.c_str() : "";
}

// Empty after a failure: no result to record.
LK_EXPORT const char* lk_record(void)
{
    return current().record.c_str();
}

LK_EXPORT int lk_key(int codepoint, int separator)
{
    if (codepoint < 0 || (separator != ',' && separator != '.'))
        return 0;
    return static_cast<int>(catalog::filteredKey(static_cast<char32_t>(codepoint), static_cast<char>(separator)));
}
