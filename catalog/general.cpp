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
constexpr const char* kTab = "общие";
}

std::vector<Calculator> generalTab()
{
    return {
        {Id::Temperature, "temperature", kTab, {"value"},
         {{"to", {"celsius", "fahrenheit"}, 0, {"из F в C", "из С в F"}}}, "", FailureDisplay::OwnMessage,
         std::string(calc::temperature::kFailureMessage),
         {{{{"value", "100"}}, "в шкале Цельсия: 37,78", ""},
          {{{"value", "37,5"}, {"to", "fahrenheit"}}, "в Фаренгейтах: 99,50", ""},
          {{{"value", "0"}}, "в шкале Цельсия: -17,78", ""},
          {{{"value", "32"}}, "в шкале Цельсия: 0,00", ""},
          {{{"value", "1000000"}, {"to", "fahrenheit"}}, "в Фаренгейтах: 1,8E6", ""},
          {{}, "", "Че считать?! Цифры где?"}},
         [](const Inputs& in, Outcome& out) {
             out.write(in.choice(0) == 0 ? calc::temperature::toCelsius(in.field(0), in.separator)
                                       : calc::temperature::toFahrenheit(in.field(0), in.separator));
         }},
        {Id::SolutionMg, "solution-mg", kTab, {"percent", "volume"}, {},
         std::string(calc::solution::kMilligramsStartText), FailureDisplay::OwnMessage,
         std::string(calc::solution::kMilligramsFailureMessage),
         {{{{"percent", "5"}, {"volume", "10"}}, "количество мг= 500,00", ""},
          {{{"percent", "10"}, {"volume", "1000"}}, "количество мг= 1E5", ""},
          {{{"percent", "5"}}, "введите данные ", "а цифры кто кто вводить будет?!"}},
         [](const Inputs& in, Outcome& out) {
             out.write(calc::solution::milligrams(in.field(0), in.field(1), in.separator));
         }},
        {Id::SolutionPercent, "solution-percent", kTab, {"mg", "volume"}, {},
         std::string(calc::solution::kPrompt), FailureDisplay::OwnMessage,
         std::string(calc::solution::kStrengthFailureMessage),
         {{{{"mg", "500"}, {"volume", "10"}}, "концентрация раствора в %= 5,00", ""},
          {{{"mg", "1000"}, {"volume", "0"}}, "введите данные", "не оставляйте поля ввода пустыми!"}},
         [](const Inputs& in, Outcome& out) {
             out.write(calc::solution::strength(in.field(0), in.field(1), in.separator));
         }},
        {Id::Oxygen, "oxygen", kTab, {"pressure", "capacity"}, {}, "", FailureDisplay::OwnMessage,
         std::string(calc::gas::kFailureMessage),
         {{{{"pressure", "150"}, {"capacity", "40"}}, "V кислорода = 6000,00", ""},
          {{{"pressure", "150"}, {"capacity", "1000"}}, "V кислорода = 1,5E5", ""},
          {{{"pressure", "150"}}, "", "введите цифры плиз!"}},
         [](const Inputs& in, Outcome& out) {
             out.write(calc::gas::oxygen(in.field(0), in.field(1), in.separator));
         }},
        {Id::NitrousOxide, "nitrous-oxide", kTab, {"full", "empty"}, {}, "",
         FailureDisplay::OwnMessage, std::string(calc::gas::kFailureMessage),
         {{{{"full", "20"}, {"empty", "15"}}, "объем закиси =2500,00", ""},
          {{{"full", "10"}, {"empty", "12"}}, "объем закиси =-1000,00", ""},
          {{{"empty", "15"}}, "", "введите цифры плиз!"}},
         [](const Inputs& in, Outcome& out) {
             out.write(calc::gas::nitrousOxide(in.field(0), in.field(1), in.separator));
         }},
    };
}

}  // namespace catalog::entries
