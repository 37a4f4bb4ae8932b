// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The infusions tab (dopamine, burn infusion, child dose) and the
// physiological-need window.
#include "entries.h"
#include "fluidneed.h"
#include "plausible.h"
#include "infusions.h"

namespace catalog::entries {

namespace {
// The dopamine text, in its three stages.
std::string dopamine(const std::string& c, const std::string& ql, const std::string& rl,
                     const std::string& nl, const std::string& qh, const std::string& rh,
                     const std::string& nh)
{
    // Shared by the low and the high end of the range; it closes the bracket opened just before
    // the millilitre figure.
    const std::string rate = " ml приготовленного р-ра в мин ) или ";
    // The first figure is the concentration; then come the dose, the millilitres and the drops per
    // minute for the low end, and the same three for the high end. With 4000 мкг in 1 ml, 105
    // мкг/мин takes 105 / 4000 = 0,02625 ml. The examples below expect this text to the character,
    // so a changed blank or \r here changes what they expect.
    return "в 1мл данного р-ра содержится " + c + " мкг допамина\r дозировка:\rот " + ql
           + " мкг/мин ( " + rl + rate + nl + " капель/мин  до " + qh + " мкг/мин ( " + rh + rate
           + nh + " капель/мин";
}

// Builds the text that the burn examples expect, from figures already formatted. In the first
// example the protein and crystalloid parts add up to the day's total, 733,3 + 1466,7 = 2200, and
// so do the two periods, 1100,0 + 1100,0.
std::string burn(const std::string& w, const std::string& k, const std::string& r,
                 const std::string& e, const std::string& s)
{
    return "Объем в 1е сутки = " + w + " ml белковых препаратов = " + k + " ml\r объем кристаллоидов = "
           + r + " ml объем в первые 8 часов " + e + " ml \rобъем в следующие 16 часов " + s + " ml";
}
// The dose ranges as the list names them.
std::vector<Item> ranges()
{
    // The captions come from the calculation's own table, in its order. The index chosen in this
    // list is handed to the calculation as it is, so sorting or filtering here would pick the
    // wrong range.
    std::vector<std::string> captions;
    for (const auto& r : calc::dopamine::kRanges)
        captions.emplace_back(r.text);
    return numbered(captions);
}

// Places a calculator in a titled box on this one tab. The fluid-need window sets its place
// without a box, so recordName() falls back to its tab.
Place box(std::string title)
{
    return {.tab = "инфузии, Допамин и детская дозировка", .box = std::move(title)};
}
// Burn and child dose share this title, so recordName() gives both the same name and their record
// lines open alike. It is built during static initialisation, so infusionsTab() must not be called
// from another file's static initialiser, which could run earlier.
const std::string kBurnAndDose = "Расчет инфузии при ожогах для детей и расчет детской дозы препарата.";
}  // namespace

// Builds the four calculators anew on every call and returns them by value. The work functions
// read fields by position while the examples name them, so inserting or moving a field means
// changing the indexes in its work function too. Those functions capture nothing, so an entry can
// be kept after this function returns.
std::vector<Calculator> infusionsTab()
{
    // One text serves the entry's failure message and its two failing examples, so that they
    // cannot drift apart.
    const std::string dopamineFailure(calc::dopamine::kFailureMessage);
    // Designated initialisers must follow the order in which the structs declare their members. A
    // member left out takes its default, as the burn entry's choices do.
    return {
        // No clear button; a failure part-way leaves the stages already written.
        {.id = Id::Dopamine,
         .name = "dopamine",
         .place = box("Допамин"),
         .fields = {{.name = "mass", .caption = "масса тела (кг):", .unit = "кг", .bedside = {3, 120, 1},
                     .plausible = {plausible::anyMass()}},
                    {.name = "ampoule", .caption = "мг в ампуле:", .unit = "мг", .bedside = {40, 400, 0},
                     .plausible = {{.lo = 10, .hi = 1000, .noun = "допамин", .unit = "мг",
                                    .inUnit = "в миллиграммах",
                                    .source = "от ампулы 0,5 % раствора по 5 мл (25 мг) до флакона готового "
                                              "раствора (до 800 мг); пределы с запасом",
                                    .slips = {{0.01, 1, "в граммах"}, {10000, 1000000, "в микрограммах"}}}}},
                    {.name = "solvent", .caption = "к-во растворителя (мл):", .unit = "мл", .bedside = {10, 500, 0},
                     .plausible = {{.lo = 1, .hi = 1000, .noun = "растворитель", .unit = "мл",
                                    .inUnit = "в миллилитрах",
                                    .source = "от шприца на 1 мл до флакона на 1000 мл",
                                    .slips = {{0.01, 1, "в литрах"}}}}}},
         .choices = {{.name = "range", .items = ranges()}},
         .failureMessage = dopamineFailure,
         .buttons = {.compute = "Расчет"},
         .examples = {shows({{"mass", "70"}, {"ampoule", "200"}, {"solvent", "50"}},
                            dopamine("4000", "105", "0,02625", "1", "245", "0,06125", "1")),
                      shows({{"mass", "50"}, {"ampoule", "200"}, {"solvent", "50"}, {"range", "1"}},
                            dopamine("4000", "200", "0,05", "1", "500", "0,125", "2")),
                      shows({{"mass", "70"}, {"ampoule", "200"}, {"solvent", "50"}, {"range", "1"}},
                            dopamine("4000", "280", "0,07", "1", "700", "0,175", "4")),
                      // The high range starts at the 10.5 µg/kg/min its item names.
                      shows({{"mass", "10"}, {"ampoule", "200"}, {"solvent", "50"}, {"range", "2"}},
                            dopamine("4000", "105", "0,02625", "1", "215", "0,05375", "1")),
                      fails({{"mass", "70"}, {"ampoule", "200"}, {"solvent", "0"}}, "", dopamineFailure),
                      fails({{"mass", "70"}, {"ampoule", "0"}, {"solvent", "50"}},
                            "в 1мл данного р-ра содержится 0 мкг допамина\r", dopamineFailure)},
         .work = [](const Inputs& in, Outcome& out) {
             const auto stages = calc::dopamine::compute(in.field(0), in.field(1), in.field(2),
                                                         in.choice(0), in.separator);
             // A failure comes back inside the result, and the text is written before it is
             // thrown, so finished stages are not lost. With an ampoule of 0 the concentration
             // line is shown first; with 0 ml of solvent the label stays empty.
             if (stages.written)
                 out.write(stages.text);
             if (stages.failure)
                 throw *stages.failure;
         }},
        // The need is the hourly figure of the physiological-need window only
        // by name: the formula multiplies it by the mass for the day.
        {.id = Id::Burn,
         .name = "burn",
         .place = box(kBurnAndDose),
         .fields = {{.name = "need", .caption = "ОФП (мл)", .unit = "мл/кг/сут", .bedside = {60, 150, 0},
                     .plausible = {{.lo = 20, .hi = 200, .noun = "ОФП", .unit = "мл/кг/сут",
                                    .inUnit = "в мл/кг/сут",
                                    .source = "физиологическая потребность от взрослых и подростков (около 30 "
                                              "мл/кг/сут) до недоношенных новорожденных (150–200 мл/кг/сут)",
                                    .slips = {{200, 20000, "в мл/сут"}}}}},
                    {.name = "mass", .caption = "масса тела", .unit = "кг", .bedside = {5, 100, 1},
                     .plausible = {plausible::childMass()}},
                    {.name = "area", .caption = "% ожога", .unit = "%", .bedside = {1, 90, 0},
                     .plausible = {{.lo = 0, .hi = 100, .noun = "площадь ожога", .unit = "%",
                                    .inUnit = "в процентах поверхности тела",
                                    .source = "доля поверхности тела: не больше 100 %"}}}},
         .failureMessage = std::string(calc::burn::kFailureMessage),
         .buttons = {.compute = "расчет", .clear = "очистить"},
         .opensWindow = Id::FluidNeed,
         .examples = {shows({{"need", "80"}, {"mass", "20"}, {"area", "15"}},
                            burn("2200", "733,3", "1466,7", "1100,0", "1100,0")),
                      shows({{"need", "0"}, {"mass", "0"}, {"area", "0"}}, burn("0", "0,0", "0,0", "0,0", "0,0")),
                      fails({{"need", "80"}, {"mass", "20"}}, "", "заполните все поля ввода!")},
         .work = [](const Inputs& in, Outcome& out) {
             // The text is computed in full before write() is called, so a failure leaves the
             // label untouched. Zero and empty differ: three zeros give a result of zeros, while a
             // missing area gives the failure message.
             out.write(calc::burn::compute(in.field(0), in.field(1), in.field(2), in.separator));
         }},
        // No guard of its own: a failure goes to the default failure display.
        {.id = Id::ChildDose,
         .name = "child-dose",
         .place = box(kBurnAndDose),
         .fields = {{.name = "dose", .caption = "взрослая доза", .bedside = {1, 1000, 1},
                     .plausible = {{.lo = 0.001, .hi = 1e7, .noun = "доза",
                                    .source = "доза взрослого в любых единицах: от микрограммов до миллионов "
                                              "единиц (бензилпенициллин)"}}},
                    {.name = "age", .caption = "возраст ребенка", .unit = "лет", .bedside = {0, 17, 2},
                     .plausible = {plausible::childAge(0, 18, "ребенок: от рождения до 18 лет")}}},
         .buttons = {.compute = "пересчитать дозу", .clear = "очистить"},
         .examples = {shows({{"dose", "100"}, {"age", "12"}}, "доза препарата для ребенка= 50"),
                      shows({{"dose", "500"}, {"age", "6"}}, "доза препарата для ребенка= 167"),
                      shows({{"dose", "100"}, {"age", "0"}}, "доза препарата для ребенка= 0"),
                      shows({{"dose", "5"}, {"age", "12"}}, "доза препарата для ребенка= 2"),
                      shows({{"dose", "7"}, {"age", "12"}}, "доза препарата для ребенка= 4"),
                      fails({{"age", "12"}}, "", "'' is not a valid floating point value.")},
         .work = [](const Inputs& in, Outcome& out) {
             // At age 12 the examples give half the adult dose as a whole number, with a half
             // going to the even neighbour: 5 makes 2,5 and shows 2, while 7 makes 3,5 and shows
             // 4.
             out.write(calc::childdose::compute(in.field(0), in.field(1), in.separator));
         }},
        {.id = Id::FluidNeed,
         .name = "fluid-need",
         .place = {.tab = "ОПРЕДЕЛЕНИЕ ОФП"},
         .fields = {{.name = "mass", .caption = "Масса тела", .unit = "кг", .bedside = {1, 80, 1},
                     .plausible = {plausible::anyMass()}}},
         .startText = std::string(calc::fluidneed::kPrompt),
         .focusAfterClear = true,
         .failureMessage = std::string(calc::fluidneed::kFailureMessage),
         .buttons = {.compute = "расчет", .clear = "очистить"},
         .examples = {shows({{"mass", "25"}}, "Объем физиологической потребности равен 65,00 мл/час"),
                      shows({{"mass", "8"}}, "Объем физиологической потребности равен 32,00 мл/час"),
                      shows({{"mass", "10"}}, "Объем физиологической потребности равен 40,00 мл/час"),
                      shows({{"mass", "15"}}, "Объем физиологической потребности равен 50,00 мл/час"),
                      shows({{"mass", "20"}}, "Объем физиологической потребности равен 60,00 мл/час"),
                      shows({{"mass", "70"}}, "Объем физиологической потребности равен 110,00 мл/час"),
                      shows({{"mass", "12,345"}}, "Объем физиологической потребности равен 44,70 мл/час"),
                      shows({{"mass", "9,99"}}, "Объем физиологической потребности равен 40,00 мл/час"),
                      fails({}, std::string(calc::fluidneed::kPrompt), "введите массу!")},
         .work = [](const Inputs& in, Outcome& out) {
             // The examples go by tiers: 4 ml an hour for each of the first 10 kg, 2 for each of
             // the next 10 and 1 for each above, so 25 kg gives 40 + 20 + 5 = 65. The result is
             // rounded to one decimal but written with two: 12,345 kg makes 44,69 and shows 44,70.
             // On failure the prompt from startText stays in the label.
             out.write(calc::fluidneed::compute(in.field(0), in.separator));
         }},
    };
}

}  // namespace catalog::entries
