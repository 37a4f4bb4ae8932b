// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The general tab: temperature scales, solution strength, gas cylinders.
#include "entries.h"
#include "plausible.h"
#include "gas.h"
#include "solution.h"
#include "temperature.h"

namespace catalog::entries {

namespace {
// The starting point for box(); the sheet stays empty because this tab has none. Like the other
// namespace-scope strings here it may be set up at program start, so generalTab() must not be
// called from another source's static initialiser, which could run earlier.
const Place kTab{.tab = "общие"};
// The temperature entry does not use this pair: its compute captions belong to the two items of
// its choice, so it sets the clear caption alone.
const Buttons kCompute{.compute = "расчет", .clear = "очистка"};

// A body temperature: the lowest a person has lived through and the highest.
const std::string kBodyTemperature = "самая низкая температура тела, после которой человек выжил, — 9 °C "
                                     "(искусственная гипотермия, Niazi и Lewis, 1958), самая высокая — 46,5 °C "
                                     "(тепловой удар, Уилли Джонс, 1980)";
// A solution's volume, from a tuberculin syringe to an irrigation bag.
Plausible volume()
{
    // Both solution calculators take their volume range from here, so the same volume is judged
    // alike in either. The bounds are in millilitres, hence 5000 for the 5 l bag.
    return {.lo = 0.1, .hi = 5000, .noun = "объем", .unit = "мл", .inUnit = "в миллилитрах",
            .source = "от 0,1 мл (туберкулиновый шприц) до 5 л (мешок для инфузии или промывания)"};
}
// The cylinders in use: steel and composite cylinders of 0,4 to 50 l, filled
// to 150 kgf/cm² here and to 200 or 300 bar elsewhere.
const std::string kCylinders = "медицинские баллоны вместимостью от 0,4 до 50 л (ГОСТ 949-73, ISO 9809)";
// A nitrous-oxide cylinder weighed empty or full (0,75 kg of gas a litre).
Plausible cylinderMass(double hi, std::string source)
{
    // The slip range is the kilogram range times 1000, so it follows whatever hi the caller
    // passes. For an empty cylinder with hi = 100 it is 1000 to 100000: an entry of 15000 lies
    // outside 1 to 100 but inside the slip, and so was likely meant as 15 kg in grams.
    return {.lo = 1, .hi = hi, .noun = "масса баллона", .unit = "кг", .inUnit = "в килограммах",
            .source = std::move(source), .slips = {{1000, hi * 1000, "в граммах"}}};
}

Place box(std::string title, std::string group = {})
{
    // A copy, so that filling in the group and box leaves the shared kTab unchanged for the next
    // entry.
    Place p = kTab;
    p.group = std::move(group);
    p.box = std::move(title);
    return p;
}
}  // namespace

// These five entries open the table, so their order must be that of the first five Ids,
// Temperature at 0 to NitrousOxide at 4. An entry added or moved here shifts the later lists too,
// and calculators() aborts unless Id changes with it.
std::vector<Calculator> generalTab()
{
    // Oxygen and nitrous oxide pass the same outer title, which puts both boxes in one group.
    const std::string gas = "определение количества газа в баллоне";
    // The temperature's plausible ranges are keyed by direction: item 0 converts to Celsius, so
    // its field holds Fahrenheit and its range is 48 to 117, while item 1 has 9 to 47. Each uses
    // the other's range as its slip, and the two do not overlap, so 37 typed as Fahrenheit or 100
    // typed as Celsius points to the wrong scale. Swapping the items of the choice means swapping
    // the item numbers here and the test in work. The bedside range, 34 to 108, spans both scales.
    return {
        // One compute button for each direction, brought up by the radio group.
        {.id = Id::Temperature,
         .name = "temperature",
         .place = box("перевод температурных шкал"),
         .fields = {{.name = "value",
                     .caption = "температура",
                     .bedside = {34, 108, 1},
                     .plausible = {{.lo = 48, .hi = 117, .noun = "температура", .unit = "°F",
                                    .inUnit = "по Фаренгейту", .source = kBodyTemperature + " (48–117 °F)",
                                    .slips = {{9, 47, "по Цельсию"}}, .item = 0},
                                   {.lo = 9, .hi = 47, .noun = "температура", .unit = "°C",
                                    .inUnit = "по Цельсию", .source = kBodyTemperature,
                                    .slips = {{48, 117, "по Фаренгейту"}}, .item = 1}}}},
         .choices = {{.name = "to",
                      .items = {{.value = "celsius", .caption = "из F в C", .button = "перевести в цельсии",
                                 .fieldCaption = "t по Фаренгейту"},
                                {.value = "fahrenheit", .caption = "из С в F", .button = "перевести в фаренгейты",
                                 .fieldCaption = "t по Цельсию"}}}},
         .failureMessage = std::string(calc::temperature::kFailureMessage),
         .buttons = {.clear = "очистка"},
         .examples = {shows({{"value", "100"}}, "в шкале Цельсия: 37,78"),
                      shows({{"value", "37,5"}, {"to", "fahrenheit"}}, "в Фаренгейтах: 99,50"),
                      shows({{"value", "0"}}, "в шкале Цельсия: -17,78"),
                      shows({{"value", "32"}}, "в шкале Цельсия: 0,00"),
                      shows({{"value", "1000000"}, {"to", "fahrenheit"}}, "в Фаренгейтах: 1,8E6"),
                      fails({}, "", "Че считать?! Цифры где?")},
         .work = [](const Inputs& in, Outcome& out) {
             // A missing choice reads as 0, the same as the start item, so 100 alone is taken as
             // Fahrenheit and gives 37,78. With "fahrenheit" chosen, item 1, 37,5 gives 99,50. Any
             // item other than 0 takes the second branch.
             out.write(in.choice(0) == 0 ? calc::temperature::toCelsius(in.field(0), in.separator)
                                       : calc::temperature::toFahrenheit(in.field(0), in.separator));
         }},
        {.id = Id::SolutionMg,
         .name = "solution-mg",
         .place = box("количество мг в растворе"),
         .fields = {{.name = "percent", .caption = "% р-ра.", .unit = "%", .bedside = {0.1, 40, 2},
                     .plausible = {{.lo = 0.0001, .hi = 100, .noun = "концентрация", .unit = "%",
                                    .inUnit = "в процентах",
                                    .source = "от адреналина 1:200 000 в местных анестетиках (0,0005 %) до 100 % "
                                              "(в 100 мл раствора не больше 100 г вещества)"}}},
                    {.name = "volume", .caption = "объем в мл", .unit = "мл", .bedside = {1, 500, 0},
                     .plausible = {volume()}}},
         .startText = std::string(calc::solution::kMilligramsStartText),
         .clearText = std::string(calc::solution::kPrompt),
         .failureMessage = std::string(calc::solution::kMilligramsFailureMessage),
         .buttons = kCompute,
         .examples = {shows({{"percent", "5"}, {"volume", "10"}}, "количество мг= 500,00"),
                      shows({{"percent", "10"}, {"volume", "1000"}}, "количество мг= 1E5"),
                      fails({{"percent", "5"}}, "введите данные ", "а цифры кто кто вводить будет?!")},
         .work = [](const Inputs& in, Outcome& out) {
             // Percent first, then volume, as in the field list. One percent is 10 mg in a
             // millilitre, so 5 % of 10 ml is 5 * 10 * 10 = 500,00. If the volume is missing, the
             // failure leaves the start text, whose trailing space belongs to it; a clear puts a
             // different text there.
             out.write(calc::solution::milligrams(in.field(0), in.field(1), in.separator));
         }},
        {.id = Id::SolutionPercent,
         .name = "solution-percent",
         .place = box("определение % -ой концентрации раствора"),
         .fields = {{.name = "mg", .caption = "кол-во мг", .unit = "мг", .bedside = {1, 5000, 0},
                     .plausible = {{.lo = 0.001, .hi = 500000, .noun = "количество", .unit = "мг",
                                    .inUnit = "в миллиграммах",
                                    .source = "от 1 мкг до 500 г (литр 50 % глюкозы)"}}},
                    {.name = "volume", .caption = "объем р-ра", .unit = "мл", .bedside = {1, 500, 0},
                     .plausible = {volume()}}},
         .startText = std::string(calc::solution::kPrompt),
         .failureMessage = std::string(calc::solution::kStrengthFailureMessage),
         .buttons = kCompute,
         .examples = {shows({{"mg", "500"}, {"volume", "10"}}, "концентрация раствора в %= 5,00"),
                      fails({{"mg", "1000"}, {"volume", "0"}}, "введите данные", "не оставляйте поля ввода пустыми!")},
         .work = [](const Inputs& in, Outcome& out) {
             // The reverse of the milligram calculation: 500 mg in 10 ml is 50 mg/ml, or 5,00 %. A
             // volume of 0 fails in the division and leaves the prompt in place. With no clearText
             // of its own, this entry goes back to its start text on a clear.
             out.write(calc::solution::strength(in.field(0), in.field(1), in.separator));
         }},
        {.id = Id::Oxygen,
         .name = "oxygen",
         .place = box("Кислород", gas),
         .fields = {{.name = "pressure", .caption = "давление на манометре", .unit = "атм", .bedside = {10, 150, 0},
                     .plausible = {{.lo = 0, .hi = 300, .noun = "давление", .unit = "атм",
                                    .inUnit = "в атмосферах",
                                    .source = "от пустого баллона (0) до 300 бар, наибольшего давления наполнения "
                                              "медицинских баллонов (у нас обычно 150 кгс/см²)",
                                    .slips = {{300, 4500, "в psi"}, {4500, 30000, "в кПа"}}}}},
                    {.name = "capacity", .caption = "емкость пустого баллона (л)", .unit = "л", .bedside = {1, 40, 0},
                     .plausible = {{.lo = 0.2, .hi = 50, .noun = "емкость", .unit = "л", .inUnit = "в литрах",
                                    .source = kCylinders + "; нижний предел с запасом для малых баллонов", .slips = {{200, 50000, "в миллилитрах"}}}}}},
         .failureMessage = std::string(calc::gas::kFailureMessage),
         .buttons = kCompute,
         .examples = {shows({{"pressure", "150"}, {"capacity", "40"}}, "V кислорода = 6000,00"),
                      shows({{"pressure", "150"}, {"capacity", "1000"}}, "V кислорода = 1,5E5"),
                      fails({{"pressure", "150"}}, "", "введите цифры плиз!")},
         .work = [](const Inputs& in, Outcome& out) {
             // Pressure times capacity: 150 * 40 = 6000,00. A capacity of 1000 is outside the
             // plausible range and still gives 1,5E5, because the ranges serve the hints and do
             // not hold back a calculation. Such a value also falls within the field's millilitre
             // slip, 200 to 50000.
             out.write(calc::gas::oxygen(in.field(0), in.field(1), in.separator));
         }},
        // Its clear button belongs to the outer box.
        {.id = Id::NitrousOxide,
         .name = "nitrous-oxide",
         .place = box("Закись азота", gas),
         .fields = {{.name = "full", .caption = "масса полного баллона (кг)", .unit = "кг", .bedside = {15, 30, 1},
                     .plausible = {cylinderMass(120, kCylinders + ": пустой от 1 до 75 кг, с закисью азота "
                                                     "(0,75 кг на литр) — до 115 кг; пределы с запасом")}},
                    {.name = "empty", .caption = "масса пустого баллона (кг)", .unit = "кг", .bedside = {5, 15, 1},
                     .plausible = {cylinderMass(100, kCylinders + ": пустой от 1 до 75 кг; пределы с запасом")}}},
         .failureMessage = std::string(calc::gas::kFailureMessage),
         .buttons = kCompute,
         .examples = {shows({{"full", "20"}, {"empty", "15"}}, "объем закиси =2500,00"),
                      shows({{"full", "10"}, {"empty", "12"}}, "объем закиси =-1000,00"),
                      fails({{"empty", "15"}}, "", "введите цифры плиз!")},
         .work = [](const Inputs& in, Outcome& out) {
             // The full mass comes first, and the order decides the sign: 20 and 15 give 5 kg *
             // 500 = 2500,00, while 10 and 12 give -1000,00 as an ordinary result, not a failure.
             // Oxygen shares this failure message, so failureMessages() lists it once for both.
             out.write(calc::gas::nitrousOxide(in.field(0), in.field(1), in.separator));
         }},
    };
}

}  // namespace catalog::entries
