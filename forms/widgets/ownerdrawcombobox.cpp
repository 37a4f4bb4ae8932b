// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ownerdrawcombobox.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace lekarium {

namespace {

// The default drawing of an owner-drawn item: the row filled with the
// background (the highlight when selected), the text from the left edge + 2.
class PlainItemDelegate : public QAbstractItemDelegate {
public:
    // The box is both the parent, which deletes the delegate, and the source of font and item
    // height, so box_ stays valid while the delegate is in use.
    explicit PlainItemDelegate(OwnerDrawComboBox* box) : QAbstractItemDelegate(box), box_(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect,
                          selected ? option.palette.highlight() : option.palette.base());
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText
                                                      : QPalette::Text));
        painter->setFont(box_->font());
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // The height is read from the box on each call, so a later setItemHeight() needs no new
        // delegate.
        return {option.rect.width(), box_->itemHeight()};
    }

private:
    OwnerDrawComboBox* box_;
};

}  // namespace

OwnerDrawComboBox::OwnerDrawComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setItemDelegate(new PlainItemDelegate(this));
}

void OwnerDrawComboBox::setItemHeight(int height)
{
    itemHeight_ = height;
    // paintEvent() places its text by this height too, so the closed box needs a repaint besides
    // the new layout.
    updateGeometry();
    update();
}

void OwnerDrawComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Without text and icon the style is left with the frame and arrow; the item's text is drawn
    // once, below, at the owner-drawn position.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    // The selected item in the edit field, as the owner draws it there.
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // A row of item height, centred in the field: with a field 17 high and items of 13 it starts 2
    // pixels down. An item higher than the field gives a negative offset, so the row extends past
    // both edges.
    QRect row(field.left() + 2, field.top() + (field.height() - itemHeight_) / 2,
              field.width() - 2, itemHeight_);
    painter.setPen(palette().color(hasFocus() ? QPalette::HighlightedText : QPalette::Text));
    painter.setFont(font());
    painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, currentText());
}

}  // namespace lekarium
