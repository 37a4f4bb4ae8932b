// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An input field with its own caption label above it, `labelSpacing` pixels
// apart, left-aligned with the field.  The label lives in the field's parent
// and follows the field when it moves; it is the field's buddy, so screen
// readers name the field by it.
#pragma once

#include <QLineEdit>

class QLabel;

namespace lekarium {

class LabeledEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText)
    Q_PROPERTY(int labelSpacing READ labelSpacing WRITE setLabelSpacing)
public:
    explicit LabeledEdit(QWidget* parent = nullptr);

    QLabel* editLabel() const { return label_; }
    QString labelText() const;
    void setLabelText(const QString& text);
    int labelSpacing() const { return spacing_; }
    void setLabelSpacing(int spacing);

protected:
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeLabel();
    QLabel* label_;
    int spacing_ = 3;
};

}  // namespace lekarium
