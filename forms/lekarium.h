// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: four tabs of bedside calculators, one source file per tab.
// The calculators are binding rows (binding.h); the few handlers of the
// window's own are named after their control and event.
#pragma once

#include "binding.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TForm1;
class TabSheet1;
class TabSheet3;
class TabSheet4;
class TabSheet8;
class TabSheet10;
}  // namespace Ui

class TForm2;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The physiological-need window that "вычисление ОФП" shows.
    void setForm2(TForm2* form2) { form2_ = form2; }

    // What is the window's own beside the binding rows: the temperature's
    // radio group, the airway lists' reset by a click on their box, the
    // button that shows the physiological-need window, the About link.
    void RadioGroup1Click();
    void GroupBox20Click();
    void GroupBox21Click();
    void Button33Click();
    void StaticText2Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The binding rows of each tab, added before the window shows the table's
    // texts; then what each tab connects or sets up of its own.
    void bindGeneralTab();
    void bindAdultsSheet();
    void bindChildrenSheet();
    void bindInfusionsTab();
    void connectGeneralTab();
    void connectChildrenSheet();
    void connectInfusionsTab();
    void connectAboutTab();
    void showWindowTexts();

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<Ui::TabSheet1> general;
    std::unique_ptr<Ui::TabSheet3> adults;
    std::unique_ptr<Ui::TabSheet4> children;
    std::unique_ptr<Ui::TabSheet8> infusions;
    std::unique_ptr<Ui::TabSheet10> about;
    TForm2* form2_ = nullptr;
    lekarium::Bindings bindings_;   // the compute/clear pairs of every tab
};
