// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts programs as processes, interleaved, and times them.
//
//   bench-launch [--runs N] [--warmup W] [--paint] [--x-paint] [--stop-after MS]
//                [--libs DIR] [--quiet] -- PROG [ARGS] [--and PROG [ARGS]] ...
//
// Each round starts every program once, in the order A B ... and the next
// round in the reverse order, so that drift of a shared machine falls on all
// of them alike.  For each start it takes the monotonic clock just before
// posix_spawn and measures:
//   wall    until the process has been reaped;
//   paint   (with --paint) until the moment the program prints as
//           "first-paint <monotonic ns>" on stdout: the window has been shown,
//           painted and flushed (LEKARIUM_FIRST_PAINT, see app/main.cpp);
//   xpaint  (with --x-paint) until this program, a client of the same X
//           server, sees the first full paint of a new top-level window from
//           outside: once X damage reports have covered the whole window, the
//           first of them after which its image holds more than one colour (a
//           bare background fill does not count).  Any program can be timed
//           so, whatever its toolkit;
//   rss     the peak resident set size from wait4 (what /usr/bin/time -v
//           reports as "Maximum resident set size").
// --stop-after MS: MS milliseconds after the first full paint, the program is
// sent SIGTERM (for programs that do not quit by themselves).  --libs DIR:
// at the first full paint, the shared objects the process has mapped are
// written to DIR/libs-<program>.txt.  --quiet: the programs' stderr goes to
// /dev/null.
// Output: one line per start, "run <program> <wall ns> <paint ns> <rss kB> <xpaint ns>"
// (-1: not measured), programs numbered from 0 in the order given; then for
// each program and each measure taken (wall, rss, paint, xpaint, and with
// both paints lag: paint - xpaint, how much later the program's own report
// comes than the paint seen from outside) one line
//   <measure> <program> <median> <min> <max> <ratio median> <ratio min> <ratio max>
// where the ratio is the program's figure over program 0's in the same round.
// Without --paint stdout of the programs goes to /dev/null.
//
//   bench-launch --stats < FILE
// prints "<median> <min> <max>" of the numbers in FILE, one a line (figures
// that other tools measured, such as /usr/bin/time -v).
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#ifdef BENCH_WITH_X
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#endif

extern char** environ;

namespace {

long long now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Sample {
    long long wall = 0, paint = -1, rss = 0, xpaint = -1;
    long long lag = 0;   // paint - xpaint, with both measured
};

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "bench-launch: %s\n", why.c_str());
    std::exit(2);
}

struct Options {
    bool paint = false, xpaint = false, quiet = false;
    int stopAfterMs = -1;
    std::string libsDir;
};

#ifdef BENCH_WITH_X
// Sees the first full paint of a new top-level window from outside.  The
// damage is taken on the root window, which reports what is drawn into any
// window on the screen, so it is in place before the program starts and no
// paint can come before it.
class PaintWatch {
public:
    PaintWatch()
    {
        dpy_ = XOpenDisplay(nullptr);
        if (!dpy_)
            fail("--x-paint: cannot open the X display (is DISPLAY set?)");
        int error = 0;
        if (!XDamageQueryExtension(dpy_, &damageEvent_, &error))
            fail("--x-paint: the X server has no DAMAGE extension");
        // A window that goes away between an event and a request gives an
        // error that does not matter.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        const Window root = DefaultRootWindow(dpy_);
        XSelectInput(dpy_, root, SubstructureNotifyMask);
        XDamageCreate(dpy_, root, XDamageReportRawRectangles);
        XSync(dpy_, False);
    }
    int fd() const { return ConnectionNumber(dpy_); }

    // Forgets the windows of the previous start.
    void reset()
    {
        XSync(dpy_, False);
        handle();
        for (auto& [w, watch] : windows_)
            XDestroyRegion(watch.region);
        windows_.clear();
        painted_ = false;
    }

    // Handles every pending event; true once a window has been fully painted.
    bool handle()
    {
        while (XPending(dpy_)) {
            XEvent ev;
            XNextEvent(dpy_, &ev);
            if (painted_)
                continue;
            if (ev.type == CreateNotify && ev.xcreatewindow.parent == DefaultRootWindow(dpy_)) {
                const XCreateWindowEvent& c = ev.xcreatewindow;
                windows_[c.window] = Watch{XCreateRegion(), false, c.x, c.y, c.width, c.height, false};
            } else if (ev.type == ConfigureNotify) {
                if (auto it = windows_.find(ev.xconfigure.window); it != windows_.end()) {
                    Watch& w = it->second;
                    if (w.width != ev.xconfigure.width || w.height != ev.xconfigure.height) {
                        XDestroyRegion(w.region);   // a new size: its paint is still to come
                        w.region = XCreateRegion();
                        w.covered = false;
                    }
                    w.x = ev.xconfigure.x;
                    w.y = ev.xconfigure.y;
                    w.width = ev.xconfigure.width;
                    w.height = ev.xconfigure.height;
                }
            } else if (ev.type == MapNotify) {
                if (auto it = windows_.find(ev.xmap.window); it != windows_.end())
                    it->second.mapped = true;
            } else if (ev.type == UnmapNotify) {
                if (auto it = windows_.find(ev.xunmap.window); it != windows_.end())
                    it->second.mapped = false;
            } else if (ev.type == DestroyNotify) {
                if (auto it = windows_.find(ev.xdestroywindow.window); it != windows_.end()) {
                    XDestroyRegion(it->second.region);
                    windows_.erase(it);
                }
            } else if (ev.type == damageEvent_ + XDamageNotify) {
                const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(ev);
                for (auto& [window, w] : windows_) {
                    if (!w.mapped || w.width < 64 || w.height < 64)
                        continue;
                    // The damaged rectangle in the window's coordinates, clipped to it.
                    const int x0 = std::max(d.area.x - w.x, 0), y0 = std::max(d.area.y - w.y, 0);
                    const int x1 = std::min(d.area.x + d.area.width - w.x, w.width);
                    const int y1 = std::min(d.area.y + d.area.height - w.y, w.height);
                    if (x1 <= x0 || y1 <= y0)
                        continue;
                    XRectangle r{static_cast<short>(x0), static_cast<short>(y0), static_cast<unsigned short>(x1 - x0),
                                 static_cast<unsigned short>(y1 - y0)};
                    XUnionRectWithRegion(&r, w.region, w.region);
                    // Covered whole once, each later drawing may be the one
                    // that makes a filled background a painted window.
                    w.covered = w.covered || XRectInRegion(w.region, 0, 0, static_cast<unsigned>(w.width),
                                                           static_cast<unsigned>(w.height)) == RectangleIn;
                    if (w.covered && notBlank(window, w.width, w.height)) {
                        painted_ = true;
                        break;
                    }
                }
            }
        }
        return painted_;
    }

private:
    // Whether the window holds more than one colour; a window gone already
    // was painted before it went.
    bool notBlank(Window w, int width, int height)
    {
        XImage* image = XGetImage(dpy_, w, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                                  AllPlanes, ZPixmap);
        if (!image)
            return true;
        const unsigned long first = XGetPixel(image, 0, 0);
        bool varied = false;
        for (int y = 0; y < height && !varied; ++y)
            for (int x = 0; x < width && !varied; ++x)
                varied = XGetPixel(image, x, y) != first;
        XDestroyImage(image);
        return varied;
    }

    struct Watch {
        Region region = nullptr;
        bool mapped = false;
        int x = 0, y = 0, width = 0, height = 0;
        bool covered = false;   // drawn over whole, possibly by a background fill alone
    };
    Display* dpy_ = nullptr;
    int damageEvent_ = 0;
    bool painted_ = false;
    std::map<Window, Watch> windows_;
};
#else
class PaintWatch {
public:
    PaintWatch() { fail("--x-paint: built without X (libx11-dev, libxdamage-dev)"); }
    int fd() const { return -1; }
    void reset() {}
    bool handle() { return false; }
};
#endif

// The shared objects a process has mapped, by file name.
std::set<std::string> mappedLibraries(pid_t pid)
{
    std::set<std::string> libs;
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const std::size_t slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string path = line.substr(slash);
        const std::string name = path.substr(path.rfind('/') + 1);
        if (name.find(".so") != std::string::npos)
            libs.insert(name);
    }
    return libs;
}

Sample start(std::vector<char*>& argv, const Options& o, PaintWatch* watch, const std::string& libsFile)
{
    int fds[2];
    if (o.paint) {
        if (pipe(fds) != 0)
            fail("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (o.paint) {
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    if (o.quiet)
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (watch)
        watch->reset();

    Sample s;
    const long long t0 = now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        fail(std::string("cannot start ") + argv[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (o.paint)
        close(fds[1]);

    // Until both the program's own report (its stdout closed) and the paint
    // seen from outside are in; 60 s at most.
    std::string out;
    bool outDone = !o.paint, xDone = !watch;
    long long stopAt = -1;
    int status = 0;
    rusage usage{};
    bool reaped = false;
    const long long deadline = t0 + 60'000'000'000LL;
    while (!reaped) {
        if (outDone && xDone && o.stopAfterMs >= 0 && stopAt < 0)
            stopAt = now() + o.stopAfterMs * 1'000'000LL;
        if (stopAt >= 0 && now() >= stopAt) {
            kill(pid, SIGTERM);
            stopAt = -2;
        }
        if (outDone && xDone && o.stopAfterMs < 0)
            break;
        pollfd p[2];
        int n = 0;
        if (!outDone)
            p[n++] = {fds[0], POLLIN, 0};
        if (watch)
            p[n++] = {watch->fd(), POLLIN, 0};
        poll(p, static_cast<nfds_t>(n), 5);
        const long long t = now();
        if (!outDone && (p[0].revents & (POLLIN | POLLHUP))) {
            char buf[256];
            const ssize_t got = read(fds[0], buf, sizeof buf);
            if (got > 0)
                out.append(buf, static_cast<std::size_t>(got));
            else
                outDone = true;
        }
        if (watch && !xDone && watch->handle()) {
            s.xpaint = t - t0;
            xDone = true;
            if (!libsFile.empty()) {
                std::ofstream f(libsFile);
                for (const std::string& lib : mappedLibraries(pid))
                    f << lib << "\n";
            }
        } else if (watch) {
            watch->handle();
        }
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid)
            reaped = true;
        if (reaped && !xDone)
            fail(std::string(argv[0]) + " ended before its window was painted");
        if (t > deadline) {
            kill(pid, SIGKILL);
            fail(std::string(argv[0]) + ": no first paint within 60 s");
        }
    }
    if (!reaped && wait4(pid, &status, 0, &usage) != pid)
        fail("wait4 failed");
    if (o.paint) {
        for (char buf[256]; !outDone;) {
            const ssize_t got = read(fds[0], buf, sizeof buf);
            if (got > 0)
                out.append(buf, static_cast<std::size_t>(got));
            else
                outDone = true;
        }
        close(fds[0]);
        const std::size_t at = out.find("first-paint ");
        if (at == std::string::npos)
            fail(std::string(argv[0]) + " printed no first-paint line (is LEKARIUM_FIRST_PAINT set?)");
        s.paint = std::atoll(out.c_str() + at + 12) - t0;
    }
    s.wall = now() - t0;
    s.rss = usage.ru_maxrss;
    if (s.paint >= 0 && s.xpaint >= 0)
        s.lag = s.paint - s.xpaint;
    const bool stopped = o.stopAfterMs >= 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;
    if (!WIFEXITED(status) && !stopped)
        fail(std::string(argv[0]) + " did not exit normally");
    return s;
}

template <class T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <class T>
std::pair<T, T> range(const std::vector<T>& v)
{
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return {*lo, *hi};
}

// One measure of every program: its median and range, and the median and
// range of its ratio to program 0 within each round.
void summarize(const char* measure, long long Sample::*field, const std::vector<std::vector<Sample>>& samples)
{
    for (std::size_t p = 0; p < samples.size(); ++p) {
        std::vector<long long> values;
        std::vector<double> ratios;
        for (std::size_t round = 0; round < samples[p].size(); ++round) {
            values.push_back(samples[p][round].*field);
            ratios.push_back(static_cast<double>(samples[p][round].*field) /
                             static_cast<double>(samples[0][round].*field));
        }
        const auto [lo, hi] = range(values);
        const auto [rlo, rhi] = range(ratios);
        std::printf("%s %zu %lld %lld %lld %.4f %.4f %.4f\n", measure, p, median(values), lo, hi, median(ratios), rlo,
                    rhi);
    }
}

// --stats: the median and range of the numbers on stdin.
int stats()
{
    std::vector<double> v;
    for (double x; std::scanf("%lf", &x) == 1;)
        v.push_back(x);
    if (v.empty())
        fail("--stats: no numbers on stdin");
    const auto [lo, hi] = range(v);
    std::printf("%.17g %.17g %.17g\n", median(v), lo, hi);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--stats") == 0)
        return stats();
    int runs = 10, warmup = 2;
    Options o;
    int k = 1;
    for (; k < argc && std::strcmp(argv[k], "--") != 0; ++k) {
        if (std::strcmp(argv[k], "--runs") == 0 && k + 1 < argc)
            runs = std::atoi(argv[++k]);
        else if (std::strcmp(argv[k], "--warmup") == 0 && k + 1 < argc)
            warmup = std::atoi(argv[++k]);
        else if (std::strcmp(argv[k], "--paint") == 0)
            o.paint = true;
        else if (std::strcmp(argv[k], "--x-paint") == 0)
            o.xpaint = true;
        else if (std::strcmp(argv[k], "--quiet") == 0)
            o.quiet = true;
        else if (std::strcmp(argv[k], "--stop-after") == 0 && k + 1 < argc)
            o.stopAfterMs = std::atoi(argv[++k]);
        else if (std::strcmp(argv[k], "--libs") == 0 && k + 1 < argc)
            o.libsDir = argv[++k];
        else
            fail(std::string("unknown option ") + argv[k]);
    }
    if (o.stopAfterMs >= 0 && !o.xpaint)
        fail("--stop-after needs --x-paint");
    std::vector<std::vector<char*>> programs(1);
    for (++k; k < argc; ++k) {
        if (std::strcmp(argv[k], "--and") == 0)
            programs.emplace_back();
        else
            programs.back().push_back(argv[k]);
    }
    for (auto& p : programs) {
        if (p.empty())
            fail("a program is missing (usage: bench-launch [--runs N] [--paint] -- PROG ... --and PROG ...)");
        p.push_back(nullptr);
    }
    PaintWatch* watch = o.xpaint ? new PaintWatch : nullptr;

    std::vector<std::vector<Sample>> samples(programs.size());
    for (int round = 0; round < warmup + runs; ++round) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const std::size_t p = round % 2 ? programs.size() - 1 - i : i;
            const std::string libs =
                o.libsDir.empty() || round != warmup ? std::string() : o.libsDir + "/libs-" + std::to_string(p) + ".txt";
            const Sample s = start(programs[p], o, watch, libs);
            if (round < warmup)
                continue;
            samples[p].push_back(s);
            std::printf("run %zu %lld %lld %lld %lld\n", p, s.wall, s.paint, s.rss, s.xpaint);
            std::fflush(stdout);
        }
    }
    if (runs <= 0)
        return 0;
    summarize("wall", &Sample::wall, samples);
    summarize("rss", &Sample::rss, samples);
    if (o.paint)
        summarize("paint", &Sample::paint, samples);
    if (o.xpaint)
        summarize("xpaint", &Sample::xpaint, samples);
    if (o.paint && o.xpaint)
        summarize("lag", &Sample::lag, samples);
    return 0;
}
