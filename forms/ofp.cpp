// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ofp.h"

#include "accessibility.h"
#include "ui_ofp.h"
#include "widgets/crlabel.h"
#include "widgets/labelededit.h"
#include "window.h"

#include <QLabel>
#include <QShortcut>
#include <QShowEvent>
#include <algorithm>

TForm2::TForm2(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm2>())
{
    lekarium::installAccessibility();
    ui->setupUi(this);
    bindings_.add({.calculator = catalog::Id::FluidNeed, .fields = {ui->LabeledEdit1},
                   .label = ui->Label1, .compute = ui->Button1, .clear = ui->Button2,
                   .swap = lekarium::Binding::Swap::ShowClearFirst});
    bindings_.showTexts();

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
    lekarium::prepareWindow(this, {294, 115}, bindings_);
    bindings_.connect(this);
    // Escape closes the window, which only hides it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

// Defined here because unique_ptr needs the complete Ui::TForm2, which the header only
// forward-declares.
TForm2::~TForm2() = default;

QPoint TForm2::centredOver(const QWidget& mainWindow) const
{
    const QRect outer = mainWindow.frameGeometry();
    const QRect inner = mainWindow.geometry();
    // The frame of a window not yet shown is not known; it has the same
    // decorations as the main window, so it gets the same frame.
    const int width = this->width() + (outer.width() - inner.width());
    const int height = this->height() + (outer.height() - inner.height());
    // With an outer frame at 100, 800 wide and 784 inside, a window 294 wide counts as 310 and
    // goes to 100 + 490 / 2 = 345.
    const int left = outer.left() + (outer.width() - width) / 2;
    const int top = outer.top() + (outer.height() - height) / 2;
    return {std::max(left, 0), std::max(top, 0)};
}

void TForm2::showFrom(const QWidget& mainWindow)
{
    // Tested before show(), whose show event sets the flag.
    if (!shownBefore_)
        move(centredOver(mainWindow));
    show();
    raise();
    activateWindow();
}

void TForm2::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, such as on restoring a minimised
    // window; they do not count as a first show.
    if (!event->spontaneous())
        shownBefore_ = true;
    QWidget::showEvent(event);
}
