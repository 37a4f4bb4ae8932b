// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the form tests share: the application object of the program, a
// message sink that records instead of blocking, the windows opened afresh for
// each test function, and helpers to find and drive controls.
#pragma once

#include "application.h"
#include "lekarium.h"
#include "messages.h"
#include "ofp.h"
#include "separator.h"
#include "widgets/crlabel.h"
#include "x87.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTest>

namespace formtest {

struct Recorded {
    enum Kind { Failure, DefaultFailure } kind;
    QString text;
};

class RecordingMessages : public lekarium::MessageSink {
public:
    void failure(const QString& text) override { shown.push_back({Recorded::Failure, text}); }
    void defaultFailure(const calc::FloatError& failure) override
    {
        shown.push_back({Recorded::DefaultFailure, lekarium::defaultFailureDisplayText(failure)});
    }
    QStringList texts() const
    {
        QStringList all;
        for (const auto& r : shown)
            all << r.text;
        return all;
    }
    std::vector<Recorded> shown;
};

template <class T>
T* find(QWidget* window, const QString& name)
{
    T* w = window->findChild<T*>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

inline QString caption(QWidget* window, const QString& label)
{
    return find<lekarium::CrLabel>(window, label)->caption();
}

// Clicks a button as the user does: it must be visible and not covered.
inline void click(QWidget* window, const QString& button)
{
    QTest::mouseClick(find<QAbstractButton>(window, button), Qt::LeftButton);
}

inline void type(QWidget* window, const QString& field, const QString& keys)
{
    QTest::keyClicks(find<QLineEdit>(window, field), keys);
}

// Which of the named buttons are visible, e.g. {"Button1", "Button3"}.
inline QStringList visible(QWidget* window, const QStringList& buttons)
{
    QStringList shown;
    for (const auto& b : buttons)
        if (find<QWidget>(window, b)->isVisible())
            shown << b;
    return shown;
}

// Walks the focus chain from `first` and returns the names met, in order,
// that are in `names`.
inline QStringList focusOrder(QWidget* first, const QStringList& names)
{
    QStringList order;
    QWidget* w = first;
    do {
        if (names.contains(w->objectName()) && !order.contains(w->objectName()))
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first);
    return order;
}

// The set-up of a form test, inherited by its test class: a fresh main window
// shown on the tab the test is about, the messages it shows recorded in
// `messages`, and with `form2` set, Form2 created hidden and linked to it.
// open() in init(), close() in cleanup().
struct Where {
    int tab = 0;      // of PageControl1
    int sheet = -1;   // of PageControl2; -1: as it starts
    bool form2 = false;
};

class Fixture {
protected:
    bool open(Where where = {})
    {
        messages.shown.clear();
        lekarium::setMessageSink(&messages);
        form = new TForm1;
        if (where.form2) {
            form2 = new TForm2;
            form->setForm2(form2);
        }
        find<QTabWidget>(form, "PageControl1")->setCurrentIndex(where.tab);
        if (where.sheet >= 0)
            find<QTabWidget>(form, "PageControl2")->setCurrentIndex(where.sheet);
        form->show();
        return QTest::qWaitForWindowExposed(form);
    }

    void close()
    {
        delete form2;
        delete form;
        form2 = nullptr;
        form = nullptr;
        lekarium::setMessageSink(nullptr);
    }

    RecordingMessages messages;
    TForm1* form = nullptr;
    TForm2* form2 = nullptr;
};

}  // namespace formtest

// main() for a form test: the program's application object and look, the
// comma separator, and messages recorded in formtest::messages.
#define LEKARIUM_FORM_TEST_MAIN(TestClass)                          \
    int main(int argc, char** argv)                                 \
    {                                                               \
        lekarium::Application app(argc, argv);                      \
        lekarium::applyLook();                                      \
        lekarium::setDecimalSeparator(',');                         \
        TestClass test;                                             \
        return QTest::qExec(&test, argc, argv);                     \
    }
