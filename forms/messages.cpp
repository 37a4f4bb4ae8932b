// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages.h"

#include "failures.h"
#include "numbers.h"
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

namespace {
// What the English text of the default failure display means, in Russian,
// for a reader to add to it (the failure table's meaning of the kind that
// shows that text); empty for a text it does not know.
QString russianMeaning(const QString& text)
{
    using calc::FailureKind;
    const auto meaning = [](FailureKind kind) {
        return QString::fromUtf8(catalog::failure(kind).meaning.data(),
                                 qsizetype(catalog::failure(kind).meaning.size()));
    };
    const auto shown = [](FailureKind kind) {
        return QString::fromStdString(calc::defaultFailureText(calc::FloatError(kind).message()));
    };
    const QString invalid = QString::fromStdString(
        calc::defaultFailureText(calc::FloatError::invalidNumberText(std::string()).message()));
    const QString afterQuotes = invalid.mid(2);   // " is not a valid floating point value."
    if (text.startsWith(QLatin1Char('\'')) && text.endsWith(afterQuotes))
        return meaning(FailureKind::InvalidNumberText);
    for (const FailureKind kind :
         {FailureKind::DivisionByZero, FailureKind::InvalidOperation, FailureKind::Overflow})
        if (text == shown(kind))
            return meaning(kind);
    return {};
}
}  // namespace

std::unique_ptr<QMessageBox> makeDefaultFailureBox(const QString& text)
{
    auto box = makeBox(QMessageBox::Critical, text);
    // The text stays the platform's English one; a screen reader adds what
    // it means when it reaches the OK button, which has the focus.
    if (const QString meaning = russianMeaning(text); !meaning.isEmpty())
        for (auto* button : box->buttons())
            button->setAccessibleDescription(meaning);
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

void DialogMessages::defaultFailure(const QString& text)
{
    makeDefaultFailureBox(text)->exec();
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
    messageSink().defaultFailure(defaultFailureDisplayText(failure));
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
    return QString::fromStdString(calc::applicationTitle(path.toStdString()));
}

}  // namespace lekarium
