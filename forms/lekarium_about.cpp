// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The About tab: a read-only text about the program and the link to the
// project's site.
#include "desktop.h"
#include "lekarium.h"
#include "ui_about.h"
#include "widgets/statictext.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
// The project's web address: the link's caption and what it opens.  Set at
// build time by the CMake cache variable LEKARIUM_WEB_ADDRESS.
QString webAddress()
{
    return QString::fromUtf8(LEKARIUM_WEB_ADDRESS);
}
}  // namespace

void TForm1::connectAboutTab()
{
    // The text box sits at the top of the page and spans its full width,
    // whatever width the tab control gives the page; the two lines of static
    // text below it keep their places.
    QWidget* page = about->Memo1->parentWidget();
    auto* top = new QVBoxLayout(page);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    about->Memo1->setFixedHeight(about->Memo1->height());
    top->addWidget(about->Memo1);
    top->addStretch();

    // The text box has the tooltip background.
    QPalette palette = about->Memo1->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    about->Memo1->setPalette(palette);

    // Both lines of static text are as wide as their captions.
    about->StaticText2->setText(webAddress());
    for (QLabel* text : {static_cast<QLabel*>(about->StaticText1), static_cast<QLabel*>(about->StaticText2)})
        text->resize(text->sizeHint().width(), text->height());

    connect(about->StaticText2, &lekarium::StaticText::clicked, this, &TForm1::StaticText2Click);
}

// Opening may fail (no browser, no desktop); nothing is reported then.
void TForm1::StaticText2Click()
{
    lekarium::openUrl(QUrl(webAddress()));
}
