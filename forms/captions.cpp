// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captions.h"

#include "widgets/crlabel.h"

#include <QLabel>
#include <algorithm>

namespace lekarium {

namespace {

// The visible siblings of `label` that its row of pixels meets.
QList<QWidget*> siblingsInRow(QLabel* label)
{
    // Both edges count: a label at y 10, 13 pixels high, ends at 22, so a sibling starting at 22
    // is in its row and one at 23 is not.
    QList<QWidget*> found;
    for (QObject* o : label->parentWidget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w != label && !w->isHidden() && !w->isWindow() && w->y() <= label->geometry().bottom()
            && w->geometry().bottom() >= label->y())
            found << w;
    }
    return found;
}

void fit(QLabel* label)
{
    // Adds the room that frame and margins take: text of 90 in a label 80 wide with 76 inside
    // needs 94.
    const int needed = label->fontMetrics().horizontalAdvance(label->text())
                       + label->width() - label->contentsRect().width();
    if (needed <= label->width())
        return;
    QRect place = label->geometry();
    place.setWidth(needed);
    const auto row = siblingsInRow(label);
    // Slides the label left, its width kept, to end just before the neighbour. At x 100 and 60
    // wide it ends at 159; a field at 150 moves it to 90 to 149.
    for (QWidget* w : row)
        if (w->x() > label->x() && place.intersects(w->geometry()))
            place.moveRight(std::min(place.right(), w->x() - 1));
    const bool leftClear = std::none_of(row.begin(), row.end(), [&](QWidget* w) {
        return w->x() < label->x() && place.intersects(w->geometry());
    });
    if (!leftClear)   // no room: grow in place rather than cover the field
        place.moveLeft(label->x());
    label->setGeometry(place);
}

}  // namespace

void fitCaptions(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Wrapped text has no single-line width to fit, and siblingsInRow needs a parent.
        if (qobject_cast<CrLabel*>(label) || label->wordWrap() || !label->parentWidget())
            continue;
        fit(label);
    }
}

}  // namespace lekarium
