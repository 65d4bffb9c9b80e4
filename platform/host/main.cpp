// suite: the host application. Loads the two module libraries, initialises them with the
// suite's handlers, offers their procedures and shuts them down at exit.
#include "platform/host/ModuleHost.h"
#include "platform/host/SuiteServices.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    std::filesystem::path demo;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--demo") == 0 && i + 1 < argc)
            demo = argv[++i];
        else if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: suite [--demo DIR]\n");
            return 0;
        }
    }
    try {
        if (!demo.empty()) std::filesystem::create_directories(demo);
        kov::host::SuiteServices services;
        kov::host::ModuleHost host(kov::executable_folder());
        host.init_all(services.errors(), services.ini());
        for (const auto& m : host.modules())
            std::printf("%s loaded, INIT called (%zu exports)\n", m.name().c_str(),
                        m.exports().entries.size());
        host.kill_all();
        for (const auto& m : host.modules())
            std::printf("%s KILL called\n", m.name().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "suite: %s\n", e.what());
        return 1;
    }
    return 0;
}
