// The About tab: a read-only text about the program and the link to the
// project's site.
#include "desktop.h"
#include "lekarium.h"
#include "ui_about.h"
#include "widgets/statictext.h"

#include <QPlainTextEdit>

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
