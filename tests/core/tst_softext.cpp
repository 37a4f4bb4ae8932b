// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The software extended type against the x87 unit.
//
// Every row holds operands and the result as the x87 unit gives them (the
// bits of the 80-bit value, or of the stored double) with the failure that
// the program raises.  On every processor the software type must give those
// bits; where long double is the x87 format the unit itself is run on the
// same rows, and the reader's powers of ten, reading a number, the decimal
// digits and the calculators' decimal constants are compared between the
// two paths as well.
//
// This suite needs no Qt, so that cross builds run it too (make test-arm64).
#include "numbers.h"
#include "numbers_detail.h"
#include "softext.h"
#include "x87.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using calc::BasicExt;
using calc::FailureKind;
using calc::FloatError;
using calc::SoftExt;

namespace {

// Totals for the whole program, changed only by check(). main() prints both at the end and takes
// the exit status from the second, so a comparison that does not go through check() has no effect
// on the result.
int checks = 0;
int failures = 0;

// Counts one comparison and prints `what` only when it fails. It does not stop the run, so one
// start of the program lists the failures of all the tables; a caller that wants to stop early
// must return by itself.
void check(bool ok, const std::string& what)
{
    ++checks;
    if (!ok) {
        ++failures;
        std::printf("FAIL: %s\n", what.c_str());
    }
}

// Sixteen digits with leading zeros, so that two values in a message line up bit for bit. The cast
// is needed because std::uint64_t is unsigned long on some platforms while %llX expects unsigned
// long long. Sixteen digits and the terminator fit the 24 characters.
std::string hex(std::uint64_t v)
{
    char text[24];
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(v));
    return text;
}

// Sign and exponent, a colon, then the significand: 1 is shown as 3FFF:8000000000000000. The
// attribute is there because the callers are compiled only where long double is the x87 format,
// and other builds would warn of an unused function.
[[maybe_unused]] std::string shown(SoftExt x)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04X:%016llX", x.signExponent(), static_cast<unsigned long long>(x.significand()));
    return text;
}

// Compares the representation and not the value: +0 and -0 are equal numbers but differ here,
// which lets the comparisons of the two paths notice a lost sign of zero.
[[maybe_unused]] bool sameBits(SoftExt a, SoftExt b) { return a.signExponent() == b.signExponent() && a.significand() == b.significand(); }

// Store is the conversion from extended to double. Sqrt and Store use only the first operand of a
// row.
enum class Op { Add, Sub, Mul, Div, Sqrt, Store, Less, Equal };
enum class Failure { None, Overflow, DivisionByZero, InvalidOperation };

// An 80-bit extended value in its two parts. The upper bit of signExponent is the sign and the
// other 15 are the exponent, biased by 0x3FFF. The significand carries its leading 1 explicitly,
// so 1.5 is 3FFF with C000000000000000, and a subnormal has exponent 0 and the top bit clear.
struct Bits {
    std::uint16_t signExponent;
    std::uint64_t significand;
};

// One case of the table. `result` and `failure` are both filled in, even where the operation
// fails: 1 / 0 has the bits of infinity as its result and DivisionByZero as its failure, because
// run() obtains the two separately. For operations with one operand `b` is zero and is not used in
// the calculation.
struct Row {
    const char* name;
    Op op;
    Bits a;
    Bits b;
    Bits result;   // a double's bits (Store) or 0 / 1 (Less, Equal) in `significand`
    Failure failure;
};

// Generated on an x87 unit, and checked against it by this test wherever
// long double is that format.
const Row kRows[] = {
    {"1 + half an ulp: a tie, stays even", Op::Add, {0x3FFF, 0x8000000000000000}, {0x3FBF, 0x8000000000000000}, {0x3FFF, 0x8000000000000000}, Failure::None},
    {"(1 + ulp) + half an ulp: a tie, up to even", Op::Add, {0x3FFF, 0x8000000000000001}, {0x3FBF, 0x8000000000000000}, {0x3FFF, 0x8000000000000002}, Failure::None},
    {"1 + just over half an ulp rounds up", Op::Add, {0x3FFF, 0x8000000000000000}, {0x3FBF, 0x8000000000000002}, {0x3FFF, 0x8000000000000001}, Failure::None},
    {"1 + a far smaller value: its sticky bit keeps it below the tie", Op::Add, {0x3FFF, 0x8000000000000000}, {0x3F37, 0x8000000000000000}, {0x3FFF, 0x8000000000000000}, Failure::None},
    {"1 - a far smaller value rounds back to 1", Op::Sub, {0x3FFF, 0x8000000000000000}, {0x3F37, 0x8000000000000000}, {0x3FFF, 0x8000000000000000}, Failure::None},
    {"1 - 2^-65: a tie below a power of two goes to the power", Op::Sub, {0x3FFF, 0x8000000000000000}, {0x3FBE, 0x8000000000000000}, {0x3FFF, 0x8000000000000000}, Failure::None},
    {"cancellation: 1 - (1 - 2^-64) is exact", Op::Sub, {0x3FFF, 0x8000000000000000}, {0x3FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FBF, 0x8000000000000000}, Failure::None},
    {"x - x is +0", Op::Sub, {0x3FFF, 0xC000000000000000}, {0x3FFF, 0xC000000000000000}, {0x0000, 0x0000000000000000}, Failure::None},
    {"-0 + -0 is -0", Op::Add, {0x8000, 0x0000000000000000}, {0x8000, 0x0000000000000000}, {0x8000, 0x0000000000000000}, Failure::None},
    {"+0 + -0 is +0", Op::Add, {0x0000, 0x0000000000000000}, {0x8000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, Failure::None},
    {"-x + x is +0", Op::Add, {0xC000, 0xB000000000000000}, {0x4000, 0xB000000000000000}, {0x0000, 0x0000000000000000}, Failure::None},
    {"the largest + half its ulp: a tie to even overflows", Op::Add, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x7FBE, 0x8000000000000000}, {0x7FFF, 0x8000000000000000}, Failure::Overflow},
    {"the largest + less than half its ulp stays the largest", Op::Add, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x7FBD, 0xFFFE000000000000}, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, Failure::None},
    {"-largest - half its ulp overflows negatively", Op::Sub, {0xFFFE, 0xFFFFFFFFFFFFFFFF}, {0x7FBE, 0x8000000000000000}, {0xFFFF, 0x8000000000000000}, Failure::Overflow},
    {"smallest normal - smallest subnormal: the largest subnormal", Op::Sub, {0x0001, 0x8000000000000000}, {0x0000, 0x0000000000000001}, {0x0000, 0x7FFFFFFFFFFFFFFF}, Failure::None},
    {"largest subnormal + smallest subnormal: the smallest normal", Op::Add, {0x0000, 0x7FFFFFFFFFFFFFFF}, {0x0000, 0x0000000000000001}, {0x0001, 0x8000000000000000}, Failure::None},
    {"two subnormals add exactly", Op::Add, {0x0000, 0x0000000000000003}, {0x0000, 0x0000000000000005}, {0x0000, 0x0000000000000008}, Failure::None},
    {"inf - inf is invalid", Op::Sub, {0x7FFF, 0x8000000000000000}, {0x7FFF, 0x8000000000000000}, {0xFFFF, 0xC000000000000000}, Failure::InvalidOperation},
    {"inf + 1 is inf", Op::Add, {0x7FFF, 0x8000000000000000}, {0x3FFF, 0x8000000000000000}, {0x7FFF, 0x8000000000000000}, Failure::None},
    {"smallest normal x 1/2 is subnormal, exactly", Op::Mul, {0x0001, 0x8000000000000000}, {0x3FFE, 0x8000000000000000}, {0x0000, 0x4000000000000000}, Failure::None},
    {"smallest subnormal x 1/2: a tie to even zero", Op::Mul, {0x0000, 0x0000000000000001}, {0x3FFE, 0x8000000000000000}, {0x0000, 0x0000000000000000}, Failure::None},
    {"smallest subnormal x 1.5: a tie to even, two of them", Op::Mul, {0x0000, 0x0000000000000001}, {0x3FFF, 0xC000000000000000}, {0x0000, 0x0000000000000002}, Failure::None},
    {"smallest subnormal x 2.5: a tie to even, two of them", Op::Mul, {0x0000, 0x0000000000000001}, {0x4000, 0xA000000000000000}, {0x0000, 0x0000000000000002}, Failure::None},
    {"smallest subnormal x 0.75 rounds up to it", Op::Mul, {0x0000, 0x0000000000000001}, {0x3FFE, 0xC000000000000000}, {0x0000, 0x0000000000000001}, Failure::None},
    {"smallest subnormal x -0.25 is -0", Op::Mul, {0x0000, 0x0000000000000001}, {0xBFFD, 0x8000000000000000}, {0x8000, 0x0000000000000000}, Failure::None},
    {"1e-3000 x 1e-3000 underflows to zero silently", Op::Mul, {0x1911, 0x94A4CF2019D7BA15}, {0x1911, 0x94A4CF2019D7BA15}, {0x0000, 0x0000000000000000}, Failure::None},
    {"a subnormal product rounds up into the normal range", Op::Mul, {0x0000, 0x7FFFFFFFFFFFFFFF}, {0x3FFF, 0x8000000000000001}, {0x0001, 0x8000000000000000}, Failure::None},
    {"(1 + ulp)^2 rounds", Op::Mul, {0x3FFF, 0x8000000000000001}, {0x3FFF, 0x8000000000000001}, {0x3FFF, 0x8000000000000002}, Failure::None},
    {"(1 - 2^-64)^2 rounds", Op::Mul, {0x3FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FFE, 0xFFFFFFFFFFFFFFFE}, Failure::None},
    {"0.1 x 3 in extended", Op::Mul, {0x3FFB, 0xCCCCCCCCCCCCCCCD}, {0x4000, 0xC000000000000000}, {0x3FFD, 0x999999999999999A}, Failure::None},
    {"the largest x 2 overflows", Op::Mul, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x4000, 0x8000000000000000}, {0x7FFF, 0x8000000000000000}, Failure::Overflow},
    {"the largest x (1 + ulp) overflows", Op::Mul, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FFF, 0x8000000000000001}, {0x7FFF, 0x8000000000000000}, Failure::Overflow},
    {"half the largest x 2 is the largest", Op::Mul, {0x7FFD, 0xFFFFFFFFFFFFFFFF}, {0x4000, 0x8000000000000000}, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, Failure::None},
    {"1e4000 x 1e4000 overflows", Op::Mul, {0x73E6, 0xD1BA8323FE558C61}, {0x73E6, 0xD1BA8323FE558C61}, {0x7FFF, 0x8000000000000000}, Failure::Overflow},
    {"-1e2500 x 1e2500 overflows negatively", Op::Mul, {0xE06F, 0xE2025615DBEA8DE3}, {0x606F, 0xE2025615DBEA8DE3}, {0xFFFF, 0x8000000000000000}, Failure::Overflow},
    {"-0 x 5 is -0", Op::Mul, {0x8000, 0x0000000000000000}, {0x4001, 0xA000000000000000}, {0x8000, 0x0000000000000000}, Failure::None},
    {"0 x inf is invalid", Op::Mul, {0x0000, 0x0000000000000000}, {0x7FFF, 0x8000000000000000}, {0xFFFF, 0xC000000000000000}, Failure::InvalidOperation},
    {"1 / 3", Op::Div, {0x3FFF, 0x8000000000000000}, {0x4000, 0xC000000000000000}, {0x3FFD, 0xAAAAAAAAAAAAAAAB}, Failure::None},
    {"2 / 3", Op::Div, {0x4000, 0x8000000000000000}, {0x4000, 0xC000000000000000}, {0x3FFE, 0xAAAAAAAAAAAAAAAB}, Failure::None},
    {"-1 / 3", Op::Div, {0xBFFF, 0x8000000000000000}, {0x4000, 0xC000000000000000}, {0xBFFD, 0xAAAAAAAAAAAAAAAB}, Failure::None},
    {"1 / (1 + ulp)", Op::Div, {0x3FFF, 0x8000000000000000}, {0x3FFF, 0x8000000000000001}, {0x3FFE, 0xFFFFFFFFFFFFFFFE}, Failure::None},
    {"(1 + ulp) / (1 + 2 ulp)", Op::Div, {0x3FFF, 0x8000000000000001}, {0x3FFF, 0x8000000000000002}, {0x3FFE, 0xFFFFFFFFFFFFFFFE}, Failure::None},
    {"1 / 0 is a division by zero", Op::Div, {0x3FFF, 0x8000000000000000}, {0x0000, 0x0000000000000000}, {0x7FFF, 0x8000000000000000}, Failure::DivisionByZero},
    {"-1 / 0 is a division by zero", Op::Div, {0xBFFF, 0x8000000000000000}, {0x0000, 0x0000000000000000}, {0xFFFF, 0x8000000000000000}, Failure::DivisionByZero},
    {"1 / -0 is a division by zero", Op::Div, {0x3FFF, 0x8000000000000000}, {0x8000, 0x0000000000000000}, {0xFFFF, 0x8000000000000000}, Failure::DivisionByZero},
    {"0 / 0 is invalid", Op::Div, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, {0xFFFF, 0xC000000000000000}, Failure::InvalidOperation},
    {"0 / 5 is 0", Op::Div, {0x0000, 0x0000000000000000}, {0x4001, 0xA000000000000000}, {0x0000, 0x0000000000000000}, Failure::None},
    {"-0 / 5 is -0", Op::Div, {0x8000, 0x0000000000000000}, {0x4001, 0xA000000000000000}, {0x8000, 0x0000000000000000}, Failure::None},
    {"smallest normal / 3 is a rounded subnormal", Op::Div, {0x0001, 0x8000000000000000}, {0x4000, 0xC000000000000000}, {0x0000, 0x2AAAAAAAAAAAAAAB}, Failure::None},
    {"1 / the largest is subnormal", Op::Div, {0x3FFF, 0x8000000000000000}, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x0000, 0x2000000000000000}, Failure::None},
    {"the largest / 0.5 overflows", Op::Div, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FFE, 0x8000000000000000}, {0x7FFF, 0x8000000000000000}, Failure::Overflow},
    {"smallest subnormal / the largest is zero", Op::Div, {0x0000, 0x0000000000000001}, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x0000, 0x0000000000000000}, Failure::None},
    {"the largest / smallest subnormal overflows", Op::Div, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x0000, 0x0000000000000001}, {0x7FFF, 0x8000000000000000}, Failure::Overflow},
    {"inf / inf is invalid", Op::Div, {0x7FFF, 0x8000000000000000}, {0x7FFF, 0x8000000000000000}, {0xFFFF, 0xC000000000000000}, Failure::InvalidOperation},
    {"sqrt 2", Op::Sqrt, {0x4000, 0x8000000000000000}, {0x0000, 0x0000000000000000}, {0x3FFF, 0xB504F333F9DE6484}, Failure::None},
    {"sqrt 0.5 (odd exponent)", Op::Sqrt, {0x3FFE, 0x8000000000000000}, {0x0000, 0x0000000000000000}, {0x3FFE, 0xB504F333F9DE6484}, Failure::None},
    {"sqrt 4 is exact", Op::Sqrt, {0x4001, 0x8000000000000000}, {0x0000, 0x0000000000000000}, {0x4000, 0x8000000000000000}, Failure::None},
    {"sqrt (1 + ulp)", Op::Sqrt, {0x3FFF, 0x8000000000000001}, {0x0000, 0x0000000000000000}, {0x3FFF, 0x8000000000000000}, Failure::None},
    {"sqrt (1 - 2^-64)", Op::Sqrt, {0x3FFE, 0xFFFFFFFFFFFFFFFF}, {0x0000, 0x0000000000000000}, {0x3FFE, 0xFFFFFFFFFFFFFFFF}, Failure::None},
    {"sqrt of the smallest subnormal", Op::Sqrt, {0x0000, 0x0000000000000001}, {0x0000, 0x0000000000000000}, {0x1FE0, 0xB504F333F9DE6484}, Failure::None},
    {"sqrt of the largest subnormal", Op::Sqrt, {0x0000, 0x7FFFFFFFFFFFFFFF}, {0x0000, 0x0000000000000000}, {0x1FFF, 0xFFFFFFFFFFFFFFFF}, Failure::None},
    {"sqrt of the largest", Op::Sqrt, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x0000, 0x0000000000000000}, {0x5FFE, 0xFFFFFFFFFFFFFFFF}, Failure::None},
    {"sqrt -0 is -0", Op::Sqrt, {0x8000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, {0x8000, 0x0000000000000000}, Failure::None},
    {"sqrt -1 is invalid", Op::Sqrt, {0xBFFF, 0x8000000000000000}, {0x0000, 0x0000000000000000}, {0xFFFF, 0xC000000000000000}, Failure::InvalidOperation},
    {"sqrt of -smallest subnormal is invalid", Op::Sqrt, {0x8000, 0x0000000000000001}, {0x0000, 0x0000000000000000}, {0xFFFF, 0xC000000000000000}, Failure::InvalidOperation},
    {"sqrt 175 x 70 / 3600 (a body surface)", Op::Sqrt, {0x4000, 0xD9C71C71C71C71C7}, {0x0000, 0x0000000000000000}, {0x3FFF, 0xEC1DE2254B5457FD}, Failure::None},
    {"stored: 1/3", Op::Store, {0x3FFD, 0xAAAAAAAAAAAAAAAB}, {0x0000, 0x0000000000000000}, {0x0000, 0x3FD5555555555555}, Failure::None},
    {"stored: 1 + 2^-53, a tie to even 1", Op::Store, {0x3FFF, 0x8000000000000400}, {0x0000, 0x0000000000000000}, {0x0000, 0x3FF0000000000000}, Failure::None},
    {"stored: 1 + 3 x 2^-53, a tie to even upwards", Op::Store, {0x3FFF, 0x8000000000000C00}, {0x0000, 0x0000000000000000}, {0x0000, 0x3FF0000000000002}, Failure::None},
    {"stored: 1 + 2^-53 + 2^-63 rounds up", Op::Store, {0x3FFF, 0x8000000000000401}, {0x0000, 0x0000000000000000}, {0x0000, 0x3FF0000000000001}, Failure::None},
    {"stored: -(1 + 2^-53 + 2^-63) rounds away from zero", Op::Store, {0xBFFF, 0x8000000000000401}, {0x0000, 0x0000000000000000}, {0x0000, 0xBFF0000000000001}, Failure::None},
    {"stored: the largest double + half its ulp: a tie, overflows", Op::Store, {0x43FE, 0xFFFFFFFFFFFFFC00}, {0x0000, 0x0000000000000000}, {0x0000, 0x7FF0000000000000}, Failure::Overflow},
    {"stored: the largest double + less than half its ulp", Op::Store, {0x43FE, 0xFFFFFFFFFFFFFBFF}, {0x0000, 0x0000000000000000}, {0x0000, 0x7FEFFFFFFFFFFFFF}, Failure::None},
    {"stored: 1e400 overflows", Op::Store, {0x452F, 0xDA763FC8CB9FF9E6}, {0x0000, 0x0000000000000000}, {0x0000, 0x7FF0000000000000}, Failure::Overflow},
    {"stored: -1e400 overflows", Op::Store, {0xC52F, 0xDA763FC8CB9FF9E6}, {0x0000, 0x0000000000000000}, {0x0000, 0xFFF0000000000000}, Failure::Overflow},
    {"stored: half the smallest double: a tie to even zero", Op::Store, {0x3BCC, 0x8000000000000000}, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, Failure::None},
    {"stored: 0.75 of the smallest double rounds up to it", Op::Store, {0x3BCC, 0xC000000000000000}, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000001}, Failure::None},
    {"stored: 1.5 of the smallest double: a tie to even, two of them", Op::Store, {0x3BCD, 0xC000000000000000}, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000002}, Failure::None},
    {"stored: just under the smallest normal double rounds up to it", Op::Store, {0x3C01, 0x8000000000000000}, {0x0000, 0x0000000000000000}, {0x0000, 0x0010000000000000}, Failure::None},
    {"stored: a subnormal double, exactly", Op::Store, {0x3BDB, 0xA800000000000000}, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000005400}, Failure::None},
    {"stored: 1e-400 is 0", Op::Store, {0x3ACE, 0x95FE7E07C91EFAFA}, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, Failure::None},
    {"stored: -1e-400 is -0", Op::Store, {0xBACE, 0x95FE7E07C91EFAFA}, {0x0000, 0x0000000000000000}, {0x0000, 0x8000000000000000}, Failure::None},
    {"stored: -0 is -0", Op::Store, {0x8000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, {0x0000, 0x8000000000000000}, Failure::None},
    {"stored: the smallest extended subnormal is 0", Op::Store, {0x0000, 0x0000000000000001}, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, Failure::None},
    {"stored: 0.1 in extended", Op::Store, {0x3FFB, 0xCCCCCCCCCCCCCCCD}, {0x0000, 0x0000000000000000}, {0x0000, 0x3FB999999999999A}, Failure::None},
    {"-0 equals +0", Op::Equal, {0x8000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000001}, Failure::None},
    {"the double 19.1 is above 19.1 in extended", Op::Less, {0x4003, 0x98CCCCCCCCCCCCCD}, {0x4003, 0x98CCCCCCCCCCD000}, {0x0000, 0x0000000000000001}, Failure::None},
    {"the smallest subnormal is above 0", Op::Less, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000001}, {0x0000, 0x0000000000000001}, Failure::None},
    {"-smallest subnormal is below -0", Op::Less, {0x8000, 0x0000000000000001}, {0x8000, 0x0000000000000000}, {0x0000, 0x0000000000000001}, Failure::None},
    {"the largest subnormal is below the smallest normal", Op::Less, {0x0000, 0x7FFFFFFFFFFFFFFF}, {0x0001, 0x8000000000000000}, {0x0000, 0x0000000000000001}, Failure::None},
    {"-2 is below -1", Op::Less, {0xC000, 0x8000000000000000}, {0xBFFF, 0x8000000000000000}, {0x0000, 0x0000000000000001}, Failure::None},
    {"1 is not below 1", Op::Less, {0x3FFF, 0x8000000000000000}, {0x3FFF, 0x8000000000000000}, {0x0000, 0x0000000000000000}, Failure::None},
};

// The switch has no default, so a compiler can warn when a new Failure value is not handled here.
// The last return serves only a value outside the enumeration.
const char* failureName(Failure f)
{
    switch (f) {
    case Failure::None: return "none";
    case Failure::Overflow: return "overflow";
    case Failure::DivisionByZero: return "division by zero";
    case Failure::InvalidOperation: return "invalid operation";
    }
    return "?";
}

// What the program's extended type gives for a row: the raw result's bits
// and the failure it raises.
template <class Rep>
struct Outcome {
    // Stays 0 for Store, Less and Equal, which write only the significand. Their rows hold 0 here
    // too, so checkRows() can compare both parts without looking at the operation.
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;
    Failure failure = Failure::None;
};

// Does nothing by design: with the long double overload beside it, run() reads the bits of either
// type through the same call.
SoftExt toSoft(SoftExt x) { return x; }

// Builds an operand from its bits. Only the specialisations have a body, so using another type
// fails when the program is linked.
template <class Rep>
Rep repOf(Bits b);
template <>
SoftExt repOf<SoftExt>(Bits b) { return SoftExt::fromBits(b.signExponent, b.significand); }
#if LEKARIUM_HAS_X87_LONG_DOUBLE
// Copies the bytes instead of calculating the value, so that infinities, subnormals and the sign
// of zero arrive unchanged. In memory the x87 format has the 8 bytes of the significand first and
// the 2 bytes of sign and exponent after them. The padding behind these ten bytes is not written
// and plays no part in the value.
template <>
long double repOf<long double>(Bits b)
{
    long double v = 0.0L;
    std::memcpy(&v, &b.significand, sizeof b.significand);
    std::memcpy(reinterpret_cast<char*>(&v) + sizeof b.significand, &b.signExponent, sizeof b.signExponent);
    return v;
}
SoftExt toSoft(long double x) { return calc::fromX87(x); }
#endif

// Carries out a row twice. The first pass uses the bare type, whose result is kept as bits even
// when it is an infinity or not a number; the second uses BasicExt, which reports a failure by
// throwing FloatError. The bits are stored before the second pass begins, so an exception cannot
// lose them.
template <class Rep>
Outcome<Rep> run(const Row& row)
{
    using std::sqrt;
    const Rep a = repOf<Rep>(row.a), b = repOf<Rep>(row.b);
    Outcome<Rep> o;
    // Brings the result into SoftExt only to take it apart; by then the operation and its rounding
    // have been done in Rep.
    const auto rawBits = [&](Rep r) {
        const SoftExt s = toSoft(r);
        o.signExponent = s.signExponent();
        o.significand = s.significand();
    };
    switch (row.op) {
    case Op::Add: rawBits(a + b); break;
    case Op::Sub: rawBits(a - b); break;
    case Op::Mul: rawBits(a * b); break;
    case Op::Div: rawBits(a / b); break;
    // The call is unqualified on purpose: the using declaration above supplies the long double
    // function, and argument-dependent lookup finds the one for SoftExt in its own namespace.
    case Op::Sqrt: rawBits(sqrt(a)); break;
    // The cast does the rounding to 53 bits. For 3FFF:8000000000000C00, which is 1 + 3 x 2^-53,
    // the value lies halfway between two doubles and the even one is taken, giving
    // 3FF0000000000002. The double's 8 bytes then fill the significand exactly.
    case Op::Store: {
        const double d = static_cast<double>(a);
        std::memcpy(&o.significand, &d, sizeof d);
        break;
    }
    case Op::Less: o.significand = a < b ? 1 : 0; break;
    case Op::Equal: o.significand = a == b ? 1 : 0; break;
    }
    // Only the exception matters in this pass, so the results are discarded; the casts to void
    // keep the compiler from warning about that. The operands are wrapped inside the try block, so
    // a FloatError thrown while wrapping would be recorded as well. If nothing is thrown, the
    // failure stays None.
    try {
        const BasicExt<Rep> x(a), y(b);
        switch (row.op) {
        case Op::Add: (void)(x + y); break;
        case Op::Sub: (void)(x - y); break;
        case Op::Mul: (void)(x * y); break;
        case Op::Div: (void)(x / y); break;
        case Op::Sqrt: (void)calc::sqrt(x); break;
        case Op::Store: (void)calc::store(x); break;
        case Op::Less: (void)(x < y); break;
        case Op::Equal: (void)(x == y); break;
        }
    } catch (const FloatError& e) {
        // A kind that is neither Overflow nor DivisionByZero is counted as InvalidOperation, so a
        // further kind added to FailureKind would show up under that name until it gets its own
        // case here.
        o.failure = e.kind() == FailureKind::Overflow         ? Failure::Overflow
                    : e.kind() == FailureKind::DivisionByZero ? Failure::DivisionByZero
                                                              : Failure::InvalidOperation;
    }
    return o;
}

// Makes two checks for each row, one for the bits and one for the failure, so a message tells
// which of them is wrong. `path` serves only as the prefix of the message, to tell the software
// run from the x87 run over the same rows.
template <class Rep>
void checkRows(const char* path)
{
    for (const Row& row : kRows) {
        const Outcome<Rep> o = run<Rep>(row);
        const bool bitsOk = o.signExponent == row.result.signExponent && o.significand == row.result.significand;
        check(bitsOk, std::string(path) + ": " + row.name + ": got " + hex(o.signExponent) + ":" + hex(o.significand)
                          + ", the x87 unit gives " + hex(row.result.signExponent) + ":" + hex(row.result.significand));
        check(o.failure == row.failure, std::string(path) + ": " + row.name + ": failure " + failureName(o.failure)
                                            + ", the x87 path raises " + failureName(row.failure));
    }
}

// The 64-bit halves against the compiler's 128-bit integers.
void checkHalves()
{
#ifdef __SIZEOF_INT128__
    // A fixed starting state makes the sequence the same in each run, so a failure can be
    // repeated. The generator relies on unsigned arithmetic wrapping modulo 2^64.
    std::uint64_t state = 0x243F6A8885A308D3ULL;
    const auto next = [&] {   // splitmix64
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    };
    // Values at the edges of the 32-bit halves and of the full word, where a carry between the
    // halves is most easily lost: 0xFFFFFFFF x 0xFFFFFFFF, for example, fills nearly all 64 bits
    // of a partial product.
    std::vector<std::uint64_t> values = {0, 1, 2, 0xFFFFFFFFULL, 0x100000000ULL, 1ULL << 63, ~0ULL, ~0ULL - 1,
                                         0x8000000000000001ULL, 0xFFFFFFFF00000000ULL, 0x00000000FFFFFFFFULL};
    // The shift runs from 0 to 63 and starts again, so the values come in all lengths from full
    // words down to a single bit. Without it nearly all of them would be close to 64 bits long.
    // Staying below 64 also keeps the shift defined.
    for (int k = 0; k < 2000; ++k)
        values.push_back(next() >> (k % 64));
    for (const std::uint64_t a : values) {
        // Each value meets four partners: one from the list, a new random one, the largest word
        // and 2^63. Every pair gives one product and three quotients, so a value of `a` accounts
        // for 16 checks.
        for (const std::uint64_t b : std::initializer_list<std::uint64_t>{values[a % values.size()], next(), ~0ULL, 1ULL << 63}) {
            const auto p = calc::softext::multiplyHalves(a, b);
            // The cast must come before the multiplication. Two 64-bit operands would be
            // multiplied modulo 2^64, and the upper half of the reference would be lost.
            const unsigned __int128 q = static_cast<unsigned __int128>(a) * b;
            check(p.hi == static_cast<std::uint64_t>(q >> 64) && p.lo == static_cast<std::uint64_t>(q),
                  "64 x 64 bits in halves: " + hex(a) + " x " + hex(b));
            // Setting the bit also rules out a zero divisor: b = 0 becomes 2^63.
            const std::uint64_t d = b | (1ULL << 63);   // a divisor with its top bit set
            // The upper word has to be below the divisor, or the quotient would not fit 64 bits. a
            // % d and 0 meet this, and d - 1 is the largest value that does. With d - 1 above a
            // low word of all ones the dividend is d x 2^64 - 1, and the quotient is exactly the
            // largest word, with remainder d - 1.
            for (const std::uint64_t hi : std::initializer_list<std::uint64_t>{a % d, d - 1, 0}) {
                std::uint64_t r1 = 0, r2 = 0;
                // The quotient is returned and the remainder comes back through r1. Both are
                // compared below, because a quotient alone would not show a wrong remainder.
                const std::uint64_t q1 = calc::softext::divideHalves(hi, a ^ b, d, r1);
                const unsigned __int128 n = (static_cast<unsigned __int128>(hi) << 64) | (a ^ b);
                const auto q2 = static_cast<std::uint64_t>(n / d);
                r2 = static_cast<std::uint64_t>(n % d);
                check(q1 == q2 && r1 == r2, "128 / 64 bits in halves: " + hex(hi) + hex(a ^ b) + " / " + hex(d));
            }
        }
    }
#endif
}

#if LEKARIUM_HAS_X87_LONG_DOUBLE
// Every factor of the reader: 10^k for every k that a text can give and more.
void checkPowersOfTen()
{
    // Starting values of different kinds: 1 gives the bare power, 3 and the value just under 2
    // need rounding, 0x1p-16445 is the smallest subnormal, and 7e4931 lies near the upper limit,
    // so that small positive powers already overflow.
    for (const long double v : {1.0L, 3.0L, 0x1.fffffffffffffffep0L, 0x1p-16445L, 7e4931L}) {
        // 10401 powers for each of five values. The range goes beyond the exponents of the format
        // on both sides, roughly 10^-4951 to 10^4932, so the results pass through the normal
        // range, the subnormals, zero and infinity.
        for (std::int64_t k = -5200; k <= 5200; ++k) {
            const SoftExt soft = calc::detail::scaleByPowerOfTen<SoftExt>(calc::fromX87(v), k);
            const SoftExt hard = calc::fromX87(calc::detail::scaleByPowerOfTen<long double>(v, k));
            // The first difference ends the function. One wrong factor would usually spoil many
            // neighbouring powers and flood the output.
            if (!sameBits(soft, hard)) {
                check(false, "x 10^" + std::to_string(k) + ": " + shown(soft) + ", the x87 unit gives " + shown(hard));
                return;
            }
        }
    }
    // Reached only when all powers agree. The 52005 comparisons count as a single check in the
    // total.
    check(true, "powers of ten");
}

// Reading a number and the decimal digits on both paths.
void checkReadingAndDigits()
{
    // Texts around the limits of the reader: missing digits before or after the comma, blanks,
    // unfinished exponents, and values next to overflow and underflow. 18446744073709551615 is
    // 2^64 - 1, the largest integer of full significand length, and the next text is 2^64.
    // 9007199254740993 is 2^53 + 1: exact in extended, but halfway between two doubles. The long
    // runs of zeros and nines have far more digits than a significand holds.
    const std::vector<std::string> texts = {
        "37,5", ",5", "5,", ",", "-,", "  12  ", "1,5E3", "1,5e-1", "1E", "1E+", "1E400", "1E-400", "1E4999",
        "1E5000", "1E4931", "1,18973149535723176502E4932", "1,18973149535723176503E4932", "1E-4951", "3,6E-4951",
        "1E-4950", "0,002877", "12345678901234567890123", "18446744073709551615", "18446744073709551616",
        "0,1123", "27,63", "9007199254740993", "2,5000000001", "123456789012345678901234567890E-30",
        "0," + std::string(600, '0') + "1", std::string(5000, '9'), "1E-5000", "0E4999", "-0E-4999", "12a", "",
    };
    for (const std::string& text : texts) {
        std::string soft, hard;
        // A failure is turned into text as well, so there is one comparison for both outcomes: two
        // failures agree only if their kind is the same, and a failure never equals a shown value.
        // The expected outcome of a text is not written down here; the test asks only that both
        // paths agree.
        try {
            soft = shown(calc::detail::readValue<SoftExt>(text, ','));
        } catch (const FloatError& e) {
            soft = "failure " + std::to_string(static_cast<int>(e.kind()));
        }
        try {
            hard = shown(calc::fromX87(calc::detail::readValue<long double>(text, ',')));
        } catch (const FloatError& e) {
            hard = "failure " + std::to_string(static_cast<int>(e.kind()));
        }
        // The text is cut to 40 characters because one of the inputs is 5000 digits long.
        check(soft == hard, "reading " + text.substr(0, 40) + ": " + soft + ", the x87 path " + hard);
        try {
            // The same texts once more, now as far as a double. The bits are compared, so that a
            // result of -0 is not taken for +0, and `soft` and `hard` are assigned anew in either
            // branch before the second check.
            soft = hex(calc::bitCast<std::uint64_t>(calc::detail::readDouble<SoftExt>(text, ',')));
        } catch (const FloatError& e) {
            soft = "failure " + std::to_string(static_cast<int>(e.kind()));
        }
        try {
            hard = hex(calc::bitCast<std::uint64_t>(calc::detail::readDouble<long double>(text, ',')));
        } catch (const FloatError& e) {
            hard = "failure " + std::to_string(static_cast<int>(e.kind()));
        }
        check(soft == hard, "reading as a double " + text.substr(0, 40) + ": " + soft + ", the x87 path " + hard);
    }

    // Values for which rounding to decimal digits is delicate. 0.125 lies exactly halfway between
    // 0.12 and 0.13, while the double for 2.675 is slightly below it; 99.96 carries into a new
    // leading digit at three digits. The largest, smallest normal and smallest subnormal doubles
    // mark the ends of the range. The last two entries are the same double, since
    // 999999999999999999 rounds to 1e18.
    const double values[] = {0.125, -1.25, 2.675, 9.995, 0.95, 99.96, 123456.7, 1.0 / 3, 2.0 / 3, 1e15, 0.000015,
                             0.1 + 0.2, 999999999999999.0, 1.2345678901234568e17, DBL_MAX, DBL_MIN, DBL_TRUE_MIN,
                             -DBL_TRUE_MIN, 1e-300, 9.999999999999999e22, 1e23, 0.5, 4.35, 1e18, 999999999999999999.0};
    for (const double v : values) {
        // The first pair is spelled out because the type of the braced list is taken from it; the
        // plain braces after it are then converted to that type. 25 values with six pairs make 150
        // checks.
        for (const auto& [p, d] : {std::pair{15, 9999}, {5, 2}, {5, 1}, {4, 2}, {3, 1}, {18, 9999}}) {
            const calc::Digits s = calc::detail::digitsOf<SoftExt>(v, p, d);
            const calc::Digits h = calc::detail::digitsOf<long double>(v, p, d);
            // Digits, exponent and sign have to agree together: the same digits with another
            // exponent would be a different number.
            check(s.digits == h.digits && s.exponent == h.exponent && s.negative == h.negative,
                  "digits of " + hex(calc::bitCast<std::uint64_t>(v)) + " (" + std::to_string(p) + ", "
                      + std::to_string(d) + "): " + s.digits + "E" + std::to_string(s.exponent) + ", the x87 path "
                      + h.digits + "E" + std::to_string(h.exponent));
        }
    }
}

// Every decimal constant written in the calculators (20.7_ext) is the extended
// value nearest to it, as the x87 path's long double literal is.
void checkConstants()
{
    // The first group holds the number without its suffix: 20.7_ext gives 20.7, and a whole number
    // without a point matches as well. The closing \b keeps a longer name that merely begins with
    // _ext from matching.
    const std::regex literal(R"(([0-9]+(\.[0-9]+)?)_ext\b)");
    int found = 0;
    // Goes through the files directly in the folder named by the macro and does not enter
    // subfolders. If the folder does not exist, the iterator throws and the program ends without a
    // summary.
    for (const auto& entry : std::filesystem::directory_iterator(LEKARIUM_CALC_SOURCE_DIR)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // Has to be a named string that outlives the loop, because the regex iterator keeps
        // positions inside it. The file is searched as plain text, so a constant written in a
        // comment is compared too.
        const std::string source = text.str();
        for (auto it = std::sregex_iterator(source.begin(), source.end(), literal); it != std::sregex_iterator(); ++it) {
            const std::string digits = (*it)[1];
            ++found;
            const SoftExt soft = SoftExt::fromDecimalText(digits.c_str());
            // strtold follows the decimal point of the C locale. The program does not change the
            // locale, so the point is accepted; under one with a decimal comma, 20.7 would be read
            // as 20.
            const SoftExt hard = calc::fromX87(std::strtold(digits.c_str(), nullptr));
            check(sameBits(soft, hard), "the constant " + digits + " in " + entry.path().filename().string() + ": "
                                            + shown(soft) + ", the x87 path " + shown(hard));
        }
    }
    // Guards against a check that passes because it compared nothing: if the folder or the suffix
    // changed and the pattern found no constants, the loop above would report no failure at all.
    // Removing constants from the calculators may call for a lower limit here.
    check(found >= 15, "the calculators' decimal constants were found (" + std::to_string(found) + ")");
}
#endif

}  // namespace

// The software type is tested in every build; comparisons with the unit itself are added where
// long double has its format. The groups depend on each other only through the shared totals, so
// their order matters just for the order of the messages.
int main()
{
    checkRows<SoftExt>("software");
    // Does nothing where the compiler has no 128-bit integer, so the total of checks differs
    // between builds.
    checkHalves();
#if LEKARIUM_HAS_X87_LONG_DOUBLE
    // The same rows on the processor itself, which tests the table as much as the code: a wrong
    // expected value would fail here too.
    checkRows<long double>("x87");
    checkPowersOfTen();
    checkReadingAndDigits();
    checkConstants();
#endif
    std::printf("%d checks, %d failed\n", checks, failures);
    // Returns 0 or 1 and not the number of failures, since POSIX systems keep only the low eight
    // bits of the status and 256 failures would then look like success.
    return failures == 0 ? 0 : 1;
}
