// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A label that keeps its caption exactly as the program wrote it, carriage
// returns included, and shows each carriage return as a line break.  Its text
// is plain (no rich text) and starts at the top left, as result labels do.
//
// A result can be copied into a patient's record: the text is selectable with
// the mouse, Ctrl+C copies the selection, and the context menu's "Копировать"
// copies the selection or, with nothing selected, the whole text.  The label
// never takes the keyboard focus, so the tab order stays that of the window:
// Ctrl+C reaches it from whichever control has the focus, and a press of the
// mouse elsewhere or a move of the focus ends the selection, as leaving a
// focused text would.  One label of the program holds a selection at a time.
// Copied line breaks are newlines.
//
// After a compute the label also holds the result's record, one line with
// the calculator, its inputs, the result and any hints (catalog/hints.h):
// "Копировать с данными" in the context menu copies it.  It holds the hints
// too, which screen readers hear after the result.  Writing the label
// forgets both, until the compute that wrote it sets them again.
#pragma once

#include <QLabel>

class QAction;

namespace lekarium {

class CrLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit CrLabel(QWidget* parent = nullptr);
    ~CrLabel() override;
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // The selected text as it is copied (line breaks as newlines).
    QString selectedResult() const;
    void clearSelection();
    // Puts the selection, or the whole text when nothing is selected, on the
    // clipboard.
    void copy();

    // The record of the result shown, and its hints; empty: none.
    void setRecord(const QString& record, const QStringList& hints);
    QString record() const { return record_; }
    QStringList hints() const { return hints_; }
    // Puts the record on the clipboard.
    void copyRecord();

signals:
    // The caption was written (also with the text it already held).
    void captionWritten();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void selectionMayHaveChanged();

    QString caption_;
    QString record_;
    QStringList hints_;
    QAction* copySelection_;   // Ctrl+C; enabled while this label holds a selection
};

}  // namespace lekarium
