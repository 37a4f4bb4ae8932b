// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lekarium-calc: the calculators of the Lekarium window on the command line.
#include "cli.h"
#include "lekarium_version.h"
#include "numbers.h"
#include "selftest.h"

#include <clocale>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kHelp =
    "usage: lekarium-calc NAME [--FIELD=TEXT ...] [--CHOICE=VALUE ...] [--separator=C]\n"
    "       lekarium-calc --list | --self-test | --version | --help\n"
    "\n"
    "Runs one calculator of the Lekarium window as if its fields held the given\n"
    "texts and its compute button were pressed.  Each field holds the text exactly\n"
    "as it would stand in the window's field; a missing field is an empty field.\n"
    "Choices default to the window's start state.  The decimal separator comes from\n"
    "the locale (LC_NUMERIC), the full stop when that cannot be read; --separator\n"
    "sets it.\n"
    "\n"
    "stdout: the result label's text after the action (its start text when the\n"
    "action failed), line breaks as newlines.  stderr: the message the window would\n"
    "show.  Exit status: 0 success, 1 the calculator's failure, 2 a usage error.\n"
    "\n"
    "--list prints every NAME with its fields and choices.\n"
    "--self-test runs every calculator on its worked examples, one line each, and\n"
    "exits with status 1 if any of them fails.\n"
    "--version prints the version record.\n";

void writeText(std::ostream& out, const std::string& text)
{
    for (const char c : text)
        out << (c == '\r' ? '\n' : c);
    out << '\n';
}

int usage(const std::string& why)
{
    std::cerr << "lekarium-calc: " << why << " (see lekarium-calc --help)\n";
    return 2;
}

void list()
{
    for (const auto& c : cli::commands()) {
        std::cout << c.name;
        for (const auto& f : c.fields)
            std::cout << " --" << f << "=TEXT";
        for (const auto& ch : c.choices) {
            std::cout << " --" << ch.name << '=';
            for (std::size_t k = 0; k < ch.values.size(); ++k)
                std::cout << (k ? "|" : "") << ch.values[k];
        }
        std::cout << '\n';
    }
}

char localeSeparator()
{
    if (!std::setlocale(LC_NUMERIC, ""))
        return '.';
    const std::lconv* conv = std::localeconv();
    return calc::separatorFrom(conv && conv->decimal_point ? conv->decimal_point : "");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage("no calculator named");
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h") {
        std::cout << kHelp;
        return 0;
    }
    if (first == "--list") {
        list();
        return 0;
    }
    if (first == "--version") {
        std::cout << "lekarium-calc " LEKARIUM_VERSION " (" LEKARIUM_APPLICATION_NAME
                     " " LEKARIUM_PRODUCT_VERSION_TEXT ", " LEKARIUM_COMPANY ")\n";
        return 0;
    }
    if (first == "--self-test")
        return selftest::run(selftest::examples(), cli::commands(), std::cout, LEKARIUM_VERSION) ? 1 : 0;

    const cli::Command* command = nullptr;
    for (const auto& c : cli::commands())
        if (c.name == first)
            command = &c;
    if (!command)
        return usage("unknown calculator '" + std::string(first) + "'");

    cli::Inputs in;
    for (const auto& ch : command->choices)
        in.choices[ch.name] = ch.values.front();
    bool separatorGiven = false;

    for (int k = 2; k < argc; ++k) {
        const std::string_view arg = argv[k];
        const std::size_t eq = arg.find('=');
        if (arg.substr(0, 2) != "--" || eq == std::string_view::npos)
            return usage("expected --OPTION=VALUE, got '" + std::string(arg) + "'");
        const std::string name(arg.substr(2, eq - 2));
        const std::string value(arg.substr(eq + 1));

        if (name == "separator") {
            if (value.size() != 1)
                return usage("--separator takes one character");
            in.separator = value[0];
            separatorGiven = true;
            continue;
        }
        bool known = false;
        for (const auto& f : command->fields)
            if (f == name) {
                in.fields[name] = value;
                known = true;
            }
        for (const auto& ch : command->choices)
            if (ch.name == name) {
                bool allowed = false;
                for (const auto& v : ch.values)
                    allowed = allowed || v == value;
                if (!allowed)
                    return usage("bad value '" + value + "' for --" + name);
                in.choices[name] = value;
                known = true;
            }
        if (!known)
            return usage("unknown option --" + name + " for " + command->name);
    }
    if (!separatorGiven)
        in.separator = localeSeparator();

    const cli::Outcome outcome = command->run(in);
    writeText(std::cout, outcome.label);
    if (outcome.message.empty())
        return 0;
    writeText(std::cerr, outcome.message);
    return 1;
}
