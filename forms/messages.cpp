// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages.h"

#include "failures.h"
#include "numbers.h"
#include "windowtexts.h"
#include "x87.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace lekarium {

namespace {
MessageSink* current = nullptr;

// Captioned with the application title, centred on the screen (no parent),
// modal for the whole program; one OK button that Enter and Escape press.
std::unique_ptr<QMessageBox> makeBox(QMessageBox::Icon icon, const QString& text)
{
    auto box = std::make_unique<QMessageBox>(
        icon, applicationTitle(), QString(text).replace(QChar('\r'), QChar('\n')),
        QMessageBox::NoButton);
    box->setTextFormat(Qt::PlainText);
    QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    return box;
}
}  // namespace

std::unique_ptr<QMessageBox> makeFailureBox(const QString& text)
{
    return makeBox(QMessageBox::NoIcon, text);
}

std::unique_ptr<QMessageBox> makeDefaultFailureBox(const calc::FloatError& failure)
{
    auto box = makeBox(QMessageBox::Critical, defaultFailureDisplayText(failure));
    // The text stays the platform's English one; a screen reader adds what
    // it means (the failure table's sentence for its kind) when it reaches
    // the OK button, which has the focus.
    const std::string_view meaning = catalog::failure(failure.kind()).meaning;
    for (auto* button : box->buttons())
        button->setAccessibleDescription(QString::fromUtf8(meaning.data(), qsizetype(meaning.size())));
    // The stop icon says "error" to the eye; a screen reader reads its
    // description (a label's name would be its empty text).
    for (auto* label : box->findChildren<QLabel*>())
        if (label->text().isEmpty() && !label->pixmap().isNull())
            label->setAccessibleDescription(QStringLiteral("Ошибка"));
    return box;
}

void DialogMessages::failure(const QString& text)
{
    makeFailureBox(text)->exec();
}

void DialogMessages::defaultFailure(const calc::FloatError& failure)
{
    makeDefaultFailureBox(failure)->exec();
}

MessageSink& messageSink()
{
    static DialogMessages dialogs;
    return current ? *current : dialogs;
}

void showDefaultFailure(const calc::FloatError& failure)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    messageSink().defaultFailure(failure);
}

namespace {
// `text` cut to its first and last `keep` characters around an ellipsis,
// never between the two halves of a surrogate pair.
QString elidedInMiddle(const QString& text, qsizetype keep)
{
    qsizetype head = keep;
    if (text.at(head - 1).isHighSurrogate())
        --head;
    qsizetype tail = text.size() - keep;
    if (text.at(tail).isLowSurrogate())
        ++tail;
    return text.left(head) + QChar(0x2026) + text.mid(tail);
}
}  // namespace

QString defaultFailureDisplayText(const calc::FloatError& failure)
{
    // The message of a field that did not read quotes the field's whole text.
    if (failure.kind() == calc::FailureKind::InvalidNumberText) {
        const QString field = QString::fromStdString(failure.fieldText());
        if (field.size() > kQuotedFieldLimit) {
            const QString shown = elidedInMiddle(field, kQuotedFieldLimit / 2);
            return QString::fromStdString(calc::defaultFailureText(
                calc::FloatError::invalidNumberText(shown.toStdString()).message()));
        }
    }
    return QString::fromStdString(calc::defaultFailureText(failure.message()));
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
    return QString::fromStdString(catalog::applicationTitle(path.toStdString()));
}

}  // namespace lekarium
