#include "platform/host/DisplayCheck.h"

#include <cstdlib>

namespace kov::host {

namespace {
bool set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}
} // namespace

std::string missing_display() {
    if (set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM")) return {};
    return "there is no display to show the suite's windows on: set DISPLAY (or WAYLAND_DISPLAY), "
           "or run it under a virtual screen with xvfb-run -a";
}

} // namespace kov::host
