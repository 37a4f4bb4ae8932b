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
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

[[noreturn]] inline void finding(const std::string& what)
{
    std::fprintf(stderr, "\nfinding: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// Whether `s` is well-formed UTF-8 (no overlong forms, no surrogates).
inline bool validUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int more = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        for (int k = 1; k <= more; ++k) {
            if (i + k >= s.size())
                return false;
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if ((more == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

}  // namespace fuzz

// FUZZ_CHECK(invariant, text): `text` (a std::string expression) is built
// only when the invariant fails.
#define FUZZ_CHECK(invariant, text)        \
    do {                                   \
        if (!(invariant))                  \
            ::fuzz::finding(text);         \
    } while (0)
