// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculators of both windows as the user sees them, for the tests that
// check the windows against the core: which fields a calculator reads and in
// which order, its compute and clear buttons, its result label, its texts
// while ready and its own failure message.
//
// This table is written from the window layout, on purpose not derived from
// the forms' code: it exists to catch a handler that reads a field of another
// calculator, reads two fields in the wrong order, forgets a field in its
// clear, or shows another calculator's message.
#pragma once

#include "airway.h"
#include "anthropometry.h"
#include "catalog.h"
#include "fluidneed.h"
#include "gas.h"
#include "infusions.h"
#include "solution.h"
#include "temperature.h"
#include "x87.h"

#include <QString>
#include <QTabWidget>
#include <QWidget>
#include <QStringList>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace formtest {

struct CalculatorControls {
    const char* name;     // as the command line names it
    const char* window;   // "Form1" or "Form2"
    QStringList fields;   // input fields, in the order the calculator reads them
    // Compute buttons.  The temperature calculator has one per direction, in
    // the order of its radio items; its choice is the button pressed.
    QStringList computes;
    QString clear;        // empty: no clear button (dopamine)
    QString label;
    // The control(s) whose state is the calculator's choice: the radio buttons
    // of the sex, in the order men, women; or the list of dose ranges.
    QStringList choice;
    QString startText;    // the label while ready, at start
    QString clearedText;  // the label after a clear
    QString failure;      // its own message; empty: the default failure display
    QStringList filling = {};   // field texts with which it computes a result
    // Its compute button stays shown under a result: the temperature's clear
    // button lies over it, the dopamine calculator has none.
    bool computeStays = false;
};

inline const std::vector<CalculatorControls>& calculators()
{
    static const QString solutionPrompt = QStringLiteral("введите данные");
    static const QString needPrompt =
        QStringLiteral("Введите массу больного и нажмите на кнопку \"расчет\"");
    static const std::vector<CalculatorControls> table = {
        // The general tab.
        {"temperature", "Form1", {"Edit1"}, {"Button1", "Button2"}, "Button3", "Label1", {}, "", "",
         "Че считать?! Цифры где?",
         {"100"}, true},
        {"solution-mg", "Form1", {"Edit2", "Edit3"}, {"Button4"}, "Button5", "Label3", {},
         solutionPrompt + " ", solutionPrompt, "а цифры кто кто вводить будет?!",
         {"5", "30"}},
        {"solution-percent", "Form1", {"Edit4", "Edit5"}, {"Button6"}, "Button7", "Label8", {},
         solutionPrompt, solutionPrompt, "не оставляйте поля ввода пустыми!",
         {"500", "10"}},
        {"oxygen", "Form1", {"Edit6", "Edit7"}, {"Button8"}, "Button9", "Label11", {}, "", "",
         "введите цифры плиз!",
         {"150", "40"}},
        {"nitrous-oxide", "Form1", {"Edit8", "Edit9"}, {"Button10"}, "Button11", "Label14", {}, "", "",
         "введите цифры плиз!",
         {"20", "15"}},
        // The adults sheet.
        {"body-mass", "Form1", {"Edit10"}, {"Button12"}, "Button13", "Label16", {}, "", "",
         "заполняйте поля правильно!",
         {"180"}},
        {"quetelet", "Form1", {"Edit11", "Edit12"}, {"Button14"}, "Button15", "Label19",
         {"RadioButton1", "RadioButton2"}, "", "", "заполните все поля!",
         {"1,8", "65"}},
        {"body-surface", "Form1", {"Edit13", "Edit14"}, {"Button16"}, "Button17", "Label22", {}, "", "",
         "не оставляйте поля пустыми!",
         {"180", "80"}},
        {"vital-capacity", "Form1", {"Edit15", "Edit16"}, {"Button18"}, "Button19", "Label23",
         {"RadioButton3", "RadioButton4"}, "", "", "не оставляйте поля ввода пустыми!",
         {"180", "30"}},
        {"precise-mass", "Form1", {"LabeledEdit1", "LabeledEdit2", "LabeledEdit3", "LabeledEdit4"},
         {"Button34"}, "Button35", "Label45", {}, "", "", "ошибка при вводе значений!",
         {"170", "90", "17", "55"}},
        // The children sheet.
        {"child-mass-1-8", "Form1", {"Edit17"}, {"Button20"}, "Button21", "Label27", {}, "", "",
         "не оставляйте пустые поля!",
         {"2"}},
        {"child-mass-8-13", "Form1", {"Edit18"}, {"Button22"}, "Button23", "Label29", {}, "", "",
         "не оставляйте пустыми поля ввода!",
         {"10"}},
        {"child-surface-mass", "Form1", {"Edit19"}, {"Button24"}, "Button25", "Label30", {}, "S = ",
         "S= ", "не оставляте пустыми поля ввода!",
         {"10"}},
        {"child-surface-age", "Form1", {"Edit20"}, {"Button26"}, "Button27", "Label33", {}, "S = ",
         " S= ", "введите цифры!",
         {"5"}},
        {"mass-loss", "Form1", {"Edit21", "Edit22"}, {"Button28"}, "Button29", "Label36", {}, "", "",
         "не оставляйте пустыми поля!",
         {"20", "18"}},
        // The infusions tab: mass, ampoule, solvent; need, mass, area; dose, age.
        {"dopamine", "Form1", {"Edit24", "Edit23", "Edit25"}, {"Button30"}, "", "Label40", {"ComboBox1"},
         "", "", "заполните все поля ввода!\rа потом уже будем допамин считать!",
         {"60", "200", "50"}, true},
        {"burn", "Form1", {"Edit27", "Edit28", "Edit26"}, {"Button31"}, "Button32", "Label44", {}, "", "",
         "заполните все поля ввода!",
         {"80", "20", "15"}},
        {"child-dose", "Form1", {"Edit29", "Edit30"}, {"Button36"}, "Button37", "Label54", {}, "", "", "",
         {"100", "6"}},
        // The physiological-need window.
        {"fluid-need", "Form2", {"LabeledEdit1"}, {"Button1"}, "Button2", "Label1", {}, needPrompt,
         needPrompt, "введите массу!",
         {"25"}},
    };
    return table;
}

// The one input field that takes every typed character.
inline const QStringList kUnfilteredFields{"Edit18"};

// The look-ups: a list whose chosen item fills one or two labels, and the
// group box whose own area empties them.
struct LookupControls {
    const char* name;
    QString list;
    QStringList labels;
    QString box;
};
inline const std::vector<LookupControls>& lookups()
{
    static const std::vector<LookupControls> table = {
        {"laryngeal-mask", "ComboBox2", {"Label49", "Label50"}, "GroupBox20"},
        {"tracheal-tube", "ComboBox3", {"Label56"}, "GroupBox21"},
    };
    return table;
}

// What the core computes for one action of a calculator.
struct CoreOutcome {
    std::string label;                        // the label's text afterwards
    std::optional<calc::FloatError> failure;  // the failure, if the action failed
};

// Runs calculator `name` in the core, through the table of calculators: the
// field texts in its reading order, its choice (the temperature's direction,
// 0 to Celsius; the sex, 0 men; the dose range's item) and the separator in
// force.  `labelBefore` is the text its label shows before, which some
// calculators append to.
inline CoreOutcome coreRun(std::string_view name, const std::vector<std::string>& f, int choice,
                           char sep, const std::string& labelBefore)
{
    const catalog::Calculator* calculator = catalog::find(name);
    if (!calculator)
        qFatal("no calculator %.*s in the core", int(name.size()), name.data());
    const catalog::Outcome outcome = calculator->run({f, {choice}, sep, labelBefore});
    return {outcome.label, outcome.failure};
}

// The labels of a look-up after item `index` is chosen; nullopt where they
// keep what they showed.
inline std::optional<std::vector<std::string>> coreLookup(std::string_view name, int index)
{
    if (name == "laryngeal-mask") {
        const auto mask = calc::airway::laryngealMask(index);
        if (!mask)
            return std::nullopt;
        return std::vector<std::string>{std::string(mask->size), std::string(mask->cuff)};
    }
    return std::vector<std::string>{std::string(calc::airway::trachealTube(index))};
}

// How many group boxes the calculators sit in, by their places in the table:
// each box once (the burn and child-dose calculators share one), and the
// outer boxes that hold boxes.
inline int calculatorBoxes()
{
    std::set<std::vector<std::string>> boxes;
    for (const catalog::Calculator& c : catalog::calculators()) {
        const catalog::Place& p = c.place;
        if (!p.group.empty())
            boxes.insert({p.tab, p.sheet, p.group});
        if (!p.box.empty())
            boxes.insert({p.tab, p.sheet, p.group, p.box});
    }
    return int(boxes.size());
}

// Shows the window and the tabs that hold `control`, as the user would.
inline void bringIntoView(QWidget* control)
{
    control->window()->show();
    for (QWidget* w = control; w && w->parentWidget(); w = w->parentWidget())
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
                if (tabs->indexOf(w) >= 0)
                    tabs->setCurrentWidget(w);
                break;
            }
}

}  // namespace formtest
