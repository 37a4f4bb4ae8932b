// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace lekarium {

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this))
{
    // A stop in the tab order that hands the focus on to its items (a group
    // box that takes no focus is left out when the window sets its order).
    setFocusPolicy(Qt::TabFocus);
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on || id == index_)
            return;
        index_ = id;
        followSelection();
        emit clicked();
    });
}

void RadioGroup::setItems(const QStringList& items)
{
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    items_ = items;
    // The items take the group's own place in the tab order, in their order,
    // whether the window's tab order was set before the items or after.
    QWidget* previous = this;
    for (int k = 0; k < items.size(); ++k) {
        auto* b = new QRadioButton(items[k], this);
        group_->addButton(b, k);
        QWidget::setTabOrder(previous, b);
        previous = b;
    }
    setItemIndex(index_);   // the layout may give the index before the items
    arrange();
}

int RadioGroup::itemIndex() const
{
    return index_ >= 0 && index_ < items_.size() ? index_ : -1;
}

void RadioGroup::setItemIndex(int index)
{
    QSignalBlocker block(group_);
    index_ = index;
    if (QAbstractButton* b = group_->button(index))
        b->setChecked(true);
    followSelection();
}

// Focus given to the group goes to its selected item, or the first.
void RadioGroup::followSelection()
{
    QAbstractButton* selected = group_->button(itemIndex());
    setFocusProxy(selected ? selected : group_->button(0));
}

QRadioButton* RadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton*>(group_->button(index));
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    arrange();
}

// One column: the items share the height below the caption evenly, each
// starting 8 pixels from the left edge, as the classic radio group lays them.
void RadioGroup::arrange()
{
    const int count = static_cast<int>(items_.size());
    if (count == 0)
        return;
    const int top = title().isEmpty() ? 4 : fontMetrics().height();
    const int available = height() - top - 4;
    const int rowHeight = available / count;
    for (int k = 0; k < count; ++k) {
        QAbstractButton* b = group_->button(k);
        const int h = b->sizeHint().height();
        b->setGeometry(8, top + k * rowHeight + (rowHeight - h) / 2, width() - 12, h);
    }
}

}  // namespace lekarium
