// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The general tab: temperature scales, solution strength, gas cylinders.
#include "gas.h"
#include "guarded.h"
#include "lekarium.h"
#include "separator.h"
#include "solution.h"
#include "temperature.h"
#include "ui_general.h"
#include "widgets/crlabel.h"
#include "widgets/radiogroup.h"

#include <QPushButton>

using lekarium::fieldText;
using lekarium::shown;

namespace {
// A caption label sizes itself to its text.
void setCaptionLabel(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}
}  // namespace

void TForm1::connectGeneralTab()
{
    connect(general->RadioGroup1, &lekarium::RadioGroup::clicked, this, &TForm1::RadioGroup1Click);
    connect(general->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(general->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(general->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(general->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(general->Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(general->Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(general->Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(general->Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(general->Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(general->Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    connect(general->Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
}

void TForm1::RadioGroup1Click()
{
    if (general->RadioGroup1->itemIndex() == 0) {
        setCaptionLabel(general->Label2, QStringLiteral("t по Фаренгейту"));
        general->Button1->show();
        general->Button2->hide();
    } else {
        general->Button2->show();
        setCaptionLabel(general->Label2, QStringLiteral("t по Цельсию"));
        general->Button1->hide();
    }
}

void TForm1::Button1Click()
{
    lekarium::guarded(calc::temperature::kFailureMessage, [&] {
        const auto text = calc::temperature::toCelsius(fieldText(general->Edit1->text()),
                                                       lekarium::decimalSeparator());
        general->Label1->setCaption(shown(text));
        general->Button3->show();
    });
}

void TForm1::Button2Click()
{
    lekarium::guarded(calc::temperature::kFailureMessage, [&] {
        const auto text = calc::temperature::toFahrenheit(fieldText(general->Edit1->text()),
                                                          lekarium::decimalSeparator());
        general->Label1->setCaption(shown(text));
        general->Button3->show();
    });
}

void TForm1::Button3Click()
{
    lekarium::emptyField(general->Edit1);
    general->Label1->setCaption(QString());
    general->Button3->hide();
}

// Solution strength: milligrams in a solution.
void TForm1::Button4Click()
{
    lekarium::guarded(calc::solution::kMilligramsFailureMessage, [&] {
        const auto text = calc::solution::milligrams(fieldText(general->Edit2->text()),
                                                     fieldText(general->Edit3->text()),
                                                     lekarium::decimalSeparator());
        general->Label3->setCaption(shown(text));
        general->Button4->hide();
        general->Button5->show();
    });
}

void TForm1::Button5Click()
{
    lekarium::emptyField(general->Edit2);
    lekarium::emptyField(general->Edit3);
    general->Label3->setCaption(shown(std::string(calc::solution::kPrompt)));
    general->Button4->show();
    general->Button5->hide();
}

// Solution strength: strength of a solution.
void TForm1::Button6Click()
{
    lekarium::guarded(calc::solution::kStrengthFailureMessage, [&] {
        const auto text = calc::solution::strength(fieldText(general->Edit4->text()),
                                                   fieldText(general->Edit5->text()),
                                                   lekarium::decimalSeparator());
        general->Label8->setCaption(shown(text));
        general->Button6->hide();
        general->Button7->show();
    });
}

void TForm1::Button7Click()
{
    lekarium::emptyField(general->Edit4);
    lekarium::emptyField(general->Edit5);
    general->Button6->show();
    general->Button7->hide();
    general->Label8->setCaption(shown(std::string(calc::solution::kPrompt)));
}

// Gas cylinders: oxygen.
void TForm1::Button8Click()
{
    lekarium::guarded(calc::gas::kFailureMessage, [&] {
        const auto text = calc::gas::oxygen(fieldText(general->Edit6->text()),
                                            fieldText(general->Edit7->text()),
                                            lekarium::decimalSeparator());
        general->Label11->setCaption(shown(text));
        general->Button8->hide();
        general->Button9->show();
    });
}

void TForm1::Button9Click()
{
    lekarium::emptyField(general->Edit6);
    lekarium::emptyField(general->Edit7);
    general->Button9->hide();
    general->Button8->show();
    general->Label11->setCaption(QString());
}

// Gas cylinders: nitrous oxide.  Its clear button Button11 belongs to the
// outer box GroupBox4 and lies exactly over Button10.
void TForm1::Button10Click()
{
    lekarium::guarded(calc::gas::kFailureMessage, [&] {
        const auto text = calc::gas::nitrousOxide(fieldText(general->Edit8->text()),
                                                  fieldText(general->Edit9->text()),
                                                  lekarium::decimalSeparator());
        general->Label14->setCaption(shown(text));
        general->Button10->hide();
        general->Button11->show();
    });
}

void TForm1::Button11Click()
{
    lekarium::emptyField(general->Edit8);
    lekarium::emptyField(general->Edit9);
    general->Button11->hide();
    general->Button10->show();
    general->Label14->setCaption(QString());
}
