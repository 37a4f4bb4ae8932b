// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Anthropometry: the calculators of the adults and the children sheets.
//
// Each function takes the texts of its calculator's fields in the order they
// are read, plus the decimal separator, and returns the text of the result
// label.  Any failure (a field that does not read, a division by zero, an
// invalid operation, an overflow) throws calc::FloatError before anything is
// returned; the window then shows the calculator's own message below.
//
// The examples use the comma separator.
#pragma once

#include <string>
#include <string_view>

namespace calc::anthropometry {

enum class Sex { Men, Women };

// --- Adults -------------------------------------------------------------

// Proper body mass from height h in centimetres: (h - 100) - (h - 160) / 4,
// fixed (5, 1).  No range check.
//   "180" -> "масса тела= 75,0 кг"   "0" -> "масса тела= -60,0 кг"
inline constexpr std::string_view kBodyMassFailure = "заполняйте поля правильно!";
std::string bodyMass(std::string_view heightCm, char separator);

// Quetelet index m / (h * h) from height in metres and mass in kilograms,
// fixed (5, 2), followed by the verdict of its band for the sex.  The band is
// found from the unrounded index against thresholds held as extended values
// (20.7_ext, 26.4_ext, 27.8_ext, 31.1_ext for men; 19.1_ext, 25.8_ext, 27.3_ext, 32.3_ext for women):
//   "1,8" "65" men   -> "индекс Кетле= 20,06 масса тела снижена"
//   "1,8" "65" women -> "индекс Кетле= 20,06 идеальный вес"
//   "1" "20,7" men   -> "индекс Кетле= 20,70 масса тела снижена"  (the double 20.7
//                       lies below the threshold)
//   "1,75" "63,4" men -> "индекс Кетле= 20,70 идеальный вес"       (20.702...)
// Height 0 fails (division by zero; 0 / 0 when the mass is 0 too).
inline constexpr std::string_view kQueteletFailure = "заполните все поля!";
std::string quetelet(std::string_view heightM, std::string_view massKg, Sex sex, char separator);

// Body surface sqrt(h * m / 3600) in square metres, fixed (4, 2).
//   "180" "80" -> "площадь тела равна 2,00"
// A negative product fails (invalid operation).
inline constexpr std::string_view kBodySurfaceFailure = "не оставляйте поля пустыми!";
std::string bodySurface(std::string_view heightCm, std::string_view massKg, char separator);

// Vital capacity from height h in centimetres and age v in years:
// men (27.63 - 0.1123 v) h, women (21.78 - 0.101 v) h, fixed (4, 1).
//   "180" "30" men -> "жизненная емкость легких = 4367,0"
//   "400" "0" men  -> "жизненная емкость легких = 1,105E4"
inline constexpr std::string_view kVitalCapacityFailure = "не оставляйте поля ввода пустыми!";
std::string vitalCapacity(std::string_view heightCm, std::string_view age, Sex sex, char separator);

// Precise body mass from height and the abdominal, wrist and thigh
// circumferences, all in centimetres.  Each read value is divided by 100 in
// extended precision before it is stored (metres H, A, W, T); then
// M = 457 H A W T / (0.98 T + 1.6 W), rounded to an integer (ties to even),
// general format.
//   "170" "90" "17" "55" -> "масса тела равна 81 кг"
//   wrist "0"            -> "масса тела равна 0 кг"
// Wrist and thigh both 0 fail (0 / 0), as does a mass beyond the 64-bit range.
inline constexpr std::string_view kPreciseMassFailure = "ошибка при вводе значений!";
std::string preciseMass(std::string_view heightCm, std::string_view abdomenCm,
                        std::string_view wristCm, std::string_view thighCm, char separator);

// --- Children -----------------------------------------------------------

// Mass for ages 1 to 8: a * 2 + 9, fixed (3, 1), no unit.  An age outside
// 1..8 (tested on the unrounded age, after the mass was computed) gives a
// message in place of the mass.
//   "1" -> "масса тела = 11,0"   "8,5" -> "расчет до 8 лет!"   "0,5" -> "не, тут другая формула"
// These texts are verdicts, not results: the window shows them in the result
// label, and they are no failure.
inline constexpr std::string_view kChildMassOver8 = "расчет до 8 лет!";
inline constexpr std::string_view kChildMassUnder1 = "не, тут другая формула";
inline constexpr std::string_view kChildMass1to8Failure = "не оставляйте пустые поля!";
std::string childMass1to8(std::string_view age, char separator);

// Mass for ages 8 to 13: a * 3, fixed (4, 1), no unit; outside 8..13 the
// message "неправильный возраст!".
//   "10,5" -> "масса ребенка 31,5"   "13,1" -> "неправильный возраст!"
inline constexpr std::string_view kChildMassWrongAge = "неправильный возраст!";
inline constexpr std::string_view kChildMass8to13Failure = "не оставляйте пустыми поля ввода!";
std::string childMass8to13(std::string_view age, char separator);

// The body-surface labels show a prompt while ready and append their result
// to whatever text they hold.  The prompt at start differs from the one that
// their clear actions put back.
inline constexpr std::string_view kSurfacePromptAtStart = "S = ";
inline constexpr std::string_view kSurfaceByMassPromptAfterClear = "S= ";
inline constexpr std::string_view kSurfaceByAgePromptAfterClear = " S= ";

// Body surface by mass w in kilograms: (4 w + 7) / (w + 90), fixed (4, 1),
// appended with " кв м." to the label's current text.
//   "S = " "10" -> "S = 0,5 кв м."   "S= " "10" -> "S= 0,5 кв м."
// A mass of -90 fails (division by zero).
inline constexpr std::string_view kChildSurfaceByMassFailure = "не оставляте пустыми поля ввода!";
std::string childSurfaceByMass(std::string_view currentText, std::string_view massKg,
                               char separator);

// Body surface by age y in years: (7 y + 35) / 100, fixed (4, 1), appended
// with " кв.м" to the label's current text.
//   "S = " "5" -> "S = 0,7 кв.м"   " S= " "5" -> " S= 0,7 кв.м"
inline constexpr std::string_view kChildSurfaceByAgeFailure = "введите цифры!";
std::string childSurfaceByAge(std::string_view currentText, std::string_view age, char separator);

// Percentage of body mass lost, (n - f) / n * 100, fixed (3, 1); a gain is
// negative.  A normal mass of 0 fails.
//   "20" "18" -> "процент потери массы тела = 10,0"
//   "10" "12" -> "процент потери массы тела = -20,0"
inline constexpr std::string_view kMassLossFailure = "не оставляйте пустыми поля!";
std::string massLoss(std::string_view normalMass, std::string_view actualMass, char separator);

}  // namespace calc::anthropometry
