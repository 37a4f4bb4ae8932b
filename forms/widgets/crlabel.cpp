// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crlabel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace lekarium {

namespace {

// The one label that holds a selection.
QPointer<CrLabel> owner;

bool isPopup(const QWidget* w)
{
    return w && w->window()->windowType() == Qt::Popup;
}

// Watches the whole program for what ends a selection or copies it.
class SelectionWatch : public QObject {
public:
    explicit SelectionWatch(QObject* parent) : QObject(parent)
    {
        qApp->installEventFilter(this);
        // A move of the focus within the label's window ends the selection, as
        // it ends that of a focused text; a context menu coming and going does not.
        connect(qApp, &QApplication::focusChanged, this, [](QWidget* old, QWidget* now) {
            if (owner && now && !isPopup(old) && !isPopup(now) && now->window() == owner->window())
                owner->clearSelection();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!owner || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() != owner->window())
            return false;
        if (event->type() == QEvent::MouseButtonPress && widget != owner) {
            owner->clearSelection();
        } else if (event->type() == QEvent::ShortcutOverride
                   && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && owner->isVisible()) {
            // An input field with the focus would take Ctrl+C for itself; the
            // selected result's copy action gets it instead.
            event->ignore();
            return true;
        }
        return false;
    }
};

void watchSelections()
{
    static QPointer<SelectionWatch> watch;
    if (!watch && qApp)
        watch = new SelectionWatch(qApp);
}

}  // namespace

CrLabel::CrLabel(QWidget* parent) : QLabel(parent), copySelection_(new QAction(this))
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::NoFocus);   // after the flags, which would ask for click focus

    copySelection_->setShortcut(QKeySequence::Copy);
    copySelection_->setShortcutContext(Qt::WindowShortcut);
    copySelection_->setEnabled(false);
    connect(copySelection_, &QAction::triggered, this, &CrLabel::copy);
    addAction(copySelection_);
    watchSelections();
}

// A label that goes while holding the selection stops being its owner here,
// before QLabel's destructor sends the events of its parts going: the watch
// would otherwise see it through `owner` when it is no longer a CrLabel.
CrLabel::~CrLabel()
{
    if (owner == this)
        owner = nullptr;
}

void CrLabel::setCaption(const QString& caption)
{
    clearSelection();   // a new text starts unselected
    caption_ = caption;
    record_.clear();
    hints_.clear();
    setText(QString(caption).replace(QChar('\r'), QChar('\n')));
    emit captionWritten();
}

void CrLabel::setRecord(const QString& record, const QStringList& hints)
{
    record_ = record;
    hints_ = hints;
}

void CrLabel::copyRecord()
{
    if (!record_.isEmpty())
        QGuiApplication::clipboard()->setText(record_);
}

QString CrLabel::selectedResult() const
{
    QString text = selectedText();
    text.replace(QChar::ParagraphSeparator, QChar('\n')).replace(QChar::LineSeparator, QChar('\n'));
    return text;
}

void CrLabel::clearSelection()
{
    if (hasSelectedText())
        setSelection(0, 0);
    selectionMayHaveChanged();
}

void CrLabel::copy()
{
    const QString text = hasSelectedText() ? selectedResult() : QString(caption_).replace(QChar('\r'), QChar('\n'));
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void CrLabel::selectionMayHaveChanged()
{
    const bool selected = hasSelectedText();
    if (selected && owner != this) {
        CrLabel* previous = owner;
        owner = this;
        if (previous)
            previous->clearSelection();
    } else if (!selected && owner == this) {
        owner = nullptr;
    }
    copySelection_->setEnabled(selected);
}

void CrLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    selectionMayHaveChanged();
}

void CrLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    selectionMayHaveChanged();
}

void CrLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    selectionMayHaveChanged();
}

void CrLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    selectionMayHaveChanged();
}

void CrLabel::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copyAction = menu.addAction(QStringLiteral("Копировать"), this, &CrLabel::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(!caption_.isEmpty());
    QAction* recordAction = menu.addAction(QStringLiteral("Копировать с данными"), this, &CrLabel::copyRecord);
    recordAction->setEnabled(!record_.isEmpty());
    menu.exec(event->globalPos());
}

}  // namespace lekarium
