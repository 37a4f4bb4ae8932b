// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lekarium.h"

#include "accessibility.h"
#include "ofp.h"
#include "ui_about.h"
#include "ui_adults.h"
#include "ui_children.h"
#include "ui_general.h"
#include "ui_infusions.h"
#include "ui_lekarium.h"
#include "windowtexts.h"
#include "window.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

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

    bindGeneralTab();
    bindAdultsSheet();
    bindChildrenSheet();
    bindInfusionsTab();
    bindings_.showTexts();
    showWindowTexts();

    // Opens at its design place.
    lekarium::prepareWindow(this, {555, 402}, bindings_);
    move(258, 136);

    bindings_.connect(this);
    connectGeneralTab();
    connectChildrenSheet();
    connectInfusionsTab();
    connectAboutTab();
}

TForm1::~TForm1() = default;

// The texts that are no calculator's: the caption and the About tab.
void TForm1::showWindowTexts()
{
    const catalog::WindowTexts& texts = catalog::windowTexts();
    setWindowTitle(lekarium::shown(texts.caption));
    ui->PageControl1->setTabText(ui->PageControl1->indexOf(ui->TabSheet10), lekarium::shown(texts.aboutTab));
    about->Memo1->setPlainText(lekarium::shown(texts.aboutText));
    about->StaticText1->setText(lekarium::shown(texts.siteInvitation));
}

// Closing the main window ends the program, also while Form2 is shown.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (form2_)
        form2_->hide();
    QWidget::closeEvent(event);
}
