// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts programs as processes, interleaved, and times them.
//
//   bench-launch [--runs N] [--warmup W] [--paint] -- PROG [ARGS] [--and PROG [ARGS]] ...
//
// Each round starts every program once, in the order A B ... and the next
// round in the reverse order, so that drift of a shared machine falls on all
// of them alike.  For each start it takes the monotonic clock just before
// posix_spawn and measures:
//   wall   until the process has been reaped;
//   paint  (with --paint) until the moment the program prints as
//          "first-paint <monotonic ns>" on stdout: the window has been shown,
//          painted and flushed (LEKARIUM_FIRST_PAINT, see app/main.cpp);
//   rss    the peak resident set size from wait4 (what /usr/bin/time -v
//          reports as "Maximum resident set size").
// Output: one line per start, "run <program> <wall ns> <paint ns|-> <rss kB>",
// then one line per program, "median <program> <wall ns> <paint ns|-> <rss kB>".
// Without --paint stdout of the programs goes to /dev/null.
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
#include <string>
#include <vector>

extern char** environ;

namespace {

long long now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Sample {
    long long wall = 0, paint = -1, rss = 0;
};

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "bench-launch: %s\n", why.c_str());
    std::exit(2);
}

Sample start(std::vector<char*>& argv, bool paint)
{
    int fds[2];
    if (paint) {
        if (pipe(fds) != 0)
            fail("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (paint) {
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }

    Sample s;
    const long long t0 = now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        fail(std::string("cannot start ") + argv[0]);
    posix_spawn_file_actions_destroy(&actions);

    if (paint) {
        close(fds[1]);
        std::string out;
        char buf[256];
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
            out.append(buf, static_cast<std::size_t>(n));
        close(fds[0]);
        const std::size_t at = out.find("first-paint ");
        if (at == std::string::npos)
            fail(std::string(argv[0]) + " printed no first-paint line (is LEKARIUM_FIRST_PAINT set?)");
        s.paint = std::atoll(out.c_str() + at + 12) - t0;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        fail("wait4 failed");
    s.wall = now() - t0;
    s.rss = usage.ru_maxrss;
    if (!WIFEXITED(status))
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

}  // namespace

int main(int argc, char** argv)
{
    int runs = 10, warmup = 2;
    bool paint = false;
    int k = 1;
    for (; k < argc && std::strcmp(argv[k], "--") != 0; ++k) {
        if (std::strcmp(argv[k], "--runs") == 0 && k + 1 < argc)
            runs = std::atoi(argv[++k]);
        else if (std::strcmp(argv[k], "--warmup") == 0 && k + 1 < argc)
            warmup = std::atoi(argv[++k]);
        else if (std::strcmp(argv[k], "--paint") == 0)
            paint = true;
        else
            fail(std::string("unknown option ") + argv[k]);
    }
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

    std::vector<std::vector<Sample>> samples(programs.size());
    for (int round = 0; round < warmup + runs; ++round) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const std::size_t p = round % 2 ? programs.size() - 1 - i : i;
            const Sample s = start(programs[p], paint);
            if (round < warmup)
                continue;
            samples[p].push_back(s);
            std::printf("run %zu %lld %lld %lld\n", p, s.wall, s.paint, s.rss);
        }
    }
    for (std::size_t p = 0; p < programs.size(); ++p) {
        std::vector<long long> wall, paintTimes, rss;
        for (const Sample& s : samples[p]) {
            wall.push_back(s.wall);
            paintTimes.push_back(s.paint);
            rss.push_back(s.rss);
        }
        std::printf("median %zu %lld %lld %lld\n", p, median(wall), median(paintTimes), median(rss));
    }
    return 0;
}
