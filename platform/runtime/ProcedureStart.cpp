// Starting a procedure on a thread of its own (Threads.h): the thread takes the procedure lock,
// runs the procedure, and when an error no handler caught ends it, closes its windows and tells
// the person, so the rest of the process goes on.
#include "platform/runtime/Message.h"
#include "platform/runtime/Threads.h"
#include "platform/runtime/Window.h"

#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>

namespace kov {

namespace {

std::mutex started_mutex;
std::condition_variable started_done;
int started_running = 0;

// An error no handler caught ends its procedure, never the process: the windows it left open are
// closed and the person is told which procedure ended and why.
void report_ended_procedure(int number, const std::string& error) {
    close_thread_windows();
    std::string procedure = take_failed_procedure();
    if (procedure.empty()) procedure = "on thread " + std::to_string(number);
    std::fprintf(stderr, "procedure %s ended by an error: %s\n", procedure.c_str(), error.c_str());
    try {
        MESSAGE("The procedure " + procedure + " was ended by an error:|" + error, "Procedure Error",
                MessageIcon::Stop);
    } catch (...) {
        // No display to tell: the line on stderr stands.
    }
}

void run_started(const std::function<void()>& body, int number) {
    adopt_thread_number(number);
    {
        ProcedureLock::Hold hold;
        take_failed_procedure();
        try {
            body();
        } catch (const ProcedureStopped&) {
            // STOP ended this procedure; the rest of the process goes on.
            close_thread_windows();
        } catch (const std::exception& e) {
            report_ended_procedure(number, e.what());
        } catch (...) {
            report_ended_procedure(number, "an error of unknown kind");
        }
    }
    std::lock_guard<std::mutex> g(started_mutex);
    --started_running;
    started_done.notify_all();
}

int start_thread(std::function<void()> body) {
    const int number = number_next_thread();
    {
        std::lock_guard<std::mutex> g(started_mutex);
        ++started_running;
    }
    // The stack size asked for is a hint from a platform with small default stacks; ours are
    // larger than any the system asks for, so the default stands.
    std::thread([body = std::move(body), number] { run_started(body, number); }).detach();
    return number;
}

} // namespace

int START(std::function<void()> procedure, std::size_t) {
    return start_thread(std::move(procedure));
}

int START(std::function<void(std::string)> procedure, std::size_t, std::string argument) {
    return start_thread(
        [procedure = std::move(procedure), argument = std::move(argument)] { procedure(argument); });
}

void wait_for_started_threads() {
    ProcedureLock::Release waiting;
    std::unique_lock<std::mutex> g(started_mutex);
    started_done.wait(g, [] { return started_running == 0; });
}

} // namespace kov
