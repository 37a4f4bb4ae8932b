#include "crlabel.h"

namespace lekarium {

CrLabel::CrLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CrLabel::setCaption(const QString& caption)
{
    caption_ = caption;
    setText(QString(caption).replace(QChar('\r'), QChar('\n')));
}

}  // namespace lekarium
