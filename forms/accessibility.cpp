// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "widgets/crlabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>

namespace lekarium {

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

bool titled(const QWidget* w)
{
    auto* box = qobject_cast<const QGroupBox*>(w);
    return box && !box->title().isEmpty();
}

// The calculator a result label belongs to: the nearest box with a title.
QGroupBox* owningBox(const QWidget* label)
{
    for (QWidget* w = label->parentWidget(); w; w = w->parentWidget())
        if (titled(w))
            return static_cast<QGroupBox*>(w);
    return nullptr;
}

void add(Relations& relations, QObject* object, QAccessible::Relation relation)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        return;
    for (const auto& [other, kind] : relations)
        if (other == iface && kind == relation)
            return;
    relations.append({iface, relation});
}

class GroupBoxAccessible : public QAccessibleWidget {
public:
    explicit GroupBoxAccessible(QGroupBox* box) : QAccessibleWidget(box, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString own = widget()->accessibleName();
            return own.isEmpty() ? box()->title().remove(QLatin1Char('&')) : own;
        }
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return widget()->toolTip();
        return QAccessibleWidget::text(t);
    }

    Relations relations(QAccessible::Relation match) const override
    {
        Relations found;
        for (const auto& relation : QAccessibleWidget::relations(match)) {
            // A titled box is not labelled by the box around it.
            const bool outerBox = relation.second == QAccessible::Label
                                  && qobject_cast<QGroupBox*>(relation.first->object());
            if (!(outerBox && titled(widget())))
                found.append(relation);
        }
        if ((match & QAccessible::Labelled) && titled(widget())) {
            for (QObject* child : widget()->children()) {
                auto* w = qobject_cast<QWidget*>(child);
                if (w && !w->isWindow() && !titled(w))
                    add(found, w, QAccessible::Labelled);
            }
            for (auto* label : widget()->findChildren<CrLabel*>())
                if (owningBox(label) == widget())
                    add(found, label, QAccessible::Labelled);
        }
        return found;
    }

private:
    QGroupBox* box() const { return static_cast<QGroupBox*>(widget()); }
};

class ResultLabelAccessible : public QAccessibleWidget {
public:
    explicit ResultLabelAccessible(CrLabel* label) : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString own = widget()->accessibleName();
            return own.isEmpty() ? static_cast<CrLabel*>(widget())->text() : own;
        }
        return QAccessibleWidget::text(t);
    }

    Relations relations(QAccessible::Relation match) const override
    {
        Relations found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label)
            if (QGroupBox* box = owningBox(widget()))
                add(found, box, QAccessible::Label);
        return found;
    }
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<CrLabel*>(object))
        return new ResultLabelAccessible(label);
    if (auto* box = qobject_cast<QGroupBox*>(object))
        return new GroupBoxAccessible(box);
    return nullptr;
}

void nameWhileNothingChosen(QComboBox* list)
{
    list->setAccessibleName(list->currentIndex() < 0 ? QString::fromUtf8(kNothingChosen) : QString());
}

}  // namespace

void prepareAccessibility(QWidget* window)
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
    for (auto* list : window->findChildren<QComboBox*>()) {
        nameWhileNothingChosen(list);
        QObject::connect(list, &QComboBox::currentIndexChanged, list,
                         [list] { nameWhileNothingChosen(list); });
    }
}

}  // namespace lekarium
