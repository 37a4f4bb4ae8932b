// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The children sheet: mass by age, body surface, mass lost, airway devices.
#include "airway.h"
#include "anthropometry.h"
#include "hints.h"
#include "lekarium.h"
#include "lekarium_version.h"
#include "texts.h"
#include "ui_children.h"
#include "widgets/clickgroupbox.h"
#include "widgets/crlabel.h"

#include <QComboBox>
#include <QPushButton>

namespace anthropometry = calc::anthropometry;
using lekarium::shown;
using lekarium::Sizing;
using lekarium::writeLabel;

namespace {

// A look-up's record, for "Копировать с данными" on each of its labels: the
// item chosen and what the labels show.
void setLookUpRecord(catalog::Id id, int item, const std::vector<lekarium::CrLabel*>& labels)
{
    std::string shownText;
    for (const lekarium::CrLabel* label : labels)
        shownText += (shownText.empty() ? "" : "\r") + label->caption().toStdString();
    const catalog::Calculator& lookUp = catalog::calculator(id);
    const catalog::Inputs in{.choices = {item}};
    const QString record = shown(catalog::record(lookUp, in, shownText, {}, LEKARIUM_VERSION));
    for (lekarium::CrLabel* label : labels)
        label->setRecord(record, {});
}

}  // namespace

void TForm1::connectChildrenSheet()
{
    // The mask labels are larger than the other result labels: 16 pixels at
    // any screen resolution (the layout file can only give points).
    for (lekarium::CrLabel* label : {children->Label49, children->Label50}) {
        QFont font = label->font();
        font.setPixelSize(16);
        label->setFont(font);
    }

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
    // Body surface: appended to the text the label holds, which a clear sets
    // to a prompt of its own.
    bindings_.add({.calculator = Id::ChildSurfaceMass, .fields = {children->Edit19},
                   .label = children->Label30, .compute = children->Button24,
                   .clear = children->Button25,
                   .afterClear = shown(anthropometry::kSurfaceByMassPromptAfterClear),
                   .labelSizing = Sizing::ToText});
    bindings_.add({.calculator = Id::ChildSurfaceAge, .fields = {children->Edit20},
                   .label = children->Label33, .compute = children->Button26,
                   .clear = children->Button27,
                   .afterClear = shown(anthropometry::kSurfaceByAgePromptAfterClear),
                   .labelSizing = Sizing::ToText});
    bindings_.add({.calculator = Id::MassLoss, .fields = {children->Edit21, children->Edit22},
                   .label = children->Label36, .compute = children->Button28,
                   .clear = children->Button29, .labelSizing = Sizing::ToText});

    connect(children->Button20, &QPushButton::clicked, this, &TForm1::Button20Click);
    connect(children->Button21, &QPushButton::clicked, this, &TForm1::Button21Click);
    connect(children->Button22, &QPushButton::clicked, this, &TForm1::Button22Click);
    connect(children->Button23, &QPushButton::clicked, this, &TForm1::Button23Click);
    connect(children->Button24, &QPushButton::clicked, this, &TForm1::Button24Click);
    connect(children->Button25, &QPushButton::clicked, this, &TForm1::Button25Click);
    connect(children->Button26, &QPushButton::clicked, this, &TForm1::Button26Click);
    connect(children->Button27, &QPushButton::clicked, this, &TForm1::Button27Click);
    connect(children->Button28, &QPushButton::clicked, this, &TForm1::Button28Click);
    connect(children->Button29, &QPushButton::clicked, this, &TForm1::Button29Click);
    // Only the user's choice of an item, not a change made by the program.
    connect(children->ComboBox2, &QComboBox::activated, this, &TForm1::ComboBox2Change);
    connect(children->ComboBox3, &QComboBox::activated, this, &TForm1::ComboBox3Change);
    connect(children->GroupBox20, &lekarium::ClickGroupBox::areaClicked, this,
            &TForm1::GroupBox20Click);
    connect(children->GroupBox21, &lekarium::ClickGroupBox::areaClicked, this,
            &TForm1::GroupBox21Click);
}

void TForm1::Button20Click() { bindings_.compute(children->Button20); }
void TForm1::Button21Click() { bindings_.clear(children->Button21); }
void TForm1::Button22Click() { bindings_.compute(children->Button22); }
void TForm1::Button23Click() { bindings_.clear(children->Button23); }
void TForm1::Button24Click() { bindings_.compute(children->Button24); }
void TForm1::Button25Click() { bindings_.clear(children->Button25); }
void TForm1::Button26Click() { bindings_.compute(children->Button26); }
void TForm1::Button27Click() { bindings_.clear(children->Button27); }
void TForm1::Button28Click() { bindings_.compute(children->Button28); }
void TForm1::Button29Click() { bindings_.clear(children->Button29); }

// Laryngeal masks: size and cuff volume of the chosen body-mass class.
void TForm1::ComboBox2Change()
{
    if (const auto mask = calc::airway::laryngealMask(children->ComboBox2->currentIndex())) {
        writeLabel(children->Label49, shown(mask->size), Sizing::ToText);
        writeLabel(children->Label50, shown(mask->cuff), Sizing::ToText);
        setLookUpRecord(catalog::Id::LaryngealMask, children->ComboBox2->currentIndex(),
                        {children->Label49, children->Label50});
    }
}

void TForm1::GroupBox20Click()
{
    children->ComboBox2->setCurrentIndex(-1);
    writeLabel(children->Label49, QString(), Sizing::ToText);
    writeLabel(children->Label50, QString(), Sizing::ToText);
}

// Tracheal tubes: three lines of data for the chosen age.
void TForm1::ComboBox3Change()
{
    const int index = children->ComboBox3->currentIndex();
    writeLabel(children->Label56, shown(calc::airway::trachealTube(index)));
    if (index >= 0)
        setLookUpRecord(catalog::Id::TrachealTube, index, {children->Label56});
}

void TForm1::GroupBox21Click()
{
    children->ComboBox3->setCurrentIndex(-1);
    writeLabel(children->Label56, QString());
}
