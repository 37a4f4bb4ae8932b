// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "labelededit.h"

#include <QEvent>
#include <QLabel>

namespace lekarium {

// Pairs an input field with a label that is its sibling, not its child, so it can stand above the
// field. Moving the field or changing the label's text, spacing or parent places it again.
LabeledEdit::LabeledEdit(QWidget* parent) : QLineEdit(parent), label_(new QLabel(parent))
{
    label_->setTextFormat(Qt::PlainText);
    label_->setBuddy(this);
}

QString LabeledEdit::labelText() const { return label_->text(); }

void LabeledEdit::setLabelText(const QString& text)
{
    label_->setText(text);
    label_->adjustSize();
    placeLabel();
}

void LabeledEdit::setLabelSpacing(int spacing)
{
    spacing_ = spacing;
    placeLabel();
}

void LabeledEdit::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    placeLabel();
}

void LabeledEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ParentChange) {
        label_->setParent(parentWidget());
        // setParent() hides a widget, so the label must be shown again.
        label_->show();
        placeLabel();
    }
}

void LabeledEdit::placeLabel()
{
    // A field at y 50 with a label 16 high and spacing 3 puts the label at 31.
    label_->move(x(), y() - label_->height() - spacing_);
}

}  // namespace lekarium
