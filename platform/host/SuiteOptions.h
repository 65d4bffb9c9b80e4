// The suite's command line.
//   suite                   the suite on the settings of this user (suite.ini)
//   suite --demo DIR        a demo company in DIR (see DemoCompany.h)
//   suite --smoke           ends as soon as the main window is shown (a start-up check)
//   suite --screens DIR     pictures of its own windows into DIR (see ScreenTour.h)
//   suite --sign-on         opens the "Sign On" window as the suite starts
#pragma once

#include <filesystem>
#include <string>

namespace kov::host {

struct SuiteOptions {
    bool demo_given = false;       // --demo was on the command line
    std::filesystem::path demo;    // the folder it named
    std::filesystem::path screens; // --screens DIR: picture the suite's windows into DIR, then end
    bool smoke = false;
    bool sign_on = false; // --sign-on
    bool help = false;
    std::string error; // a command line the suite does not understand
};

SuiteOptions parse_suite_options(int argc, const char* const* argv);
const char* suite_usage();

} // namespace kov::host
