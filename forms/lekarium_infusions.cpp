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

void TForm1::bindInfusionsTab()
{
    using catalog::Id;
    // Dopamine: the dose range is the list's item (none: -1); the button and
    // the user's choice of a dose range compute alike.  No clear button; the
    // label keeps the stages written before a failure.
    bindings_.add({.calculator = Id::Dopamine,
                   .fields = {infusions->Edit24, infusions->Edit23, infusions->Edit25},
                   .choices = {[combo = infusions->ComboBox1] { return combo->currentIndex(); }},
                   .items = {infusions->ComboBox1}, .label = infusions->Label40,
                   .compute = infusions->Button30, .list = infusions->ComboBox1,
                   .swap = lekarium::Binding::Swap::ComputeStays});
    bindings_.add({.calculator = Id::Burn,
                   .fields = {infusions->Edit27, infusions->Edit28, infusions->Edit26},
                   .label = infusions->Label44, .compute = infusions->Button31,
                   .clear = infusions->Button32, .opensWindow = infusions->Button33});
    // Child dose.  No guard of its own: a failure goes on to the application's
    // default failure display, and the label and buttons stay as they were.
    bindings_.add({.calculator = Id::ChildDose,
                   .fields = {infusions->Edit29, infusions->Edit30},
                   .label = infusions->Label54, .compute = infusions->Button36,
                   .clear = infusions->Button37});
}

void TForm1::connectInfusionsTab()
{
    connect(infusions->Button33, &QPushButton::clicked, this, &TForm1::Button33Click);
}

void TForm1::Button33Click()
{
    if (form2_)
        form2_->showFrom(*this);
}
