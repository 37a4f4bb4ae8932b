// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The physiological-need window: the hourly fluid need by body mass.  Created
// hidden at start-up; "вычисление ОФП" on the infusions tab shows it.  Closing
// it only hides it: the input, the result, the visible button and the place
// stay until the program ends.
#pragma once

#include "binding.h"

#include <QPoint>
#include <QWidget>
#include <memory>

namespace Ui {
class TForm2;
}

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // Shows the window beside the main window, not modal, and brings it to the
    // front.  The first time it is shown it is centred over `mainWindow`;
    // afterwards it opens where it was last.
    void showFrom(const QWidget& mainWindow);

    // Where the window goes when first shown over `mainWindow`: centred by the
    // outer (frame) sizes of both, each half dropping its fraction, a negative
    // coordinate set to 0.
    QPoint centredOver(const QWidget& mainWindow) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TForm2> ui;
    bool shownBefore_ = false;
    lekarium::Bindings bindings_;
};
