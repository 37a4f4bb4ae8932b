#include "ofp.h"

#include "numbers.h"
#include "separator.h"
#include "ui_ofp.h"
#include "widgets/keypress.h"

#include <QEvent>
#include <QLineEdit>

TForm2::TForm2(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(294, 115);
}

TForm2::~TForm2() = default;

void TForm2::LabeledEdit1KeyPress(QLineEdit*, char32_t& key)
{
    key = calc::keyFilter(key, lekarium::decimalSeparator());
}

void TForm2::Button1Click() {}
void TForm2::Button2Click() {}

void TForm2::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        lekarium::readDecimalSeparator();
    QWidget::changeEvent(event);
}
