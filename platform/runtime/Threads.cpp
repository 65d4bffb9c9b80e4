#include "platform/runtime/Threads.h"

#include <atomic>
#include <mutex>

namespace kov {

namespace {

std::mutex procedure_mutex;
thread_local int lock_depth = 0; // how often this thread took the lock (Hold nests)

std::atomic<int> last_thread{0};
thread_local int this_thread_number = 0;

} // namespace

int THREAD() {
    if (this_thread_number == 0) this_thread_number = last_thread.fetch_add(1) + 1;
    return this_thread_number;
}

int number_next_thread() {
    THREAD(); // the starting thread is numbered before the one it starts
    return last_thread.fetch_add(1) + 1;
}

void adopt_thread_number(int number) {
    this_thread_number = number;
}

// Holds count per thread: the first takes the mutex, the last to go gives it back, in whatever
// order they end.
ProcedureLock::Hold::Hold() {
    if (lock_depth == 0) procedure_mutex.lock();
    ++lock_depth;
}

ProcedureLock::Hold::~Hold() {
    if (--lock_depth == 0) procedure_mutex.unlock();
}

ProcedureLock::Release::Release() : depth_(lock_depth) {
    if (depth_ > 0) {
        lock_depth = 0;
        procedure_mutex.unlock();
    }
}

ProcedureLock::Release::~Release() {
    if (depth_ > 0) {
        procedure_mutex.lock();
        lock_depth = depth_;
    }
}

bool ProcedureLock::held_by_this_thread() {
    return lock_depth > 0;
}

} // namespace kov
