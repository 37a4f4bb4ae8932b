// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one way the windows show messages.  Forms call messageSink(); the
// program uses message boxes, and tests install a recorder so that nothing
// blocks on a modal dialog.
#pragma once

#include <QString>
#include <memory>

class QMessageBox;

namespace calc {
class FloatError;
}

namespace lekarium {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A calculator's own failure message: no icon, one OK button that Enter
    // and Escape press, centred on the screen, captioned with the application
    // title; a carriage return in the text starts a new line.
    virtual void failure(const QString& text) = 0;
    // The default failure display of `failure`: the stop icon and the
    // failure kind's own message, full stop included
    // (defaultFailureDisplayText); what the kind means, in Russian, for a
    // screen reader.
    virtual void defaultFailure(const calc::FloatError& failure) = 0;
};

// Real message boxes.
class DialogMessages : public MessageSink {
public:
    void failure(const QString& text) override;
    void defaultFailure(const calc::FloatError& failure) override;
};

MessageSink& messageSink();

// The default failure display of a failure: a mouse grab is released, then
// the failure kind's message with its full stop is shown.
void showDefaultFailure(const calc::FloatError& failure);
// The text that display shows: the kind's message with its full stop, the
// quoted text of a field that did not read elided in its middle when it is
// longer than kQuotedFieldLimit characters (its first and last
// kQuotedFieldLimit / 2 kept around "…"), so that the box stays on the screen
// and appears at once whatever was pasted.
inline constexpr int kQuotedFieldLimit = 300;
QString defaultFailureDisplayText(const calc::FloatError& failure);
// Replaces the sink (nullptr: back to the message boxes); returns the old one.
MessageSink* setMessageSink(MessageSink* sink);

// The box that DialogMessages runs, built but not shown.
std::unique_ptr<QMessageBox> makeFailureBox(const QString& text);
std::unique_ptr<QMessageBox> makeDefaultFailureBox(const calc::FloatError& failure);

// The caption of both message boxes: derived from the program file's name.
QString applicationTitle();

}  // namespace lekarium
