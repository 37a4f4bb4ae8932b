// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The compute and clear handlers of a few calculators, driven in-process on
// the real window (offscreen platform): per click, the time from the button's
// click to the handler's return (reading the fields, computing, writing the
// result label, swapping the buttons).  Painting is not included: it happens
// later, once per frame.  Between two clicks the pending events are handled,
// as the event loop would.
//
//   lekarium-bench-handlers [--markdown=FILE] [--summary=FILE] [Google Benchmark options]
#include "application.h"
#include "catalog.h"
#include "lekarium.h"
#include "messages.h"
#include "report.h"
#include "separator.h"
#include "widgets/crlabel.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Counts failure messages instead of displaying them. Both overloads raise the same counter, so
// missing() can detect a failed click of either kind by comparing the count before and after it.
struct Silent : lekarium::MessageSink {
    void failure(const QString&) override { ++shown; }
    void defaultFailure(const calc::FloatError&) override { ++shown; }
    int shown = 0;
};
Silent messages;

// A calculator's controls and the worked example typed into its fields.
struct Case {
    catalog::Id calculator;
    // The order matters: fill() types the texts in this order and the report lists them so. Burn,
    // for one, puts Edit28 before Edit27.
    std::vector<std::pair<const char*, const char*>> fields;
    const char* compute;
    const char* clear;   // nullptr: none (the dopamine calculator)
    const char* label;
};

// The calculator's name in the table, for the rows of the report.
std::string nameOf(const Case& c) { return catalog::calculator(c.calculator).name; }

// Decimals are written with a comma, as in "1,8", so main() sets ',' as the separator before any
// case is tried.
const std::vector<Case> kCases = {
    {catalog::Id::Temperature, {{"Edit1", "100"}}, "Button1", "Button3", "Label1"},
    {catalog::Id::SolutionMg, {{"Edit2", "5"}, {"Edit3", "10"}}, "Button4", "Button5", "Label3"},
    {catalog::Id::Quetelet, {{"Edit11", "1,8"}, {"Edit12", "65"}}, "Button14", "Button15", "Label19"},
    {catalog::Id::Dopamine, {{"Edit23", "200"}, {"Edit24", "70"}, {"Edit25", "50"}}, "Button30", nullptr, "Label40"},
    {catalog::Id::Burn, {{"Edit26", "15"}, {"Edit28", "20"}, {"Edit27", "80"}}, "Button31", "Button32", "Label44"},
};

// Not owned: it points to the window on main()'s stack. It has to be set before the first
// registerCase(), because control() uses it unchecked.
TForm1* form = nullptr;

// Finds a control by object name and type. The result is null when either does not match, which is
// how missing() recognises an absent control.
template <class T>
T* control(const char* name)
{
    return form->findChild<T*>(QString::fromLatin1(name));
}

void fill(const Case& c)
{
    for (const auto& [edit, text] : c.fields)
        control<QLineEdit>(edit)->setText(QString::fromUtf8(text));
}

// Google Benchmark takes manual times as seconds in a double, so 250 µs becomes 0.00025.
double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

// Whether the handlers of the case are there yet: a compute on the example
// must change the result label without a failure message.
std::string missing(const Case& c)
{
    auto* compute = control<QAbstractButton>(c.compute);
    auto* label = control<lekarium::CrLabel>(c.label);
    if (!compute || !label)
        return "its controls are not in the window";
    for (const auto& [edit, text] : c.fields)
        if (!control<QLineEdit>(edit))
            return std::string("no field ") + edit;
    fill(c);
    const QString before = label->caption();
    // The counter runs on across all cases, so only its difference over this one click says
    // anything about this case.
    const int failures = messages.shown;
    compute->click();
    // Compared before the clear click below, which may change the caption again.
    const bool changed = label->caption() != before;
    if (c.clear)
        control<QAbstractButton>(c.clear)->click();
    // Tested before the unchanged caption, so that a compute which fails and leaves the label
    // alone is reported as a failure and not as an empty handler.
    if (messages.shown != failures)
        return "the example shows a failure message";
    if (!changed)
        return "its compute handler does nothing yet";
    return {};
}

// Tries the case once, now, and registers its benchmarks to run later. The lambdas therefore copy
// the case and the reason, as the local string is gone by then. A non-empty reason makes both
// benchmarks skip with that text.
void registerCase(const Case& c)
{
    const std::string why = missing(c);
    benchmark::RegisterBenchmark((std::string("handler/") + nameOf(c) + "/compute").c_str(), [c, why](benchmark::State& st) {
        if (!why.empty()) {
            // SkipWithError only marks the run as failed; the return is what keeps the handlers
            // from being clicked.
            st.SkipWithError(why.c_str());
            return;
        }
        auto* compute = control<QAbstractButton>(c.compute);
        auto* clear = c.clear ? control<QAbstractButton>(c.clear) : nullptr;
        for (auto _ : st) {
            // Typed anew in every iteration and before the clock is read, so the cost of setText
            // stays out of the figure.
            fill(c);
            const auto t0 = std::chrono::steady_clock::now();
            compute->click();
            const auto t1 = std::chrono::steady_clock::now();
            // With UseManualTime the library counts only what is reported here, so each iteration
            // has to set its time.
            st.SetIterationTime(seconds(t0, t1));
            // Untimed. Without a clear button the next iteration just computes again on refilled
            // fields.
            if (clear)
                clear->click();
            QCoreApplication::processEvents();   // the event loop between two clicks
        }
    })->UseManualTime();
    if (!c.clear)
        return;
    benchmark::RegisterBenchmark((std::string("handler/") + nameOf(c) + "/clear").c_str(), [c, why](benchmark::State& st) {
        if (!why.empty()) {
            st.SkipWithError(why.c_str());
            return;
        }
        auto* compute = control<QAbstractButton>(c.compute);
        auto* clear = control<QAbstractButton>(c.clear);
        for (auto _ : st) {
            fill(c);
            // Untimed, but needed in each iteration: it gives the clear handler a result to
            // remove.
            compute->click();
            const auto t0 = std::chrono::steady_clock::now();
            clear->click();
            const auto t1 = std::chrono::steady_clock::now();
            st.SetIterationTime(seconds(t0, t1));
            QCoreApplication::processEvents();
        }
    })->UseManualTime();
}

// Returns the report and, as a side effect, appends one row to summary for each handler that was
// measured.
std::string markdown(const bench::MedianReporter& r, int widgets, std::string& summary)
{
    std::ostringstream md;
    md << "### Handlers\n\n"
          "Per click, median of the interleaved repetitions: `QAbstractButton::click()` on the window's "
          "own button until the handler returns (offscreen platform; painting, once per frame, not included).  "
          "Target: far below one frame; the bound used here is 1 ms, and the last column says how many such clicks "
          "fit in a 16.7 ms frame.\n\n"
          "| calculator | handler | fields | µs per click | target | clicks per frame |\n"
          "|---|---|---|---:|---|---:|\n";
    for (const Case& c : kCases) {
        std::string fields;
        for (const auto& [edit, text] : c.fields)
            fields += (fields.empty() ? "" : ", ") + (std::string(edit) + " «" + text + "»");
        for (const char* which : {"compute", "clear"}) {
            const bool isCompute = std::string(which) == "compute";
            if (!isCompute && !c.clear)
                continue;
            // Has to be spelled exactly as in registerCase(), since results are looked up by this
            // name.
            const std::string name = std::string("handler/") + nameOf(c) + "/" + which;
            const std::string handler = std::string(isCompute ? c.compute : c.clear) + "Click";
            md << "| " << nameOf(c) << " | `" << handler << "` (" << which << ") | " << fields << " | ";
            const double ns = r.ns(name);
            // A negative time stands for no measurement; the row then carries the reason instead
            // of figures.
            if (ns < 0) {
                const std::string why = r.error(name);
                md << "– | not measured: " << (why.empty() ? "no result" : why) << " | – |\n";
                continue;
            }
            // For example, 2500 ns prints as 2.50 µs, meets the 1e6 ns bound and gives 16.7e6 /
            // 2500 = 6680 clicks per frame.
            md << bench::fixed(ns / 1000.0, 2) << " | < 1000 µs: " << bench::verdict(ns < 1e6) << " | "
               << bench::fixed(16.7e6 / ns, 0) << " |\n";
            summary += bench::summaryRow(std::string("handler ") + nameOf(c) + " `" + handler + "` (" + which + ")",
                                         bench::fixed(ns / 1000.0, 1) + " µs per click", "< 1 ms", ns < 1e6);
        }
    }
    const double window = r.ns("window/TForm1");
    md << "\nFor scale: building the whole main window once more in the same process (fonts and style "
          "already loaded, every tab's controls created: "
       << widgets << " widgets) takes "
       << (window > 0 ? bench::fixed(window / 1e6, 1) + " ms" : std::string("– (not measured)"))
       << ": the largest part of what the program adds to its start-up.\n\n"
       << bench::spreadSentence(r, "handler");
    return md.str();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string path = bench::takeOption(argc, argv, "markdown");
    const std::string summaryPath = bench::takeOption(argc, argv, "summary");
    // Qt reads this variable when the application object is created, so it is set before that. A
    // platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is told of the program name alone, which keeps the benchmark options out of its own
    // parsing.
    int qtArgc = 1;
    lekarium::Application app(qtArgc, argv);
    lekarium::applyLook();
    lekarium::setDecimalSeparator(',');
    lekarium::setMessageSink(&messages);

    // Declared after app and so destroyed before it, as Qt widgets need a living application
    // object.
    TForm1 window;
    form = &window;
    window.show();
    QCoreApplication::processEvents();

    // Registering already clicks the buttons, so the separator, the message sink and form must all
    // be in place by now.
    for (const Case& c : kCases)
        registerCase(c);
    // Building the whole main window once more (fonts and style already
    // loaded): the part of start-up that is the program's own.
    benchmark::RegisterBenchmark("window/TForm1", [](benchmark::State& st) {
        for (auto _ : st) {
            {
                // The inner block closes before PauseTiming, so the measured time covers the
                // destruction of this window as well as its construction. Events left over are
                // handled with the clock stopped.
                TForm1 another;
                benchmark::DoNotOptimize(&another);
            }
            st.PauseTiming();
            QCoreApplication::processEvents();
            st.ResumeTiming();
        }
    })->Unit(benchmark::kMicrosecond);
    bench::MedianReporter reporter;
    if (!bench::runRegistered(argc, argv, reporter))
        return 2;
    std::string summary;
    // Comes before the summary is written, because markdown() is what fills that string. The
    // widget count covers all descendants of the window but not the window itself.
    bench::writeFile(path, markdown(reporter, static_cast<int>(window.findChildren<QWidget*>().size()), summary));
    if (!summaryPath.empty())
        bench::writeFile(summaryPath, summary);
    // Detaches the sink while the window and the application still exist, so neither can report to
    // it during their destruction.
    lekarium::setMessageSink(nullptr);
    return 0;
}
