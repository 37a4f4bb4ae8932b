// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The children sheet: mass by age, body surface, mass lost, airway devices.
#include "lekarium.h"
#include "texts.h"
#include "ui_children.h"
#include "widgets/clickgroupbox.h"
#include "widgets/crlabel.h"

#include <QComboBox>

using lekarium::Sizing;
using lekarium::writeLabel;

void TForm1::bindChildrenSheet()
{
    using catalog::Id;
    using Swap = lekarium::Binding::Swap;
    // Mass for ages 1 to 8 and 8 to 13: an age out of range is reported in the
    // label and the buttons are swapped all the same.
    bindings_.add({.calculator = Id::ChildMass1to8, .fields = {children->Edit17},
                   .label = children->Label27, .compute = children->Button20,
                   .clear = children->Button21});
    bindings_.add({.calculator = Id::ChildMass8to13, .fields = {children->Edit18},
                   .label = children->Label29, .compute = children->Button22,
                   .clear = children->Button23, .swap = Swap::ShowClearFirst});
    // Body surface: appended to the text the label holds.
    bindings_.add({.calculator = Id::ChildSurfaceMass, .fields = {children->Edit19},
                   .label = children->Label30, .compute = children->Button24,
                   .clear = children->Button25, .labelSizing = Sizing::ToText});
    bindings_.add({.calculator = Id::ChildSurfaceAge, .fields = {children->Edit20},
                   .label = children->Label33, .compute = children->Button26,
                   .clear = children->Button27, .labelSizing = Sizing::ToText});
    bindings_.add({.calculator = Id::MassLoss, .fields = {children->Edit21, children->Edit22},
                   .label = children->Label36, .compute = children->Button28,
                   .clear = children->Button29, .labelSizing = Sizing::ToText});
    // The look-ups: only the user's choice of an item shows its row (not a
    // change made by the program); the mask's size and cuff volume in a label
    // each, the tube's three lines in one.
    const auto item = [](QComboBox* list) { return [list] { return list->currentIndex(); }; };
    bindings_.add({.calculator = Id::LaryngealMask, .choices = {item(children->ComboBox2)},
                   .items = {children->ComboBox2}, .label = children->Label49,
                   .moreLabels = {children->Label50},
                   .resultCaptions = {children->Label47, children->Label48},
                   .list = children->ComboBox2, .swap = Swap::ComputeStays,
                   .labelSizing = Sizing::ToText});
    bindings_.add({.calculator = Id::TrachealTube, .choices = {item(children->ComboBox3)},
                   .items = {children->ComboBox3}, .label = children->Label56,
                   .list = children->ComboBox3, .swap = Swap::ComputeStays});
}

void TForm1::connectChildrenSheet()
{
    // The mask labels are larger than the other result labels: 16 pixels at
    // any screen resolution (the layout file can only give points).
    for (lekarium::CrLabel* label : {children->Label49, children->Label50}) {
        QFont font = label->font();
        font.setPixelSize(16);
        label->setFont(font);
    }
    connect(children->GroupBox20, &lekarium::ClickGroupBox::areaClicked, this,
            &TForm1::GroupBox20Click);
    connect(children->GroupBox21, &lekarium::ClickGroupBox::areaClicked, this,
            &TForm1::GroupBox21Click);
}

// A click on a look-up's box chooses no item and empties its labels.
void TForm1::GroupBox20Click()
{
    children->ComboBox2->setCurrentIndex(-1);
    writeLabel(children->Label49, QString(), Sizing::ToText);
    writeLabel(children->Label50, QString(), Sizing::ToText);
}

void TForm1::GroupBox21Click()
{
    children->ComboBox3->setCurrentIndex(-1);
    writeLabel(children->Label56, QString());
}
