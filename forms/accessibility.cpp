// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "catalog.h"
#include "texts.h"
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
#include <QAbstractItemView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <algorithm>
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

QString plainTitle(QString title)
{
    title = title.remove(QLatin1Char('&')).trimmed();
    if (title.endsWith(QLatin1Char('.')))
        title.chop(1);
    return title;
}

// "Кислород: V кислорода = 6000,00": the box's title (without a closing
// full stop, which would be read before the colon) and the texts; in a
// window without boxes its title and the texts.
QString announcement(const QWidget* window, const QGroupBox* box, const QStringList& texts)
{
    const QString said = texts.join(QStringLiteral(", "));
    const QString title = plainTitle(box ? box->title() : window->windowTitle());
    return title.isEmpty() ? said : title + QStringLiteral(": ") + said;
}

// The list of a look-up: a box whose one control is a list, with no input
// field (the dopamine list recomputes a calculator with fields).
QComboBox* lookUpList(const QGroupBox* box)
{
    if (!box || box->findChild<QLineEdit*>())
        return nullptr;
    const auto lists = box->findChildren<QComboBox*>();
    return lists.size() == 1 ? lists.first() : nullptr;
}

// The captions that the table gives a look-up's result labels, in the
// order of the labels in its box ("размер", "V манж. в мл").
QStringList resultCaptions(const QGroupBox* box)
{
    const std::string title = plainTitle(box->title()).toStdString();
    for (const catalog::Calculator& c : catalog::calculators()) {
        const std::string& own = c.place.box.empty() ? c.place.group : c.place.box;
        if (c.fields.empty() && own == title) {
            QStringList captions;
            for (const std::string& caption : c.resultCaptions)
                captions << shown(caption);
            return captions;
        }
    }
    return {};
}

// What a look-up says: the chosen item, then each result after its caption
// ("6,5-20: размер 2, V манж. в мл до 10"); the item alone once the list is
// set back to nothing chosen.
QStringList lookUpTexts(const QGroupBox* box, const QComboBox* list)
{
    const QString item = list->currentIndex() < 0 ? QString::fromUtf8(kNothingChosen)
                                                  : list->currentText();
    const QStringList captions = resultCaptions(box);
    QStringList results;
    const auto labels = box->findChildren<CrLabel*>();
    for (qsizetype k = 0; k < labels.size(); ++k) {
        const QString text = labels[k]->text().simplified();
        if (!text.isEmpty())
            results << (k < captions.size() ? captions[k] + QLatin1Char(' ') + text : text);
    }
    return {results.isEmpty() ? item : item + QStringLiteral(": ") + results.join(QStringLiteral(", "))};
}

// What a screen reader is told when results appear in one window: one
// notification, never shown on screen and not among the window's children,
// whose name is the last announcement.  Writes made while one event is
// handled are announced together once it is over (the dopamine list writes
// its label in stages; a look-up writes two labels), after the focus has
// moved on, so that the result is said after the control the focus reached.
// A clear that empties its label is announced as "очищено".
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

    void cleared(CrLabel* label)
    {
        if (pending_.contains(label))
            cleared_.insert(label);
    }

private:
    void flush()
    {
        // One announcement per box, its written labels in the order written.
        QList<const QGroupBox*> boxes;
        QHash<const QGroupBox*, QStringList> texts;
        const QSet<CrLabel*> cleared = std::exchange(cleared_, {});
        for (const QPointer<CrLabel>& label : std::exchange(pending_, {})) {
            if (!label || !label->isVisible())
                continue;
            QString text = label->text().simplified();
            if (text.isEmpty() && cleared.contains(label))
                text = QStringLiteral("очищено");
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
            if (const QComboBox* list = lookUpList(box))
                texts[box] = lookUpTexts(box, list);
            if (texts[box].isEmpty())
                continue;
            text_ = announcement(window_, box, texts[box]);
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
    QSet<CrLabel*> cleared_;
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

// The stack of a tab control's pages, which Qt names a layered pane and Orca
// says ("layered pane") before every box that the focus enters from outside
// the page: a pane without a name, as the panels, whose children are the
// pages in the tabs' order (the stack raises the page on show, which
// reorders its widget children).
class StackAccessible : public PaneAccessible {
public:
    explicit StackAccessible(QStackedWidget* stack) : PaneAccessible(stack) {}

    int childCount() const override { return stack()->count(); }
    QAccessibleInterface* child(int index) const override
    {
        QWidget* page = stack()->widget(index);
        return page ? QAccessible::queryAccessibleInterface(page) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() && child->object()->isWidgetType()
                   ? stack()->indexOf(static_cast<QWidget*>(child->object()))
                   : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QWidget* page = stack()->currentWidget();
        if (!page)
            return nullptr;
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(page);
        return shown && shown->rect().contains(x, y) ? shown : nullptr;
    }

private:
    QStackedWidget* stack() const { return static_cast<QStackedWidget*>(widget()); }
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

// A drop-down list, as Qt shows one on Linux (its list of items as its one
// child, opened by its actions), named by its chosen item and labelled by
// its caption; while no item is chosen it is named "не выбрано" rather than
// after its caption, which would sound like a chosen item.  The same text is
// its value, as a text that cannot be edited: what Orca reads as a list's
// value when the focus reaches it.
class ListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        if (t == QAccessible::Name || t == QAccessible::Value)
            return chosen();
        return QAccessibleWidget::text(t);
    }

    // Its items, while the list is on show: on a page or sheet that is not,
    // Qt would still say they show (each lies inside the closed list's
    // place), and a reader's flat review would read them over the page on
    // show.
    int childCount() const override { return widget()->isVisible() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && widget()->isVisible() ? QAccessible::queryAccessibleInterface(list()->view())
                                                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == list()->view() && widget()->isVisible() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        return state;
    }
    // Opening its items, and taking the focus, which a reader may give it
    // (Qt's own list cannot be given the focus from the accessibility bus).
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name != showMenuAction() && name != pressAction())
            QAccessibleWidget::doAction(name);
        else if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The chosen item as a text that cannot be edited.
    QString text(int start, int end) const override
    {
        const QString all = chosen();
        start = std::clamp(start, 0, int(all.size()));
        end = end < 0 ? int(all.size()) : std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(chosen().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
    QString chosen() const
    {
        return list()->currentIndex() < 0 ? QString::fromUtf8(kNothingChosen) : list()->currentText();
    }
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
    if (auto* list = qobject_cast<QComboBox*>(object))
        return new ListAccessible(list);
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    if (object->isWidgetType() && programWindow(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (auto* stack = qobject_cast<QStackedWidget*>(object))
        return new StackAccessible(stack);
    if (object->isWidgetType() && plainFrame(object))
        return new PaneAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

Announcer* announcerOf(const QWidget* window)
{
    for (QObject* child : window->children())
        if (auto* announcer = dynamic_cast<Announcer*>(child))
            return announcer;
    return nullptr;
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

void announceCleared(QWidget* label)
{
    auto* result = qobject_cast<CrLabel*>(label);
    if (Announcer* announcer = result ? announcerOf(label->window()) : nullptr)
        announcer->cleared(result);
}

void prepareAccessibility(QWidget* window)
{
    installAccessibility();
    auto* announcer = new Announcer(window);
    for (auto* label : window->findChildren<CrLabel*>())
        QObject::connect(label, &CrLabel::captionWritten, announcer,
                         [announcer, label] { announcer->written(label); });
}

}  // namespace lekarium
