// suite: the host application. Loads the two module libraries, initialises them with the
// suite's handlers, offers their procedures in its menus and shuts them down at exit.
#include "platform/host/SuiteApplication.h"
#include "platform/host/SuiteOptions.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    kov::host::SuiteOptions options = kov::host::parse_suite_options(argc, argv);
    if (options.help) {
        std::printf("%s", kov::host::suite_usage());
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "suite: %s\n%s", options.error.c_str(), kov::host::suite_usage());
        return 2;
    }
    try {
        return kov::host::run_suite(argc, argv, options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "suite: %s\n", e.what());
        return 1;
    }
}
