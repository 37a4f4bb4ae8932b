// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lekarium.h"

#include "accessibility.h"
#include "captions.h"
#include "firstpaint.h"
#include "ofp.h"
#include "ui_about.h"
#include "ui_adults.h"
#include "ui_children.h"
#include "ui_general.h"
#include "ui_infusions.h"
#include "ui_lekarium.h"
#include "windowtexts.h"
#include "window.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>

namespace lekarium {

// While the main window waits for the rest of its controls: the first input
// event of the program (a key, the mouse, a touch, a drag) and accessibility
// being switched on (a screen reader asks about the window) each complete
// the window first.  The window's activation is none: it moves the focus
// into the tab on show, which is whole; nor is the pointer's entering it.
class BeforeInput : public QObject, public QAccessible::ActivationObserver {
public:
    explicit BeforeInput(TForm1* form) : QObject(form), form_(form)
    {
        QAccessible::installActivationObserver(this);
        connect(form, &TForm1::completed, this, &BeforeInput::finish);
    }
    ~BeforeInput() override { QAccessible::removeActivationObserver(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if ((event->isInputEvent() && !crossing(event->type())) || startsInput(event->type()))
            form_->completeWindow();
        return false;
    }

    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            form_->completeWindow();
    }

private:
    // The pointer found over the window when it is mapped: no input yet.
    static bool crossing(QEvent::Type type)
    {
        return type == QEvent::Enter || type == QEvent::Leave || type == QEvent::HoverEnter
               || type == QEvent::HoverLeave;
    }

    static bool startsInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::Shortcut:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }

    void finish()
    {
        qApp->removeEventFilter(this);
        QAccessible::removeActivationObserver(this);
        deleteLater();
    }

    TForm1* form_;
};

}  // namespace lekarium

TForm1::TForm1(QWidget* parent, Build build)
    : QWidget(parent),
      ui(std::make_unique<Ui::TForm1>()),
      general(std::make_unique<Ui::TabSheet1>()),
      adults(std::make_unique<Ui::TabSheet3>()),
      children(std::make_unique<Ui::TabSheet4>()),
      infusions(std::make_unique<Ui::TabSheet8>()),
      about(std::make_unique<Ui::TabSheet10>())
{
    lekarium::installAccessibility();
    // The window's frame, its tabs and the general tab, which it opens on,
    // with the table's texts, the other tabs' captions among them.
    ui->setupUi(this);
    lekarium::startupMark("frame");
    general->setupUi(ui->TabSheet1);
    bindGeneralTab();
    lekarium::startupMark("general-tab");
    bindings_.showTexts();
    showWindowTexts();
    lekarium::startupMark("texts");
    // Opens at its design place.
    lekarium::prepareLook(this, {555, 402});
    move(258, 136);

    // A screen reader that runs already reads the window as it is made.
    if (build == Build::Whole || QAccessible::isActive())
        completeWindow();
    else
        qApp->installEventFilter(new lekarium::BeforeInput(this));
}

// Defined here, where the ui headers are included: the header only declares the Ui types, and
// unique_ptr needs them complete to delete them.
TForm1::~TForm1() = default;

void TForm1::completeWindow()
{
    if (complete_)
        return;
    complete_ = true;
    // In the order of the layout: the focus moves through the controls in
    // the order they were made.
    adults->setupUi(ui->TabSheet3);
    children->setupUi(ui->TabSheet4);
    infusions->setupUi(ui->TabSheet8);
    about->setupUi(ui->TabSheet10);
    const std::size_t shownRows = bindings_.size();
    bindAdultsSheet();
    bindChildrenSheet();
    bindInfusionsTab();
    bindings_.showTexts(shownRows);
    showAboutTexts();
    for (QWidget* page : {ui->TabSheet3, ui->TabSheet4, ui->TabSheet8, ui->TabSheet10})
        lekarium::fitCaptions(page);
    lekarium::prepareControls(this, bindings_);

    bindings_.connect(this);
    connectGeneralTab();
    connectChildrenSheet();
    connectInfusionsTab();
    connectAboutTab();
    emit completed();
}

// The first paint of a window built in two steps: the rest is built as soon
// as the paint has been flushed to the display and the event loop is back.
void TForm1::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!complete_ && !completionPosted_) {
        completionPosted_ = true;
        QMetaObject::invokeMethod(this, &TForm1::completeWindow, Qt::QueuedConnection);
    }
}

// The texts that are no calculator's: the caption and the About tab's; and
// the captions of the tabs whose controls come later, as their rows would
// show them (the tab, and the sheet within it).
void TForm1::showWindowTexts()
{
    const catalog::WindowTexts& texts = catalog::windowTexts();
    setWindowTitle(lekarium::shown(texts.caption));
    ui->PageControl1->setTabText(ui->PageControl1->indexOf(ui->TabSheet10), lekarium::shown(texts.aboutTab));
    const auto placeOf = [](catalog::Id id) -> const catalog::Place& { return catalog::calculator(id).place; };
    const catalog::Place& adultsPlace = placeOf(catalog::Id::BodyMass);
    const catalog::Place& childrenPlace = placeOf(catalog::Id::ChildMass1to8);
    ui->PageControl2->setTabText(ui->PageControl2->indexOf(ui->TabSheet3), lekarium::shown(adultsPlace.sheet));
    ui->PageControl2->setTabText(ui->PageControl2->indexOf(ui->TabSheet4), lekarium::shown(childrenPlace.sheet));
    ui->PageControl1->setTabText(ui->PageControl1->indexOf(ui->TabSheet2), lekarium::shown(childrenPlace.tab));
    const catalog::Place& infusionsPlace = placeOf(catalog::Id::Dopamine);
    ui->PageControl1->setTabText(ui->PageControl1->indexOf(ui->TabSheet8),
                                 lekarium::shown(infusionsPlace.sheet.empty() ? infusionsPlace.tab : infusionsPlace.sheet));
}

void TForm1::showAboutTexts()
{
    const catalog::WindowTexts& texts = catalog::windowTexts();
    about->Memo1->setPlainText(lekarium::shown(texts.aboutText));
    about->StaticText1->setText(lekarium::shown(texts.siteInvitation));
}

// Closing the main window ends the program, also while Form2 is shown.
void TForm1::closeEvent(QCloseEvent* event)
{
    // Null until setForm2 is called.
    if (form2_)
        form2_->hide();
    QWidget::closeEvent(event);
}
