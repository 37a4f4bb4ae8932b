// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The children sheet: body mass by age, body surface by mass and by age, mass
// loss, and the airway look-ups.
#include "airway.h"
#include "anthropometry.h"
#include "entries.h"
#include "plausible.h"

namespace catalog::entries {

namespace {
namespace a = calc::anthropometry;

// Fixes the tab and sheet for this whole source, so an entry names only its own box. The group
// stays empty except for the two body-surface calculators, which pass the same outer title and so
// stand together.
Place box(std::string title, std::string group = {})
{
    return {.tab = "антропометрия+интубация", .sheet = "дети", .group = std::move(group), .box = std::move(title)};
}
// Used by the entries with the usual captions. Mass loss spells out its own pair because its clear
// button reads differently, and the look-ups set none, which leaves both captions empty.
const Buttons kCompute{.compute = "расчет", .clear = "очистка"};

// The option name is always "age". Names are looked up within one calculator, so several entries
// can share it; what differs is the caption, the bedside range and the plausible range.
Field age(std::string caption, Range bedside, Plausible plausible)
{
    return {.name = "age", .caption = std::move(caption), .unit = "лет", .bedside = bedside,
            .plausible = {std::move(plausible)}};
}
// A field of the window that takes any character as typed.
Field anyCharacter(Field field)
{
    // Works on a by-value copy and returns it, so it can wrap another helper's result. The 8-13
    // age field uses it: a full stop stays as typed there, and with the comma in force "10.5"
    // fails while "10,5" gives 31,5. Calculator::run does not read the flag.
    field.anyCharacter = true;
    return field;
}
// The noun is what a hint calls the quantity. Mass loss has two mass fields and passes a different
// noun for each, so that a hint can tell the normal mass from the actual one.
Field mass(std::string name, std::string caption, std::string noun = "масса")
{
    return {.name = std::move(name), .caption = std::move(caption), .unit = "кг", .bedside = {2, 60, 1},
            .plausible = {plausible::childMass(std::move(noun))}};
}
}  // namespace

// Entries must stand in Id order, from ChildMass1to8 at index 10 to TrachealTube at 16, since
// calculators() appends this list after the general and adults ones and aborts on a mismatch. A
// new entry here needs its enumerator at the same place in Id.
std::vector<Calculator> childrenSheet()
{
    const std::string surface = "площадь тела у детей";
    // Designated initialisers must follow the order in which Calculator declares its members.
    // Failure and verdict texts are taken from the anthropometry constants, not retyped, because
    // isVerdict compares the whole label exactly: a single differing character would turn a
    // verdict such as "расчет до 8 лет!" into an ordinary result.
    return {
        {.id = Id::ChildMass1to8,
         .name = "child-mass-1-8",
         .place = box("масса тела у детей 1-8 лет"),
         .fields = {age("возраст", {1, 8, 2},
                           plausible::childAge(1, 8, "возраст, для которого калькулятор считает: 1–8 лет"))},
         .failureMessage = std::string(a::kChildMass1to8Failure),
         .buttons = kCompute,
         .verdicts = {std::string(a::kChildMassOver8), std::string(a::kChildMassUnder1)},
         .examples = {shows({{"age", "1"}}, "масса тела = 11,0"),
                      shows({{"age", "8"}}, "масса тела = 25,0"),
                      shows({{"age", "2,25"}}, "масса тела = 13,5"),
                      shows({{"age", "8,5"}}, "расчет до 8 лет!"),
                      shows({{"age", "0,5"}}, "не, тут другая формула"),
                      shows({{"age", "0"}}, "не, тут другая формула"),
                      fails({}, "", "не оставляйте пустые поля!")},
         .work = [](const Inputs& in, Outcome& out) { out.write(a::childMass1to8(in.field(0), in.separator)); }},
        {.id = Id::ChildMass8to13,
         .name = "child-mass-8-13",
         .place = box("масса тела у детей 8-13 лет"),
         .fields = {anyCharacter(age("возраст", {8, 13, 2},
                                     plausible::childAge(8, 13, "возраст, для которого калькулятор считает: 8–13 лет")))},
         .failureMessage = std::string(a::kChildMass8to13Failure),
         .buttons = kCompute,
         .verdicts = {std::string(a::kChildMassWrongAge)},
         .examples = {shows({{"age", "8"}}, "масса ребенка 24,0"),
                      shows({{"age", "13"}}, "масса ребенка 39,0"),
                      shows({{"age", "10,5"}}, "масса ребенка 31,5"),
                      shows({{"age", "7,9"}}, "неправильный возраст!"),
                      shows({{"age", "13,1"}}, "неправильный возраст!"),
                      fails({{"age", "10.5"}}, "", "не оставляйте пустыми поля ввода!")},
         .work = [](const Inputs& in, Outcome& out) { out.write(a::childMass8to13(in.field(0), in.separator)); }},
        // The body-surface labels append their result to the text they hold,
        // which a clear sets to a prompt of its own.
        {.id = Id::ChildSurfaceMass,
         .name = "child-surface-mass",
         .place = box("по массе", surface),
         .fields = {mass("mass", "масса")},
         .startText = std::string(a::kSurfacePromptAtStart),
         .clearText = std::string(a::kSurfaceByMassPromptAfterClear),
         .failureMessage = std::string(a::kChildSurfaceByMassFailure),
         .buttons = kCompute,
         .examples = {shows({{"mass", "10"}}, "S = 0,5 кв м."),
                      shows({{"mass", "50"}}, "S = 1,5 кв м."),
                      fails({{"mass", "-90"}}, "S = ", "не оставляте пустыми поля ввода!")},
         .work = [](const Inputs& in, Outcome& out) {
             // The current label is an input here: with "S = " and mass 10 the result is "S = 0,5
             // кв м.". The new text is complete before write() replaces the label, so reading
             // out.label in the argument does no harm. If the calculation throws, as for -90,
             // write() is not reached and the label stays "S = ".
             out.write(a::childSurfaceByMass(out.label, in.field(0), in.separator));
         }},
        {.id = Id::ChildSurfaceAge,
         .name = "child-surface-age",
         .place = box("по возрасту", surface),
         .fields = {age("года", {0, 17, 2},
                           plausible::childAge(0, 18, "лист «дети»: от рождения до 18 лет"))},
         .startText = std::string(a::kSurfacePromptAtStart),
         .clearText = std::string(a::kSurfaceByAgePromptAfterClear),
         .failureMessage = std::string(a::kChildSurfaceByAgeFailure),
         .buttons = kCompute,
         .examples = {shows({{"age", "5"}}, "S = 0,7 кв.м"),
                      shows({{"age", "12"}}, "S = 1,2 кв.м"),
                      fails({}, "S = ", "введите цифры!")},
         .work = [](const Inputs& in, Outcome& out) {
             // Takes the label in the same way as the entry by mass. With no age given, field(0)
             // yields an empty text, the calculation fails, and the label keeps "S = " beside the
             // failure message.
             out.write(a::childSurfaceByAge(out.label, in.field(0), in.separator));
         }},
        {.id = Id::MassLoss,
         .name = "mass-loss",
         .place = box("определение % потери массы"),
         .fields = {mass("normal", "мт в N", "масса в норме"), mass("actual", "мт факт.", "масса фактическая")},
         .failureMessage = std::string(a::kMassLossFailure),
         .buttons = {.compute = "расчет", .clear = "очистить"},
         .examples = {shows({{"normal", "20"}, {"actual", "18"}}, "процент потери массы тела = 10,0"),
                      shows({{"normal", "30"}, {"actual", "28"}}, "процент потери массы тела = 6,7"),
                      shows({{"normal", "10"}, {"actual", "12"}}, "процент потери массы тела = -20,0"),
                      shows({{"normal", "100"}, {"actual", "0"}}, "процент потери массы тела = 100,0"),
                      fails({{"normal", "0"}, {"actual", "5"}}, "", "не оставляйте пустыми поля!")},
         .work = [](const Inputs& in, Outcome& out) {
             // The normal mass must come first, as it is the divisor: 20 and 18 give (20 - 18) /
             // 20, shown as 10,0. A gain comes out negative, 10 and 12 giving -20,0, and a normal
             // mass of 0 fails.
             out.write(a::massLoss(in.field(0), in.field(1), in.separator));
         }},
        // The look-ups compute nothing and never fail: the size label, a line
        // break, the cuff-volume label.  Nothing is chosen at start.
        {.id = Id::LaryngealMask,
         .name = "laryngeal-mask",
         .place = box("размеры ларингеальных масок"),
         .choices = {{.name = "item",
                      .items = numbered({"менее 6,5", "6,5-20", "20-30", "30-70", "больше 70"}),
                      .start = -1,
                      .caption = "масса тела"}},
         .resultCaptions = {"размер", "V манж. в мл"},
         .examples = {shows({{"item", "2"}}, "2,5\rдо 15"), shows({{"item", "4"}}, "4\rдо 30"),
                      shows({{"item", "0"}}, "1\r2-3")},
         .work = [](const Inputs& in, Outcome& out) {
             // When the look-up yields nothing for the item, the label stays as it was, written
             // stays false and there is no message. The '\r' is where labelTexts splits size from
             // cuff volume, so item 2 shows "2,5" and "до 15" under the two result captions.
             if (const auto mask = calc::airway::laryngealMask(in.choice(0)))
                 out.write(std::string(mask->size) + '\r' + std::string(mask->cuff));
         }},
        {.id = Id::TrachealTube,
         .name = "tracheal-tube",
         .place = box("определение размера интубационной трубки"),
         .choices = {{.name = "item",
                      .items = numbered({"<1мес", "1 мес", "2 мес", "6 мес", "1 год", "2 года", "3 года", "4 года",
                                         "5 лет", "6 лет", "8 лет", "9 лет", "10 лет", "12 лет", "14 лет"}),
                      .start = -1,
                      .caption = "возраст"}},
         .examples = {shows({{"item", "0"}}, "расстояние голосовая щель- карина 35мм;\rвнутренний диаметр 2,5. внешний 3,3;\r"
                                             "длинна от резцов 10см, от крыла носа 12см;"),
                      shows({{"item", "1"}}, "расстояние голосовая щель- карина 35мм;\rвнутренний диаметр 3,0 внешний 4,2;\r"
                                             "длинна от резцов 10см от крыла носа 12см"),
                      shows({{"item", "13"}}, "расстояние голосовая щель- карина 65мм;\rвнутренний диаметр 7,5 внешний 10,2;\r"
                                              "длинна от резцов 18см от крыла носа 21см")},
         .work = [](const Inputs& in, Outcome& out) {
             // The item is a position in the caption list, not an age: 13 is "12 лет". Reordering
             // the captions would therefore pair them with the wrong texts. The text has line
             // breaks of its own, but as this entry has no result captions labelTexts keeps it
             // whole.
             out.write(std::string(calc::airway::trachealTube(in.choice(0))));
         }},
    };
}

}  // namespace catalog::entries
