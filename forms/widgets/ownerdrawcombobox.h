// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A drop-down list drawn by its owner with fixed item heights and no drawing of
// its own: every item is `itemHeight` pixels high and shows as plain text in the
// control's font, two pixels from the left, the selected item in the highlight
// colours.  It cannot be typed into, and once it holds items one of them is
// always selected.
//
// QComboBox::activated comes each time the user picks an item, with the mouse,
// the wheel or the arrow keys; setting the index from code (as the window's
// layout does when it is built) sends no activated.
#pragma once

#include <QComboBox>

namespace lekarium {

class OwnerDrawComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)
public:
    explicit OwnerDrawComboBox(QWidget* parent = nullptr);

    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int itemHeight_ = 13;
};

}  // namespace lekarium
