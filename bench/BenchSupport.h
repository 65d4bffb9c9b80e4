// Measuring benchmark runs in child processes of their own, so each run's peak memory is its own,
// a crash of one run cannot hide in another's figures, and no run inherits another's warm-up.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <malloc.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kov::bench {

// A steady-clock duration in milliseconds.
inline double ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The time one call of `run` takes, in seconds: the mean of as many calls as fill `min_seconds`.
// A run of a few milliseconds is so timed over enough work that the clock's grain and a moment
// of load weigh little.
template <class Run>
double mean_time(Run run, double min_seconds) {
    const auto start = std::chrono::steady_clock::now();
    int calls = 0;
    double elapsed = 0;
    do {
        run();
        ++calls;
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    } while (elapsed < min_seconds);
    return elapsed / calls;
}

// Samples of two runs taken in turn, `samples` of each, each sample the mean_time of its run;
// answers the best sample of each ({first, second}). Taken in one process after a first call of
// each (start-up costs, first pages read), so both meet the same load of a shared machine.
template <class First, class Second>
std::pair<double, double> best_samples(First first, Second second, int samples, double min_seconds) {
    first();
    second();
    double a = 1e300, b = 1e300;
    for (int i = 0; i < samples; ++i) {
        a = std::min(a, mean_time(first, min_seconds));
        b = std::min(b, mean_time(second, min_seconds));
    }
    return {a, b};
}

struct Figures {
    double seconds;
    double peak_mb;
};

// Runs `fn` in a forked child; its wall time and peak resident memory. Ends the program when the
// child fails.
template <class Fn>
Figures in_child(Fn fn) {
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        fn();
        std::_Exit(0);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (WIFSIGNALED(status))
            std::fprintf(stderr, "a benchmark run failed: signal %d\n", WTERMSIG(status));
        else
            std::fprintf(stderr, "a benchmark run failed: exit code %d\n", WEXITSTATUS(status));
        std::exit(1);
    }
    return {seconds, usage.ru_maxrss / 1024.0};
}

// A program and its base alternate, `rounds` times, each time in a freshly emptied `scratch` and
// each run in a child of its own; each side keeps its best time and its largest peak.
template <class Program, class Base>
void alternate_rounds(int rounds, const std::filesystem::path& scratch, Program program, Base base,
                      Figures& program_figures, Figures& base_figures) {
    for (int round = 0; round < rounds; ++round) {
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
        const Figures b = in_child([&] { base(); });
        const Figures r = in_child([&] { program(); });
        base_figures = {round ? std::min(base_figures.seconds, b.seconds) : b.seconds,
                        round ? std::max(base_figures.peak_mb, b.peak_mb) : b.peak_mb};
        program_figures = {round ? std::min(program_figures.seconds, r.seconds) : r.seconds,
                           round ? std::max(program_figures.peak_mb, r.peak_mb) : r.peak_mb};
    }
}

// The bare libharu programs keep freed memory in the heap as the PDF writer does (libharu sets up
// and frees a deflate state per page), so each side pays the same for the allocator.
inline void keep_free_heap() {
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}

// Runs `fn` in a forked child and answers the figures it measured (a vector of doubles, sent back
// through a pipe). Ends the program when the child fails.
template <class Fn>
std::vector<double> figures_in_child(Fn fn) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) std::exit(1);
    pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        std::vector<double> figures = fn();
        std::size_t n = figures.size();
        bool ok = write(pipe_ends[1], &n, sizeof n) == static_cast<ssize_t>(sizeof n) &&
                  write(pipe_ends[1], figures.data(), n * sizeof(double)) ==
                      static_cast<ssize_t>(n * sizeof(double));
        std::_Exit(ok ? 0 : 1);
    }
    close(pipe_ends[1]);
    std::vector<double> figures;
    std::size_t n = 0;
    if (read(pipe_ends[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n) && n < 100000) {
        figures.resize(n);
        std::size_t got = 0;
        while (got < n * sizeof(double)) {
            ssize_t r =
                read(pipe_ends[0], reinterpret_cast<char*>(figures.data()) + got, n * sizeof(double) - got);
            if (r <= 0) break;
            got += static_cast<std::size_t>(r);
        }
    }
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || figures.size() != n) {
        std::fprintf(stderr, "a benchmark run failed\n");
        std::exit(1);
    }
    return figures;
}

// Measures every size `rounds` times, the sizes alternating (small, large, small, large, ...), each
// run in a child of its own, and answers per size the median of each figure over the rounds: no
// size profits from a warm-up another paid for, and a moment of load on the machine weighs on
// both alike.
template <class Fn>
std::vector<std::vector<double>> alternating(const std::vector<long>& sizes, int rounds, Fn measure) {
    std::vector<std::vector<std::vector<double>>> runs(sizes.size());
    for (int r = 0; r < rounds; ++r)
        for (std::size_t s = 0; s < sizes.size(); ++s)
            runs[s].push_back(figures_in_child([&] { return measure(sizes[s]); }));
    std::vector<std::vector<double>> medians(sizes.size());
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        const std::size_t n = runs[s].front().size();
        for (std::size_t f = 0; f < n; ++f) {
            std::vector<double> v;
            for (const auto& run : runs[s])
                v.push_back(run.at(f));
            std::sort(v.begin(), v.end());
            medians[s].push_back(v[v.size() / 2]);
        }
    }
    return medians;
}

// One ratio against its target, for the last line.
struct Target {
    std::string what;
    double ratio;
    double limit;
    bool met() const { return ratio <= limit; }
};

// Prints the last line: each ratio against its target, and whether all were met; answers the
// program's exit code (1 when one was missed).
inline int report_targets(const std::vector<Target>& targets) {
    bool all = true;
    std::string line;
    for (const Target& t : targets) {
        char buf[256];
        std::snprintf(buf, sizeof buf, "%s%s %.2fx (target <= %.1fx)%s", line.empty() ? "" : "; ",
                      t.what.c_str(), t.ratio, t.limit, t.met() ? "" : " MISSED");
        line += buf;
        all = all && t.met();
    }
    std::printf("%s: %s\n", all ? "every target met" : "TARGET MISSED", line.c_str());
    return all ? 0 : 1;
}

// The sizes a data benchmark compares: 10,000 records against 100,000 by default, or against
// 1,000,000 with --full (the figure to report; the files are generated once and kept).
struct Sizes {
    long small = 10000;
    long large = 100000;
    int rounds = 3;
    std::string folder;
};

inline Sizes parse_sizes(int argc, char** argv, const char* default_folder) {
    Sizes s;
    s.folder = default_folder;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--full") == 0)
            s.large = 1000000;
        else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            s.rounds = std::max(1, std::atoi(argv[++i]));
        else
            s.folder = argv[i];
    }
    return s;
}

} // namespace kov::bench
