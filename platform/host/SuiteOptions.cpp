/*
 * Turns the command line into SuiteOptions in one pass from argv[1]. The first problem stops the
 * pass with `error` set, keeping what was read before it. An option that takes a folder consumes
 * the next argument. A word not starting with "-" is passed over, so the value after -platform
 * (for example "xcb") goes through untouched, for Qt to read from the same argv.
 */
#include "platform/host/SuiteOptions.h"

#include <string_view>

namespace kov::host {

SuiteOptions parse_suite_options(int argc, const char* const* argv) {
    SuiteOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--demo") {
            // "--demo" as the last argument has no folder to take.
            if (i + 1 >= argc) {
                o.error = "--demo needs a folder";
                return o;
            }
            o.demo = argv[++i];
            o.demo_given = true;
            // demo_given is already true here, but main checks `error` before it runs anything.
            if (o.demo.empty()) {
                o.error = "--demo \"\" names no folder: give the folder of the demo company, for example "
                          "--demo ~/kov-demo";
                return o;
            }
        } else if (a == "--screens") {
            // Unlike --demo, an empty folder is refused here as well, so a non-empty `screens`
            // always means a tour.
            if (i + 1 >= argc || !*argv[i + 1]) {
                o.error = "--screens needs the folder the pictures go to";
                return o;
            }
            o.screens = argv[++i];
        } else if (a == "--sign-on") {
            o.sign_on = true;
        } else if (a == "--smoke") {
            o.smoke = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a.starts_with("-") && !a.starts_with("-platform") && !a.starts_with("--platform")) {
            o.error = "unknown option " + std::string(a);
            return o;
        }
    }
    return o;
}

const char* suite_usage() {
    return "usage: suite [--demo DIR] [--sign-on] [--smoke] [--screens DIR]\n"
           "  --demo DIR     run on a demo company kept in DIR (made when DIR is new or empty)\n"
           "  --sign-on      start with the Sign On window (File > Sign On... at any time)\n"
           "  --smoke        quit as soon as the main window is shown\n"
           "  --screens DIR  picture the suite's windows into DIR, then quit\n";
}

} // namespace kov::host
