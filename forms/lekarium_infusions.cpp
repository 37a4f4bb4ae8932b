// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The infusions tab: dopamine, burn infusion, child dose, and the button that
// shows the physiological-need window.
#include "lekarium.h"
#include "ofp.h"
#include "ui_infusions.h"
#include "widgets/crlabel.h"
#include "widgets/ownerdrawcombobox.h"

#include <QPushButton>

void TForm1::connectInfusionsTab()
{
    using catalog::Id;
    // Dopamine: the dose range is the list's item (none: -1).
    bindings_.add({.calculator = Id::Dopamine,
                   .fields = {infusions->Edit24, infusions->Edit23, infusions->Edit25},
                   .choices = {[combo = infusions->ComboBox1] { return combo->currentIndex(); }},
                   .label = infusions->Label40, .compute = infusions->Button30,
                   .swap = lekarium::Binding::Swap::ComputeStays});
    bindings_.add({.calculator = Id::Burn,
                   .fields = {infusions->Edit27, infusions->Edit28, infusions->Edit26},
                   .label = infusions->Label44, .compute = infusions->Button31,
                   .clear = infusions->Button32});
    bindings_.add({.calculator = Id::ChildDose,
                   .fields = {infusions->Edit29, infusions->Edit30},
                   .label = infusions->Label54, .compute = infusions->Button36,
                   .clear = infusions->Button37});

    // One handler for the button and for the user's choice of a dose range.
    connect(infusions->Button30, &QPushButton::clicked, this, &TForm1::Button30Click);
    connect(infusions->ComboBox1, &QComboBox::activated, this, &TForm1::Button30Click);
    connect(infusions->Button31, &QPushButton::clicked, this, &TForm1::Button31Click);
    connect(infusions->Button32, &QPushButton::clicked, this, &TForm1::Button32Click);
    connect(infusions->Button33, &QPushButton::clicked, this, &TForm1::Button33Click);
    connect(infusions->Button36, &QPushButton::clicked, this, &TForm1::Button36Click);
    connect(infusions->Button37, &QPushButton::clicked, this, &TForm1::Button37Click);
}

// Dopamine.  No clear button; the label keeps the stages written before a
// failure.
void TForm1::Button30Click() { bindings_.compute(infusions->Button30); }
void TForm1::Button31Click() { bindings_.compute(infusions->Button31); }
void TForm1::Button32Click() { bindings_.clear(infusions->Button32); }

void TForm1::Button33Click()
{
    if (form2_)
        form2_->showFrom(*this);
}

// Child dose.  No guard of its own: a failure goes on to the application's
// default failure display, and the label and buttons stay as they were.
void TForm1::Button36Click() { bindings_.compute(infusions->Button36); }
void TForm1::Button37Click() { bindings_.clear(infusions->Button37); }
