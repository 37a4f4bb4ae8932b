// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lekarium-calc's command line: what the tool answers to its arguments, as
// texts and an exit status, without writing anything (main writes them; the
// fuzz target of the command line checks them).
//
//   {"temperature", "--value=37,5", "--to=fahrenheit", "--separator=,"}
//       -> status 0, out "в Фаренгейтах: 99,50\n", err ""
//   {"temperature", "--separator=5"}
//       -> status 2, out "", err "lekarium-calc: --separator cannot be '5': ... \n"
//   {"temperature", "--value=37.5"}, locale's separator ','
//       -> status 0, out "в шкале Цельсия: 3,06\n" (the field as typed: 37,5)
//   {"child-mass-1-8", "--age=9", "--json"}
//       -> status 0, out "{\"calculator\":\"child-mass-1-8\",...,\"outcome\":\"verdict\",...,\"status\":0}\n"
//   {"--json", "--list"}
//       -> status 0, out "{\"calculator\":null,\"outcome\":\"list\",\"calculators\":[...],\"status\":0}\n"
//   {"child-mass-8-13", "--age=10.5"}, locale's separator ','
//       -> status 1: that field keeps a full stop as typed, and 10.5 does not read
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace cli {

// Exit statuses of lekarium-calc.
enum Status : int {
    kSuccess = 0,
    kCalculatorFailure = 1,   // the calculator's own failure: its message on stderr
    kUsageError = 2,          // one line on stderr, nothing on stdout
    kWriteFailure = 3,        // stdout or stderr could not be written
};

struct Reply {
    int status = kSuccess;
    std::string out;   // for stdout
    std::string err;   // for stderr
};

// `args` are the arguments after the program's name.  `localeSeparator` gives
// the decimal separator of the locale; it is asked only when no --separator is
// given.
Reply respond(const std::vector<std::string>& args, const std::function<char()>& localeSeparator);

// Why `c` cannot be the decimal separator (it would take another part in
// reading or writing a number: a digit, a sign, the exponent's letter, a
// blank, a control character, a byte that is not ASCII); empty when it can.
std::string separatorRefusal(unsigned char c);

}  // namespace cli
