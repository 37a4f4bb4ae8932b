// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command-line calculator's registry: each calculator is one Command,
// defined next to the others of its tab in tools/commands/ and registered by a
// static Registration object.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace calc {
class FloatError;
}

namespace cli {

// A choice option such as --sex=men|women; the first value is the default
// (the window's start state).  A required choice has no default: the window
// starts with nothing chosen (the airway look-ups' --item).
struct Choice {
    std::string name;
    std::vector<std::string> values;
    bool required = false;
};

// What one run of a calculator read from the command line.
struct Inputs {
    std::map<std::string, std::string> fields;    // missing field: empty text
    std::map<std::string, std::string> choices;   // always holds every choice
    char separator = ',';

    std::string field(const std::string& name) const;
    const std::string& choice(const std::string& name) const;
};

// What the window would show: the result label's text after the action (its
// start text when the action failed), and the message box's text on failure.
struct Outcome {
    std::string label;
    std::string message;   // empty: success
};

struct Command {
    std::string name;
    std::vector<std::string> fields;   // in reading order, without the --
    std::vector<Choice> choices;
    std::function<Outcome(const Inputs&)> run;
};

// A guarded compute: the result text, or `startText` and the calculator's own
// failure message when any step fails.
Outcome guarded(const std::string& startText, std::string_view failureMessage,
                const std::function<std::string()>& work);

// An unguarded compute: on failure the default failure display's text.
Outcome unguarded(const std::string& startText, const std::function<std::string()>& work);

// Sees each failure that guarded or unguarded catches, before it becomes the
// outcome (the calculators' fuzz target checks the kinds and messages with
// it).  An empty function: none.
void setFailureObserver(std::function<void(const calc::FloatError&)> observer);

void registerCommand(Command command);
const std::vector<Command>& commands();   // in the order of the window's tabs

struct Registration {
    explicit Registration(Command command) { registerCommand(std::move(command)); }
};

}  // namespace cli
