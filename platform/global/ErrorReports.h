// Where the error handler's messages go: a replaceable display hook, and a record of the last
// messages so tests (and a diagnostics window) can read what was shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kov {

struct ErrorReport {
    std::string procedure; // the procedure running on the reporting thread ("" when none)
    int code = 0;
    std::string text;    // the error's text
    std::string file;    // the data file concerned, "" when none
    int driver_code = 0; // the database driver's own code when it failed, else 0
    std::string caption; // the message box caption
    std::string message; // the message as shown ("|" starts a new line)
};

using ErrorDisplayHook = std::function<void(const ErrorReport&)>;

// Replaces the display of error messages (the window runtime installs its message box here).
// An empty hook restores the default, which writes the message to standard error.
void set_error_display_hook(ErrorDisplayHook hook);

// Records the report, then shows it through the hook. Safe to call from any thread.
void show_error_report(const ErrorReport& report);

// The last reports shown (at most 200, oldest first), and clearing them.
std::vector<ErrorReport> recorded_error_reports();
void clear_recorded_error_reports();

} // namespace kov
