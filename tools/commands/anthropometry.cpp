// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The adults and children sheets.
#include "anthropometry.h"
#include "cli.h"

namespace {

namespace a = calc::anthropometry;

// Every value other than "men" maps to Women, so a third value in kSex would need its own branch
// here. A command that calls this must list kSex among its choices, because Inputs::choice throws
// when the name is absent.
a::Sex sexOf(const cli::Inputs& in)
{
    return in.choice("sex") == "men" ? a::Sex::Men : a::Sex::Women;
}

// Must stay above the registrations that copy it: objects in one source file are initialised from
// top to bottom, and quetelet and vitalCapacity read it while they are being built.
const cli::Choice kSex{"sex", {"men", "women"}, false, {"муж", "жен"}};

const cli::Registration bodyMass{{
    "body-mass",
    {"height"},
    {},
    [](const cli::Inputs& in) {
        // The lambda can capture by reference because guarded calls it before returning. The names
        // given to in.field must match the command's field list: a misspelt one raises no error
        // and just reads as empty text.
        return cli::guarded("", a::kBodyMassFailure,
                            [&] { return a::bodyMass(in.field("height"), in.separator); });
    },
}};

const cli::Registration quetelet{{
    "quetelet",
    {"height", "mass"},
    {kSex},
    [](const cli::Inputs& in) {
        // sexOf runs inside the guarded work, but a missing choice would still escape, since
        // guarded catches calc::FloatError only.
        return cli::guarded("", a::kQueteletFailure, [&] {
            return a::quetelet(in.field("height"), in.field("mass"), sexOf(in), in.separator);
        });
    },
}};

const cli::Registration bodySurface{{
    "body-surface",
    {"height", "mass"},
    {},
    [](const cli::Inputs& in) {
        return cli::guarded("", a::kBodySurfaceFailure, [&] {
            return a::bodySurface(in.field("height"), in.field("mass"), in.separator);
        });
    },
}};

const cli::Registration vitalCapacity{{
    "vital-capacity",
    {"height", "age"},
    {kSex},
    [](const cli::Inputs& in) {
        // The second text is the age, where quetelet and bodySurface pass the mass. Both are plain
        // strings, so the compiler would not notice a mix-up.
        return cli::guarded("", a::kVitalCapacityFailure, [&] {
            return a::vitalCapacity(in.field("height"), in.field("age"), sexOf(in), in.separator);
        });
    },
}};

const cli::Registration preciseMass{{
    "precise-mass",
    {"height", "abdomen", "wrist", "thigh"},
    {},
    [](const cli::Inputs& in) {
        // Four texts of the same type go in by position; height, abdomen, wrist, thigh is the
        // order that preciseMass receives.
        return cli::guarded("", a::kPreciseMassFailure, [&] {
            return a::preciseMass(in.field("height"), in.field("abdomen"), in.field("wrist"),
                                  in.field("thigh"), in.separator);
        });
    },
}};

const cli::Registration childMass1to8{{
    "child-mass-1-8",
    {"age"},
    {},
    [](const cli::Inputs& in) {
        // The age range is not tested here. With --age=9 the text still goes to childMass1to8, and
        // whatever it returns counts as a success with an empty message.
        return cli::guarded("", a::kChildMass1to8Failure,
                            [&] { return a::childMass1to8(in.field("age"), in.separator); });
    },
}};

const cli::Registration childMass8to13{{
    "child-mass-8-13",
    {"age"},
    {},
    [](const cli::Inputs& in) {
        return cli::guarded("", a::kChildMass8to13Failure,
                            [&] { return a::childMass8to13(in.field("age"), in.separator); });
    },
}};

// The body-surface labels append to their text; on the command line that is
// the prompt they show at start.
const cli::Registration childSurfaceMass{{
    "child-surface-mass",
    {"mass"},
    {},
    [](const cli::Inputs& in) {
        // One string serves two purposes: the calculation receives it as the text to extend, and
        // guarded returns it unchanged as the label on failure.
        const std::string start(a::kSurfacePromptAtStart);
        return cli::guarded(start, a::kChildSurfaceByMassFailure, [&] {
            return a::childSurfaceByMass(start, in.field("mass"), in.separator);
        });
    },
}};

const cli::Registration childSurfaceAge{{
    "child-surface-age",
    {"age"},
    {},
    [](const cli::Inputs& in) {
        const std::string start(a::kSurfacePromptAtStart);
        return cli::guarded(start, a::kChildSurfaceByAgeFailure, [&] {
            return a::childSurfaceByAge(start, in.field("age"), in.separator);
        });
    },
}};

const cli::Registration massLoss{{
    "mass-loss",
    {"normal", "actual"},
    {},
    [](const cli::Inputs& in) {
        // The normal mass comes first and the actual mass second; swapping them would compile and
        // exchange their roles.
        return cli::guarded("", a::kMassLossFailure, [&] {
            return a::massLoss(in.field("normal"), in.field("actual"), in.separator);
        });
    },
}};

}  // namespace
