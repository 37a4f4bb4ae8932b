// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ofp.h"

#include "accessibility.h"
#include "numbers.h"
#include "separator.h"
#include "texts.h"
#include "ui_ofp.h"
#include "widgets/crlabel.h"
#include "widgets/keypress.h"
#include "widgets/labelededit.h"
#include "window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <algorithm>

using lekarium::shown;

TForm2::TForm2(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm2>())
{
    lekarium::installAccessibility();
    ui->setupUi(this);

    // The field's own label: black bold, 3 pixels above the blue field.
    QLabel* caption = ui->LabeledEdit1->editLabel();
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    QPalette black = caption->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    caption->setPalette(black);
    caption->adjustSize();
    ui->LabeledEdit1->setLabelSpacing(3);
    lekarium::prepareWindow(this, {294, 115});

    ui->Label1->setCaption(shown(catalog::calculator(catalog::Id::FluidNeed).startText));

    auto* keys = new lekarium::KeyPressHook(
        [this](QLineEdit* field, char32_t& key) { LabeledEdit1KeyPress(field, key); }, this);
    keys->attach(ui->LabeledEdit1);
    bindings_.add({.calculator = catalog::Id::FluidNeed, .fields = {ui->LabeledEdit1},
                   .label = ui->Label1, .compute = ui->Button1, .clear = ui->Button2,
                   .swap = lekarium::Binding::Swap::ShowClearFirst});
    // Escape closes the window, which only hides it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
}

TForm2::~TForm2() = default;

QPoint TForm2::centredOver(const QWidget& mainWindow) const
{
    const QRect outer = mainWindow.frameGeometry();
    const QRect inner = mainWindow.geometry();
    // The frame of a window not yet shown is not known; it has the same
    // decorations as the main window, so it gets the same frame.
    const int width = this->width() + (outer.width() - inner.width());
    const int height = this->height() + (outer.height() - inner.height());
    const int left = outer.left() + (outer.width() - width) / 2;
    const int top = outer.top() + (outer.height() - height) / 2;
    return {std::max(left, 0), std::max(top, 0)};
}

void TForm2::showFrom(const QWidget& mainWindow)
{
    if (!shownBefore_)
        move(centredOver(mainWindow));
    show();
    raise();
    activateWindow();
}

void TForm2::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        shownBefore_ = true;
    QWidget::showEvent(event);
}

void TForm2::LabeledEdit1KeyPress(QLineEdit*, char32_t& key)
{
    key = calc::keyFilter(key, lekarium::decimalSeparator());
}

void TForm2::Button1Click() { bindings_.compute(ui->Button1); }
void TForm2::Button2Click() { bindings_.clear(ui->Button2); }
