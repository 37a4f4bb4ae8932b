// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The adults sheet: body mass, Quetelet index, body surface, vital capacity,
// precise body mass.
#include "anthropometry.h"
#include "guarded.h"
#include "lekarium.h"
#include "separator.h"
#include "ui_adults.h"
#include "widgets/crlabel.h"
#include "widgets/labelededit.h"

#include <QPushButton>
#include <QRadioButton>

namespace anthropometry = calc::anthropometry;
using lekarium::fieldText;
using lekarium::shown;

void TForm1::connectAdultsSheet()
{
    connect(adults->Button12, &QPushButton::clicked, this, &TForm1::Button12Click);
    connect(adults->Button13, &QPushButton::clicked, this, &TForm1::Button13Click);
    connect(adults->Button14, &QPushButton::clicked, this, &TForm1::Button14Click);
    connect(adults->Button15, &QPushButton::clicked, this, &TForm1::Button15Click);
    connect(adults->Button16, &QPushButton::clicked, this, &TForm1::Button16Click);
    connect(adults->Button17, &QPushButton::clicked, this, &TForm1::Button17Click);
    connect(adults->Button18, &QPushButton::clicked, this, &TForm1::Button18Click);
    connect(adults->Button19, &QPushButton::clicked, this, &TForm1::Button19Click);
    connect(adults->Button34, &QPushButton::clicked, this, &TForm1::Button34Click);
    connect(adults->Button35, &QPushButton::clicked, this, &TForm1::Button35Click);
}

// Body mass.  Its result label sizes itself to its text.
void TForm1::Button12Click()
{
    lekarium::guarded(anthropometry::kBodyMassFailure, [&] {
        const auto text = anthropometry::bodyMass(fieldText(adults->Edit10->text()),
                                                  lekarium::decimalSeparator());
        adults->Label16->setCaption(shown(text));
        adults->Label16->adjustSize();
        adults->Button12->hide();
        adults->Button13->show();
    });
}

void TForm1::Button13Click()
{
    lekarium::emptyField(adults->Edit10);
    adults->Button13->hide();
    adults->Button12->show();
    adults->Label16->setCaption(QString());
    adults->Label16->adjustSize();
}

// Quetelet index: the verdict follows the sex selected at this moment.
void TForm1::Button14Click()
{
    lekarium::guarded(anthropometry::kQueteletFailure, [&] {
        const auto sex = adults->RadioButton1->isChecked() ? anthropometry::Sex::Men
                                                           : anthropometry::Sex::Women;
        const auto text = anthropometry::quetelet(fieldText(adults->Edit11->text()),
                                                  fieldText(adults->Edit12->text()), sex,
                                                  lekarium::decimalSeparator());
        adults->Label19->setCaption(shown(text));
        adults->Button15->show();
        adults->Button14->hide();
    });
}

// Clearing keeps the sex selection.
void TForm1::Button15Click()
{
    adults->Button14->show();
    adults->Button15->hide();
    adults->Label19->setCaption(QString());
    lekarium::emptyField(adults->Edit11);
    lekarium::emptyField(adults->Edit12);
}

// Body surface.
void TForm1::Button16Click()
{
    lekarium::guarded(anthropometry::kBodySurfaceFailure, [&] {
        const auto text = anthropometry::bodySurface(fieldText(adults->Edit13->text()),
                                                     fieldText(adults->Edit14->text()),
                                                     lekarium::decimalSeparator());
        adults->Label22->setCaption(shown(text));
        adults->Button17->show();
        adults->Button16->hide();
    });
}

void TForm1::Button17Click()
{
    lekarium::emptyField(adults->Edit13);
    lekarium::emptyField(adults->Edit14);
    adults->Label22->setCaption(QString());
    adults->Button17->hide();
    adults->Button16->show();
}

// Vital capacity from height and age, by sex.
void TForm1::Button18Click()
{
    lekarium::guarded(anthropometry::kVitalCapacityFailure, [&] {
        const auto sex = adults->RadioButton3->isChecked() ? anthropometry::Sex::Men
                                                           : anthropometry::Sex::Women;
        const auto text = anthropometry::vitalCapacity(fieldText(adults->Edit15->text()),
                                                       fieldText(adults->Edit16->text()), sex,
                                                       lekarium::decimalSeparator());
        adults->Label23->setCaption(shown(text));
        adults->Button18->hide();
        adults->Button19->show();
    });
}

// Clearing keeps the sex selection.
void TForm1::Button19Click()
{
    lekarium::emptyField(adults->Edit15);
    lekarium::emptyField(adults->Edit16);
    adults->Label23->setCaption(QString());
    adults->Button18->show();
    adults->Button19->hide();
}

// Precise body mass from height and three circumferences.
void TForm1::Button34Click()
{
    lekarium::guarded(anthropometry::kPreciseMassFailure, [&] {
        const auto text = anthropometry::preciseMass(
            fieldText(adults->LabeledEdit1->text()), fieldText(adults->LabeledEdit2->text()),
            fieldText(adults->LabeledEdit3->text()), fieldText(adults->LabeledEdit4->text()),
            lekarium::decimalSeparator());
        adults->Label45->setCaption(shown(text));
        adults->Button34->hide();
        adults->Button35->show();
    });
}

void TForm1::Button35Click()
{
    lekarium::emptyField(adults->LabeledEdit1);
    lekarium::emptyField(adults->LabeledEdit2);
    lekarium::emptyField(adults->LabeledEdit3);
    lekarium::emptyField(adults->LabeledEdit4);
    adults->Label45->setCaption(QString());
    adults->Button35->hide();
    adults->Button34->show();
}
