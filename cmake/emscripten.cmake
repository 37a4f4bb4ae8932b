# SPDX-FileCopyrightText: 2026 Zelmora project team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Building for WebAssembly with Debian's emscripten (the wasm preset of
# CMakePresets.json): the numeric core, the table of calculators, the web
# page's module (web/), and lekarium-calc and the core tests as programs for
# node, which ctest runs them under.
#
# A failed step of a formula is a C++ exception: -fwasm-exceptions, at compile
# and link, lets it reach the calculator's message (without it every failure
# aborts the module).  long double is IEEE quad on wasm32, so the formulas use
# the software extended type by themselves.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
# The smallest code: the page loads it over a ward's network.
set(CMAKE_CXX_FLAGS_MINSIZEREL_INIT "-Oz -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")

# The node that runs the programs and the tests: the one on PATH (emcmake's
# own runner passes node a flag that node 20 refuses).
find_program(LEKARIUM_NODE NAMES node nodejs REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(CMAKE_CROSSCOMPILING_EMULATOR ${LEKARIUM_NODE})

# The linker runs emscripten's JavaScript tools under node, which need
# Debian's node-acorn (/usr/share/nodejs): Debian's own node looks there; a
# node from elsewhere (NodeSource's, say) is told to.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
