// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The monkey test: a long stream of random user actions over both windows,
// with the invariants of the calculators checked after each one.
//
// The controls are found by walking the windows (input fields, buttons, radio
// buttons, lists, clickable group boxes, tabs, result labels), so calculators
// added later are covered without an edit here.  Actions: typing printable,
// non-ASCII and control characters and editing keys, pasting random text
// (Shift+Insert), clicking at random points of visible controls (the click
// goes to whatever lies on top there, as the user's would), choosing list
// items by mouse and keys, keys on the focused control, switching tabs,
// filling a calculator's fields with numbers and pressing its compute button,
// showing Form2 through "вычисление ОФП" and closing it.
//
// After each action:
//   - each compute/clear place (buttons overlapping in one calculator, the
//     clear one captioned "очистка" or "очистить") shows exactly one of them;
//     where one place has two compute buttons (the temperature calculator)
//     exactly one of those is shown; a button with no clear button is never
//     hidden;
//   - a compute click that shows a message changes nothing in the window; one
//     without a message shows the clear button; a clear click shows the
//     compute button and no message;
//   - a result label, an input field or a button changes only when a button,
//     list or group box of its own calculator (its nearest group box, or the
//     window where there is none) was acted on; a typed or pasted text
//     changes only its own field;
//   - every failure message shown is one of the program's own (the
//     k...Failure constants of calc/*.h);
//   - the window agrees with the core: after each compute (a button or a
//     dose range chosen) the same calculator is run in calc/ from the texts
//     its fields held, its choice and the separator in force, and the label
//     must hold exactly that text, and a failure must show exactly that
//     calculator's own message (the stop-icon display, naming the field that
//     failed, only from the child dose); a clear leaves every field of its
//     calculator empty and the label at its ready text; a look-up shows its
//     table's row.  Which fields a calculator reads, in which order, comes
//     from the layout's own table (calculators.h), not from the forms;
//   - a typed key leaves in its field exactly what the key filter lets
//     through (a field without the filter takes the key as typed);
//   - the separator switches between ',' and '.' during the run through the
//     locale-change event, and is re-read;
//   - in part of the run (every other block of 250 actions) the messages are
//     real message boxes, closed from a timer with Enter, Escape or the close
//     button: each must close, show the stop icon only for the default
//     failure display, and be captioned with the application title;
//   - nothing crashes, and no action takes over 2 s (LEKARIUM_MONKEY_ACTION_MS;
//     a watchdog ends a run whose action hangs for a minute); the resident
//     memory is reported at the end.
//
// LEKARIUM_MONKEY_ACTIONS (default 5000) and LEKARIUM_MONKEY_SEED (default
// 20250611) set the run; make monkey ACTIONS=N SEED=S runs it from the
// command line.  A broken invariant reports the seed, the action's number and
// the last actions.
#include "calculators.h"
#include "desktop.h"
#include "formtest.h"
#include "texts.h"
#include "lekarium.h"
#include "numbers.h"
#include "ofp.h"
#include "catalog.h"
#include "programtexts.h"
#include "widgets/clickgroupbox.h"
#include "widgets/crlabel.h"
#include "widgets/radiogroup.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <utility>

using namespace formtest;

namespace {

// What an action acted on: the control that received it, and how.
struct Acted {
    enum How { Nothing, Click, Keys, Paste, List, Window, Fill } how = Nothing;
    QWidget* control = nullptr;
    QString what;
};

// A compute/clear place: buttons that overlap in one calculator.
struct Place {
    std::vector<QAbstractButton*> computes;
    std::vector<QAbstractButton*> clears;
};

// A control's name, with its window's where that is not the main window
// (both windows have a Button1).
QString nameOf(const QWidget* w)
{
    const QWidget* window = w->window();
    return window->inherits("TForm1") ? w->objectName() : window->objectName() + "." + w->objectName();
}

bool isClear(const QAbstractButton* b)
{
    return b->text().startsWith(QStringLiteral("очист"));
}

// The calculator a control belongs to: its nearest group box (a radio group
// is part of its calculator, not one of its own), else its window.
QWidget* calculatorOf(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<QGroupBox*>(p) && !qobject_cast<lekarium::RadioGroup*>(p))
            return p;
    return w->window();
}

// Whether acting on `control` can change things of a calculator: a button, a
// list or a clickable group box does; a field, a label, a panel or a tab
// does not.
bool isActor(QWidget* control)
{
    return qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control)
           || qobject_cast<lekarium::ClickGroupBox*>(control);
}

struct Snapshot {
    std::map<lekarium::CrLabel*, QString> labels;
    std::map<QLineEdit*, QString> fields;
    std::map<QAbstractButton*, bool> shown;
    std::size_t messages = 0;
};

// Records every message; while `real` is set also shows it in the program's
// own message box, which a timer closes with Enter, Escape or the close
// button, checking what the box shows.
class MonkeyMessages : public RecordingMessages {
public:
    void failure(const QString& text) override
    {
        RecordingMessages::failure(text);
        if (real)
            show(text, nullptr);
    }
    void defaultFailure(const calc::FloatError& failure) override
    {
        RecordingMessages::defaultFailure(failure);
        if (real)
            show(shown.back().text, &failure);
    }

    bool real = false;
    unsigned closeWith = 0;   // 0 Enter, 1 Escape, 2 the close button
    long boxes = 0;
    QString problem;          // what a box did wrong, empty when nothing

private:
    // `stop`: the failure of a default failure display; none for a
    // calculator's own message.
    void show(const QString& text, const calc::FloatError* stop)
    {
        ++boxes;
        const unsigned how = closeWith++ % 3;
        QTimer::singleShot(0, [this, text, stop = stop != nullptr, how] {
            QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                problem = "no message box on show for '" + text + "'";
                return;
            }
            if (box->icon() != (stop ? QMessageBox::Critical : QMessageBox::NoIcon))
                problem = "the box for '" + text + "' has the wrong icon";
            else if (box->windowTitle() != lekarium::applicationTitle())
                problem = "the box is captioned '" + box->windowTitle() + "'";
            else if (box->text() != QString(text).replace(QChar('\r'), QChar('\n')))
                problem = "the box shows '" + box->text() + "' for '" + text + "'";
            static const char* const ways[] = {"Enter", "Escape", "the close button"};
            if (how == 0)
                QTest::keyClick(box, Qt::Key_Return);
            else if (how == 1)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
            QTimer::singleShot(0, [this, box, how] {
                if (box && box->isVisible()) {
                    problem = QStringLiteral("a message box did not close with ") + ways[how];
                    box->done(0);
                }
            });
        });
        lekarium::DialogMessages dialogs;
        if (stop)
            dialogs.defaultFailure(*stop);
        else
            dialogs.failure(text);
    }
};

}  // namespace

class Monkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void randomActions();
    void cleanupTestCase();

private:
    void discover();
    void findPlaces();
    Snapshot snapshot() const;
    void check(const Snapshot& before, const Acted& acted);
    void checkAgreement(const Snapshot& before);
    void checkCompute(const Snapshot& before, const CalculatorControls& c, int choice,
                      std::vector<Recorded>& expected);
    void mapCalculators();
    QWidget* windowOf(const CalculatorControls& c) const;
    void fail(const QString& why);

    Acted act();
    Acted clickAt(QWidget* window, QPoint windowPos, const QString& what);
    Acted clickControl();
    Acted clickGroupBoxArea();
    Acted clickAnywhere();
    Acted typeKeys();
    Acted paste();
    Acted chooseListItem();
    Acted keyOnFocus();
    Acted switchTab();
    Acted fillAndCompute();
    Acted selectInLabel();
    void enterNumber(QLineEdit* field);
    Acted toggleForm2();
    Acted switchSeparator();

    template <class T>
    std::vector<T*> reachable(const std::vector<T*>& all) const;
    int below(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
    QString randomText(int maxLength);
    void sendKey(QWidget* w, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier);

    MonkeyMessages messages;
    // The calculators of the layout's table, by their controls.
    std::map<QAbstractButton*, std::pair<const CalculatorControls*, int>> computeOf;   // with the direction
    std::map<QAbstractButton*, const CalculatorControls*> clearOf;
    std::map<QComboBox*, const CalculatorControls*> rangeListOf;
    std::map<QComboBox*, const LookupControls*> lookupListOf;
    std::map<QWidget*, const LookupControls*> lookupBoxOf;
    std::set<QObject*> activatedNow;   // lists chosen in and group boxes clicked in this action
    char separator = ',';               // the regional settings' decimal separator now
    QString keyProblem;                 // what a typed key left wrongly in its field
    long agreed = 0, keysChecked = 0, separatorSwitches = 0;
    qint64 slowestMs = 0;
    QString slowest;
    TForm1* form1 = nullptr;
    TForm2* form2 = nullptr;
    std::vector<QWidget*> windows;
    std::vector<QLineEdit*> fields;
    std::vector<QAbstractButton*> buttons;   // push buttons
    std::vector<QRadioButton*> radios;
    std::vector<QComboBox*> lists;
    std::vector<lekarium::ClickGroupBox*> clickBoxes;
    std::vector<QTabWidget*> tabs;
    std::vector<lekarium::CrLabel*> labels;
    std::vector<Place> places;
    std::map<QAbstractButton*, const Place*> placeOf;
    std::vector<std::string> ownMessages;
    std::set<QAbstractButton*> clickedNow;   // buttons that sent clicked in this action
    std::map<std::string, long> tally;        // actions by kind
    struct Outcomes {
        long results = 0, failures = 0, clears = 0;
    };
    std::map<QString, Outcomes> outcomes;     // by compute button
    long shownByButton = 0;
    QAbstractButton* pendingClick = nullptr;
    int linksOpened = 0;

    std::mt19937_64 rng;
    unsigned long long seed = 20250611;
    long actions = 5000;
    qint64 actionLimitMs = 2000;
    long current = 0;
    std::deque<QString> recent;
    std::atomic<long long> heartbeat{0};
    std::atomic<bool> running{false};
    std::thread watchdog;
};

namespace {
QtMessageHandler testlibHandler = nullptr;

// The offscreen platform cannot raise a window and says so each time Form2 is
// shown; everything else goes to the test log.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("This plugin does not support raise()")
        || message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    testlibHandler(type, context, message);
}
}  // namespace

void Monkey::initTestCase()
{
    testlibHandler = qInstallMessageHandler(quietHandler);
    if (const char* n = std::getenv("LEKARIUM_MONKEY_ACTIONS"))
        actions = std::atol(n);
    if (const char* s = std::getenv("LEKARIUM_MONKEY_SEED"))
        seed = std::strtoull(s, nullptr, 10);
    if (const char* ms = std::getenv("LEKARIUM_MONKEY_ACTION_MS"))
        actionLimitMs = std::atol(ms);
    rng.seed(seed);

    ownMessages = catalog::failureMessages();
    QVERIFY2(!ownMessages.empty(), "no failure messages found in calc/*.h");

    lekarium::setMessageSink(&messages);
    lekarium::setUrlOpener([this](const QUrl&) {
        ++linksOpened;
        return true;
    });
    form1 = new TForm1;
    form2 = new TForm2;
    form1->setForm2(form2);
    form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(form1));
    form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form1));
    windows = {form1, form2};
    discover();
    findPlaces();
    for (const Place& p : places) {
        for (auto* b : p.computes)
            placeOf[b] = &p;
        for (auto* b : p.clears)
            placeOf[b] = &p;
    }
    for (auto* b : buttons)
        connect(b, &QAbstractButton::clicked, this, [this, b] { clickedNow.insert(b); });
    QVERIFY(!buttons.empty() && !fields.empty() && !labels.empty());
    mapCalculators();
    if (QTest::currentTestFailed())
        return;
    // The regional settings, as the program reads them on a locale change.
    lekarium::setLocaleDecimalPoint([this] { return QString(QChar(separator)); });
    lekarium::setDecimalSeparator(separator);

    // A hang anywhere ends the run with a report rather than a silent timeout.
    running = true;
    watchdog = std::thread([this] {
        long long last = -1;
        auto since = std::chrono::steady_clock::now();
        while (running) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long long beat = heartbeat;
            if (beat != last) {
                last = beat;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(60)) {
                std::fprintf(stderr, "monkey: action %lld has run for a minute (seed %llu)\n", beat, seed);
                std::abort();
            }
        }
    });
}

void Monkey::cleanupTestCase()
{
    running = false;
    if (watchdog.joinable())
        watchdog.join();
    // The user selects a result to copy, then ends the program: the windows go
    // while a label holds a selection.
    for (auto* l : reachable(labels))
        if (!l->caption().isEmpty()) {
            QTest::mousePress(l, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
            QTest::mouseMove(l, QPoint(l->width() - 2, l->height() - 2));
            QTest::mouseRelease(l, Qt::LeftButton, Qt::NoModifier, QPoint(l->width() - 2, l->height() - 2));
            break;
        }
    delete form1;
    delete form2;
    lekarium::setMessageSink(nullptr);
    lekarium::setUrlOpener({});
    lekarium::setLocaleDecimalPoint(nullptr);
    lekarium::setDecimalSeparator(',');
}

QWidget* Monkey::windowOf(const CalculatorControls& c) const
{
    return QString(c.window) == "Form2" ? static_cast<QWidget*>(form2) : form1;
}

// The controls of the layout's table, found by name in their window.
void Monkey::mapCalculators()
{
    for (const CalculatorControls& c : calculators()) {
        QWidget* window = windowOf(c);
        for (int k = 0; k < c.computes.size(); ++k) {
            auto* b = window->findChild<QAbstractButton*>(c.computes[k]);
            QVERIFY2(b, qPrintable(c.computes[k]));
            computeOf[b] = {&c, k};
        }
        if (!c.clear.isEmpty()) {
            auto* b = window->findChild<QAbstractButton*>(c.clear);
            QVERIFY2(b, qPrintable(c.clear));
            clearOf[b] = &c;
        }
        for (const QString& f : c.fields)
            QVERIFY2(window->findChild<QLineEdit*>(f), qPrintable(f));
        QVERIFY2(window->findChild<lekarium::CrLabel*>(c.label), qPrintable(c.label));
        if (!c.choice.isEmpty())
            if (auto* list = window->findChild<QComboBox*>(c.choice.front()))
                rangeListOf[list] = &c;
    }
    for (const LookupControls& l : lookups()) {
        auto* list = form1->findChild<QComboBox*>(l.list);
        auto* box = form1->findChild<lekarium::ClickGroupBox*>(l.box);
        QVERIFY2(list && box, l.name);
        lookupListOf[list] = &l;
        lookupBoxOf[box] = &l;
        connect(box, &lekarium::ClickGroupBox::areaClicked, this, [this, box] { activatedNow.insert(box); });
    }
    for (auto* list : lists)
        connect(list, &QComboBox::activated, this, [this, list] { activatedNow.insert(list); });
}

void Monkey::discover()
{
    for (QWidget* window : windows) {
        for (auto* w : window->findChildren<QLineEdit*>())
            fields.push_back(w);
        for (auto* w : window->findChildren<QPushButton*>())
            buttons.push_back(w);
        for (auto* w : window->findChildren<QRadioButton*>())
            radios.push_back(w);
        for (auto* w : window->findChildren<QComboBox*>())
            lists.push_back(w);
        for (auto* w : window->findChildren<lekarium::ClickGroupBox*>())
            clickBoxes.push_back(w);
        for (auto* w : window->findChildren<QTabWidget*>())
            tabs.push_back(w);
        for (auto* w : window->findChildren<lekarium::CrLabel*>())
            labels.push_back(w);
    }
}

// Buttons of one calculator that overlap by most of their area form a place.
void Monkey::findPlaces()
{
    std::vector<bool> placed(buttons.size(), false);
    for (std::size_t a = 0; a < buttons.size(); ++a) {
        if (placed[a])
            continue;
        Place place;
        for (std::size_t b = a; b < buttons.size(); ++b) {
            QAbstractButton* x = buttons[a];
            QAbstractButton* y = buttons[b];
            QWidget* px = x->parentWidget();
            QWidget* py = y->parentWidget();
            QWidget* common = px == py || px->isAncestorOf(py) ? px : (py->isAncestorOf(px) ? py : nullptr);
            if (!common)
                continue;
            const QRect rx(x->mapTo(common, QPoint(0, 0)), x->size());
            const QRect ry(y->mapTo(common, QPoint(0, 0)), y->size());
            const QRect both = rx.intersected(ry);
            const int smaller = std::min(rx.width() * rx.height(), ry.width() * ry.height());
            if (b != a && both.width() * both.height() * 10 < smaller * 8)
                continue;
            placed[b] = true;
            (isClear(y) ? place.clears : place.computes).push_back(y);
        }
        if (place.computes.empty())
            QFAIL(qPrintable("a clear button with no compute button under it: "
                             + nameOf(place.clears.front())));
        places.push_back(place);
    }
}

Snapshot Monkey::snapshot() const
{
    Snapshot s;
    for (auto* l : labels)
        s.labels[l] = l->caption();
    for (auto* f : fields)
        s.fields[f] = f->text();
    for (auto* b : buttons)
        s.shown[b] = !b->isHidden();
    s.messages = messages.shown.size();
    return s;
}

void Monkey::fail(const QString& why)
{
    QString log;
    for (const auto& line : recent)
        log += "\n    " + line;
    QFAIL(qPrintable(QStringLiteral("action %1 of %2 (seed %3): %4\n  last actions:%5")
                         .arg(current)
                         .arg(actions)
                         .arg(seed)
                         .arg(why, log)));
}

#define MONKEY_CHECK(invariant, why)  \
    do {                              \
        if (!(invariant)) {           \
            fail(why);                \
            return;                   \
        }                             \
    } while (0)

// The list whose open popup holds `w`, or `w` itself.
QWidget* listOf(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* list = qobject_cast<QComboBox*>(p))
            return list;
    return w;
}

void Monkey::check(const Snapshot& before, const Acted& given)
{
    Acted acted = given;
    if (acted.control)
        acted.control = listOf(acted.control);
    // Which calculator the action may change: that of the control acted on;
    // for a compute or clear button, that of its place's compute button and
    // the buttons of the place (the nitrous-oxide clear button lies in the
    // outer group box).
    QWidget* scope = nullptr;
    const Place* place = nullptr;
    if (acted.control && isActor(acted.control)
        && (acted.how == Acted::Click || acted.how == Acted::List || acted.how == Acted::Keys)) {
        scope = calculatorOf(acted.control);
        if (auto* b = qobject_cast<QAbstractButton*>(acted.control); b && placeOf.count(b)) {
            place = placeOf.at(b);
            scope = calculatorOf(place->computes.front());
        }
    }
    const auto inPlace = [&](QWidget* w) {
        return place
               && (std::find(place->computes.begin(), place->computes.end(), w) != place->computes.end()
                   || std::find(place->clears.begin(), place->clears.end(), w) != place->clears.end());
    };
    const auto mayChange = [&](QWidget* w) { return scope && (scope == w || scope->isAncestorOf(w) || inPlace(w)); };

    // Messages: only from a compute action, and only the program's own.
    for (std::size_t k = before.messages; k < messages.shown.size(); ++k) {
        const auto& m = messages.shown[k];
        const std::string text = m.text.toStdString();
        MONKEY_CHECK(scope && (qobject_cast<QPushButton*>(acted.control) || qobject_cast<QComboBox*>(acted.control)),
                     "a message without a compute action: " + m.text);
        // The default failure display's exact text is checked against the core below.
        if (m.kind == Recorded::Failure)
            MONKEY_CHECK(std::find(ownMessages.begin(), ownMessages.end(), text) != ownMessages.end(),
                         "a failure message that is not one of the program's: " + m.text);
    }
    MONKEY_CHECK(messages.problem.isEmpty(), std::exchange(messages.problem, QString()));
    MONKEY_CHECK(keyProblem.isEmpty(), std::exchange(keyProblem, QString()));
    MONKEY_CHECK(lekarium::decimalSeparator() == separator,
                 QStringLiteral("the separator in force is '%1' after the settings changed to '%2'")
                     .arg(QChar(lekarium::decimalSeparator()), QChar(separator)));
    const bool failed = messages.shown.size() > before.messages;

    for (auto* l : labels)
        MONKEY_CHECK(l->caption() == before.labels.at(l) || mayChange(l),
                     nameOf(l) + " of " + calculatorOf(l)->objectName() + " changed from '"
                         + before.labels.at(l) + "' to '" + l->caption() + "'");
    const auto filled = [&](QLineEdit* f) {
        return acted.how == Acted::Fill && calculatorOf(acted.control)->isAncestorOf(f);
    };
    for (auto* f : fields)
        MONKEY_CHECK(f->text() == before.fields.at(f) || mayChange(f) || filled(f)
                         || (f == acted.control && acted.how != Acted::Click),
                     nameOf(f) + " of " + calculatorOf(f)->objectName() + " changed");
    for (auto* b : buttons)
        MONKEY_CHECK((!b->isHidden()) == before.shown.at(b) || mayChange(b),
                     nameOf(b) + " of " + calculatorOf(b)->objectName() + " was shown or hidden");

    for (const Place& p : places) {
        const auto shownOf = [](const std::vector<QAbstractButton*>& bs) {
            return std::count_if(bs.begin(), bs.end(), [](QAbstractButton* b) { return !b->isHidden(); });
        };
        const QString names = nameOf(p.computes.front());
        if (p.clears.empty()) {
            MONKEY_CHECK(shownOf(p.computes) == static_cast<long>(p.computes.size()), names + " was hidden");
            continue;
        }
        if (p.computes.size() > 1)
            MONKEY_CHECK(shownOf(p.computes) == 1, "not exactly one compute button shown at " + names);
        else
            MONKEY_CHECK(shownOf(p.computes) + shownOf(p.clears) == 1,
                         "not exactly one of the compute and clear buttons shown at " + names);

        // What a click on one of them does.
        // A button ran its handler when it sent clicked, or when a message
        // came (a failing handler may end before the signal reaches us).
        auto* clicked = qobject_cast<QAbstractButton*>(acted.control);
        if (!clicked || !scope || !(clickedNow.count(clicked) || failed))
            continue;
        const bool isCompute = std::find(p.computes.begin(), p.computes.end(), clicked) != p.computes.end();
        const bool isClearButton = std::find(p.clears.begin(), p.clears.end(), clicked) != p.clears.end();
        if (isCompute)
            ++(failed ? outcomes[names].failures : outcomes[names].results);
        else if (isClearButton)
            ++outcomes[names].clears;
        if (isCompute && failed) {
            for (auto* l : labels)
                MONKEY_CHECK(l->caption() == before.labels.at(l), "a failed compute changed " + nameOf(l));
            for (auto* f : fields)
                MONKEY_CHECK(f->text() == before.fields.at(f), "a failed compute changed " + nameOf(f));
            for (auto* b : buttons)
                MONKEY_CHECK((!b->isHidden()) == before.shown.at(b), "a failed compute showed or hid " + nameOf(b));
        } else if (isCompute) {
            MONKEY_CHECK(shownOf(p.clears) == 1, "a successful compute did not show the clear button at " + names);
        } else if (isClearButton) {
            MONKEY_CHECK(!failed, "a clear action showed a message");
            MONKEY_CHECK(shownOf(p.clears) == 0 && shownOf(p.computes) >= 1,
                         "a clear action did not bring the compute button back at " + names);
        }
    }
    checkAgreement(before);
}

// What the core computes from the texts the fields held, the choice and the
// separator, against what the window shows.
void Monkey::checkCompute(const Snapshot& before, const CalculatorControls& c, int choice,
                          std::vector<Recorded>& expected)
{
    QWidget* window = windowOf(c);
    std::vector<std::string> texts;
    for (const QString& f : c.fields)
        texts.push_back(before.fields.at(window->findChild<QLineEdit*>(f)).toStdString());
    auto* label = window->findChild<lekarium::CrLabel*>(c.label);
    const CoreOutcome out =
        coreRun(c.name, texts, choice, separator, before.labels.at(label).toStdString());
    MONKEY_CHECK(label->caption() == lekarium::shown(out.label),
                 QStringLiteral("%1 shows '%2' where the core gives '%3' (%4, choice %5, separator '%6')")
                     .arg(nameOf(label), label->caption(), lekarium::shown(out.label), c.name)
                     .arg(choice)
                     .arg(QChar(separator)));
    if (out.failure)
        expected.push_back(c.failure.isEmpty()
                               ? Recorded{Recorded::DefaultFailure, lekarium::defaultFailureDisplayText(*out.failure)}
                               : Recorded{Recorded::Failure, c.failure});
    ++agreed;
}

void Monkey::checkAgreement(const Snapshot& before)
{
    std::vector<Recorded> expected;
    for (const auto& [button, entry] : computeOf) {
        if (!clickedNow.count(button))
            continue;
        const CalculatorControls& c = *entry.first;
        int choice = entry.second;   // the temperature's direction is the button
        if (!c.choice.isEmpty()) {
            QWidget* first = windowOf(c)->findChild<QWidget*>(c.choice.front());
            if (auto* list = qobject_cast<QComboBox*>(first))
                choice = list->currentIndex();
            else
                choice = qobject_cast<QRadioButton*>(first)->isChecked() ? 0 : 1;
        }
        checkCompute(before, c, choice, expected);
        if (QTest::currentTestFailed())
            return;
    }
    for (const auto& [list, c] : rangeListOf)
        if (activatedNow.count(list)) {
            checkCompute(before, *c, list->currentIndex(), expected);
            if (QTest::currentTestFailed())
                return;
        }
    const std::vector<Recorded> shown(messages.shown.begin() + static_cast<std::ptrdiff_t>(before.messages),
                                      messages.shown.end());
    QString got, wanted;
    for (const auto& m : shown)
        got += QStringLiteral("[%1] %2; ").arg(m.kind).arg(m.text.left(400));
    for (const auto& m : expected)
        wanted += QStringLiteral("[%1] %2; ").arg(m.kind).arg(m.text.left(400));
    MONKEY_CHECK(got == wanted && shown.size() == expected.size()
                     && std::equal(shown.begin(), shown.end(), expected.begin(),
                                   [](const Recorded& a, const Recorded& b) { return a.kind == b.kind && a.text == b.text; }),
                 "messages shown: '" + got + "', the core's: '" + wanted + "'");

    for (const auto& [button, c] : clearOf) {
        if (!clickedNow.count(button))
            continue;
        QWidget* window = windowOf(*c);
        for (const QString& f : c->fields)
            MONKEY_CHECK(window->findChild<QLineEdit*>(f)->text().isEmpty(),
                         QStringLiteral("%1 left %2 holding '%3'").arg(c->clear, f, window->findChild<QLineEdit*>(f)->text()));
        const QString label = window->findChild<lekarium::CrLabel*>(c->label)->caption();
        MONKEY_CHECK(label == c->clearedText, QStringLiteral("%1 left %2 at '%3'").arg(c->clear, c->label, label));
    }
    for (const auto& [list, l] : lookupListOf) {
        if (!activatedNow.count(list))
            continue;
        const auto rows = coreLookup(l->name, list->currentIndex());
        for (int k = 0; k < l->labels.size(); ++k) {
            auto* label = form1->findChild<lekarium::CrLabel*>(l->labels[k]);
            const QString want = rows ? lekarium::shown(rows->at(static_cast<std::size_t>(k))) : before.labels.at(label);
            MONKEY_CHECK(label->caption() == want, QStringLiteral("%1 shows '%2' for item %3 of %4, the table '%5'")
                                                       .arg(l->labels[k], label->caption())
                                                       .arg(list->currentIndex())
                                                       .arg(l->list, want));
        }
    }
    for (const auto& [box, l] : lookupBoxOf) {
        if (!activatedNow.count(box))
            continue;
        auto* list = form1->findChild<QComboBox*>(l->list);
        MONKEY_CHECK(list->currentIndex() == -1, "a click on " + l->box + " left an item chosen");
        for (const QString& name : l->labels)
            MONKEY_CHECK(form1->findChild<lekarium::CrLabel*>(name)->caption().isEmpty(),
                         "a click on " + l->box + " left " + name + " filled");
    }
}

template <class T>
std::vector<T*> Monkey::reachable(const std::vector<T*>& all) const
{
    std::vector<T*> out;
    for (T* w : all)
        if (w->isVisible() && w->isEnabled() && w->width() > 4 && w->height() > 4)
            out.push_back(w);
    return out;
}

void Monkey::sendKey(QWidget* w, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods)
{
    QTest::sendKeyEvent(QTest::Press, w, key, text, mods);
    QTest::sendKeyEvent(QTest::Release, w, key, text, mods);
}

// Text to paste: numbers good and bad, letters, blanks, signs, Cyrillic,
// digits of other scripts (Arabic-Indic, full-width), the minus sign U+2212,
// direction marks and zero-width characters, sometimes long; now and then
// over 2,000 characters, some of them numbers that read (blanks around a
// number, a run of zeros) and so reach a result.
QString Monkey::randomText(int maxLength)
{
    static const QString pieces[] = {
        "0", "1", "5", "9", "12", "37,5", "37.5", ",", ".", "-", "+", "E", "e", "E400", "E-400", "E5000",
        " ", "  ", "a", "Z", "ж", "Ё", "µ", "\t", "\n", "٫", "1E308", "-,", "1,2,3", "99999", "0,0001", "😀",
        "\u00a0", "٠", "٣", "٧", "٩", "０", "１", "５", "９", "，", "．", "\u2212", "\u2212" "5", "\u200e",
        "\u200f", "\u061c", "\u202e", "\u200b", "\u200c", "\u200d", "\ufeff", "\u2060"};
    QString text;
    if (below(40) == 0) {
        const int length = maxLength + 1 + below(3 * maxLength);
        switch (below(3)) {
        case 0:   // a number amid blanks
            return QString(length / 2, ' ') + QString::number(below(200)) + QString(length / 2, ' ');
        case 1:   // a number with a long run of zeros
            return (below(2) ? QStringLiteral("0,") : QStringLiteral("1")) + QString(length, '0');
        default:
            break;
        }
        while (text.size() < length)
            text += pieces[below(static_cast<int>(std::size(pieces)))];
        return text;
    }
    const int length = below(20) == 0 ? below(maxLength + 1) : below(12);
    while (text.size() < length)
        text += pieces[below(static_cast<int>(std::size(pieces)))];
    return text;
}

// The regional settings change their decimal separator; the program hears of
// it through the locale-change event, as from the desktop.
Acted Monkey::switchSeparator()
{
    separator = separator == ',' ? '.' : ',';
    ++separatorSwitches;
    QCoreApplication::postEvent(qApp, new QEvent(QEvent::LocaleChange));
    return {Acted::Window, form1, QStringLiteral("the decimal separator becomes '%1'").arg(QChar(separator))};
}

Acted Monkey::clickAt(QWidget* window, QPoint windowPos, const QString& what)
{
    QWidget* target = window->childAt(windowPos);
    if (!target)
        target = window;
    const QPoint local = target->mapFrom(window, windowPos);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
    return {Acted::Click, target, what + " -> " + target->objectName() + " at " + QString::number(local.x()) + "," + QString::number(local.y())};
}

Acted Monkey::clickControl()
{
    std::vector<QWidget*> candidates;
    for (auto* b : reachable(buttons))
        candidates.push_back(b);
    for (auto* r : reachable(radios))
        candidates.push_back(r);
    for (auto* f : reachable(fields))
        candidates.push_back(f);
    if (candidates.empty())
        return {};
    QWidget* w = candidates[static_cast<std::size_t>(below(static_cast<int>(candidates.size())))];
    const QPoint inside(2 + below(std::max(1, w->width() - 4)), 2 + below(std::max(1, w->height() - 4)));
    return clickAt(w->window(), w->mapTo(w->window(), inside), "click " + w->objectName());
}

Acted Monkey::clickGroupBoxArea()
{
    const auto boxes = reachable(clickBoxes);
    if (boxes.empty())
        return {};
    auto* box = boxes[static_cast<std::size_t>(below(static_cast<int>(boxes.size())))];
    for (int attempt = 0; attempt < 50; ++attempt) {
        const QPoint p(below(box->width()), below(box->height()));
        if (!box->childAt(p))
            return clickAt(box->window(), box->mapTo(box->window(), p), "click the area of " + box->objectName());
    }
    return {};
}

Acted Monkey::clickAnywhere()
{
    QWidget* window = form2->isVisible() && below(3) == 0 ? static_cast<QWidget*>(form2) : form1;
    return clickAt(window, QPoint(below(window->width()), below(window->height())), "click anywhere");
}

Acted Monkey::typeKeys()
{
    const auto candidates = reachable(fields);
    if (candidates.empty())
        return {};
    QLineEdit* f = candidates[static_cast<std::size_t>(below(static_cast<int>(candidates.size())))];
    f->setFocus();
    QString typed;
    // What a typed character leaves in the field: with the key filter, what
    // the core's filter makes of it (nothing, or it at the cursor); without,
    // the character as typed.  Control characters are left unchecked in the
    // unfiltered field, where they edit.
    const bool filtered = !(f->window() == form1 && kUnfilteredFields.contains(f->objectName()));
    const auto checked = [&](char32_t c, auto&& send) {
        const QString was = f->text();
        const int cursor = f->cursorPosition();
        const int from = f->selectionStart();
        const int length = static_cast<int>(f->selectedText().size());
        send();
        if (!filtered && c < 32)
            return;
        const char32_t kept = filtered ? calc::keyFilter(c, separator) : c;
        if (kept == 8)
            return;   // the backspace passes and edits
        QString want = was;
        if (kept != 0) {
            const QString k = QString::fromUcs4(&kept, 1);
            if (from >= 0 && length > 0)
                want.replace(from, length, k);
            else
                want.insert(cursor, k);
        }
        ++keysChecked;
        if (f->text() != want && keyProblem.isEmpty())
            keyProblem = QStringLiteral("the key U+%1 typed into %2 left '%3' there, the key filter '%4'")
                             .arg(static_cast<uint>(c), 4, 16, QChar('0'))
                             .arg(nameOf(f), f->text().left(200), want.left(200));
    };
    const int count = 1 + below(8);
    for (int k = 0; k < count; ++k) {
        const int kind = below(20);
        if (kind < 9) {   // digits and separators, so that numbers come about
            static const QString keys = "0123456789,.,";
            const QChar c = keys[below(static_cast<int>(keys.size()))];
            checked(c.unicode(), [&] {
                sendKey(f, c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue()) : (c == ',' ? Qt::Key_Comma : Qt::Key_Period),
                        QString(c));
            });
            typed += c;
        } else if (kind < 13) {   // any printable ASCII character
            const char c = static_cast<char>(32 + below(95));
            checked(static_cast<char32_t>(c), [&] { QTest::keyClick(f, c); });
            typed += QChar(c);
        } else if (kind < 14) {   // beyond ASCII
            static const QString others = "жЁµ٫€ü\u00a0٣５\u2212";
            const QChar c = others[below(static_cast<int>(others.size()))];
            checked(c.unicode(), [&] { sendKey(f, Qt::Key_unknown, QString(c)); });
            typed += c;
        } else if (kind < 17) {   // control characters: Ctrl+A .. Ctrl+Z
            const int letter = below(26);
            checked(static_cast<char32_t>(letter + 1), [&] {
                sendKey(f, Qt::Key(Qt::Key_A + letter), QString(QChar(letter + 1)), Qt::ControlModifier);
            });
            typed += QStringLiteral("^%1").arg(QChar('A' + letter));
        } else if (kind < 18) {   // the user empties the field: Home, Shift+End, Delete
            sendKey(f, Qt::Key_Home, QString());
            sendKey(f, Qt::Key_End, QString(), Qt::ShiftModifier);
            sendKey(f, Qt::Key_Delete, QString());
            typed += QStringLiteral("<select all, Delete>");
        } else {   // editing keys
            static const Qt::Key editing[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right,
                                              Qt::Key_Home, Qt::Key_End, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab};
            const Qt::Key key = editing[below(static_cast<int>(std::size(editing)))];
            const QString text = key == Qt::Key_Backspace ? QString(QChar(8)) : key == Qt::Key_Return ? QString(QChar(13))
                                 : key == Qt::Key_Escape  ? QString(QChar(27)) : key == Qt::Key_Tab ? QString(QChar(9)) : QString();
            sendKey(f, key, text);
            typed += QStringLiteral("<%1>").arg(int(key), 0, 16);
        }
    }
    return {Acted::Keys, f, "type '" + typed + "' into " + f->objectName()};
}

Acted Monkey::paste()
{
    const auto candidates = reachable(fields);
    if (candidates.empty())
        return {};
    QLineEdit* f = candidates[static_cast<std::size_t>(below(static_cast<int>(candidates.size())))];
    const QString text = randomText(2000);
    QApplication::clipboard()->setText(text);
    f->setFocus();
    sendKey(f, Qt::Key_Insert, QString(), Qt::ShiftModifier);
    return {Acted::Paste, f, "paste '" + text.left(60) + (text.size() > 60 ? "...'" : "'") + " into " + f->objectName()};
}

Acted Monkey::chooseListItem()
{
    const auto candidates = reachable(lists);
    if (candidates.empty())
        return {};
    QComboBox* list = candidates[static_cast<std::size_t>(below(static_cast<int>(candidates.size())))];
    if (list->count() == 0)
        return {};
    if (below(2) == 0) {
        // By mouse: open the list and click an item.
        const int item = below(list->count());
        list->showPopup();
        QAbstractItemView* view = list->view();
        const QRect r = view->visualRect(list->model()->index(item, list->modelColumn(), list->rootModelIndex()));
        if (view->isVisible() && r.isValid())
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        if (view->isVisible())
            list->hidePopup();
        return {Acted::List, list, "choose item " + QString::number(item) + " of " + list->objectName()};
    }
    static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp};
    const Qt::Key key = keys[below(static_cast<int>(std::size(keys)))];
    list->setFocus();
    sendKey(list, key, QString());
    return {Acted::List, list, "key " + QString::number(key, 16) + " on " + list->objectName()};
}

Acted Monkey::keyOnFocus()
{
    QWidget* w = QApplication::focusWidget();
    if (!w || !w->isVisible())
        return {};
    static const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down,
                                   Qt::Key_Left, Qt::Key_Right, Qt::Key_Return, Qt::Key_Escape};
    const Qt::Key key = keys[below(static_cast<int>(std::size(keys)))];
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : key == Qt::Key_Return ? QString(QChar(13))
                         : key == Qt::Key_Escape ? QString(QChar(27)) : key == Qt::Key_Tab ? QString(QChar(9)) : QString();
    // A key to a button clicks it, to a field types: both count as acting on it.
    sendKey(w, key, text, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    // A popup that a key opened is closed again.
    if (auto* list = qobject_cast<QComboBox*>(w); list && list->view()->isVisible())
        list->hidePopup();
    return {Acted::Keys, w, "key " + QString::number(key, 16) + " on the focused " + w->objectName()};
}

Acted Monkey::switchTab()
{
    const auto candidates = reachable(tabs);
    if (candidates.empty())
        return {};
    QTabWidget* tab = candidates[static_cast<std::size_t>(below(static_cast<int>(candidates.size())))];
    QTabBar* bar = tab->tabBar();
    const int index = below(bar->count());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    return {Acted::Click, bar, "tab " + QString::number(index) + " of " + tab->objectName()};
}

// Types a plausible number into a field, as the user does after emptying it:
// one to three digits, sometimes a decimal comma (typed as a full stop or a
// comma) and a digit or two.
void Monkey::enterNumber(QLineEdit* f)
{
    f->setFocus();
    sendKey(f, Qt::Key_Home, QString());
    sendKey(f, Qt::Key_End, QString(), Qt::ShiftModifier);
    sendKey(f, Qt::Key_Delete, QString());
    QString number = QString::number(below(below(2) ? 200 : 10));
    if (below(3) == 0)
        number += (below(2) ? "." : ",") + QString::number(below(100));
    for (const QChar c : number)
        QTest::keyClick(f, c.toLatin1());
}

// The user fills every field of a calculator with numbers, then presses its
// compute button: the way to its results.
Acted Monkey::fillAndCompute()
{
    std::vector<QAbstractButton*> computes;
    for (const Place& p : places)
        for (auto* b : p.computes)
            if (b->isVisible())
                computes.push_back(b);
    if (computes.empty())
        return {};
    QAbstractButton* button = computes[static_cast<std::size_t>(below(static_cast<int>(computes.size())))];
    QString typed;
    for (auto* f : calculatorOf(button)->findChildren<QLineEdit*>())
        if (f->isVisible() && below(10) != 0) {
            enterNumber(f);
            typed += " " + f->objectName() + "=" + f->text();
        }
    pendingClick = button;   // the next action presses it
    return {Acted::Fill, button, "fill" + typed + " for " + nameOf(button)};
}

// The user drags across a result label to select some of its text (to copy
// it), or presses Ctrl+C.
Acted Monkey::selectInLabel()
{
    const auto candidates = reachable(labels);
    if (candidates.empty())
        return {};
    lekarium::CrLabel* l = candidates[static_cast<std::size_t>(below(static_cast<int>(candidates.size())))];
    if (below(4) == 0) {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : l->window();
        sendKey(focus, Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
        return {Acted::Keys, focus, "Ctrl+C with a selection in " + nameOf(l) + " possible"};
    }
    const QPoint from(below(l->width()), below(l->height()));
    const QPoint to(below(l->width()), below(l->height()));
    QTest::mousePress(l, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(l, (from + to) / 2);
    QTest::mouseMove(l, to);
    QTest::mouseRelease(l, Qt::LeftButton, Qt::NoModifier, to);
    return {Acted::Click, l, "drag across " + nameOf(l)};
}

// Form2 is shown through the main window's "вычисление ОФП" button when that
// is on show, else as the button would (the window is not always on its tab).
Acted Monkey::toggleForm2()
{
    if (form2->isVisible()) {
        form2->close();
        form1->activateWindow();   // the user goes back to the main window
        return {Acted::Window, form2, "close Form2"};
    }
    for (auto* b : reachable(buttons))
        if (b->text() == QStringLiteral("вычисление ОФП")) {
            Acted a = clickAt(b->window(), b->mapTo(b->window(), b->rect().center()), "show Form2 by its button");
            if (form2->isVisible()) {
                ++shownByButton;
                return a;
            }
        }
    form2->show();
    return {Acted::Window, form2, "show Form2"};
}

// One action, chosen by weight among those that find something to act on.
Acted Monkey::act()
{
    struct Kind {
        int weight;
        const char* name;
        Acted (Monkey::*run)();
    };
    static const Kind kinds[] = {
        {30, "click a control", &Monkey::clickControl},
        {25, "type", &Monkey::typeKeys},
        {8, "paste", &Monkey::paste},
        {8, "choose a list item", &Monkey::chooseListItem},
        {5, "click a group box", &Monkey::clickGroupBoxArea},
        {6, "click anywhere", &Monkey::clickAnywhere},
        {6, "key on the focus", &Monkey::keyOnFocus},
        {9, "switch tabs", &Monkey::switchTab},
        {8, "fill and compute", &Monkey::fillAndCompute},
        {3, "select in a result label", &Monkey::selectInLabel},
        {3, "show or close Form2", &Monkey::toggleForm2},
        {1, "switch the separator", &Monkey::switchSeparator},
    };
    // An open list (a click on a list opens it) takes the next action: a key
    // or a click on one of its items, or Escape.
    if (auto* popup = QApplication::activePopupWidget()) {
        QWidget* list = listOf(popup->focusWidget() ? popup->focusWidget() : popup);
        auto* combo = qobject_cast<QComboBox*>(list);
        if (combo && below(2) == 0) {
            const int item = below(combo->count());
            const QRect r = combo->view()->visualRect(combo->model()->index(item, combo->modelColumn()));
            QTest::mouseClick(combo->view()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
            if (combo->view()->isVisible())
                combo->hidePopup();
            return {Acted::List, combo, "click item " + QString::number(item) + " of the open " + nameOf(combo)};
        }
        static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space};
        const Qt::Key key = keys[below(static_cast<int>(std::size(keys)))];
        QWidget* target = popup->focusWidget() ? popup->focusWidget() : popup;
        sendKey(target, key, key == Qt::Key_Return ? QString(QChar(13)) : key == Qt::Key_Space ? QStringLiteral(" ") : QString());
        if (combo && key != Qt::Key_Escape && below(2) == 0 && combo->view()->isVisible())
            combo->hidePopup();
        return {Acted::List, list, "key " + QString::number(key, 16) + " on the open " + nameOf(list)};
    }
    if (QAbstractButton* button = std::exchange(pendingClick, nullptr); button && button->isVisible())
        return clickAt(button->window(), button->mapTo(button->window(), button->rect().center()),
                       "click " + nameOf(button) + " after filling");
    int total = 0;
    for (const Kind& k : kinds)
        total += k.weight;
    for (int attempt = 0; attempt < 20; ++attempt) {
        int pick = below(total);
        const Kind* kind = kinds;
        while (pick >= kind->weight)
            pick -= (kind++)->weight;
        Acted acted = (this->*kind->run)();
        if (acted.how != Acted::Nothing) {
            ++tally[kind->name];
            return acted;
        }
    }
    return {};
}

void Monkey::randomActions()
{
    QElapsedTimer clock;
    clock.start();
    for (current = 1; current <= actions; ++current) {
        heartbeat = current;
        const Snapshot before = snapshot();
        clickedNow.clear();
        activatedNow.clear();
        // Part of the run shows real message boxes.
        messages.real = (current / 250) % 2 == 1;
        QElapsedTimer took;
        took.start();
        const Acted acted = act();
        QCoreApplication::processEvents();
        const qint64 ms = took.elapsed();
        if (ms > slowestMs) {
            slowestMs = ms;
            slowest = acted.what;
        }
        recent.push_back(QString::number(current) + ": " + (acted.what.isEmpty() ? "(nothing to act on)" : acted.what));
        if (recent.size() > 25)
            recent.pop_front();
        check(before, acted);
        if (QTest::currentTestFailed())
            return;
        MONKEY_CHECK(ms <= actionLimitMs, QStringLiteral("the action took %1 ms").arg(ms));
    }
    qInfo("%ld actions in %.1f s, seed %llu; %zu messages recorded; Form2 shown %ld times by its button; "
          "%d links opened", actions, clock.elapsed() / 1000.0, seed, messages.shown.size(), shownByButton,
          linksOpened);
    QString summary;
    for (const auto& [kind, n] : tally)
        summary += QStringLiteral(" %1 %2;").arg(QString::fromUtf8(kind)).arg(n);
    qInfo("actions by kind:%s", qPrintable(summary));
    summary.clear();
    for (const auto& [button, o] : outcomes)
        summary += QStringLiteral(" %1 %2/%3/%4;").arg(button).arg(o.results).arg(o.failures).arg(o.clears);
    qInfo("results/failures/clears by compute button:%s", qPrintable(summary));
    qInfo("%ld computes agreed with the core, %ld typed keys checked, %ld separator switches, "
          "%ld real message boxes closed; slowest action %lld ms (%s)",
          agreed, keysChecked, separatorSwitches, messages.boxes, slowestMs, qPrintable(slowest.left(120)));
    // The resident memory at the end, and at most.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS") || line.startsWith("VmHWM"))
                qInfo("%s", line.simplified().constData());
}

LEKARIUM_FORM_TEST_MAIN(Monkey)
#include "tst_monkey.moc"
