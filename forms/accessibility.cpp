// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "widgets/crlabel.h"
#include "widgets/radiogroup.h"
#include "widgets/statictext.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QPointer>
#include <QRadioButton>
#include <utility>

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

AnnouncementListener& listener()
{
    static AnnouncementListener current;
    return current;
}

// "Кислород: V кислорода = 6000,00": the box's title (without a closing
// full stop, which would be read before the colon) and the texts; in a
// window without boxes the texts alone.
QString announcement(const QGroupBox* box, const QStringList& texts)
{
    const QString said = texts.join(QStringLiteral(", "));
    if (!box)
        return said;
    QString title = box->title().remove(QLatin1Char('&')).trimmed();
    if (title.endsWith(QLatin1Char('.')))
        title.chop(1);
    return title + QStringLiteral(": ") + said;
}

// What a screen reader is told when results appear in one window: one
// notification, never shown on screen and not among the window's children,
// whose name is the last announcement.  Writes made while one event is
// handled are announced together once it is over (the dopamine list writes
// its label in stages; a look-up writes two labels), after the focus has
// moved on, so that the result is said after the control the focus reached.
class Announcer : public QObject {
public:
    explicit Announcer(QWidget* window) : QObject(window), window_(window) {}

    QWidget* window() const { return window_; }
    QString text() const { return text_; }

    void written(CrLabel* label)
    {
        if (!(QAccessible::isActive() || listener()) || !label->isVisible())
            return;
        pending_.append(label);
        if (pending_.size() == 1)
            QMetaObject::invokeMethod(this, &Announcer::flush, Qt::QueuedConnection);
    }

private:
    void flush()
    {
        // One announcement per box, its written labels in the order written.
        QList<const QGroupBox*> boxes;
        QHash<const QGroupBox*, QStringList> texts;
        for (const QPointer<CrLabel>& label : std::exchange(pending_, {})) {
            if (!label || !label->isVisible())
                continue;
            const QString text = label->text().simplified();
            const QGroupBox* box = owningBox(label);
            if (!boxes.contains(box))
                boxes << box;
            if (!text.isEmpty() && !texts[box].contains(text))
                texts[box] << text;
            // The hints after the result they came with.
            for (const QString& hint : label->hints())
                texts[box] << QStringLiteral("подсказка: ") + hint;
        }
        for (const QGroupBox* box : boxes) {
            if (texts[box].isEmpty())
                continue;
            text_ = announcement(box, texts[box]);
            if (listener())
                listener()(text_);
            QAccessibleEvent named(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
            QAccessibleEvent shown(this, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
        }
    }

    QWidget* window_;
    QString text_;
    QList<QPointer<CrLabel>> pending_;
};

class AnnouncerAccessible : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(announcer()->window());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? announcer()->text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QRect rect() const override { return {}; }

private:
    Announcer* announcer() const { return static_cast<Announcer*>(object()); }
};

// A panel: a pane with no name of its own (Qt would give it the title of
// the box around it, and the box's name would be said twice).
class PaneAccessible : public QAccessibleWidget {
public:
    explicit PaneAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

// The About page's web address: a link, named by its text, that a reader's
// "press" opens as a click does.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(StaticText* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<StaticText*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            emit static_cast<StaticText*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(name);
    }
};

// One of the program's windows (a widget class of its own, shown as a window):
// a window to a reader, captioned by its title, as the message boxes are.
bool programWindow(const QObject* object)
{
    const auto* widget = static_cast<const QWidget*>(object);
    return widget->isWindow() && widget->windowType() == Qt::Window
           && object->metaObject()->superClass() == &QWidget::staticMetaObject;
}

// An item of a radio group: a radio button that a reader hears with the
// group's caption.  A group without a title of its own is captioned by the
// box it stands in, the text the window shows above it.
class RadioItemAccessible : public QAccessibleWidget {
public:
    explicit RadioItemAccessible(QRadioButton* item) : QAccessibleWidget(item, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return item()->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = item()->isChecked();
        return state;
    }
    Relations relations(QAccessible::Relation match) const override
    {
        Relations found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Label) && qobject_cast<RadioGroup*>(widget()->parentWidget())
            && !titled(widget()->parentWidget()))
            if (QGroupBox* box = owningBox(widget()))
                add(found, box, QAccessible::Label);
        return found;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() || name == toggleAction())
            item()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QRadioButton* item() const { return static_cast<QRadioButton*>(widget()); }
};

// A frame without a class of its own: the program's panels.
bool plainFrame(const QObject* object)
{
    return qstrcmp(object->metaObject()->className(), "QFrame") == 0;
}

QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<CrLabel*>(object))
        return new ResultLabelAccessible(label);
    if (auto* box = qobject_cast<QGroupBox*>(object))
        return new GroupBoxAccessible(box);
    if (auto* item = qobject_cast<QRadioButton*>(object))
        return new RadioItemAccessible(item);
    if (auto* link = qobject_cast<StaticText*>(object))
        return new LinkAccessible(link);
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    if (object->isWidgetType() && programWindow(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (object->isWidgetType() && plainFrame(object))
        return new PaneAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void nameWhileNothingChosen(QComboBox* list)
{
    list->setAccessibleName(list->currentIndex() < 0 ? QString::fromUtf8(kNothingChosen) : QString());
}

}  // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

AnnouncementListener setAnnouncementListener(AnnouncementListener replacement)
{
    return std::exchange(listener(), std::move(replacement));
}

void prepareAccessibility(QWidget* window)
{
    installAccessibility();
    auto* announcer = new Announcer(window);
    for (auto* label : window->findChildren<CrLabel*>())
        QObject::connect(label, &CrLabel::captionWritten, announcer,
                         [announcer, label] { announcer->written(label); });
    for (auto* list : window->findChildren<QComboBox*>()) {
        nameWhileNothingChosen(list);
        QObject::connect(list, &QComboBox::currentIndexChanged, list,
                         [list] { nameWhileNothingChosen(list); });
    }
}

}  // namespace lekarium
