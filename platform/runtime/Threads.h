// Threads of procedures and the process-wide procedure lock.
//
// The system keeps much state process-wide and was written for one run at a time, so only one
// thread runs system code at any moment: a procedure thread holds the procedure lock while it
// runs and lets it go only while it waits (for its next event, a message answer, the
// previewer, a file lock). Each thread has its own windows and record buffers.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace kov {

// Starts a procedure on a new thread, which takes the procedure lock before it calls it.
// `stack_hint` is the stack the caller asks for; the thread gets at least the platform's
// default. Answers the new thread's number (2, 3, ...; the first thread is 1).
int START(std::function<void()> procedure, std::size_t stack_hint = 0);
// The same with the one string argument a started procedure may take.
int START(std::function<void(std::string)> procedure, std::size_t stack_hint, std::string argument);

// The calling thread's number: 1 for the first thread that asks, then as START gave them.
int THREAD();
// For START: the number of a thread about to be started (the starting thread is numbered
// first), and the started thread taking that number as its own when it begins.
int number_next_thread();
void adopt_thread_number(int number);

// Waits until every thread START began has ended (tests and the host's exit), with the
// procedure lock released meanwhile.
void wait_for_started_threads();

class ProcedureLock {
public:
    // Holds the lock for a scope; does nothing when the thread holds it already.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };
    // Lets the lock go for a scope (a wait) when the thread holds it, and takes it back after.
    class Release {
    public:
        Release();
        ~Release();
        Release(const Release&) = delete;
        Release& operator=(const Release&) = delete;

    private:
        int depth_;
    };

    static bool held_by_this_thread();
};

} // namespace kov
