// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of a command-line start: a hello world that loads the C library
// alone (no libstdc++, libm or libgcc_s; see bench/CMakeLists.txt).
#include <unistd.h>

int main()
{
    static const char text[] = "в Фаренгейтах: 99,50\n";
    return write(1, text, sizeof text - 1) == static_cast<ssize_t>(sizeof text - 1) ? 0 : 1;
}
