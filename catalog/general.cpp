// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The general tab: temperature scales, solution strength, gas cylinders.
#include "entries.h"
#include "gas.h"
#include "solution.h"
#include "temperature.h"

namespace catalog::entries {

namespace {
const Place kTab{.tab = "общие"};
const Buttons kCompute{.compute = "расчет", .clear = "очистка"};

Place box(std::string title, std::string group = {})
{
    Place p = kTab;
    p.group = std::move(group);
    p.box = std::move(title);
    return p;
}
}  // namespace

std::vector<Calculator> generalTab()
{
    const std::string gas = "определение количества газа в баллоне";
    return {
        // One compute button for each direction, brought up by the radio group.
        {.id = Id::Temperature,
         .name = "temperature",
         .place = box("перевод температурных шкал"),
         .fields = {{.name = "value", .caption = "температура", .bedside = {34, 108, 1}}},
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
             out.write(in.choice(0) == 0 ? calc::temperature::toCelsius(in.field(0), in.separator)
                                       : calc::temperature::toFahrenheit(in.field(0), in.separator));
         }},
        {.id = Id::SolutionMg,
         .name = "solution-mg",
         .place = box("количество мг в растворе"),
         .fields = {{.name = "percent", .caption = "% р-ра.", .unit = "%", .bedside = {0.1, 40, 2}},
                    {.name = "volume", .caption = "объем в мл", .unit = "мл", .bedside = {1, 500, 0}}},
         .startText = std::string(calc::solution::kMilligramsStartText),
         .clearText = std::string(calc::solution::kPrompt),
         .failureMessage = std::string(calc::solution::kMilligramsFailureMessage),
         .buttons = kCompute,
         .examples = {shows({{"percent", "5"}, {"volume", "10"}}, "количество мг= 500,00"),
                      shows({{"percent", "10"}, {"volume", "1000"}}, "количество мг= 1E5"),
                      fails({{"percent", "5"}}, "введите данные ", "а цифры кто кто вводить будет?!")},
         .work = [](const Inputs& in, Outcome& out) {
             out.write(calc::solution::milligrams(in.field(0), in.field(1), in.separator));
         }},
        {.id = Id::SolutionPercent,
         .name = "solution-percent",
         .place = box("определение % -ой концентрации раствора"),
         .fields = {{.name = "mg", .caption = "кол-во мг", .unit = "мг", .bedside = {1, 5000, 0}},
                    {.name = "volume", .caption = "объем р-ра", .unit = "мл", .bedside = {1, 500, 0}}},
         .startText = std::string(calc::solution::kPrompt),
         .failureMessage = std::string(calc::solution::kStrengthFailureMessage),
         .buttons = kCompute,
         .examples = {shows({{"mg", "500"}, {"volume", "10"}}, "концентрация раствора в %= 5,00"),
                      fails({{"mg", "1000"}, {"volume", "0"}}, "введите данные", "не оставляйте поля ввода пустыми!")},
         .work = [](const Inputs& in, Outcome& out) {
             out.write(calc::solution::strength(in.field(0), in.field(1), in.separator));
         }},
        {.id = Id::Oxygen,
         .name = "oxygen",
         .place = box("Кислород", gas),
         .fields = {{.name = "pressure", .caption = "давление на манометре", .unit = "атм", .bedside = {10, 150, 0}},
                    {.name = "capacity", .caption = "емкость пустого баллона (л)", .unit = "л", .bedside = {1, 40, 0}}},
         .failureMessage = std::string(calc::gas::kFailureMessage),
         .buttons = kCompute,
         .examples = {shows({{"pressure", "150"}, {"capacity", "40"}}, "V кислорода = 6000,00"),
                      shows({{"pressure", "150"}, {"capacity", "1000"}}, "V кислорода = 1,5E5"),
                      fails({{"pressure", "150"}}, "", "введите цифры плиз!")},
         .work = [](const Inputs& in, Outcome& out) {
             out.write(calc::gas::oxygen(in.field(0), in.field(1), in.separator));
         }},
        // Its clear button belongs to the outer box.
        {.id = Id::NitrousOxide,
         .name = "nitrous-oxide",
         .place = box("Закись азота", gas),
         .fields = {{.name = "full", .caption = "масса полного баллона (кг)", .unit = "кг", .bedside = {15, 30, 1}},
                    {.name = "empty", .caption = "масса пустого баллона (кг)", .unit = "кг", .bedside = {5, 15, 1}}},
         .failureMessage = std::string(calc::gas::kFailureMessage),
         .buttons = kCompute,
         .examples = {shows({{"full", "20"}, {"empty", "15"}}, "объем закиси =2500,00"),
                      shows({{"full", "10"}, {"empty", "12"}}, "объем закиси =-1000,00"),
                      fails({{"empty", "15"}}, "", "введите цифры плиз!")},
         .work = [](const Inputs& in, Outcome& out) {
             out.write(calc::gas::nitrousOxide(in.field(0), in.field(1), in.separator));
         }},
    };
}

}  // namespace catalog::entries
