// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the table's worked examples as JSON (web/examples.h) for the web
// module's test, which binds the examples' options to field and choice
// numbers itself and runs them through the module's functions.
#include "examples.h"

#include <cstdio>

int main()
{
    return std::fputs(web::examples().c_str(), stdout) < 0 ? 3 : 0;
}
