// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The adults sheet: body mass, Quetelet index, body surface, vital capacity,
// precise body mass.
#include "anthropometry.h"
#include "entries.h"
#include "plausible.h"

namespace catalog::entries {

namespace {
namespace a = calc::anthropometry;

// Builds the five calculator records of the adult sheet. Each record joins the fields and choices
// to be filled in, the plausible ranges, worked examples and a work function that hands the raw
// field texts to the matching formula and writes the returned text to the outcome. Fields and
// choices reach a formula by position, while the examples address them by name, so reordering a
// list means changing its work function too. The work functions capture nothing and check no range
// themselves.
Place box(std::string title)
{
    // The tab and sheet are fixed here, so records differ only in the box title, which is taken by
    // value and moved in.
    return {.tab = "антропометрия+интубация", .sheet = "взрослые", .box = std::move(title)};
}
const Buttons kCompute{.compute = "расчет", .clear = "очистить"};

// The sex radio buttons: men first, checked at start.
a::Sex sexOf(const Inputs& in, std::size_t choice)
{
    // Choice is the position in the calculator's choices list, not in the items. Any answer other
    // than item 0 counts as women, so a third item would silently be treated as women.
    return in.choice(choice) == 0 ? a::Sex::Men : a::Sex::Women;
}
// The order of the items matters: sexOf reads item 0 as men. The names and values are also the
// keys of the examples, as in {"sex", "women"}; an example that leaves sex out expects the result
// for men.
const Choice kSex{.name = "sex", .items = {{.value = "men", .caption = "муж"}, {.value = "women", .caption = "жен"}}};

// Shared by every calculator here that takes height in centimetres. Quetelet has its own field in
// metres, because the index divides by the height squared: 180 in place of 1,8 would make it 10000
// times too small.
const Field kHeight{.name = "height", .caption = "рост (см)", .unit = "см", .bedside = {140, 210, 0},
                    .plausible = {plausible::adultHeightCm()}};
// The caption is a parameter because the boxes word it differently; the name, unit and ranges stay
// the same, so examples can use the key "mass" in both.
Field mass(std::string caption)
{
    return {.name = "mass", .caption = std::move(caption), .unit = "кг", .bedside = {35, 180, 1},
            .plausible = {plausible::adultMass()}};
}
// A circumference in centimetres, from the thinnest adults to the heaviest.
Field girth(std::string name, std::string caption, Range bedside, std::string noun, double lo, double hi,
            std::string source)
{
    // The slip ranges are the plausible range converted to the wrong unit. For the abdomen, 40 to
    // 300 cm gives 0,4 to 3 in metres and 400 to 3000 in millimetres. The three ranges stay apart
    // only while hi is below both lo * 10 and lo * 100, which holds for all three girths; a wider
    // range could make one number fit two units.
    return {.name = std::move(name), .caption = std::move(caption), .unit = "см", .bedside = bedside,
            .plausible = {{.lo = lo, .hi = hi, .noun = std::move(noun), .unit = "см", .inUnit = "в сантиметрах",
                           .source = std::move(source),
                           .slips = {{lo / 100, hi / 100, "в метрах"}, {lo * 10, hi * 10, "в миллиметрах"}}}}};
}
}  // namespace

// Returns a new list on each call, copying the shared constants above into it. Call it only once
// those constants are initialised, so not from another file's static initialiser.
std::vector<Calculator> adultsSheet()
{
    // The examples also pin down odd input: height 0 is not refused but gives -60,0 kg, in line
    // with 0,75 * height - 60, whereas an empty field fails.
    return {
        {.id = Id::BodyMass,
         .name = "body-mass",
         .place = box("расчет массы тела."),
         .fields = {kHeight},
         .failureMessage = std::string(a::kBodyMassFailure),
         .buttons = kCompute,
         .examples = {shows({{"height", "180"}}, "масса тела= 75,0 кг"),
                      shows({{"height", "170"}}, "масса тела= 67,5 кг"),
                      shows({{"height", "160"}}, "масса тела= 60,0 кг"),
                      shows({{"height", "0"}}, "масса тела= -60,0 кг"),
                      fails({}, "", "заполняйте поля правильно!")},
         .work = [](const Inputs& in, Outcome& out) { out.write(a::bodyMass(in.field(0), in.separator)); }},
        {.id = Id::Quetelet,
         .name = "quetelet",
         .place = box("расчет индекса Кетле (массы тела)"),
         .fields = {{.name = "height", .caption = "рост в м", .unit = "м", .bedside = {1.4, 2.1, 2},
                     .plausible = {plausible::adultHeightM()}},
                    mass("масса тела")},
         .choices = {kSex},
         .failureMessage = std::string(a::kQueteletFailure),
         .buttons = kCompute,
         .examples = {shows({{"height", "1,8"}, {"mass", "65"}}, "индекс Кетле= 20,06 масса тела снижена"),
                      shows({{"height", "1,8"}, {"mass", "65"}, {"sex", "women"}}, "индекс Кетле= 20,06 идеальный вес"),
                      shows({{"height", "1,6"}, {"mass", "67"}}, "индекс Кетле= 26,17 идеальный вес"),
                      shows({{"height", "1,6"}, {"mass", "67"}, {"sex", "women"}},
                            "индекс Кетле= 26,17 пограничые значение веса"),
                      shows({{"height", "1,7"}, {"mass", "90"}}, "индекс Кетле= 31,14 ожирение"),
                      shows({{"height", "1,7"}, {"mass", "90"}, {"sex", "women"}}, "индекс Кетле= 31,14 избыточный вес"),
                      shows({{"height", "1"}, {"mass", "20,7"}}, "индекс Кетле= 20,70 масса тела снижена"),
                      shows({{"height", "1,75"}, {"mass", "63,4"}}, "индекс Кетле= 20,70 идеальный вес"),
                      shows({{"height", "1"}, {"mass", "31,1"}}, "индекс Кетле= 31,10 ожирение"),
                      shows({{"height", "1"}, {"mass", "32,3"}, {"sex", "women"}}, "индекс Кетле= 32,30 избыточный вес"),
                      shows({{"height", "1"}, {"mass", "19,1"}, {"sex", "women"}}, "индекс Кетле= 19,10 идеальный вес"),
                      fails({{"height", "0"}, {"mass", "70"}}, "", "заполните все поля!")},
         .work = [](const Inputs& in, Outcome& out) {
             // The index is compared before it is rounded for display. For men, 20,7 / 1² is
             // classed as reduced, yet 63,4 / 1,75² = 20,702 is ideal, though both show 20,70.
             // Height 0 makes the division fail.
             out.write(a::quetelet(in.field(0), in.field(1), sexOf(in, 0), in.separator));
         }},
        {.id = Id::BodySurface,
         .name = "body-surface",
         .place = box("расчет площади тела"),
         .fields = {kHeight, mass("масса")},
         .failureMessage = std::string(a::kBodySurfaceFailure),
         .buttons = kCompute,
         .examples = {shows({{"height", "180"}, {"mass", "80"}}, "площадь тела равна 2,00"),
                      shows({{"height", "170"}, {"mass", "65"}}, "площадь тела равна 1,75"),
                      shows({{"height", "0"}, {"mass", "80"}}, "площадь тела равна 0,00"),
                      fails({{"height", "-180"}, {"mass", "80"}}, "", "не оставляйте поля пустыми!")},
         .work = [](const Inputs& in, Outcome& out) {
             // The examples fit the square root of height * mass / 3600: 180 * 80 / 3600 = 4,
             // giving 2,00. A zero height therefore gives 0,00, while a negative one fails at the
             // root.
             out.write(a::bodySurface(in.field(0), in.field(1), in.separator));
         }},
        {.id = Id::VitalCapacity,
         .name = "vital-capacity",
         .place = box("расчет ЖЕЛ"),
         .fields = {kHeight, {.name = "age", .caption = "возраст", .unit = "лет", .bedside = {16, 90, 0},
                              .plausible = {{.lo = 14, .hi = 122, .noun = "возраст", .unit = "лет",
                                             .inUnit = "в годах",
                                             .source = "лист «взрослые»: от 14 лет (подростки, которых считают по "
                                                       "взрослым формулам) до 122 лет (Жанна Кальман, самый старый "
                                                       "человек на учете)"}}}},
         .choices = {kSex},
         .failureMessage = std::string(a::kVitalCapacityFailure),
         .buttons = kCompute,
         .examples = {shows({{"height", "180"}, {"age", "30"}}, "жизненная емкость легких = 4367,0"),
                      shows({{"height", "180"}, {"age", "30"}, {"sex", "women"}}, "жизненная емкость легких = 3375,0"),
                      shows({{"height", "30"}, {"age", "20"}}, "жизненная емкость легких = 761,5"),
                      shows({{"height", "30"}, {"age", "20"}, {"sex", "women"}}, "жизненная емкость легких = 592,8"),
                      shows({{"height", "100"}, {"age", "300"}}, "жизненная емкость легких = -606,0"),
                      shows({{"height", "400"}, {"age", "0"}}, "жизненная емкость легких = 1,105E4"),
                      fails({{"height", "180"}}, "", "не оставляйте поля ввода пустыми!")},
         .work = [](const Inputs& in, Outcome& out) {
             // Age lowers the result without a floor, so 100 cm and 300 years give -606,0 rather
             // than a failure. Large results switch to exponent form, as 1,105E4 shows.
             out.write(a::vitalCapacity(in.field(0), in.field(1), sexOf(in, 0), in.separator));
         }},
        {.id = Id::PreciseMass,
         .name = "precise-mass",
         .place = box("точное определение массы"),
         .fields = {kHeight,
                    girth("abdomen", "окружность живота (см)", {60, 140, 0}, "окружность живота", 40, 300,
                          "от крайнего истощения (около 40 см) до живота самых тяжелых людей на учете "
                          "(около 3 м)"),
                    girth("wrist", "окружность запястья (см)", {14, 22, 1}, "окружность запястья", 8, 40,
                          "от запястья самых маленьких взрослых (около 8 см) до запястья при крайнем "
                          "ожирении (около 40 см)"),
                    girth("thigh", "окружность бедра (см)", {40, 75, 0}, "окружность бедра", 20, 150,
                          "от крайнего истощения (около 20 см) до бедра при крайнем ожирении (около 1,5 м)")},
         .failureMessage = std::string(a::kPreciseMassFailure),
         .buttons = kCompute,
         .examples = {shows({{"height", "170"}, {"abdomen", "90"}, {"wrist", "17"}, {"thigh", "55"}},
                            "масса тела равна 81 кг"),
                      shows({{"height", "160"}, {"abdomen", "70"}, {"wrist", "15"}, {"thigh", "50"}},
                            "масса тела равна 53 кг"),
                      shows({{"height", "170"}, {"abdomen", "90"}, {"wrist", "0"}, {"thigh", "55"}},
                            "масса тела равна 0 кг"),
                      fails({{"height", "170"}, {"abdomen", "90"}, {"wrist", "0"}, {"thigh", "0"}}, "",
                            "ошибка при вводе значений!")},
         .work = [](const Inputs& in, Outcome& out) {
             // Four positional arguments of the same kind: height, abdomen, wrist, thigh. Swapping
             // two would still compile and give a wrong mass. A zero wrist alone gives 0 kg, but
             // zero wrist and thigh together fail.
             out.write(a::preciseMass(in.field(0), in.field(1), in.field(2), in.field(3), in.separator));
         }},
    };
}

}  // namespace catalog::entries
