// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: four tabs of bedside calculators.  Handlers are named after
// their control and event and live in one source file per tab.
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

class QLineEdit;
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

    // The key filters of the input fields.
    void Edit1KeyPress(QLineEdit* sender, char32_t& key);
    void LabeledEdit1KeyPress(QLineEdit* sender, char32_t& key);

    // General tab: temperature scales.
    void RadioGroup1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    // General tab: solution strength.
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    // General tab: gas cylinders.
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();

    // Adults sheet.
    void Button12Click();
    void Button13Click();
    void Button14Click();
    void Button15Click();
    void Button16Click();
    void Button17Click();
    void Button18Click();
    void Button19Click();
    void Button34Click();
    void Button35Click();

    // Children sheet.
    void Button20Click();
    void Button21Click();
    void Button22Click();
    void Button23Click();
    void Button24Click();
    void Button25Click();
    void Button26Click();
    void Button27Click();
    void Button28Click();
    void Button29Click();
    void ComboBox2Change();
    void GroupBox20Click();
    void ComboBox3Change();
    void GroupBox21Click();

    // Infusions tab.
    void Button30Click();
    void Button31Click();
    void Button32Click();
    void Button33Click();
    void Button36Click();
    void Button37Click();

    // About tab.
    void StaticText2Click();

signals:
    void completed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void connectGeneralTab();
    void connectAdultsSheet();
    void connectChildrenSheet();
    void connectInfusionsTab();
    void connectAboutTab();
    void attachKeyFilters();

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
