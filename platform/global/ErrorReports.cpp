#include "platform/global/ErrorReports.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace kov {
namespace {

constexpr std::size_t kept_reports = 200;

struct ReportState {
    std::mutex mutex;
    ErrorDisplayHook hook;
    std::deque<ErrorReport> recent;
};

ReportState& state() {
    // Never destroyed: a library torn down at exit may still report on its way out.
    static auto* s = new ReportState;
    return *s;
}

void default_display(const ErrorReport& r) {
    std::fprintf(stderr, "%s: %s\n", r.caption.c_str(), r.message.c_str());
}

} // namespace

void set_error_display_hook(ErrorDisplayHook hook) {
    std::lock_guard lock(state().mutex);
    state().hook = std::move(hook);
}

void show_error_report(const ErrorReport& report) {
    ErrorDisplayHook hook;
    {
        std::lock_guard lock(state().mutex);
        auto& recent = state().recent;
        recent.push_back(report);
        if (recent.size() > kept_reports) recent.pop_front();
        hook = state().hook;
    }
    // Shown outside the lock: a message box waits for the person, and other threads may report
    // meanwhile.
    if (hook)
        hook(report);
    else
        default_display(report);
}

std::vector<ErrorReport> recorded_error_reports() {
    std::lock_guard lock(state().mutex);
    return {state().recent.begin(), state().recent.end()};
}

void clear_recorded_error_reports() {
    std::lock_guard lock(state().mutex);
    state().recent.clear();
}

} // namespace kov
