// Measuring one benchmark run in a child process of its own, so each run's peak memory is its
// own and a crash of one run cannot hide in another's figures.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kov::bench {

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

// The bare libharu programs keep freed memory in the heap as the PDF writer does (libharu sets up
// and frees a deflate state per page), so each side pays the same for the allocator.
inline void keep_free_heap() {
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}

} // namespace kov::bench
