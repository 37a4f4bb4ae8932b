// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plausible ranges that several calculators share: the extremes of
// living people, adults and children, with where each comes from.  A value
// outside is one no patient of that population has had: most likely a
// typing slip (a unit, a missing decimal separator).
#pragma once

#include "catalog.h"

#include <algorithm>

namespace catalog::plausible {

// An adult's height in centimetres and in metres.
inline Plausible adultHeightCm()
{
    return {.lo = 54,
            .hi = 272,
            .noun = "рост",
            .unit = "см",
            .inUnit = "в сантиметрах",
            .source = "самый низкий взрослый на учете — 54,6 см (Чандра Бахадур Данги, Книга рекордов Гиннесса), "
                      "самый высокий — 272 см (Роберт Уодлоу)",
            .slips = {{0.54, 2.72, "в метрах"}, {540, 2720, "в миллиметрах"}}};
}
inline Plausible adultHeightM()
{
    return {.lo = 0.54,
            .hi = 2.72,
            .noun = "рост",
            .unit = "м",
            .inUnit = "в метрах",
            .source = "самый низкий взрослый на учете — 0,546 м (Чандра Бахадур Данги, Книга рекордов Гиннесса), "
                      "самый высокий — 2,72 м (Роберт Уодлоу)",
            .slips = {{54, 272, "в сантиметрах"}, {540, 2720, "в миллиметрах"}}};
}

// An adult's body mass.
inline Plausible adultMass()
{
    return {.lo = 2,
            .hi = 640,
            .noun = "масса",
            .unit = "кг",
            .inUnit = "в килограммах",
            .source = "самый легкий взрослый на учете — 2,1 кг в 17 лет и 5,9 кг в 20 лет (Лусия Сарате, Книга рекордов Гиннесса), "
                      "самый тяжелый человек на учете — около 635 кг (Джон Брауэр Миннок)",
            .slips = {{10000, 640000, "в граммах"}}};
}

// The body mass of anyone, from a newborn to the heaviest adult (the
// calculators that both children and adults are weighed for).
inline Plausible anyMass(std::string noun = "масса")
{
    return {.lo = 0.2,
            .hi = 640,
            .noun = std::move(noun),
            .unit = "кг",
            .inUnit = "в килограммах",
            .source = "от самого маленького выжившего новорожденного на учете (212 г, Сингапур, 2020) "
                      "до самого тяжелого человека на учете (около 635 кг, Джон Брауэр Миннок)",
            .slips = {{1000, 640000, "в граммах"}}};
}

// A child's body mass, birth to 18 years.
inline Plausible childMass(std::string noun = "масса")
{
    return {.lo = 0.2,
            .hi = 250,
            .noun = std::move(noun),
            .unit = "кг",
            .inUnit = "в килограммах",
            .source = "от самого маленького выжившего новорожденного на учете (212 г, Сингапур, 2020) до самых тяжелых "
                      "подростков на учете (около 200–250 кг); крайние центили стандартов роста ВОЗ лежат внутри",
            .slips = {{1000, 250000, "в граммах"}}};
}

// A child's age in years within the age band that the calculator is made for.
inline Plausible childAge(double lo, double hi, std::string source)
{
    return {.lo = lo,
            .hi = hi,
            .noun = "возраст",
            .unit = "лет",
            .inUnit = "в годах",
            .source = std::move(source),
            .slips = {{std::max(lo * 12, hi), hi * 12, "в месяцах"}}};
}

}  // namespace catalog::plausible
