// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' calculators as rows: which calculator of the table a row
// runs, its fields in reading order, where its choices are read, its result
// labels and its buttons.  The rows show the table's texts on their controls
// when the window is set up, connect their buttons (and the lists whose
// choice computes), and one compute and one clear serve every row.
#pragma once

#include "catalog.h"
#include "texts.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace lekarium {

class CrLabel;

struct Binding {
    catalog::Id calculator;
    std::vector<QLineEdit*> fields{};               // in the calculator's reading order
    std::vector<std::function<int()>> choices{};    // the item of each choice, read at compute
    // The controls that show the items of its choice (a calculator has one at
    // most): a list, a radio group, or its radio buttons in item order.
    std::vector<QWidget*> items{};
    CrLabel* label = nullptr;
    // A look-up's further result labels, after `label`: each shows its text
    // of the entry's (`Calculator::labelTexts`).
    std::vector<CrLabel*> moreLabels{};
    std::vector<QLabel*> resultCaptions{};          // the captions beside its result labels
    QAbstractButton* compute = nullptr;             // the button that runs it; none: a look-up
    QAbstractButton* clear = nullptr;               // none: the calculator has no clear button
    QComboBox* list = nullptr;                      // a list whose choice of an item by the user computes
    // The button among its inputs that shows the second window its entry
    // names (`opensWindow`: the burn calculator's «вычисление ОФП»).
    QAbstractButton* opensWindow = nullptr;
    // How a successful compute swaps the buttons: the compute button hidden
    // first or the clear button shown first; or the compute button stays (and
    // a clear button, if any, is shown over it).  Either way a compute
    // button that had the keyboard focus gives it to the clear button, and
    // the clear gives it back.
    enum class Swap { HideComputeFirst, ShowClearFirst, ComputeStays } swap = Swap::HideComputeFirst;
    Sizing labelSizing = Sizing::Kept;              // ToText: the label sizes itself to its text
};

class Bindings {
public:
    void add(Binding row) { rows_.push_back(std::move(row)); }
    std::size_t size() const { return rows_.size(); }

    // Shows the table's texts on every row's controls: the captions of its
    // fields, of its choice and of its result labels, its items (and the item
    // chosen at start), its start text, its buttons, its boxes and its tabs
    // (a second window's title), and the button that shows the second window.
    // Called once the controls exist, before the
    // window measures its captions; from row `first` on, for the rows of a
    // window that adds them in steps.
    void showTexts(std::size_t first = 0) const;
    // Connects every row's compute and clear buttons, and its list, to the
    // compute and the clear; `context` (the window, which holds these rows)
    // ends the connections.
    void connect(QObject* context) const;
    // Whether `field` is bound to a field of the table that takes any typed
    // character (the key filter leaves it alone).
    bool takesAnyCharacter(const QLineEdit* field) const;

    // The compute of a row: reads the fields, runs the calculator, writes its
    // labels and swaps the buttons; a failure shows the calculator's message
    // and changes nothing else (what dopamine wrote part-way stays).  The
    // table's run is the compute's guarded block: it catches every failure
    // and this shows it, so no failure unwinds through Qt's event delivery,
    // which is built without exception support.
    void compute(const Binding& row) const;
    // The clear of a row: empties the fields, writes what the table says a
    // clear leaves in the label (the announcement of a label it empties says
    // so), swaps the buttons back and, where the table says so, gives the
    // first field the focus.
    void clear(const Binding& row) const;

private:
    std::deque<Binding> rows_;   // a row stays where it is: the connections point to it
};

}  // namespace lekarium
