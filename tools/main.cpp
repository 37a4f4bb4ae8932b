// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lekarium-calc: the calculators of the Lekarium window on the command line.
#include "arguments.h"
#include "numbers.h"

#include <cerrno>
#include <csignal>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

char localeSeparator()
{
    if (!std::setlocale(LC_NUMERIC, ""))
        return '.';
    const std::lconv* conv = std::localeconv();
    return calc::separatorFrom(conv && conv->decimal_point ? conv->decimal_point : "");
}

// Writes all of `text` and flushes it; false with errno set when it could not.
bool write(std::FILE* stream, const std::string& text)
{
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

}  // namespace

int main(int argc, char** argv)
{
#ifdef SIGPIPE
    // A reader that has gone (a closed pipe: `lekarium-calc ... | head -c0`)
    // is a failed write like any other, told by the exit status, not a
    // signal that ends the program before it can say so.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const cli::Reply reply = cli::respond(args, localeSeparator);

    // A result that cannot be written must not pass for one: a full disk or a
    // closed stream is an error of its own, told on stderr while it still can be.
    if (!write(stdout, reply.out)) {
        const std::string why = errno ? std::strerror(errno) : "write error";
        write(stderr, "lekarium-calc: cannot write the output: " + why + '\n');
        return cli::kWriteFailure;
    }
    if (!write(stderr, reply.err))
        return cli::kWriteFailure;
    return reply.status;
}
