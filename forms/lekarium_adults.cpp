// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The adults sheet: body mass, Quetelet index, body surface, vital capacity,
// precise body mass.
#include "lekarium.h"
#include "ui_adults.h"
#include "widgets/crlabel.h"
#include "widgets/labelededit.h"

#include <QRadioButton>

void TForm1::bindAdultsSheet()
{
    using catalog::Id;
    using Swap = lekarium::Binding::Swap;
    using lekarium::Sizing;
    // The sex of a verdict is the one selected at the moment of the compute;
    // a clear keeps it.
    const auto sex = [](QRadioButton* men) { return [men] { return men->isChecked() ? 0 : 1; }; };
    // Body mass: its result label sizes itself to its text.
    bindings_.add({.calculator = Id::BodyMass, .fields = {adults->Edit10},
                   .label = adults->Label16, .compute = adults->Button12,
                   .clear = adults->Button13, .labelSizing = Sizing::ToText});
    bindings_.add({.calculator = Id::Quetelet, .fields = {adults->Edit11, adults->Edit12},
                   .choices = {sex(adults->RadioButton1)},
                   .items = {adults->RadioButton1, adults->RadioButton2}, .label = adults->Label19,
                   .compute = adults->Button14, .clear = adults->Button15,
                   .swap = Swap::ShowClearFirst});
    bindings_.add({.calculator = Id::BodySurface, .fields = {adults->Edit13, adults->Edit14},
                   .label = adults->Label22, .compute = adults->Button16,
                   .clear = adults->Button17, .swap = Swap::ShowClearFirst});
    bindings_.add({.calculator = Id::VitalCapacity, .fields = {adults->Edit15, adults->Edit16},
                   .choices = {sex(adults->RadioButton3)},
                   .items = {adults->RadioButton3, adults->RadioButton4}, .label = adults->Label23,
                   .compute = adults->Button18, .clear = adults->Button19});
    // Precise body mass from height and three circumferences.
    bindings_.add({.calculator = Id::PreciseMass,
                   .fields = {adults->LabeledEdit1, adults->LabeledEdit2, adults->LabeledEdit3,
                              adults->LabeledEdit4},
                   .label = adults->Label45, .compute = adults->Button34,
                   .clear = adults->Button35});
}
