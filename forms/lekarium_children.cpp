// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The children sheet: mass by age, body surface, mass lost, airway devices.
#include "airway.h"
#include "anthropometry.h"
#include "guarded.h"
#include "lekarium.h"
#include "separator.h"
#include "ui_children.h"
#include "widgets/clickgroupbox.h"
#include "widgets/crlabel.h"

#include <QComboBox>
#include <QPushButton>

namespace anthropometry = calc::anthropometry;
using lekarium::fieldText;
using lekarium::shown;

namespace {

// Writes a label that sizes itself to its text.
void setSized(lekarium::CrLabel* label, const QString& caption)
{
    label->setCaption(caption);
    label->adjustSize();
}

QString shownView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void TForm1::connectChildrenSheet()
{
    // The mask labels are larger than the other result labels: 16 pixels at
    // any screen resolution (the layout file can only give points).
    for (lekarium::CrLabel* label : {children->Label49, children->Label50}) {
        QFont font = label->font();
        font.setPixelSize(16);
        label->setFont(font);
    }

    connect(children->Button20, &QPushButton::clicked, this, &TForm1::Button20Click);
    connect(children->Button21, &QPushButton::clicked, this, &TForm1::Button21Click);
    connect(children->Button22, &QPushButton::clicked, this, &TForm1::Button22Click);
    connect(children->Button23, &QPushButton::clicked, this, &TForm1::Button23Click);
    connect(children->Button24, &QPushButton::clicked, this, &TForm1::Button24Click);
    connect(children->Button25, &QPushButton::clicked, this, &TForm1::Button25Click);
    connect(children->Button26, &QPushButton::clicked, this, &TForm1::Button26Click);
    connect(children->Button27, &QPushButton::clicked, this, &TForm1::Button27Click);
    connect(children->Button28, &QPushButton::clicked, this, &TForm1::Button28Click);
    connect(children->Button29, &QPushButton::clicked, this, &TForm1::Button29Click);
    // Only the user's choice of an item, not a change made by the program.
    connect(children->ComboBox2, &QComboBox::activated, this, &TForm1::ComboBox2Change);
    connect(children->ComboBox3, &QComboBox::activated, this, &TForm1::ComboBox3Change);
    connect(children->GroupBox20, &lekarium::ClickGroupBox::areaClicked, this,
            &TForm1::GroupBox20Click);
    connect(children->GroupBox21, &lekarium::ClickGroupBox::areaClicked, this,
            &TForm1::GroupBox21Click);
}

// Mass for ages 1 to 8; an age out of range is reported in the label and the
// buttons are swapped all the same.
void TForm1::Button20Click()
{
    lekarium::guarded(anthropometry::kChildMass1to8Failure, [&] {
        const auto text = anthropometry::childMass1to8(fieldText(children->Edit17->text()),
                                                       lekarium::decimalSeparator());
        children->Label27->setCaption(shown(text));
        children->Button20->hide();
        children->Button21->show();
    });
}

void TForm1::Button21Click()
{
    lekarium::emptyField(children->Edit17);
    children->Label27->setCaption(QString());
    children->Button21->hide();
    children->Button20->show();
}

// Mass for ages 8 to 13.  Its field takes any character.
void TForm1::Button22Click()
{
    lekarium::guarded(anthropometry::kChildMass8to13Failure, [&] {
        const auto text = anthropometry::childMass8to13(fieldText(children->Edit18->text()),
                                                        lekarium::decimalSeparator());
        children->Label29->setCaption(shown(text));
        children->Button23->show();
        children->Button22->hide();
    });
}

void TForm1::Button23Click()
{
    children->Button23->hide();
    children->Button22->show();
    lekarium::emptyField(children->Edit18);
    children->Label29->setCaption(QString());
}

// Body surface by mass, appended to the text the label holds.
void TForm1::Button24Click()
{
    lekarium::guarded(anthropometry::kChildSurfaceByMassFailure, [&] {
        const auto text = anthropometry::childSurfaceByMass(
            fieldText(children->Label30->caption()), fieldText(children->Edit19->text()),
            lekarium::decimalSeparator());
        setSized(children->Label30, shown(text));
        children->Button24->hide();
        children->Button25->show();
    });
}

void TForm1::Button25Click()
{
    children->Button25->hide();
    children->Button24->show();
    lekarium::emptyField(children->Edit19);
    setSized(children->Label30, shownView(anthropometry::kSurfaceByMassPromptAfterClear));
}

// Body surface by age, appended to the text the label holds.
void TForm1::Button26Click()
{
    lekarium::guarded(anthropometry::kChildSurfaceByAgeFailure, [&] {
        const auto text = anthropometry::childSurfaceByAge(
            fieldText(children->Label33->caption()), fieldText(children->Edit20->text()),
            lekarium::decimalSeparator());
        setSized(children->Label33, shown(text));
        children->Button26->hide();
        children->Button27->show();
    });
}

void TForm1::Button27Click()
{
    lekarium::emptyField(children->Edit20);
    setSized(children->Label33, shownView(anthropometry::kSurfaceByAgePromptAfterClear));
    children->Button27->hide();
    children->Button26->show();
}

// Percentage of body mass lost.
void TForm1::Button28Click()
{
    lekarium::guarded(anthropometry::kMassLossFailure, [&] {
        const auto text = anthropometry::massLoss(fieldText(children->Edit21->text()),
                                                  fieldText(children->Edit22->text()),
                                                  lekarium::decimalSeparator());
        setSized(children->Label36, shown(text));
        children->Button28->hide();
        children->Button29->show();
    });
}

void TForm1::Button29Click()
{
    children->Button29->hide();
    children->Button28->show();
    setSized(children->Label36, QString());
    lekarium::emptyField(children->Edit21);
    lekarium::emptyField(children->Edit22);
}

// Laryngeal masks: size and cuff volume of the chosen body-mass class.
void TForm1::ComboBox2Change()
{
    if (const auto mask = calc::airway::laryngealMask(children->ComboBox2->currentIndex())) {
        setSized(children->Label49, shownView(mask->size));
        setSized(children->Label50, shownView(mask->cuff));
    }
}

void TForm1::GroupBox20Click()
{
    children->ComboBox2->setCurrentIndex(-1);
    setSized(children->Label49, QString());
    setSized(children->Label50, QString());
}

// Tracheal tubes: three lines of data for the chosen age.
void TForm1::ComboBox3Change()
{
    const int index = children->ComboBox3->currentIndex();
    children->Label56->setCaption(shownView(calc::airway::trachealTube(index)));
}

void TForm1::GroupBox21Click()
{
    children->ComboBox3->setCurrentIndex(-1);
    children->Label56->setCaption(QString());
}
