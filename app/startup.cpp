// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include "lekarium_version.h"

#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace lekarium {

namespace {

// Answers the questions that need no window, and otherwise stands in for Qt's message handler
// while Qt looks for a display. Messages given meanwhile collect in `held`; a fatal one ends the
// program with a single line. Once the application object exists, windowSystemUp() puts the
// earlier handler back and replays what was kept, so the two public functions must be called in
// that order around its construction.
constexpr const char* kHelp =
    "usage: lekarium [Qt options]\n"
    "       lekarium --version | --help\n"
    "\n"
    "Opens the Lekarium window of bedside calculators; it needs a display (X11\n"
    "or Wayland).  Qt's standard options (-platform, -display) apply.  The same\n"
    "calculators without a display: lekarium-calc (see lekarium-calc --help).\n";

QtMessageHandler previous = nullptr;
// What Qt said while it looked for a display: given on if it finds one.
std::vector<std::pair<QtMsgType, std::string>>* held = nullptr;

// A variable that is set but empty counts as not set.
bool set(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

void whileStarting(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtFatalMsg) {
        if (held)
            held->emplace_back(type, text.toStdString());
        return;
    }
    // Qt found no display it can use and would abort now.
    const char* why = set("QT_QPA_PLATFORM") ? "the platform named by QT_QPA_PLATFORM cannot be started"
                      : set("DISPLAY") || set("WAYLAND_DISPLAY")
                          ? "the display named by DISPLAY or WAYLAND_DISPLAY cannot be reached"
                          : "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    std::fprintf(stderr, "lekarium: cannot open the window: %s; lekarium-calc runs the calculators without one\n",
                 why);
    std::fflush(stderr);
    // Returning would let Qt go on to abort; _Exit() also skips static destructors and flushes no
    // stream, hence the flush before it.
    std::_Exit(1);
}

// Writes an answer to stdout: status 0, or 3 with a line on stderr when it
// could not be written (a full disk, a closed pipe), as lekarium-calc does.
int answer(const char* text)
{
#ifdef SIGPIPE
    // A closed pipe is a failed write, told by the status, not a signal that
    // ends the program first.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    errno = 0;
    const bool written = std::fputs(text, stdout) >= 0;
    if (std::fflush(stdout) == 0 && written && !std::ferror(stdout))
        return 0;
    const int why = errno;
    std::fprintf(stderr, "lekarium: cannot write the output: %s\n", why ? std::strerror(why) : "write error");
    std::fflush(stderr);
    return 3;
}

}  // namespace

int answerBeforeDisplay(int argc, char** argv)
{
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--version") == 0)
            return answer(LEKARIUM_VERSION_LINE("lekarium") "\n");
        if (std::strcmp(argv[k], "--help") == 0 || std::strcmp(argv[k], "-h") == 0)
            return answer(kHelp);
    }
    held = new std::vector<std::pair<QtMsgType, std::string>>;
    previous = qInstallMessageHandler(whileStarting);
    return -1;
}

void windowSystemUp()
{
    // Comes before the replay, so that messages no longer reach whileStarting() and grow the list
    // being walked.
    qInstallMessageHandler(previous);
    if (!held)
        return;
    // Only type and text were kept, so replayed messages carry no source file or line.
    const QMessageLogContext context;
    for (const auto& [type, text] : *held)
        (previous ? previous : qt_message_output)(type, context, QString::fromStdString(text));
    delete held;
    held = nullptr;
}

}  // namespace lekarium
