// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts.h"

#include "widgets/crlabel.h"

#include <QLineEdit>

namespace lekarium {

// Writes label texts and empties fields. A CrLabel must go through setCaption: a plain setText
// would leave its stored caption, which copying uses, at the old text.
void writeLabel(QLabel* label, const QString& text, Sizing sizing)
{
    if (auto* result = qobject_cast<CrLabel*>(label))
        result->setCaption(text);
    else
        label->setText(text);
    if (sizing == Sizing::ToText)
        label->adjustSize();
}

void emptyField(QLineEdit* field) { field->setText(QString()); }

}  // namespace lekarium
