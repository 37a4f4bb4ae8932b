// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the fuzz targets share.  Each target defines LLVMFuzzerTestOneInput;
// libFuzzer drives it (fuzz-<target>), and replay.cpp runs the saved corpus
// through it with any compiler (replay-<target>).
//
// A broken invariant is a finding: the target prints what broke, with the
// input, and aborts, which libFuzzer reports and saves as a crash input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

[[noreturn]] inline void finding(const std::string& what)
{
    std::fprintf(stderr, "\nfinding: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzz

// FUZZ_CHECK(invariant, text): `text` (a std::string expression) is built
// only when the invariant fails.
#define FUZZ_CHECK(invariant, text)        \
    do {                                   \
        if (!(invariant))                  \
            ::fuzz::finding(text);         \
    } while (0)
