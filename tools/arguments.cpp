// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arguments.h"

#include "catalog.h"
#include "failures.h"
#include "hints.h"
#include "json.h"
#include "lekarium_version.h"
#include "selftest.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string_view>

namespace cli {

namespace {

namespace json = catalog::json;

// Adjacent literals join into one text, which respond() returns as it stands or, with --json,
// escaped into the "text" member. It states rules that the code below carries out, such as the
// characters refused as a separator and the effect of --json, so a change to either needs the same
// change in the other. Status 3 is not set in respond(), which returns texts and writes nothing
// itself.
constexpr std::string_view kHelp =
    "usage: lekarium-calc NAME [--FIELD=TEXT ...] [--CHOICE=VALUE ...] [--separator=C] [--json] [--hints]\n"
    "       lekarium-calc NAME --help\n"
    "       lekarium-calc --list | --self-test | --version | --help | -h\n"
    "\n"
    "Runs one calculator of the Lekarium window as if its fields held the given\n"
    "texts and its compute button were pressed; a missing field is an empty field.\n"
    "Choices default to the window's start state; a look-up's --item has no\n"
    "default, since the window starts with no item chosen.  Each option may be\n"
    "given once.  The decimal separator comes from the locale (LC_NUMERIC), the\n"
    "full stop when that cannot be read.  Without --separator a field is taken as\n"
    "typed into the window: a full stop or a comma in it becomes that separator,\n"
    "except in a field that keeps every character as typed there (NAME --help\n"
    "says which), taken as it stands.  --separator=C sets the separator and takes\n"
    "each field exactly as it would stand in the window's field (as pasted\n"
    "there): C is one ASCII character that is not a digit, a sign, E or e, a\n"
    "blank or a control character.\n"
    "\n"
    "stdout: the result label's text after the action (its start text when the\n"
    "action failed), line breaks as newlines.  stderr: the message the window would\n"
    "show.  A verdict in place of a result (\"неправильный возраст!\") is shown like\n"
    "a result.  --json, anywhere in the arguments, makes every answer one JSON\n"
    "object on stdout: a run's gives the calculator, the options as read, the\n"
    "label, the message, the failure kind, whether the label is a result, a\n"
    "verdict or a failure's, the hints and the exit status; --list's the whole\n"
    "table; --help's, --version's, --self-test's and a usage error's their texts.\n"
    "A hint names a field whose value lies outside what a patient or a device\n"
    "can have (most likely a slip: another unit, a decimal separator left out);\n"
    "it changes nothing in the result.  --hints writes each hint on stderr, one a\n"
    "line, after the message.\n"
    "Exit status: 0 success, 1 the calculator's failure, 2 a usage error,\n"
    "3 the output could not be written.\n"
    "\n"
    "NAME --help prints that calculator's fields and choices.\n"
    "--list prints every NAME with its fields and choices.\n"
    "--self-test runs every calculator on its worked examples, one line each, and\n"
    "exits with status 1 if any of them fails.\n"
    "--version prints the version record.\n";

// A text as it is quoted in a usage error: on one line (control characters
// written as escapes) and at most a few dozen characters long.
std::string quoted(std::string_view text)
{
    // The limit counts bytes of the input, not characters, and an escape such as \x1b takes four
    // places in the output, so the quoted text can come out longer than 40.
    constexpr std::size_t kShown = 40;
    std::size_t end = std::min(text.size(), kShown);
    // text[end] is the first byte left out; while it is a UTF-8 continuation byte (10xxxxxx) the
    // cut would split a character. With 39 ASCII letters and then a two-byte letter, end starts at
    // 40, text[40] is a continuation byte, end drops to 39 where the lead byte stands, and the
    // letter is left out whole.
    while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;   // not inside a UTF-8 sequence
    std::string q = "'";
    for (const char ch : text.substr(0, end)) {
        // Plain char may be signed: the bytes of a Cyrillic letter would then be negative, pass
        // the test c < 0x20 and give a negative index into kHex.
        const auto c = static_cast<unsigned char>(ch);
        static constexpr char kHex[] = "0123456789abcdef";
        // The short escapes are tried before the general \xHH form, which would otherwise take
        // newline and tab as well. The backslash is doubled so that a typed \n (two characters)
        // differs from a real line break.
        if (c == '\n')
            q += "\\n";
        else if (c == '\t')
            q += "\\t";
        else if (c == '\\')
            q += "\\\\";
        else if (c < 0x20 || c == 0x7F)
            q += std::string("\\x") + kHex[c >> 4] + kHex[c & 0xF];
        else
            q += ch;
    }
    // The dots stand after the closing quote, so they cannot be taken for part of what was typed.
    return q + (end < text.size() ? "'..." : "'");
}

// The err text must end in exactly one newline, since usageObject() cuts off its last character.
// Text taken from the command line goes into `why` through quoted(), which keeps the message on
// one line.
Reply usage(const std::string& why, const std::string& helpCommand = "lekarium-calc --help")
{
    return {kUsageError, {}, "lekarium-calc: " + why + " (see " + helpCommand + ")\n"};
}

// Line breaks as newlines (selftest::printed); then one newline.
std::string printed(const std::string& text) { return selftest::printed(text) + '\n'; }

// Joins the values in table order with a bar, as in a|b|c. Used in the usage lines and also in
// error messages, so both name the same values.
std::string alternatives(const catalog::Choice& choice)
{
    std::string text;
    for (const auto& item : choice.items)
        text += (text.empty() ? "" : "|") + item.value;
    return text;
}

// One line for each calculator, in table order, with the name as its first word; a script can take
// the names by cutting at the first blank. Unlike commandHelp(), it does not mark which choices
// have a default.
std::string list()
{
    std::string out;
    for (const auto& c : catalog::calculators()) {
        out += c.name;
        for (const auto& f : c.fields)
            out += " --" + f.name + "=TEXT";
        for (const auto& ch : c.choices)
            out += " --" + ch.name + '=' + alternatives(ch);
        out += '\n';
    }
    return out;
}

// Everything specific to the calculator comes from its table entry, so a new field or choice
// appears here without a change to this function. The sections for fields and choices are left out
// when the calculator has none.
std::string commandHelp(const catalog::Calculator& command)
{
    std::string out = "usage: lekarium-calc " + command.name;
    for (const auto& f : command.fields)
        out += " [--" + f.name + "=TEXT]";
    // A negative start means that the window begins with nothing chosen. Such a choice must be
    // given, so it stands without the square brackets that mark an optional one; respond()
    // enforces the same through binder.missingChoice().
    for (const auto& ch : command.choices)
        out += ch.start < 0 ? " --" + ch.name + '=' + alternatives(ch)
                           : " [--" + ch.name + '=' + alternatives(ch) + ']';
    out += " [--separator=C] [--json] [--hints]\n";
    if (!command.fields.empty()) {
        out += "\nFields, read in this order (a missing field is an empty field), with the\n"
               "caption the window shows beside each and its unit:\n";
        // The longest name is found first, so that the captions line up; width - f.name.size()
        // then cannot go below zero, which for an unsigned size would wrap to a huge count.
        std::size_t width = 0;
        for (const auto& f : command.fields)
            width = std::max(width, f.name.size());
        // The column where the captions begin: 2 blanks, 2 dashes, the name padded to width, 5 for
        // "=TEXT" and 2 blanks of gap make width + 11. A change to the line built below needs the
        // same change here.
        const std::string indent(width + 11, ' ');
        for (const auto& f : command.fields) {
            out += "  --" + f.name + "=TEXT" + std::string(width - f.name.size() + 2, ' ') + "«" + f.caption + "»"
                   + (f.unit.empty() ? "" : ", " + f.unit) + '\n';
            if (f.anyCharacter)
                out += indent + "taken as it stands, also without --separator: the\n" + indent
                       + "window's field keeps every character as typed, so a\n" + indent
                       + "full stop stays a full stop there\n";
        }
    }
    if (!command.choices.empty()) {
        out += "\nChoices, each value with the window's text for it:\n";
        for (const auto& ch : command.choices) {
            out += "  --" + ch.name + '=' + alternatives(ch) + "  "
                   + (ch.caption.empty() ? "" : "the list «" + ch.caption + "»; ")
                   + (ch.start < 0 ? "no default: the window starts with none chosen\n"
                                   : "default: " + ch.items[static_cast<std::size_t>(ch.start)].value
                                         + ", as the window starts\n");
            // The width is taken anew for each choice, so a long value in one list does not push
            // the captions of another to the right.
            std::size_t width = 0;
            for (const auto& item : ch.items)
                width = std::max(width, item.value.size());
            for (const auto& item : ch.items)
                out += "      " + item.value + std::string(width - item.value.size() + 2, ' ')
                       + item.caption + '\n';
        }
    }
    // The exception for fields taken as they stand is mentioned only when this calculator has such
    // a field.
    const bool anyTaken = std::any_of(command.fields.begin(), command.fields.end(),
                                      [](const catalog::Field& f) { return f.anyCharacter; });
    out += std::string("\nDecimal separator:\n"
                       "  --separator=C  default: the locale's (LC_NUMERIC), the full stop when that\n"
                       "                 cannot be read; without it a full stop or a comma in a\n")
           + (anyTaken ? "                 field becomes the separator, as typed into the window,\n"
                         "                 except in a field taken as it stands\n"
                       : "                 field becomes the separator, as typed into the window\n")
           + "\nOutput:\n"
             "  --json         one JSON object on stdout in place of the label's text\n";
    return out;
}

}  // namespace

// Returns an empty string for a character that may be the separator, otherwise a clause that
// completes "--separator cannot be 'x': ". The argument is unsigned so that a byte from 0x80 up
// meets the first test instead of looking negative. A letter such as x passes; only E and e are
// refused among the letters.
std::string separatorRefusal(unsigned char c)
{
    if (c >= 0x80)
        return "it is not an ASCII character";
    if (c < 0x20 || c == 0x7F)
        return "it is a control character";
    if (c == ' ')
        return "blanks around a number are skipped";
    if (c >= '0' && c <= '9')
        return "it is a digit";
    if (c == '+' || c == '-')
        return "it is a sign";
    if (c == 'E' || c == 'e')
        return "it starts the exponent";
    return {};
}

namespace {

// For texts where empty means that there is none, such as a unit or a message. A run's label goes
// through json::quoted instead, since an empty label is still a label.
std::string jsonOrNull(const std::string& text) { return text.empty() ? "null" : json::quoted(text); }

// A bound of a bedside range as a JSON number, with as many decimals as it
// has (at most six), whatever the locale: 37.5, 8, 0.25.
std::string number(double value)
{
    // Looks for the fewest decimals at which the scaled value is whole. 37.5 is not whole at scale
    // 1 but is 375 at scale 10, so it gets one decimal. The tolerance is relative to the value,
    // because a decimal fraction is seldom exact in binary and may miss the whole number by a tiny
    // amount. Zero passes at once with no decimals.
    int decimals = 0;
    double scale = 1;
    while (decimals < 6 && std::fabs(value * scale - std::round(value * scale)) > 1e-9 * std::fabs(value * scale)) {
        ++decimals;
        scale *= 10;
    }
    // From here on the digits are those of an integer, which std::to_string writes without a
    // decimal separator, so the locale has no say. The scaled value must fit in a long long.
    const long long scaled = std::llround(std::fabs(value) * scale);
    std::string digits = std::to_string(scaled);
    if (decimals > 0) {
        // There must be at least one digit before the point. 0.25 gives "25" with two decimals:
        // one zero is put in front, "025", and the point then goes in at position 1. For 0.05 the
        // digits are "5", two zeros make "005" and the result is "0.05".
        if (digits.size() <= static_cast<std::size_t>(decimals))
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    }
    // The sign is added last because the digits come from the absolute value. A negative value
    // that rounds to zero at six decimals gets no minus.
    return (value < 0 && scaled != 0 ? "-" : "") + digits;
}

// A calculator as --list --json and NAME --help --json give it: its name,
// its place in the windows, its fields in reading order and its choices.
// A field's plausible ranges as --list --json gives them: bounds, unit,
// source, the first choice's value they hold for (null: any), the slips.
std::string plausibleArray(const catalog::Calculator& c, const catalog::Field& f)
{
    std::string out;
    for (const auto& p : f.plausible) {
        std::string slips;
        for (const auto& s : p.slips)
            slips += std::string(slips.empty() ? "" : ",") + "{\"lo\":" + number(s.lo) + ",\"hi\":" + number(s.hi)
                     + ",\"unit\":" + json::quoted(s.unit) + '}';
        // p.item counts within the calculator's first choice, whichever choices follow it. A
        // negative one gives null, and the test for an empty list must come before front(), which
        // is undefined on an empty vector.
        const std::string item = p.item >= 0 && !c.choices.empty()
                                     ? json::quoted(c.choices.front().items[static_cast<std::size_t>(p.item)].value)
                                     : std::string("null");
        out += std::string(out.empty() ? "" : ",") + "{\"lo\":" + number(p.lo) + ",\"hi\":" + number(p.hi)
               + ",\"unit\":" + jsonOrNull(p.unit) + ",\"source\":" + json::quoted(p.source) + ",\"when\":" + item
               + ",\"slips\":[" + slips + "]}";
    }
    return '[' + out + ']';
}

// Used for each element of --list --json and for the "entry" member of NAME --help --json, so a
// reader meets one shape in both. A choice's default is given by its value, not its position, and
// is null when start is negative; that test must precede the cast, which would turn -1 into a huge
// index.
std::string entryObject(const catalog::Calculator& c)
{
    std::string fields, choices;
    for (const auto& f : c.fields)
        fields += std::string(fields.empty() ? "" : ",") + "{\"name\":" + json::quoted(f.name)
                  + ",\"caption\":" + json::quoted(f.caption) + ",\"unit\":" + jsonOrNull(f.unit)
                  + ",\"bedside\":{\"lo\":" + number(f.bedside.lo) + ",\"hi\":" + number(f.bedside.hi)
                  + ",\"decimals\":" + std::to_string(f.bedside.decimals) + "},\"anyCharacter\":"
                  + (f.anyCharacter ? "true" : "false") + ",\"plausible\":" + plausibleArray(c, f) + '}';
    for (const auto& ch : c.choices) {
        std::string items;
        for (const auto& item : ch.items)
            items += std::string(items.empty() ? "" : ",") + "{\"value\":" + json::quoted(item.value)
                     + ",\"caption\":" + json::quoted(item.caption) + '}';
        choices += std::string(choices.empty() ? "" : ",") + "{\"name\":" + json::quoted(ch.name)
                   + ",\"caption\":" + jsonOrNull(ch.caption) + ",\"default\":"
                   + (ch.start < 0 ? std::string("null")
                                   : json::quoted(ch.items[static_cast<std::size_t>(ch.start)].value))
                   + ",\"items\":[" + items + "]}";
    }
    return "{\"name\":" + json::quoted(c.name) + ",\"place\":{\"tab\":" + json::quoted(c.place.tab)
           + ",\"sheet\":" + jsonOrNull(c.place.sheet) + ",\"group\":" + jsonOrNull(c.place.group)
           + ",\"box\":" + jsonOrNull(c.place.box) + "},\"fields\":[" + fields + "],\"choices\":["
           + choices + "]}";
}

// --json of an answer that runs no calculator (--list, --help, --version,
// --self-test, NAME --help): the calculator (null but for NAME --help), what
// was asked for as the outcome, its own members, and the exit status.
std::string answerObject(const catalog::Calculator* command, std::string_view outcome,
                         const std::string& members, int status)
{
    // `members` goes in unescaped, so it must be empty or begin with a comma and hold finished
    // JSON, for example ,"failed":0. `outcome` is not escaped either and must be a plain word.
    return "{\"calculator\":" + (command ? json::quoted(command->name) : std::string("null"))
           + ",\"outcome\":\"" + std::string(outcome) + '"' + members
           + ",\"status\":" + std::to_string(status) + "}\n";
}

// --json of a usage error: the calculator named (null when it is not one),
// and the line that stderr gets, without its newline.
std::string usageObject(const catalog::Calculator* command, const std::string& err)
{
    return "{\"calculator\":" + (command ? json::quoted(command->name) : std::string("null"))
           + ",\"outcome\":\"usage-error\",\"message\":" + json::quoted(err.substr(0, err.size() - 1))
           + ",\"status\":" + std::to_string(kUsageError) + "}\n";
}

// The hints as --json lists them: the field's option name, its text, the
// range it lies outside, what the doctor reads.
std::string hintsArray(const catalog::Calculator& command, const std::vector<catalog::Hint>& hints)
{
    // h.field is a position in command.fields, so the hints must have been made for this same
    // calculator.
    std::string out;
    for (const auto& h : hints)
        out += std::string(out.empty() ? "" : ",") + "{\"field\":" + json::quoted(command.fields[h.field].name)
               + ",\"value\":" + json::quoted(h.value) + ",\"range\":{\"lo\":" + number(h.lo)
               + ",\"hi\":" + number(h.hi) + ",\"text\":" + json::quoted(h.range) + "},\"text\":"
               + json::quoted(h.text) + '}';
    return '[' + out + ']';
}

// --json of a run: the calculator, every option as the calculator read it
// (fields in reading order, choices with their defaults, the separator), the
// label as the window shows it ('\r' for a line break), the message, the
// failure kind, the hints and the exit status.
std::string runObject(const catalog::Calculator& command, const catalog::Inputs& in,
                      const catalog::Outcome& outcome, const std::vector<catalog::Hint>& hints, int status)
{
    // Each option ends in a comma without a test for the last one, because the separator always
    // follows them. The object is therefore valid even for a calculator without fields or choices.
    std::string options;
    for (std::size_t k = 0; k < command.fields.size(); ++k)
        options += json::quoted(command.fields[k].name) + ':' + json::quoted(in.field(k)) + ',';
    for (std::size_t k = 0; k < command.choices.size(); ++k) {
        const auto& choice = command.choices[k];
        const int item = in.choice(k);
        options += json::quoted(choice.name) + ':'
                   + (item >= 0 ? json::quoted(choice.items[static_cast<std::size_t>(item)].value) : "null") + ',';
    }
    options += "\"separator\":" + json::quoted(std::string(1, in.separator));
    // The message is tested first, so a run with a message counts as a failure and isVerdict() is
    // asked only about runs without one. The "failure" member is decided apart from this, by
    // whether outcome.failure is set.
    const char* kind = !outcome.message.empty()        ? "failure"
                       : command.isVerdict(outcome) ? "verdict"
                                                              : "result";
    return "{\"calculator\":" + json::quoted(command.name) + ",\"options\":{" + options
           + "},\"outcome\":\"" + kind + "\",\"label\":" + json::quoted(outcome.label)
           + ",\"message\":" + jsonOrNull(outcome.message) + ",\"failure\":"
           + (outcome.failure ? '"' + std::string(catalog::failure(outcome.failure->kind()).name) + '"' : "null")
           + ",\"hints\":" + hintsArray(command, hints) + ",\"status\":" + std::to_string(status) + "}\n";
}

// Without --separator a field is taken as typed into the window, whose key
// filter turns a full stop or a comma into the separator in force; a field
// without that filter keeps them as they stand.
void asTyped(const catalog::Calculator& command, catalog::Inputs& in)
{
    // With a comma in force "1.5" becomes "1,5"; with a full stop "1,5" becomes "1.5".
    // in.separator must be set before this runs. The double bound keeps both lists within their
    // lengths.
    for (std::size_t k = 0; k < in.fields.size() && k < command.fields.size(); ++k)
        if (!command.fields[k].anyCharacter)
            std::replace_if(in.fields[k].begin(), in.fields[k].end(), [](char c) { return c == '.' || c == ','; },
                            in.separator);
}

}  // namespace

// Goes from the general to the particular: --json is taken out, the answers that run no calculator
// are given, then the options are bound and the calculator runs. The first fault found ends the
// work, so the order of the checks decides which error is reported. localeSeparator is called only
// when a run was given no --separator.
Reply respond(const std::vector<std::string>& all, const std::function<char()>& localeSeparator)
{
    // --json may stand anywhere: it asks for every answer as one JSON object,
    // a usage error's too (--json=VALUE is one).
    std::vector<std::string> args;
    std::size_t jsonCount = 0;
    // Points into `all`, which outlives this call, and keeps the first such argument for the
    // message.
    const std::string* jsonWithValue = nullptr;
    for (const std::string& arg : all) {
        if (arg == "--json") {
            ++jsonCount;
            continue;
        }
        if (arg.rfind("--json=", 0) == 0 && !jsonWithValue)
            jsonWithValue = &arg;
        args.push_back(arg);
    }
    // This variable hides the namespace alias of the same name, yet json::quoted still works
    // below, since the lookup of a name before :: passes over variables.
    const bool json = jsonCount > 0 || jsonWithValue;
    // Looked up before any check, so that even an early usage error can name the calculator and
    // point to its own help. It stays null for a word that is no calculator, which is refused
    // further down.
    const catalog::Calculator* command = args.empty() ? nullptr : catalog::find(args.front());
    const std::string commandHelpLine =
        command ? "lekarium-calc " + command->name + " --help" : std::string("lekarium-calc --help");
    // With --json a usage error is an object on stdout too.
    const auto refuse = [&](Reply reply) {
        // Only out is filled in; err and the status stay, so the message still goes to stderr as
        // well.
        if (json)
            reply.out = usageObject(command, reply.err);
        return reply;
    };
    if (jsonWithValue)
        return refuse(usage("--json takes no value, got " + quoted(*jsonWithValue), commandHelpLine));
    if (jsonCount > 1)
        return refuse(usage("--json given twice", commandHelpLine));

    // Also met when --json was the only argument. It must come before args.front(), which needs at
    // least one element.
    if (args.empty())
        return refuse(usage("no calculator named"));
    const std::string& first = args.front();
    const bool help = first == "--help" || first == "-h";
    // These words count only in first place. Nothing but --json may accompany them, so "--help
    // NAME" is a usage error while "NAME --help" is answered below.
    if (help || first == "--list" || first == "--version" || first == "--self-test") {
        if (args.size() > 1)
            return refuse(usage(first + " takes nothing after it, got " + quoted(args[1])));
        if (help)
            return {kSuccess,
                    json ? answerObject(nullptr, "help", ",\"text\":" + json::quoted(kHelp), kSuccess)
                         : std::string(kHelp),
                    {}};
        if (first == "--list") {
            if (!json)
                return {kSuccess, list(), {}};
            std::string entries;
            for (const auto& c : catalog::calculators())
                entries += (entries.empty() ? "" : ",") + entryObject(c);
            return {kSuccess, answerObject(nullptr, "list", ",\"calculators\":[" + entries + ']', kSuccess), {}};
        }
        // LEKARIUM_VERSION is joined to its neighbours as a string literal and not escaped, so it
        // must stay a literal without quotes or backslashes.
        if (first == "--version") {
            const std::string line = LEKARIUM_VERSION_LINE("lekarium-calc");
            return {kSuccess,
                    json ? answerObject(nullptr, "version",
                                        ",\"version\":\"" LEKARIUM_VERSION "\",\"text\":" + json::quoted(line),
                                        kSuccess)
                         : line + '\n',
                    {}};
        }
        // The report is collected in memory because with --json it has to be escaped as one
        // string. The number of failed examples appears only in the "failed" member; the status is
        // the same for one failure or many.
        std::ostringstream report;
        const int failed = selftest::run(catalog::calculators(), report, LEKARIUM_VERSION);
        const int status = failed ? kCalculatorFailure : kSuccess;
        return {status,
                json ? answerObject(nullptr, "self-test",
                                    ",\"failed\":" + std::to_string(failed) + ",\"text\":" + json::quoted(report.str()),
                                    status)
                     : report.str(),
                {}};
    }

    if (!command)
        return refuse(usage("unknown calculator " + quoted(first)));
    // Help is looked for in a pass of its own before any option is bound, so it is given wherever
    // it stands, even beside an unknown option or a bad value.
    for (std::size_t k = 1; k < args.size(); ++k)
        if (args[k] == "--help" || args[k] == "-h") {
            const std::string text = commandHelp(*command);
            return {kSuccess,
                    json ? answerObject(command, "help",
                                        ",\"entry\":" + entryObject(*command) + ",\"text\":" + json::quoted(text),
                                        kSuccess)
                         : text,
                    {}};
        }

    catalog::Binder binder(*command);
    // A placeholder that is read only when separatorGiven is true.
    char separator = 0;
    bool separatorGiven = false;
    bool hintsGiven = false;

    for (std::size_t k = 1; k < args.size(); ++k) {
        const std::string_view arg = args[k];
        // --hints has no equals sign, so it must be handled before the general test below, which
        // would refuse it.
        if (arg == "--hints") {
            if (hintsGiven)
                return refuse(usage("--hints given twice", commandHelpLine));
            hintsGiven = true;
            continue;
        }
        if (arg.rfind("--hints=", 0) == 0)
            return refuse(usage("--hints takes no value, got " + quoted(arg), commandHelpLine));
        // The first equals sign divides name from value: --x=a=b gives the value "a=b", and --x=
        // gives an empty one. Once the two dashes are confirmed, eq is at least 2 and eq - 2
        // cannot wrap.
        const std::size_t eq = arg.find('=');
        if (arg.substr(0, 2) != "--" || eq == std::string_view::npos)
            return refuse(usage("expected --OPTION=VALUE, got " + quoted(arg), commandHelpLine));
        const std::string name(arg.substr(2, eq - 2));
        const std::string value(arg.substr(eq + 1));

        if (name == "separator") {
            if (separatorGiven)
                return refuse(usage("--" + name + " given twice", commandHelpLine));
            // size() counts bytes, so a letter that takes two in UTF-8 is refused here, as is an
            // empty value; value[0] below is then certain to exist.
            if (value.size() != 1)
                return refuse(usage("--separator takes one ASCII character, got " + quoted(value),
                                    commandHelpLine));
            const std::string refusal = separatorRefusal(static_cast<unsigned char>(value[0]));
            if (!refusal.empty())
                return refuse(usage("--separator cannot be " + quoted(value) + ": " + refusal, commandHelpLine));
            separator = value[0];
            separatorGiven = true;
            continue;
        }
        switch (binder.add(name, value)) {
        case catalog::Binder::Refusal::None:
            break;
        case catalog::Binder::Refusal::UnknownOption:
            return refuse(usage("unknown option " + quoted("--" + name) + " for " + command->name,
                                commandHelpLine));
        case catalog::Binder::Refusal::GivenTwice:
            return refuse(usage("--" + name + " given twice", commandHelpLine));
        // The dereference relies on the name being one of this calculator's choices; a field takes
        // any text and has no list of values to show.
        case catalog::Binder::Refusal::BadValue: {
            return refuse(usage("bad value " + quoted(value) + " for --" + name + ", expected one of "
                                    + alternatives(*command->choice(name)),
                                commandHelpLine));
        }
        }
    }
    // This can be judged only after the loop, since the choice may be the last argument.
    if (const catalog::Choice* ch = binder.missingChoice())
        return refuse(usage(command->name + " needs --" + ch->name + '=' + alternatives(*ch), commandHelpLine));
    catalog::Inputs in = binder.inputs();
    // The separator has to be settled before asTyped(), which writes it into the fields. When it
    // was given on the command line the fields are left exactly as they came.
    in.separator = separatorGiven ? separator : localeSeparator();
    if (!separatorGiven)
        asTyped(*command, in);

    const catalog::Outcome outcome = command->run(in);
    // stdout gets the label in both cases, on failure too; the message goes to stderr. printed()
    // adds the newline, so an empty label still gives one empty line.
    Reply reply = outcome.message.empty() ? Reply{kSuccess, printed(outcome.label), {}}
                                          : Reply{kCalculatorFailure, printed(outcome.label), printed(outcome.message)};
    // Worked out from the same inputs the calculator read, after the separators were replaced.
    // They are needed even without --hints, because the JSON object lists them either way.
    const std::vector<catalog::Hint> hints = catalog::hints(*command, in);
    if (hintsGiven)
        for (const auto& h : hints)
            reply.err += h.text + '\n';
    // Comes last because it replaces the label's text in out and needs the final status. What was
    // put in err stays, so with --json the message is found in both places.
    if (json)
        reply.out = runObject(*command, in, outcome, hints, reply.status);
    return reply;
}

}  // namespace cli
