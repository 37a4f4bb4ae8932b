// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Long input in the window: megabytes of digits or letters pasted into an input
// field (Shift+Insert, as the user pastes), then the compute button pressed.
// Prints how long the paste and the compute take and what the field then
// holds (a measurement, not a timed test):
//
//   long-input-window [MEGABYTES]     default 1; also timed at 2x and 4x
#include "application.h"
#include "lekarium.h"
#include "messages.h"
#include "separator.h"
#include "widgets/crlabel.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

class CountingMessages : public lekarium::MessageSink {
public:
    void failure(const QString&) override { ++shown; }
    void defaultFailure(const QString&) override { ++shown; }
    int shown = 0;
};

struct Case {
    const char* field;
    const char* button;
    const char* what;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    lekarium::Application app(argc, argv);
    lekarium::applyLook(app);
    lekarium::setDecimalSeparator(',');
    CountingMessages messages;
    lekarium::setMessageSink(&messages);

    const double megabytes = argc > 1 ? std::atof(argv[1]) : 1.0;
    const auto length = static_cast<qsizetype>(megabytes * 1024 * 1024);

    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    // The temperature field: the general tab is on show at start.
    const Case cases[] = {{"Edit1", "Button1", "temperature"}};
    std::printf("Pasting into the window's field and computing, %.3g MB:\n\n", megabytes);
    std::printf("| field | text | length pasted | length held | paste ms | compute ms | messages |\n"
                "|---|---|---|---|---|---|---|\n");
    for (const Case& c : cases) {
        auto* field = form.findChild<QLineEdit*>(c.field);
        auto* button = form.findChild<QPushButton*>(c.button);
        for (const char* kind : {"digits", "letters"})
            for (const int scale : {1, 2, 4}) {
                const QString text(length * scale, kind[0] == 'd' ? QChar('7') : QChar('a'));
                field->clear();
                QApplication::clipboard()->setText(text);
                QElapsedTimer clock;
                clock.start();
                QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
                QCoreApplication::processEvents();
                const double pasteMs = clock.nsecsElapsed() / 1e6;
                const int before = messages.shown;
                clock.restart();
                QTest::mouseClick(button, Qt::LeftButton);
                QCoreApplication::processEvents();
                const double computeMs = clock.nsecsElapsed() / 1e6;
                std::printf("| %s %s | %s | %lld | %lld | %.1f | %.1f | %d |\n", c.field, c.what, kind,
                            static_cast<long long>(text.size()), static_cast<long long>(field->text().size()),
                            pasteMs, computeMs, messages.shown - before);
            }
    }
    lekarium::setMessageSink(nullptr);
    return 0;
}
