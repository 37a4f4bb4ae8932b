// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Long input in the window: megabytes pasted into each input field of both
// windows (Shift+Insert, as the user pastes), the other fields of its
// calculator holding a plain number, then the calculator's compute button,
// its clear button (when a result came) and a switch to another tab and back.
// Messages are real message boxes, closed with Enter as soon as they are on
// show, so a compute's time includes its message's appearing.  Prints each
// action's time and the resident memory (a measurement, not a timed test):
//
//   long-input-window [MEGABYTES] [--fields=Edit1,Edit29,...]     default 1, every field
//
// The answer every compute, clear and tab switch should give: within 1 s.
// The same actions with one character in the field, in the same run, are the
// baseline that the slowest action is set against.
#include "application.h"
#include "calculators.h"
#include "lekarium.h"
#include "messages.h"
#include "ofp.h"
#include "separator.h"
#include "widgets/crlabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace {

// Counts the boxes that DialogMessages shows.
class CountingDialogs : public lekarium::DialogMessages {
public:
    void failure(const QString& text) override
    {
        ++shown;
        DialogMessages::failure(text);
    }
    void defaultFailure(const calc::FloatError& failure) override
    {
        ++shown;
        DialogMessages::defaultFailure(failure);
    }
    int shown = 0;
};

long residentKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(std::strlen(field)) + 1).simplified().split(' ').value(0).toLong();
    return -1;
}

// Milliseconds that `work` and the events it leaves pending take.
template <class Work>
double timed(Work&& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    QCoreApplication::processEvents();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}


void click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

struct Text {
    const char* what;
    QString (*make)(qsizetype length);
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    lekarium::Application app(argc, argv);
    lekarium::applyLook();
    lekarium::setDecimalSeparator(',');
    CountingDialogs messages;
    lekarium::setMessageSink(&messages);
    // Every box is closed with Enter as soon as it is on show.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            QTest::keyClick(box, Qt::Key_Return);
    });
    closer.start(1);

    double megabytes = 1.0;
    QStringList only;
    for (int k = 1; k < argc; ++k) {
        if (std::strncmp(argv[k], "--fields=", 9) == 0)
            only = QString::fromUtf8(argv[k] + 9).split(',');
        else
            megabytes = std::atof(argv[k]);
    }
    const auto length = static_cast<qsizetype>(megabytes * 1024 * 1024);

    TForm1 form1;
    TForm2 form2;
    form1.setForm2(&form2);
    form1.show();
    if (!QTest::qWaitForWindowExposed(&form1))
        return 1;
    auto* pages = form1.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    const long startKb = residentKb("VmRSS:");

    // Digits that do not read (beyond the extended range); a number amid
    // blanks and a number after a run of zeros, which read and give a result.
    const Text texts[] = {
        {"baseline: 7", [](qsizetype) { return QStringLiteral("7"); }},
        {"baseline: 5", [](qsizetype) { return QStringLiteral("5"); }},
        {"digits", [](qsizetype n) { return QString(n, QChar('7')); }},
        {"blanks, 5, blanks", [](qsizetype n) { return QString(n / 2, QChar(' ')) + "5" + QString(n / 2, QChar(' ')); }},
        {"zeros, 5", [](qsizetype n) { return QString(n, QChar('0')) + "5"; }},
    };

    std::printf("Pasting %.3g MB into each field of both windows, other fields of its calculator 5:\n\n",
                megabytes);
    std::printf("| calculator | field | text | paste ms | compute ms | message | clear ms | tab switch ms |\n"
                "|---|---|---|---|---|---|---|---|\n");
    double slowest = 0, slowestBaseline = 0;
    QString slowestWhat;
    const auto note = [&](double ms, const QString& what) {
        if (what.contains("baseline")) {
            slowestBaseline = std::max(slowestBaseline, ms);
        } else if (ms > slowest) {
            slowest = ms;
            slowestWhat = what;
        }
    };
    for (const auto& c : formtest::calculators()) {
        QWidget* window = QString(c.window) == "Form2" ? static_cast<QWidget*>(&form2) : &form1;
        auto* compute = window->findChild<QAbstractButton*>(c.computes.front());
        auto* clear = c.clear.isEmpty() ? nullptr : window->findChild<QAbstractButton*>(c.clear);
        for (const QString& name : c.fields) {
            if (!only.isEmpty() && !only.contains(name))
                continue;
            for (const Text& text : texts) {
                for (const QString& other : c.fields) {
                    auto* field = window->findChild<QLineEdit*>(other);
                    field->setText(other == name ? QString() : QStringLiteral("5"));
                }
                auto* field = window->findChild<QLineEdit*>(name);
                formtest::bringIntoView(field);
                field->setFocus();
                QApplication::clipboard()->setText(text.make(length));
                const double paste = timed([&] { QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier); });
                const int before = messages.shown;
                formtest::bringIntoView(compute);
                const double computed = timed([&] { click(compute); });
                const bool failed = messages.shown > before;
                double cleared = -1;
                if (clear && clear->isVisible())
                    cleared = timed([&] { click(clear); });
                double switched = -1;
                if (window == &form1) {
                    const int here = pages->currentIndex();
                    switched = timed([&] { pages->setCurrentIndex((here + 1) % pages->count()); });
                    switched = std::max(switched, timed([&] { pages->setCurrentIndex(here); }));
                }
                const QString what = QStringLiteral("%1 %2 %3").arg(c.name, name, text.what);
                note(computed, what + " compute");
                note(cleared, what + " clear");
                note(switched, what + " tab switch");
                const auto shownMs = [](double ms) { return ms < 0 ? QByteArray("–") : QByteArray::number(ms, 'f', 1); };
                std::printf("| %s | %s | %s | %.1f | %.1f | %s | %s | %s |\n", c.name, qPrintable(name), text.what,
                            paste, computed, failed ? "yes" : "no", shownMs(cleared).constData(),
                            shownMs(switched).constData());
                if (clear && clear->isVisible())
                    click(clear);
                field->setText(QString());
            }
        }
    }
    // The user pastes, computes and clears again and again in one field: what
    // stays behind of each round.
    {
        auto* field = form1.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        auto* compute = form1.findChild<QAbstractButton*>(QStringLiteral("Button1"));
        auto* clear = form1.findChild<QAbstractButton*>(QStringLiteral("Button3"));
        formtest::bringIntoView(field);
        QApplication::clipboard()->setText(texts[3].make(length));
        const int rounds = 10;
        long before = 0;
        for (int round = 0; round <= rounds; ++round) {
            if (round == 1)
                before = residentKb("VmRSS:");
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
            click(compute);
            click(clear);
            QCoreApplication::processEvents();
        }
        std::printf("\n%d more rounds of paste, compute and clear in Edit1 (%s): resident memory %+ld kB "
                    "(%.1f kB per round and MB)\n",
                    rounds, texts[3].what, residentKb("VmRSS:") - before,
                    static_cast<double>(residentKb("VmRSS:") - before) / rounds / megabytes);
    }
    std::printf("\nSlowest compute, clear or tab switch with %.3g MB: %.1f ms (%s), %.0f times the slowest "
                "with one character (%.1f ms); target 1000 ms: %s.\nResident memory with the windows shown %ld kB, "
                "at most %ld kB, now %ld kB",
                megabytes, slowest, qPrintable(slowestWhat), slowestBaseline > 0 ? slowest / slowestBaseline : 0.0,
                slowestBaseline, slowest <= 1000 ? "met" : "missed", startKb, residentKb("VmHWM:"), residentKb("VmRSS:"));
    // What stays once the allocator has handed back what was freed: memory
    // still held, not only freed memory the allocator keeps for reuse.
    malloc_trim(0);
    std::printf(", %ld kB once freed memory is returned (malloc_trim).\n", residentKb("VmRSS:"));
    closer.stop();
    lekarium::setMessageSink(nullptr);
    return 0;
}
