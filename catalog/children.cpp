// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The children sheet: mass by age, body surface, mass lost, and the airway
// look-ups.
#include "airway.h"
#include "anthropometry.h"
#include "entries.h"

namespace catalog::entries {

namespace {
namespace a = calc::anthropometry;
constexpr const char* kTab = "дети";
}  // namespace

std::vector<Calculator> childrenSheet()
{
    return {
        {Id::ChildMass1to8, "child-mass-1-8", kTab, {"age"}, {}, "", FailureDisplay::OwnMessage,
         std::string(a::kChildMass1to8Failure),
         {{{{"age", "1"}}, "масса тела = 11,0", ""},
          {{{"age", "8"}}, "масса тела = 25,0", ""},
          {{{"age", "2,25"}}, "масса тела = 13,5", ""},
          {{{"age", "8,5"}}, "расчет до 8 лет!", ""},
          {{{"age", "0,5"}}, "не, тут другая формула", ""},
          {{{"age", "0"}}, "не, тут другая формула", ""},
          {{}, "", "не оставляйте пустые поля!"}},
         [](const Inputs& in, Outcome& out) { out.write(a::childMass1to8(in.field(0), in.separator)); }},
        // Its field takes any character.
        {Id::ChildMass8to13, "child-mass-8-13", kTab, {"age"}, {}, "", FailureDisplay::OwnMessage,
         std::string(a::kChildMass8to13Failure),
         {{{{"age", "8"}}, "масса ребенка 24,0", ""},
          {{{"age", "13"}}, "масса ребенка 39,0", ""},
          {{{"age", "10,5"}}, "масса ребенка 31,5", ""},
          {{{"age", "7,9"}}, "неправильный возраст!", ""},
          {{{"age", "13,1"}}, "неправильный возраст!", ""},
          {{{"age", "10.5"}}, "", "не оставляйте пустыми поля ввода!"}},
         [](const Inputs& in, Outcome& out) { out.write(a::childMass8to13(in.field(0), in.separator)); }},
        // The body-surface labels append their result to the text they hold.
        {Id::ChildSurfaceMass, "child-surface-mass", kTab, {"mass"}, {},
         std::string(a::kSurfacePromptAtStart), FailureDisplay::OwnMessage,
         std::string(a::kChildSurfaceByMassFailure),
         {{{{"mass", "10"}}, "S = 0,5 кв м.", ""},
          {{{"mass", "50"}}, "S = 1,5 кв м.", ""},
          {{{"mass", "-90"}}, "S = ", "не оставляте пустыми поля ввода!"}},
         [](const Inputs& in, Outcome& out) {
             out.write(a::childSurfaceByMass(out.label, in.field(0), in.separator));
         }},
        {Id::ChildSurfaceAge, "child-surface-age", kTab, {"age"}, {},
         std::string(a::kSurfacePromptAtStart), FailureDisplay::OwnMessage,
         std::string(a::kChildSurfaceByAgeFailure),
         {{{{"age", "5"}}, "S = 0,7 кв.м", ""},
          {{{"age", "12"}}, "S = 1,2 кв.м", ""},
          {{}, "S = ", "введите цифры!"}},
         [](const Inputs& in, Outcome& out) {
             out.write(a::childSurfaceByAge(out.label, in.field(0), in.separator));
         }},
        {Id::MassLoss, "mass-loss", kTab, {"normal", "actual"}, {}, "", FailureDisplay::OwnMessage,
         std::string(a::kMassLossFailure),
         {{{{"normal", "20"}, {"actual", "18"}}, "процент потери массы тела = 10,0", ""},
          {{{"normal", "30"}, {"actual", "28"}}, "процент потери массы тела = 6,7", ""},
          {{{"normal", "10"}, {"actual", "12"}}, "процент потери массы тела = -20,0", ""},
          {{{"normal", "100"}, {"actual", "0"}}, "процент потери массы тела = 100,0", ""},
          {{{"normal", "0"}, {"actual", "5"}}, "", "не оставляйте пустыми поля!"}},
         [](const Inputs& in, Outcome& out) {
             out.write(a::massLoss(in.field(0), in.field(1), in.separator));
         }},
        // The look-ups compute nothing and never fail: the size label, a line
        // break, the cuff-volume label.
        {Id::LaryngealMask, "laryngeal-mask", kTab, {}, {{"item", indices(calc::airway::kMaskCount), -1,
           {"менее 6,5", "6,5-20", "20-30", "30-70", "больше 70"}}},
         "", FailureDisplay::OwnMessage, "",
         {{{{"item", "2"}}, "2,5\rдо 15", ""},
          {{{"item", "4"}}, "4\rдо 30", ""},
          {{{"item", "0"}}, "1\r2-3", ""}},
         [](const Inputs& in, Outcome& out) {
             if (const auto mask = calc::airway::laryngealMask(in.choice(0)))
                 out.write(std::string(mask->size) + '\r' + std::string(mask->cuff));
         }},
        {Id::TrachealTube, "tracheal-tube", kTab, {}, {{"item", indices(calc::airway::kTubeCount), -1,
           {"<1мес", "1 мес", "2 мес", "6 мес", "1 год", "2 года", "3 года", "4 года", "5 лет", "6 лет", "8 лет", "9 лет", "10 лет", "12 лет", "14 лет"}}},
         "", FailureDisplay::OwnMessage, "",
         {{{{"item", "0"}},
           "расстояние голосовая щель- карина 35мм;\rвнутренний диаметр 2,5. внешний 3,3;\r"
           "длинна от резцов 10см, от крыла носа 12см;",
           ""},
          {{{"item", "1"}},
           "расстояние голосовая щель- карина 35мм;\rвнутренний диаметр 3,0 внешний 4,2;\r"
           "длинна от резцов 10см от крыла носа 12см",
           ""},
          {{{"item", "13"}},
           "расстояние голосовая щель- карина 65мм;\rвнутренний диаметр 7,5 внешний 10,2;\r"
           "длинна от резцов 18см от крыла носа 21см",
           ""}},
         [](const Inputs& in, Outcome& out) {
             out.write(std::string(calc::airway::trachealTube(in.choice(0))));
         }},
    };
}

}  // namespace catalog::entries
