// `suite --screens DIR`: pictures of the suite's own windows, taken from the running program on
// the company it opens (scripts/screens.sh runs it on a fresh demo company under xvfb). The
// tour grabs the main window, then starts each procedure of its list that a library exports,
// pictures the windows it opens (pressing a button to reach the next where the list says so),
// closes them and goes on. Pictures are DIR/<name>.png; the suite then ends, with 1 when a
// window the tour waited for never came.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kov {
class QtDisplay;
class SharedLibrary;
} // namespace kov

namespace kov::host {

class MainWindow;

// One window of a tour stop: wait for it, picture it, then press one of its buttons.
struct TourWindow {
    std::string window;  // the procedure (or caption) the window is opened under; "A|B": either
    std::string picture; // file name without ".png"; "" takes none
    std::string press;   // a control to click after the picture ("?Change"); "" none
    // Typed before the picture, control by control, as keys: a text, or "{Down}" for the down
    // arrow (the next entry of a drop list).
    std::vector<std::pair<std::string, std::string>> keys = {};
};

// The library of a stop the host itself opens (its "Sign On" window).
inline constexpr const char* HostStop = "host";

struct TourStop {
    std::string library;
    std::string procedure; // a procedure of the menus, or "ZT::CALENDARBRESK" (opened on today)
    std::vector<TourWindow> windows;
};

// The stops, in order.
std::vector<TourStop> screen_tour();

// Starts the tour on the GUI thread's event loop; it ends the loop with its exit code. The
// answer holds the tour: keep it until the loop has ended.
std::shared_ptr<void> start_screen_tour(MainWindow& main, QtDisplay& display,
                                        std::vector<SharedLibrary>& modules,
                                        const std::filesystem::path& dir);

} // namespace kov::host
