// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' compute/clear pairs as rows: which calculator of the table a
// pair runs, its fields in reading order, where its choices are read, its
// result label and its buttons.  One compute and one clear serve every row.
#pragma once

#include "catalog.h"
#include "texts.h"

#include <QString>
#include <functional>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QObject;

namespace lekarium {

class CrLabel;

struct Binding {
    catalog::Id calculator;
    std::vector<QLineEdit*> fields{};               // in the calculator's reading order
    std::vector<std::function<int()>> choices{};    // the item of each choice, read at compute
    CrLabel* label = nullptr;
    QAbstractButton* compute = nullptr;             // the button that runs it
    QAbstractButton* clear = nullptr;               // none: the calculator has no clear button
    QString afterClear{};                           // what the clear leaves in the label
    // How a successful compute swaps the buttons: the compute button hidden
    // first or the clear button shown first; or the compute button stays (and
    // a clear button, if any, is shown over it).  Either way a compute
    // button that had the keyboard focus gives it to the clear button, and
    // the clear gives it back.
    enum class Swap { HideComputeFirst, ShowClearFirst, ComputeStays } swap = Swap::HideComputeFirst;
    Sizing labelSizing = Sizing::Kept;              // ToText: the label sizes itself to its text
    bool focusFieldAfterClear = false;              // the clear gives the first field the focus
};

class Bindings {
public:
    void add(Binding row) { rows_.push_back(std::move(row)); }
    const std::vector<Binding>& rows() const { return rows_; }

    // The compute of the row whose compute button is `button`: reads the
    // fields, runs the calculator, writes its label and swaps the buttons; a
    // failure shows the calculator's message and changes nothing else (what
    // dopamine wrote part-way stays).  The table's run is the compute's
    // guarded block: it catches every failure and this shows it, so no
    // failure unwinds through Qt's event delivery, which is built without
    // exception support.
    void compute(const QAbstractButton* button) const;
    // The clear of the first row whose clear button is `button`; the
    // announcement of a label it empties says so.
    void clear(const QAbstractButton* button) const;

private:
    const Binding& row(const QAbstractButton* button, QAbstractButton* Binding::*which) const;
    std::vector<Binding> rows_;
};

}  // namespace lekarium
