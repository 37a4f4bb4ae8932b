// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The guarded block of a compute action: any failure of reading or computing
// ends the work at once and shows the calculator's own failure message.
#pragma once

#include "messages.h"
#include "x87.h"

#include <QLineEdit>

#include <string_view>

namespace lekarium {

template <class Work>
void guarded(std::string_view failureMessage, Work&& work)
{
    try {
        work();
    } catch (const calc::FloatError&) {
        messageSink().failure(QString::fromUtf8(failureMessage.data(),
                                                static_cast<qsizetype>(failureMessage.size())));
    }
}

// The compute action without a guard of its own (the child dose): a failure
// ends the work at once and goes to the default failure display, exactly as a
// failure leaving the handler would.  It is caught here, at the handler's
// edge, and not left to unwind through Qt's event delivery: Qt's libraries are
// built without exception support, so unwinding through them skips their
// clean-up (each failure leaked the mouse event's data), and Qt leaves an
// exception escaping a slot undefined.
template <class Work>
void unguarded(Work&& work)
{
    try {
        work();
    } catch (const calc::FloatError& e) {
        showDefaultFailure(e);
    }
}

// Empties an input field as the program's clear actions do: by setting its
// text, which drops the field's undo history with it.  (Qt's clear() keeps
// every removed character for undo, so each paste and clear of a megabyte
// would keep some 30 MB until the program ends.)
inline void emptyField(QLineEdit* field) { field->setText(QString()); }

// Text of a field as the calculators read it.
inline std::string fieldText(const QString& text) { return text.toStdString(); }
inline QString shown(const std::string& text) { return QString::fromStdString(text); }

}  // namespace lekarium
