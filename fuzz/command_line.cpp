// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: lekarium-calc's command line (cli::respond), from arbitrary
// arguments.
//
// Input: the arguments after the program's name, each ended by a NUL byte
// (the last one may lack it), so an argument can hold any other byte, line
// breaks included:
//   temperature\0--value=37,5\0--to=fahrenheit\0--separator=,
// The locale's separator is the full stop.
//
// Checked for each run, against a plain model of the rules that --help states:
//   - respond returns (no exception, no crash under the sanitizers), with
//     status 0, 1 or 2;
//   - status 2 (a usage error) exactly when the model refuses the arguments:
//     no calculator, an unknown one, a bare flag with something after it, an
//     argument not --NAME=VALUE, an option the calculator does not have, one
//     given twice, a value its choice does not have, a look-up without its
//     item, a separator that is not one ASCII character outside digits, signs,
//     E, e, blanks and control characters;
//   - status 2: nothing on stdout, one line on stderr starting
//     "lekarium-calc: "; status 0: nothing on stderr;
//   - a calculator's run prints exactly what the calculator itself gives for
//     the fields, choices (a missing one: its default) and separator that the
//     model read, whatever the order of the options; status 1 with its message
//     on stderr when it failed;
//   - NAME --help (anywhere after NAME) and the bare flags print on stdout only;
//   - without --separator, a full stop or a comma in a field is read as the
//     locale's separator, but in a field that takes any character as typed;
//   - --json anywhere (once, without a value) makes every answer one line on
//     stdout, a JSON object, valid UTF-8 with no raw control character
//     whatever the arguments hold, ending in the status: a run's, a help's, a
//     bare flag's and a usage error's alike; --json=VALUE or a second --json
//     is a usage error;
//   - --hints (once, without a value) after NAME adds the catalog's hints for
//     the inputs read to stderr, one a line, after any message; a second
//     --hints or --hints=VALUE is a usage error;
//   - stderr is valid UTF-8 when every argument is.
#include "arguments.h"
#include "catalog.h"
#include "fuzz.h"
#include "hints.h"
#include "programtexts.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using reliability::printable;

constexpr char kLocaleSeparator = '.';

bool separatorAllowed(const std::string& value)
{
    if (value.size() != 1)
        return false;
    const char c = value[0];
    return c > ' ' && c < 0x7F && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != 'E' && c != 'e';
}

std::string printed(std::string text)
{
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text + '\n';
}

// What the rules say: a usage error, a help or flag text, or the calculator's
// run on the inputs read.
struct Model {
    enum { Usage, Flag, Help, Run } kind = Usage;
    const catalog::Calculator* command = nullptr;
    catalog::Inputs inputs;
    bool json = false;
    bool hints = false;
};

Model model(const std::vector<std::string>& all)
{
    Model m;
    std::vector<std::string> args;
    bool refused = false;
    for (const auto& a : all) {
        if (a == "--json") {
            refused = refused || m.json;
            m.json = true;
            continue;
        }
        if (a.rfind("--json=", 0) == 0)
            refused = m.json = true;
        args.push_back(a);
    }
    if (refused || args.empty())
        return m;
    static const std::set<std::string> flags{"--help", "-h", "--list", "--version", "--self-test"};
    if (flags.count(args[0])) {
        m.kind = args.size() == 1 ? Model::Flag : Model::Usage;
        return m;
    }
    for (const auto& c : catalog::calculators())
        if (c.name == args[0])
            m.command = &c;
    if (!m.command)
        return m;
    if (std::find_if(args.begin() + 1, args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; })
        != args.end()) {
        m.kind = Model::Help;
        return m;
    }
    const catalog::Calculator& c = *m.command;
    std::set<std::string> given;
    m.inputs.separator = kLocaleSeparator;
    m.inputs.fields.resize(c.fields.size());
    for (const auto& ch : c.choices)
        m.inputs.choices.push_back(std::max(ch.start, 0));
    for (std::size_t k = 1; k < args.size(); ++k) {
        const std::string& a = args[k];
        if (a == "--hints") {
            if (m.hints)
                return m;
            m.hints = true;
            continue;
        }
        const auto eq = a.find('=');
        if (a.rfind("--", 0) != 0 || eq == std::string::npos)
            return m;
        const std::string name = a.substr(2, eq - 2);
        const std::string value = a.substr(eq + 1);
        if (!given.insert(name).second)
            return m;
        if (name == "separator") {
            if (!separatorAllowed(value))
                return m;
            m.inputs.separator = value[0];
        } else if (const catalog::Field* f = c.field(name)) {
            m.inputs.fields[static_cast<std::size_t>(f - c.fields.data())] = value;
        } else {
            const catalog::Choice* ch = c.choice(name);
            if (!ch)
                return m;
            const int item = ch->find(value);
            if (item < 0)
                return m;
            m.inputs.choices[static_cast<std::size_t>(ch - c.choices.data())] = item;
        }
    }
    for (const auto& ch : c.choices)
        if (ch.start < 0 && !given.count(ch.name))
            return m;
    if (!given.count("separator"))
        for (std::size_t k = 0; k < c.fields.size(); ++k)
            if (!c.fields[k].anyCharacter)
                for (char& ch : m.inputs.fields[k])
                    if (ch == '.' || ch == ',')
                        ch = kLocaleSeparator;
    m.kind = Model::Run;
    return m;
}

std::string describe(const std::vector<std::string>& args)
{
    std::string text;
    for (const auto& a : args)
        text += " '" + printable(a) + "'";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> args;
    std::string arg;
    for (std::size_t k = 0; k < size; ++k) {
        if (data[k] == 0) {
            args.push_back(arg);
            arg.clear();
        } else {
            arg += static_cast<char>(data[k]);
        }
    }
    if (!arg.empty())
        args.push_back(arg);

    const auto what = [&] { return "lekarium-calc" + describe(args); };
    cli::Reply reply;
    try {
        reply = cli::respond(args, [] { return kLocaleSeparator; });
    } catch (...) {
        fuzz::finding("an exception left the command line: " + what());
    }
    const Model m = model(args);

    FUZZ_CHECK(reply.status >= cli::kSuccess && reply.status <= cli::kUsageError,
               "status " + std::to_string(reply.status) + ": " + what());
    FUZZ_CHECK((reply.status == cli::kUsageError) == (m.kind == Model::Usage),
               (m.kind == Model::Usage ? "accepted what the rules refuse: " : "refused what the rules accept: ")
                   + what() + " -> " + printable(reply.err));
    if (m.json) {
        const std::string end = ",\"status\":" + std::to_string(reply.status) + "}\n";
        FUZZ_CHECK(reply.out.rfind("{\"calculator\":", 0) == 0 && reply.out.size() > end.size()
                       && reply.out.compare(reply.out.size() - end.size(), end.size(), end) == 0,
                   "--json not one object ending in its status: '" + printable(reply.out) + "': " + what());
        FUZZ_CHECK(fuzz::validUtf8(reply.out), "--json not valid UTF-8: " + what());
        FUZZ_CHECK(std::none_of(reply.out.begin(), reply.out.end() - 1,
                                [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
                   "--json with a raw control character: '" + printable(reply.out) + "': " + what());
    }
    if (reply.status == cli::kUsageError) {
        FUZZ_CHECK(m.json || reply.out.empty(), "a usage error with output: " + what());
        FUZZ_CHECK(reply.err.rfind("lekarium-calc: ", 0) == 0 && reply.err.back() == '\n'
                       && std::count(reply.err.begin(), reply.err.end(), '\n') == 1,
                   "a usage error not on one line: '" + printable(reply.err) + "': " + what());
    }
    if (reply.status == cli::kSuccess && !(m.kind == Model::Run && m.hints))
        FUZZ_CHECK(reply.err.empty(), "a success with a message: " + what());
    if (m.kind == Model::Flag || m.kind == Model::Help) {
        FUZZ_CHECK(reply.status == cli::kSuccess && !reply.out.empty(), "no help or listing: " + what());
        if (m.kind == Model::Help)
            FUZZ_CHECK(reply.out.rfind(m.json ? "{\"calculator\":\"" + m.command->name + "\",\"outcome\":\"help\","
                                              : "usage: lekarium-calc " + m.command->name + ' ',
                                       0) == 0,
                       "another help than the calculator's: " + what());
    }
    if (m.kind == Model::Run) {
        const catalog::Outcome expected = m.command->run(m.inputs);
        FUZZ_CHECK(m.json || reply.out == printed(expected.label), "stdout '" + printable(reply.out) + "', the calculator shows '"
                                                             + printable(expected.label) + "': " + what());
        FUZZ_CHECK(reply.status == (expected.message.empty() ? cli::kSuccess : cli::kCalculatorFailure),
                   "status " + std::to_string(reply.status) + " for the calculator's outcome: " + what());
        std::string err = expected.message.empty() ? std::string() : printed(expected.message);
        if (m.hints)
            for (const auto& h : catalog::hints(*m.command, m.inputs))
                err += h.text + '\n';
        FUZZ_CHECK(reply.err == err,
                   "stderr '" + printable(reply.err) + "', not the calculator's message and hints: " + what());
    }
    if (std::all_of(args.begin(), args.end(), [](const std::string& a) { return fuzz::validUtf8(a); }))
        FUZZ_CHECK(fuzz::validUtf8(reply.err), "stderr not valid UTF-8: " + what());
    return 0;
}
