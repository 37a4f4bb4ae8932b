// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The infusions tab: dopamine, burn infusion, child dose, and the button that
// shows the physiological-need window.
#include "guarded.h"
#include "infusions.h"
#include "lekarium.h"
#include "ofp.h"
#include "separator.h"
#include "ui_infusions.h"
#include "widgets/crlabel.h"
#include "widgets/ownerdrawcombobox.h"

#include <QPushButton>

using lekarium::fieldText;
using lekarium::shown;

namespace {

// The dopamine result label as the calculator writes it, stage by stage.
class DopamineLabel final : public calc::dopamine::Label {
public:
    explicit DopamineLabel(lekarium::CrLabel* label) : label_(label) {}
    std::string caption() const override { return fieldText(label_->caption()); }
    void setCaption(const std::string& text) override { label_->setCaption(shown(text)); }

private:
    lekarium::CrLabel* label_;
};

}  // namespace

void TForm1::connectInfusionsTab()
{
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
void TForm1::Button30Click()
{
    lekarium::guarded(calc::dopamine::kFailureMessage, [&] {
        DopamineLabel label(infusions->Label40);
        calc::dopamine::compute(fieldText(infusions->Edit24->text()),
                                fieldText(infusions->Edit23->text()),
                                fieldText(infusions->Edit25->text()),
                                infusions->ComboBox1->currentIndex(), lekarium::decimalSeparator(),
                                label);
    });
}

// Burn infusion.
void TForm1::Button31Click()
{
    lekarium::guarded(calc::burn::kFailureMessage, [&] {
        const auto text = calc::burn::compute(fieldText(infusions->Edit27->text()),
                                              fieldText(infusions->Edit28->text()),
                                              fieldText(infusions->Edit26->text()),
                                              lekarium::decimalSeparator());
        infusions->Label44->setCaption(shown(text));
        infusions->Button31->hide();
        infusions->Button32->show();
    });
}

void TForm1::Button32Click()
{
    lekarium::emptyField(infusions->Edit26);
    lekarium::emptyField(infusions->Edit27);
    lekarium::emptyField(infusions->Edit28);
    infusions->Label44->setCaption(QString());
    infusions->Button32->hide();
    infusions->Button31->show();
}

void TForm1::Button33Click()
{
    if (form2_)
        form2_->showFrom(*this);
}

// Child dose.  No guard of its own: a failure goes on to the application's
// default failure display, and the label and buttons stay as they were.
void TForm1::Button36Click()
{
    lekarium::unguarded([&] {
        const auto text = calc::childdose::compute(fieldText(infusions->Edit29->text()),
                                                   fieldText(infusions->Edit30->text()),
                                                   lekarium::decimalSeparator());
        infusions->Label54->setCaption(shown(text));
        infusions->Button36->hide();
        infusions->Button37->show();
    });
}

void TForm1::Button37Click()
{
    infusions->Button37->hide();
    infusions->Button36->show();
    lekarium::emptyField(infusions->Edit29);
    lekarium::emptyField(infusions->Edit30);
    infusions->Label54->setCaption(QString());
}
