// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The adults sheet: body mass, Quetelet index, body surface, vital capacity,
// precise body mass.
#include "anthropometry.h"
#include "entries.h"

namespace catalog::entries {

namespace {
namespace a = calc::anthropometry;
constexpr const char* kTab = "взрослые";

// The sex radio buttons: men first, checked at start.
a::Sex sexOf(const Inputs& in, std::size_t choice)
{
    return in.choice(choice) == 0 ? a::Sex::Men : a::Sex::Women;
}
const Choice kSex{"sex", {"men", "women"}, 0, {"муж", "жен"}};
}  // namespace

std::vector<Calculator> adultsSheet()
{
    return {
        {Id::BodyMass, "body-mass", kTab, {"height"}, {}, "", FailureDisplay::OwnMessage,
         std::string(a::kBodyMassFailure),
         {{{{"height", "180"}}, "масса тела= 75,0 кг", ""},
          {{{"height", "170"}}, "масса тела= 67,5 кг", ""},
          {{{"height", "160"}}, "масса тела= 60,0 кг", ""},
          {{{"height", "0"}}, "масса тела= -60,0 кг", ""},
          {{}, "", "заполняйте поля правильно!"}},
         [](const Inputs& in, Outcome& out) { out.write(a::bodyMass(in.field(0), in.separator)); }},
        {Id::Quetelet, "quetelet", kTab, {"height", "mass"}, {kSex}, "", FailureDisplay::OwnMessage,
         std::string(a::kQueteletFailure),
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
          {{{"height", "0"}, {"mass", "70"}}, "", "заполните все поля!"}},
         [](const Inputs& in, Outcome& out) {
             out.write(a::quetelet(in.field(0), in.field(1), sexOf(in, 0), in.separator));
         }},
        {Id::BodySurface, "body-surface", kTab, {"height", "mass"}, {}, "", FailureDisplay::OwnMessage,
         std::string(a::kBodySurfaceFailure),
         {{{{"height", "180"}, {"mass", "80"}}, "площадь тела равна 2,00", ""},
          {{{"height", "170"}, {"mass", "65"}}, "площадь тела равна 1,75", ""},
          {{{"height", "0"}, {"mass", "80"}}, "площадь тела равна 0,00", ""},
          {{{"height", "-180"}, {"mass", "80"}}, "", "не оставляйте поля пустыми!"}},
         [](const Inputs& in, Outcome& out) {
             out.write(a::bodySurface(in.field(0), in.field(1), in.separator));
         }},
        {Id::VitalCapacity, "vital-capacity", kTab, {"height", "age"}, {kSex}, "",
         FailureDisplay::OwnMessage, std::string(a::kVitalCapacityFailure),
         {{{{"height", "180"}, {"age", "30"}}, "жизненная емкость легких = 4367,0", ""},
          {{{"height", "180"}, {"age", "30"}, {"sex", "women"}}, "жизненная емкость легких = 3375,0", ""},
          {{{"height", "30"}, {"age", "20"}}, "жизненная емкость легких = 761,5", ""},
          {{{"height", "30"}, {"age", "20"}, {"sex", "women"}}, "жизненная емкость легких = 592,8", ""},
          {{{"height", "100"}, {"age", "300"}}, "жизненная емкость легких = -606,0", ""},
          {{{"height", "400"}, {"age", "0"}}, "жизненная емкость легких = 1,105E4", ""},
          {{{"height", "180"}}, "", "не оставляйте поля ввода пустыми!"}},
         [](const Inputs& in, Outcome& out) {
             out.write(a::vitalCapacity(in.field(0), in.field(1), sexOf(in, 0), in.separator));
         }},
        {Id::PreciseMass, "precise-mass", kTab, {"height", "abdomen", "wrist", "thigh"}, {}, "",
         FailureDisplay::OwnMessage, std::string(a::kPreciseMassFailure),
         {{{{"height", "170"}, {"abdomen", "90"}, {"wrist", "17"}, {"thigh", "55"}}, "масса тела равна 81 кг", ""},
          {{{"height", "160"}, {"abdomen", "70"}, {"wrist", "15"}, {"thigh", "50"}}, "масса тела равна 53 кг", ""},
          {{{"height", "170"}, {"abdomen", "90"}, {"wrist", "0"}, {"thigh", "55"}}, "масса тела равна 0 кг", ""},
          {{{"height", "170"}, {"abdomen", "90"}, {"wrist", "0"}, {"thigh", "0"}}, "",
           "ошибка при вводе значений!"}},
         [](const Inputs& in, Outcome& out) {
             out.write(a::preciseMass(in.field(0), in.field(1), in.field(2), in.field(3), in.separator));
         }},
    };
}

}  // namespace catalog::entries
