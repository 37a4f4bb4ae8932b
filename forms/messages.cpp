#include "messages.h"

#include "numbers.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace lekarium {

namespace {
MessageSink* current = nullptr;

void showBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, applicationTitle(), QString(text).replace(QChar('\r'), QChar('\n')),
                    QMessageBox::NoButton);
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}
}  // namespace

void DialogMessages::failure(const QString& text)
{
    showBox(QMessageBox::NoIcon, text);
}

void DialogMessages::defaultFailure(const QString& text)
{
    showBox(QMessageBox::Critical, text);
}

MessageSink& messageSink()
{
    static DialogMessages dialogs;
    return current ? *current : dialogs;
}

MessageSink* setMessageSink(MessageSink* sink)
{
    MessageSink* old = current;
    current = sink;
    return old;
}

QString applicationTitle()
{
    const QString path = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                      : QString();
    return QString::fromStdString(calc::applicationTitle(path.toStdString()));
}

}  // namespace lekarium
