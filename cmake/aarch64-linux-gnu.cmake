# SPDX-FileCopyrightText: 2026 Zelmora project team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-building for Debian arm64 with Debian's g++-aarch64-linux-gnu (the
# arm64 preset of CMakePresets.json); ctest runs the built programs under
# qemu-aarch64 (Debian's qemu-user), which finds the arm64 C and C++ libraries
# under /usr/aarch64-linux-gnu, and so does tools/lekarium-calc-emulated, the
# wrapper through which the command-line tests of this machine run it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
