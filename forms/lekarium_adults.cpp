// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The adults sheet: body mass, Quetelet index, body surface, vital capacity,
// precise body mass.
#include "lekarium.h"
#include "ui_adults.h"
#include "widgets/crlabel.h"
#include "widgets/labelededit.h"

#include <QPushButton>
#include <QRadioButton>


// Ties each calculator of the sheet to its input fields, result label and pair of buttons, then
// connects the buttons' clicks. A click reaches a one-line handler, which passes its own button to
// bindings_, and the binding added here for that button says what to read and where to write. A
// button therefore needs its binding, its connection and its handler to agree.
void TForm1::connectAdultsSheet()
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
    // The choice is a function, not a value: it holds the button's pointer and looks at it when
    // called. It gives 0 while RadioButton1 is checked and 1 in every other case, also when
    // neither button is checked.
    bindings_.add({.calculator = Id::Quetelet, .fields = {adults->Edit11, adults->Edit12},
                   .choices = {sex(adults->RadioButton1)}, .label = adults->Label19,
                   .compute = adults->Button14, .clear = adults->Button15,
                   .swap = Swap::ShowClearFirst});
    // Members left out, such as the choices here, keep the defaults of Binding. Those given must
    // stay in the order in which Binding declares them, as designated initializers require.
    bindings_.add({.calculator = Id::BodySurface, .fields = {adults->Edit13, adults->Edit14},
                   .label = adults->Label22, .compute = adults->Button16,
                   .clear = adults->Button17, .swap = Swap::ShowClearFirst});
    // Reads its own radio button, RadioButton3, so the sex chosen for the Quetelet index has no
    // effect on this one.
    bindings_.add({.calculator = Id::VitalCapacity, .fields = {adults->Edit15, adults->Edit16},
                   .choices = {sex(adults->RadioButton3)}, .label = adults->Label23,
                   .compute = adults->Button18, .clear = adults->Button19});
    // Precise body mass from height and three circumferences.
    bindings_.add({.calculator = Id::PreciseMass,
                   .fields = {adults->LabeledEdit1, adults->LabeledEdit2, adults->LabeledEdit3,
                              adults->LabeledEdit4},
                   .label = adults->Label45, .compute = adults->Button34,
                   .clear = adults->Button35});

    // Connected by hand, one line for each button; adding a binding above does not by itself make
    // a button react.
    connect(adults->Button12, &QPushButton::clicked, this, &TForm1::Button12Click);
    connect(adults->Button13, &QPushButton::clicked, this, &TForm1::Button13Click);
    connect(adults->Button14, &QPushButton::clicked, this, &TForm1::Button14Click);
    connect(adults->Button15, &QPushButton::clicked, this, &TForm1::Button15Click);
    connect(adults->Button16, &QPushButton::clicked, this, &TForm1::Button16Click);
    connect(adults->Button17, &QPushButton::clicked, this, &TForm1::Button17Click);
    connect(adults->Button18, &QPushButton::clicked, this, &TForm1::Button18Click);
    connect(adults->Button19, &QPushButton::clicked, this, &TForm1::Button19Click);
    connect(adults->Button34, &QPushButton::clicked, this, &TForm1::Button34Click);
    connect(adults->Button35, &QPushButton::clicked, this, &TForm1::Button35Click);
}

// The button passed here must be the one named as .compute in its binding, and for a clear handler
// the one named as .clear.
void TForm1::Button12Click() { bindings_.compute(adults->Button12); }
void TForm1::Button13Click() { bindings_.clear(adults->Button13); }
void TForm1::Button14Click() { bindings_.compute(adults->Button14); }
void TForm1::Button15Click() { bindings_.clear(adults->Button15); }
void TForm1::Button16Click() { bindings_.compute(adults->Button16); }
void TForm1::Button17Click() { bindings_.clear(adults->Button17); }
void TForm1::Button18Click() { bindings_.compute(adults->Button18); }
void TForm1::Button19Click() { bindings_.clear(adults->Button19); }
void TForm1::Button34Click() { bindings_.compute(adults->Button34); }
void TForm1::Button35Click() { bindings_.clear(adults->Button35); }
