// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hints.h"

#include "numbers.h"

#include <algorithm>

namespace catalog {

namespace {

// Checks typed numbers against the plausible range that a field gives for the first choice, words
// a hint for a number outside it, and builds the one-line record. hints() runs first and the
// caller hands its list to record(), which appends the texts without checking them, so both need
// the same calculator and inputs. Nothing is kept between calls.
std::string_view trimmed(std::string_view text)
{
    // Only the space character goes; tabs and line breaks stay. The result is a view into the
    // caller's text and lives no longer than it.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// "рост 170 м", "доза 0" (a quantity without a unit).
std::string named(const Plausible& p, std::string_view value)
{
    return p.noun + ' ' + std::string(value) + (p.unit.empty() ? "" : ' ' + p.unit);
}

// The value with the separator typed before its last digit ("700" -> "70,0"),
// when the text is digits alone and that value lies in the range: a
// separator left out.  Empty when not.
std::string withSeparator(const Plausible& p, std::string_view value, char separator)
{
    // A single digit is refused, as nothing would stand before the separator. A sign or a
    // separator already typed fails the digit test.
    if (value.size() < 2 || !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    std::string fixed(value.substr(0, value.size() - 1));
    fixed += separator;
    fixed += value.back();
    try {
        const double v = calc::readNumber(fixed, separator);
        // "9000" against 0,2–640 becomes 900,0, which is still outside, so nothing is suggested.
        return v >= p.lo && v <= p.hi ? fixed : std::string();
    } catch (const calc::FloatError&) {
        return {};
    }
}

}  // namespace

std::vector<Hint> hints(const Calculator& calculator, const Inputs& in)
{
    std::vector<Hint> out;
    const int item = calculator.choices.empty() ? -1 : in.choice(0);
    for (std::size_t k = 0; k < calculator.fields.size(); ++k) {
        const Plausible* p = calculator.fields[k].plausibleFor(item);
        if (!p)
            continue;
        const std::string_view value = trimmed(in.field(k));
        double v = 0;
        try {
            v = calc::readNumber(in.field(k), in.separator);
        } catch (const calc::FloatError&) {
            continue;   // no number: the calculator's own message says so
        }
        // Both bounds count as inside, and this test comes before the slips: a burn need of 200 is
        // plausible although its slip range also starts at 200.
        if (v >= p->lo && v <= p->hi)
            continue;
        const std::string lo = calc::formatGeneral(p->lo, in.separator);
        const std::string hi = calc::formatGeneral(p->hi, in.separator);
        Hint hint{.field = k,
                  .value = std::string(value),
                  .lo = p->lo,
                  .hi = p->hi,
                  .range = lo + "–" + hi + (p->unit.empty() ? "" : ' ' + p->unit)};
        const std::string range = "Здесь " + p->noun + " от " + lo + " до " + hi + (p->unit.empty() ? "" : ' ' + p->unit);
        // The first slip that fits wins, and a unit slip goes before a lost separator. With
        // anyMass(), 1700 falls in 1000–640000 and is taken for grams, although 170,0 would fit
        // too; 700 is below 1000 and gets 70,0.
        const auto slip = std::find_if(p->slips.begin(), p->slips.end(),
                                       [v](const Slip& s) { return v >= s.lo && v <= s.hi; });
        if (slip != p->slips.end())
            hint.text = named(*p, value) + " — возможно, " + slip->unit + "? Здесь " + p->noun + ' ' + p->inUnit;
        else if (const std::string fixed = withSeparator(*p, value, in.separator); !fixed.empty())
            hint.text = named(*p, value) + " — возможно, " + fixed + "? " + range;
        else
            hint.text = named(*p, value) + " — проверьте. " + range;
        out.push_back(std::move(hint));
    }
    return out;
}

std::string recordName(const Calculator& calculator)
{
    return calculator.place.box.empty() ? calculator.place.tab : calculator.place.box;
}

std::string record(const Calculator& calculator, const Inputs& in, std::string_view label,
                   const std::vector<Hint>& hints, std::string_view version)
{
    std::string line = recordName(calculator);
    // The title of the burn box ends in a full stop, which would otherwise stand right before the
    // colon.
    while (!line.empty() && (line.back() == '.' || line.back() == ' '))
        line.pop_back();
    std::string data;
    const auto add = [&data](std::string part) { data += (data.empty() ? "" : "; ") + part; };
    for (std::size_t k = 0; k < calculator.fields.size(); ++k) {
        const Field& f = calculator.fields[k];
        std::string caption = f.caption;
        // Captions such as "масса тела (кг):" bring their own colon, which would double the one
        // added below.
        while (!caption.empty() && (caption.back() == ':' || caption.back() == ' '))
            caption.pop_back();
        const std::string_view value = trimmed(in.field(k));
        add(caption + ": " + (value.empty() ? std::string("—") : std::string(value) + (f.unit.empty() ? "" : ' ' + f.unit)));
    }
    for (std::size_t k = 0; k < calculator.choices.size(); ++k) {
        const Choice& c = calculator.choices[k];
        const int item = in.choice(k);
        if (item < 0 || static_cast<std::size_t>(item) >= c.items.size())
            continue;
        add((c.caption.empty() ? "" : c.caption + ": ") + c.items[static_cast<std::size_t>(item)].caption);
    }
    if (!data.empty())
        line += ": " + data;
    // A line break, and the blanks beside it, as one blank.
    std::string result;
    const std::string_view shown = trimmed(label);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        if (shown[k] != '\r' && shown[k] != '\n') {
            result += shown[k];
            continue;
        }
        // This also drops the blank left by a preceding break, so "\r\n" gives one blank, not two.
        while (!result.empty() && result.back() == ' ')
            result.pop_back();
        result += ' ';
        while (k + 1 < shown.size() && shown[k + 1] == ' ')
            ++k;
    }
    // A break at either end of the label is a blank by now, hence the second trim. A label of
    // blanks and breaks alone adds no dash.
    if (!trimmed(result).empty())
        line += " — " + std::string(trimmed(result));
    for (const Hint& h : hints)
        line += " — " + h.text;
    return line + " — Лекариум " + std::string(version);
}

}  // namespace catalog
