// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lekarium.h"

#include "accessibility.h"
#include "numbers.h"
#include "ofp.h"
#include "separator.h"
#include "ui_about.h"
#include "ui_adults.h"
#include "ui_children.h"
#include "ui_general.h"
#include "ui_infusions.h"
#include "ui_lekarium.h"
#include "widgets/keypress.h"
#include "widgets/labelededit.h"
#include "window.h"

#include <QCloseEvent>
#include <QLineEdit>

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::TForm1>()),
      general(std::make_unique<Ui::TabSheet1>()),
      adults(std::make_unique<Ui::TabSheet3>()),
      children(std::make_unique<Ui::TabSheet4>()),
      infusions(std::make_unique<Ui::TabSheet8>()),
      about(std::make_unique<Ui::TabSheet10>())
{
    lekarium::installAccessibility();
    ui->setupUi(this);
    general->setupUi(ui->TabSheet1);
    adults->setupUi(ui->TabSheet3);
    children->setupUi(ui->TabSheet4);
    infusions->setupUi(ui->TabSheet8);
    about->setupUi(ui->TabSheet10);

    // Opens at its design place.
    lekarium::prepareWindow(this, {555, 402});
    move(258, 136);

    connectGeneralTab();
    connectAdultsSheet();
    connectChildrenSheet();
    connectInfusionsTab();
    connectAboutTab();
    attachKeyFilters();
}

TForm1::~TForm1() = default;

void TForm1::attachKeyFilters()
{
    auto* edits = new lekarium::KeyPressHook(
        [this](QLineEdit* field, char32_t& key) { Edit1KeyPress(field, key); }, this);
    auto* labeled = new lekarium::KeyPressHook(
        [this](QLineEdit* field, char32_t& key) { LabeledEdit1KeyPress(field, key); }, this);
    // Every input field by its kind, but a field that the table says takes
    // any character.
    for (auto* field : findChildren<QLineEdit*>()) {
        if (bindings_.takesAnyCharacter(field))
            continue;
        if (qobject_cast<lekarium::LabeledEdit*>(field))
            labeled->attach(field);
        else
            edits->attach(field);
    }
}

void TForm1::Edit1KeyPress(QLineEdit*, char32_t& key)
{
    key = calc::keyFilter(key, lekarium::decimalSeparator());
}

void TForm1::LabeledEdit1KeyPress(QLineEdit*, char32_t& key)
{
    key = calc::keyFilter(key, lekarium::decimalSeparator());
}

// Closing the main window ends the program, also while Form2 is shown.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (form2_)
        form2_->hide();
    QWidget::closeEvent(event);
}
