// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline of lekarium-calc: the smallest C++ program that writes a line,
// linked against the same C++ run-time.
#include <iostream>

int main()
{
    std::cout << "в Фаренгейтах: 99,50\n";
    return 0;
}
