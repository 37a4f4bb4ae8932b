// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The general tab: temperature scales, solution strength, gas cylinders.
#include "lekarium.h"
#include "texts.h"
#include "ui_general.h"
#include "widgets/crlabel.h"
#include "widgets/radiogroup.h"

#include <QPushButton>

using lekarium::shown;

namespace {
// The field's caption for a direction of the radio group.
QString direction(int item)
{
    // The direction is the calculator's first choice, the same one that the temperature bindings
    // below fill with 0 or 1.
    const auto& to = catalog::calculator(catalog::Id::Temperature).choices.at(0);
    // The item order of the table must match those numbers. at() throws for an item that is not
    // there, and a negative item turns into a huge index and throws too, so callers pass 0 or 1
    // only.
    return shown(to.items.at(static_cast<std::size_t>(item)).fieldCaption);
}
}  // namespace

void TForm1::bindGeneralTab()
{
    using catalog::Id;
    using Swap = lekarium::Binding::Swap;
    // The temperature: one compute button for each direction, the radio group
    // showing one of them; neither is hidden by a compute.
    bindings_.add({.calculator = Id::Temperature, .fields = {general->Edit1},
                   .choices = {[] { return 0; }}, .items = {general->RadioGroup1},
                   .label = general->Label1, .compute = general->Button1,
                   .clear = general->Button3, .swap = Swap::ComputeStays});
    bindings_.add({.calculator = Id::Temperature, .fields = {general->Edit1},
                   .choices = {[] { return 1; }}, .label = general->Label1,
                   .compute = general->Button2, .clear = general->Button3,
                   .swap = Swap::ComputeStays});
    bindings_.add({.calculator = Id::SolutionMg, .fields = {general->Edit2, general->Edit3},
                   .label = general->Label3, .compute = general->Button4,
                   .clear = general->Button5});
    bindings_.add({.calculator = Id::SolutionPercent,
                   .fields = {general->Edit4, general->Edit5}, .label = general->Label8,
                   .compute = general->Button6, .clear = general->Button7});
    bindings_.add({.calculator = Id::Oxygen, .fields = {general->Edit6, general->Edit7},
                   .label = general->Label11, .compute = general->Button8,
                   .clear = general->Button9});
    // Nitrous oxide: its clear button Button11 belongs to the outer box
    // GroupBox4 and lies exactly over Button10.
    bindings_.add({.calculator = Id::NitrousOxide, .fields = {general->Edit8, general->Edit9},
                   .label = general->Label14, .compute = general->Button10,
                   .clear = general->Button11});
}

void TForm1::connectGeneralTab()
{
    connect(general->RadioGroup1, &lekarium::RadioGroup::clicked, this, &TForm1::RadioGroup1Click);
}

void TForm1::RadioGroup1Click()
{
    // Item 0 is one direction, and any other index, also -1 for no selection, is treated as the
    // second. Edit1 and Label1 are not touched, so a typed number stays for use in the other
    // direction.
    if (general->RadioGroup1->itemIndex() == 0) {
        lekarium::writeLabel(general->Label2, direction(0), lekarium::Sizing::ToText);
        // The visible button must match the caption. With item 1 selected, Label2 gets the caption
        // of direction 1 and Button2 is shown, whose binding computes with choice 1.
        general->Button1->show();
        general->Button2->hide();
    } else {
        general->Button2->show();
        lekarium::writeLabel(general->Label2, direction(1), lekarium::Sizing::ToText);
        general->Button1->hide();
    }
}
