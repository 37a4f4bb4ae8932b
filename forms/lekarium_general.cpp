// The general tab: temperature scales, solution strength, gas cylinders.
#include "guarded.h"
#include "lekarium.h"
#include "separator.h"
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
    general->Edit1->clear();
    general->Label1->setCaption(QString());
    general->Button3->hide();
}

// Solution strength.
void TForm1::Button4Click() {}
void TForm1::Button5Click() {}
void TForm1::Button6Click() {}
void TForm1::Button7Click() {}

// Gas cylinders.
void TForm1::Button8Click() {}
void TForm1::Button9Click() {}
void TForm1::Button10Click() {}
void TForm1::Button11Click() {}
