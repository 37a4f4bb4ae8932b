// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts that a calculator shows in its result label in place of a result, as
// a verdict on its input rather than a failure: the children's mass for an age
// its formula is not meant for ("расчет до 8 лет!", "неправильный возраст!").
// The window shows them like any result; the command line's --json tells them
// apart.
#pragma once

#include "catalog.h"

namespace catalog {

// Whether `outcome` of `calculator` is such a verdict (never for a failure).
//   child-mass-1-8 --age=8,5  -> true     child-mass-1-8 --age=2  -> false
bool isVerdict(const Calculator& calculator, const Outcome& outcome);

}  // namespace catalog
