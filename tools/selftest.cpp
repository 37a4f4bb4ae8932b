// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "selftest.h"

#include <algorithm>
#include <iomanip>

namespace selftest {

namespace {

using Options = std::vector<std::pair<std::string, std::string>>;

// The dopamine text, in its three stages.
std::string dopamine(const std::string& c, const std::string& ql, const std::string& rl,
                     const std::string& nl, const std::string& qh, const std::string& rh,
                     const std::string& nh)
{
    const std::string rate = " ml приготовленного р-ра в мин ) или ";
    return "в 1мл данного р-ра содержится " + c + " мкг допамина\r дозировка:\rот " + ql
           + " мкг/мин ( " + rl + rate + nl + " капель/мин  до " + qh + " мкг/мин ( " + rh + rate
           + nh + " капель/мин";
}

std::string burn(const std::string& w, const std::string& k, const std::string& r,
                 const std::string& e, const std::string& s)
{
    return "Объем в 1е сутки = " + w + " ml белковых препаратов = " + k + " ml\r объем кристаллоидов = "
           + r + " ml объем в первые 8 часов " + e + " ml \rобъем в следующие 16 часов " + s + " ml";
}

std::string tube(const std::string& carina, const std::string& diameters, const std::string& depth)
{
    return "расстояние голосовая щель- карина " + carina + "\rвнутренний диаметр " + diameters + "\r"
           + "длинна от резцов " + depth;
}

const std::string kDopamineFailure = "заполните все поля ввода!\rа потом уже будем допамин считать!";
const std::string kFluidPrompt = "Введите массу больного и нажмите на кнопку \"расчет\"";

}  // namespace

const std::vector<Calculator>& examples()
{
    static const std::vector<Calculator> table{
        {"temperature",
         {{{{"value", "100"}}, "в шкале Цельсия: 37,78", ""},
          {{{"value", "37,5"}, {"to", "fahrenheit"}}, "в Фаренгейтах: 99,50", ""},
          {{{"value", "0"}}, "в шкале Цельсия: -17,78", ""},
          {{{"value", "32"}}, "в шкале Цельсия: 0,00", ""},
          {{{"value", "1000000"}, {"to", "fahrenheit"}}, "в Фаренгейтах: 1,8E6", ""},
          {{}, "", "Че считать?! Цифры где?"}}},
        {"solution-mg",
         {{{{"percent", "5"}, {"volume", "10"}}, "количество мг= 500,00", ""},
          {{{"percent", "10"}, {"volume", "1000"}}, "количество мг= 1E5", ""},
          {{{"percent", "5"}}, "введите данные ", "а цифры кто кто вводить будет?!"}}},
        {"solution-percent",
         {{{{"mg", "500"}, {"volume", "10"}}, "концентрация раствора в %= 5,00", ""},
          {{{"mg", "1000"}, {"volume", "0"}}, "введите данные", "не оставляйте поля ввода пустыми!"}}},
        {"oxygen",
         {{{{"pressure", "150"}, {"capacity", "40"}}, "V кислорода = 6000,00", ""},
          {{{"pressure", "150"}, {"capacity", "1000"}}, "V кислорода = 1,5E5", ""},
          {{{"pressure", "150"}}, "", "введите цифры плиз!"}}},
        {"nitrous-oxide",
         {{{{"full", "20"}, {"empty", "15"}}, "объем закиси =2500,00", ""},
          {{{"full", "10"}, {"empty", "12"}}, "объем закиси =-1000,00", ""},
          {{{"empty", "15"}}, "", "введите цифры плиз!"}}},
        {"body-mass",
         {{{{"height", "180"}}, "масса тела= 75,0 кг", ""},
          {{{"height", "170"}}, "масса тела= 67,5 кг", ""},
          {{{"height", "160"}}, "масса тела= 60,0 кг", ""},
          {{{"height", "0"}}, "масса тела= -60,0 кг", ""},
          {{}, "", "заполняйте поля правильно!"}}},
        {"quetelet",
         {{{{"height", "1,8"}, {"mass", "65"}}, "индекс Кетле= 20,06 масса тела снижена", ""},
          {{{"height", "1,8"}, {"mass", "65"}, {"sex", "women"}}, "индекс Кетле= 20,06 идеальный вес", ""},
          {{{"height", "1,6"}, {"mass", "67"}}, "индекс Кетле= 26,17 идеальный вес", ""},
          {{{"height", "1,6"}, {"mass", "67"}, {"sex", "women"}},
           "индекс Кетле= 26,17 пограничые значение веса", ""},
          {{{"height", "1,7"}, {"mass", "90"}}, "индекс Кетле= 31,14 ожирение", ""},
          {{{"height", "1,7"}, {"mass", "90"}, {"sex", "women"}}, "индекс Кетле= 31,14 избыточный вес", ""},
          {{{"height", "1"}, {"mass", "20,7"}}, "индекс Кетле= 20,70 масса тела снижена", ""},
          {{{"height", "1,75"}, {"mass", "63,4"}}, "индекс Кетле= 20,70 идеальный вес", ""},
          {{{"height", "1"}, {"mass", "31,1"}}, "индекс Кетле= 31,10 ожирение", ""},
          {{{"height", "1"}, {"mass", "32,3"}, {"sex", "women"}}, "индекс Кетле= 32,30 избыточный вес", ""},
          {{{"height", "1"}, {"mass", "19,1"}, {"sex", "women"}}, "индекс Кетле= 19,10 идеальный вес", ""},
          {{{"height", "0"}, {"mass", "70"}}, "", "заполните все поля!"}}},
        {"body-surface",
         {{{{"height", "180"}, {"mass", "80"}}, "площадь тела равна 2,00", ""},
          {{{"height", "170"}, {"mass", "65"}}, "площадь тела равна 1,75", ""},
          {{{"height", "0"}, {"mass", "80"}}, "площадь тела равна 0,00", ""},
          {{{"height", "-180"}, {"mass", "80"}}, "", "не оставляйте поля пустыми!"}}},
        {"vital-capacity",
         {{{{"height", "180"}, {"age", "30"}}, "жизненная емкость легких = 4367,0", ""},
          {{{"height", "180"}, {"age", "30"}, {"sex", "women"}}, "жизненная емкость легких = 3375,0", ""},
          {{{"height", "30"}, {"age", "20"}}, "жизненная емкость легких = 761,5", ""},
          {{{"height", "30"}, {"age", "20"}, {"sex", "women"}}, "жизненная емкость легких = 592,8", ""},
          {{{"height", "100"}, {"age", "300"}}, "жизненная емкость легких = -606,0", ""},
          {{{"height", "400"}, {"age", "0"}}, "жизненная емкость легких = 1,105E4", ""},
          {{{"height", "180"}}, "", "не оставляйте поля ввода пустыми!"}}},
        {"precise-mass",
         {{{{"height", "170"}, {"abdomen", "90"}, {"wrist", "17"}, {"thigh", "55"}}, "масса тела равна 81 кг", ""},
          {{{"height", "160"}, {"abdomen", "70"}, {"wrist", "15"}, {"thigh", "50"}}, "масса тела равна 53 кг", ""},
          {{{"height", "170"}, {"abdomen", "90"}, {"wrist", "0"}, {"thigh", "55"}}, "масса тела равна 0 кг", ""},
          {{{"height", "170"}, {"abdomen", "90"}, {"wrist", "0"}, {"thigh", "0"}}, "",
           "ошибка при вводе значений!"}}},
        {"child-mass-1-8",
         {{{{"age", "1"}}, "масса тела = 11,0", ""},
          {{{"age", "8"}}, "масса тела = 25,0", ""},
          {{{"age", "2,25"}}, "масса тела = 13,5", ""},
          {{{"age", "8,5"}}, "расчет до 8 лет!", ""},
          {{{"age", "0,5"}}, "не, тут другая формула", ""},
          {{{"age", "0"}}, "не, тут другая формула", ""},
          {{}, "", "не оставляйте пустые поля!"}}},
        {"child-mass-8-13",
         {{{{"age", "8"}}, "масса ребенка 24,0", ""},
          {{{"age", "13"}}, "масса ребенка 39,0", ""},
          {{{"age", "10,5"}}, "масса ребенка 31,5", ""},
          {{{"age", "7,9"}}, "неправильный возраст!", ""},
          {{{"age", "13,1"}}, "неправильный возраст!", ""},
          {{{"age", "10.5"}}, "", "не оставляйте пустыми поля ввода!"}}},
        {"child-surface-mass",
         {{{{"mass", "10"}}, "S = 0,5 кв м.", ""},
          {{{"mass", "50"}}, "S = 1,5 кв м.", ""},
          {{{"mass", "-90"}}, "S = ", "не оставляте пустыми поля ввода!"}}},
        {"child-surface-age",
         {{{{"age", "5"}}, "S = 0,7 кв.м", ""},
          {{{"age", "12"}}, "S = 1,2 кв.м", ""},
          {{}, "S = ", "введите цифры!"}}},
        {"mass-loss",
         {{{{"normal", "20"}, {"actual", "18"}}, "процент потери массы тела = 10,0", ""},
          {{{"normal", "30"}, {"actual", "28"}}, "процент потери массы тела = 6,7", ""},
          {{{"normal", "10"}, {"actual", "12"}}, "процент потери массы тела = -20,0", ""},
          {{{"normal", "100"}, {"actual", "0"}}, "процент потери массы тела = 100,0", ""},
          {{{"normal", "0"}, {"actual", "5"}}, "", "не оставляйте пустыми поля!"}}},
        {"laryngeal-mask",
         {{{{"item", "2"}}, "2,5\rдо 15", ""},
          {{{"item", "4"}}, "4\rдо 30", ""},
          {{{"item", "0"}}, "1\r2-3", ""}}},
        {"tracheal-tube",
         {{{{"item", "0"}}, tube("35мм;", "2,5. внешний 3,3;", "10см, от крыла носа 12см;"), ""},
          {{{"item", "1"}}, tube("35мм;", "3,0 внешний 4,2;", "10см от крыла носа 12см"), ""},
          {{{"item", "13"}}, tube("65мм;", "7,5 внешний 10,2;", "18см от крыла носа 21см"), ""}}},
        {"dopamine",
         {{{{"mass", "70"}, {"ampoule", "200"}, {"solvent", "50"}},
           dopamine("4000", "105", "0,02625", "1", "245", "0,06125", "1"), ""},
          {{{"mass", "50"}, {"ampoule", "200"}, {"solvent", "50"}, {"range", "1"}},
           dopamine("4000", "200", "0,05", "1", "500", "0,125", "2"), ""},
          {{{"mass", "70"}, {"ampoule", "200"}, {"solvent", "50"}, {"range", "1"}},
           dopamine("4000", "280", "0,07", "1", "700", "0,175", "4"), ""},
          // The high range starts at the 10.5 µg/kg/min its item names.
          {{{"mass", "10"}, {"ampoule", "200"}, {"solvent", "50"}, {"range", "2"}},
           dopamine("4000", "105", "0,02625", "1", "215", "0,05375", "1"), ""},
          {{{"mass", "70"}, {"ampoule", "200"}, {"solvent", "0"}}, "", kDopamineFailure},
          {{{"mass", "70"}, {"ampoule", "0"}, {"solvent", "50"}},
           "в 1мл данного р-ра содержится 0 мкг допамина\r", kDopamineFailure}}},
        {"burn",
         {{{{"need", "80"}, {"mass", "20"}, {"area", "15"}},
           burn("2200", "733,3", "1466,7", "1100,0", "1100,0"), ""},
          {{{"need", "0"}, {"mass", "0"}, {"area", "0"}}, burn("0", "0,0", "0,0", "0,0", "0,0"), ""},
          {{{"need", "80"}, {"mass", "20"}}, "", "заполните все поля ввода!"}}},
        {"child-dose",
         {{{{"dose", "100"}, {"age", "12"}}, "доза препарата для ребенка= 50", ""},
          {{{"dose", "500"}, {"age", "6"}}, "доза препарата для ребенка= 167", ""},
          {{{"dose", "100"}, {"age", "0"}}, "доза препарата для ребенка= 0", ""},
          {{{"dose", "5"}, {"age", "12"}}, "доза препарата для ребенка= 2", ""},
          {{{"dose", "7"}, {"age", "12"}}, "доза препарата для ребенка= 4", ""},
          {{{"age", "12"}}, "", "'' is not a valid floating point value."}}},
        {"fluid-need",
         {{{{"mass", "25"}}, "Объем физиологической потребности равен 65,00 мл/час", ""},
          {{{"mass", "8"}}, "Объем физиологической потребности равен 32,00 мл/час", ""},
          {{{"mass", "10"}}, "Объем физиологической потребности равен 40,00 мл/час", ""},
          {{{"mass", "15"}}, "Объем физиологической потребности равен 50,00 мл/час", ""},
          {{{"mass", "20"}}, "Объем физиологической потребности равен 60,00 мл/час", ""},
          {{{"mass", "70"}}, "Объем физиологической потребности равен 110,00 мл/час", ""},
          {{{"mass", "12,345"}}, "Объем физиологической потребности равен 44,70 мл/час", ""},
          {{{"mass", "9,99"}}, "Объем физиологической потребности равен 40,00 мл/час", ""},
          {{}, kFluidPrompt, "введите массу!"}}},
    };
    return table;
}

namespace {

// What the tool prints for a text: a line break, whichever character holds it
// (the look-ups join their two labels by one), is a newline.
std::string printed(std::string text)
{
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

// A text on one report line: line breaks as \n.
std::string oneLine(const std::string& text)
{
    std::string q = "\"";
    for (const char c : printed(text))
        q += c == '\n' ? std::string("\\n") : std::string(1, c);
    return q + '"';
}

std::string describe(const Example& example)
{
    if (example.options.empty())
        return "(all fields empty)";
    std::string text;
    for (const auto& [name, value] : example.options)
        text += (text.empty() ? "--" : " --") + name + '=' + value;
    return text;
}

// Empty when the example passes, else what went wrong.
std::string check(const cli::Command& command, const Example& example)
{
    cli::Inputs in;
    in.separator = ',';
    for (const auto& choice : command.choices)
        in.choices[choice.name] = choice.values.front();
    for (const auto& [name, value] : example.options) {
        const bool field = std::find(command.fields.begin(), command.fields.end(), name)
                           != command.fields.end();
        const auto choice = std::find_if(command.choices.begin(), command.choices.end(),
                                         [&name = name](const cli::Choice& c) { return c.name == name; });
        if (field) {
            in.fields[name] = value;
        } else if (choice != command.choices.end()
                   && std::find(choice->values.begin(), choice->values.end(), value)
                          != choice->values.end()) {
            in.choices[name] = value;
        } else {
            return describe(example) + ": no option --" + name + '=' + value;
        }
    }

    cli::Outcome outcome;
    try {
        outcome = command.run(in);
    } catch (const std::exception& e) {
        return describe(example) + ": stopped by " + e.what();
    }
    if (printed(outcome.label) != printed(example.label))
        return describe(example) + ": got " + oneLine(outcome.label) + ", expected " + oneLine(example.label);
    if (printed(outcome.message) != printed(example.message))
        return describe(example) + ": got message " + oneLine(outcome.message) + ", expected "
               + (example.message.empty() ? std::string("none") : oneLine(example.message));
    return {};
}

}  // namespace

int run(const std::vector<Calculator>& table, const std::vector<cli::Command>& commands,
        std::ostream& out, std::string_view version)
{
    int passed = 0;
    int failed = 0;
    for (const auto& calculator : table) {
        const auto command = std::find_if(commands.begin(), commands.end(),
                                          [&](const cli::Command& c) { return c.name == calculator.name; });
        std::string fault;
        if (command == commands.end()) {
            fault = "not available";
        } else {
            for (const auto& example : calculator.examples)
                if (fault.empty())
                    fault = check(*command, example);
        }
        if (fault.empty()) {
            ++passed;
            out << "ok    " << std::left << std::setw(20) << calculator.name << ' '
                << calculator.examples.size() << " examples\n";
        } else {
            ++failed;
            out << "FAIL  " << std::left << std::setw(20) << calculator.name << ' ' << fault << '\n';
        }
    }
    out << passed << " passed, " << failed << " failed (lekarium-calc " << version << ")\n";
    return failed;
}

}  // namespace selftest
