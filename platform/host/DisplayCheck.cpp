/*
 * Decides from QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY whether Qt will find a screen. It
 * answers "" when it will, else a message telling the person what to set.
 */
#include "platform/host/DisplayCheck.h"

#include <cstdlib>

namespace kov::host {

namespace {
std::string_view env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}
} // namespace

std::string missing_display(std::string_view platform, std::string_view display, std::string_view wayland) {
    const std::string x =
        "there is no display to show the suite's windows on: set DISPLAY, or run it under a "
        "virtual screen with xvfb-run -a";
    // Prefix tests, so any platform name beginning with "wayland" or "xcb" is treated as that
    // platform.
    if (platform.starts_with("wayland"))
        return wayland.empty() ? "there is no Wayland display to show the suite's windows on: set "
                                 "WAYLAND_DISPLAY, or run it under a virtual screen with xvfb-run -a"
                               : "";
    // With no platform named, either variable is enough: DISPLAY=":0" with WAYLAND_DISPLAY unset
    // answers "".
    if (platform.empty()) return display.empty() && wayland.empty() ? x : ""; // Qt takes either
    if (platform.starts_with("xcb")) return display.empty() ? x : "";
    return {}; // offscreen, vnc, ...: no screen needed
}

std::string missing_display() {
    return missing_display(env("QT_QPA_PLATFORM"), env("DISPLAY"), env("WAYLAND_DISPLAY"));
}

} // namespace kov::host
