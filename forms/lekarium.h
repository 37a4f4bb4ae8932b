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
    // What the constructor builds.  Whole: every control, wired and named.
    // ShownTabFirst (the program's start): the first tab's controls, as they
    // are painted; the rest of the window is built right after its first
    // paint (completeWindow), and at the latest before the first input event
    // of the program is delivered, so that no input and no screen reader's
    // answer to one meets a window that is not whole.  Either way the
    // finished window is the same, control for control.
    enum class Build { Whole, ShownTabFirst };

    explicit TForm1(QWidget* parent = nullptr, Build build = Build::Whole);
    ~TForm1() override;

    // Builds what the constructor left for later, if anything: the other
    // tabs' controls, then what every control does on input and tells screen
    // readers.  Emits completed() once it has.
    void completeWindow();
    bool isComplete() const { return complete_; }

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

signals:
    void completed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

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
    void showAboutTexts();

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<Ui::TabSheet1> general;
    std::unique_ptr<Ui::TabSheet3> adults;
    std::unique_ptr<Ui::TabSheet4> children;
    std::unique_ptr<Ui::TabSheet8> infusions;
    std::unique_ptr<Ui::TabSheet10> about;
    TForm2* form2_ = nullptr;
    bool complete_ = false;
    bool completionPosted_ = false;
    lekarium::Bindings bindings_;   // the compute/clear pairs of every tab
};
