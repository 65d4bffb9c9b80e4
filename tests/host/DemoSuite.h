// The suite as `suite --demo` prepares it, for tests that use its windows as a person would: a
// demo company built into a temporary folder, the settings pointing at it, and both module
// libraries loaded and initialised with the suite's own handlers. Made once per test suite.
#pragma once

#include "platform/global/Globals.h"
#include "platform/host/DemoCompany.h"
#include "platform/host/ModuleHost.h"
#include "platform/host/SuiteServices.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Threads.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kov::test {

class DemoSuite {
public:
    DemoSuite() : root_("suite") {
        if (const char* old = std::getenv("KOV_SUITE_SETTINGS")) previous_settings_ = old;
        host::prepare_demo_company(root_ / "demo");
        const auto settings = suite_settings();
        GLO.DATADRV = settings->company_data_folder;
        GLO.CURRENTCODE = settings->company_code;
        ProcedureLock::Hold hold;
        modules_.init_all(services_.errors(), services_.ini());
    }
    ~DemoSuite() {
        {
            ProcedureLock::Hold hold;
            modules_.kill_all();
        }
        if (previous_settings_)
            ::setenv("KOV_SUITE_SETTINGS", previous_settings_->c_str(), 1);
        else
            ::unsetenv("KOV_SUITE_SETTINGS");
        reload_suite_settings();
    }
    DemoSuite(const DemoSuite&) = delete;
    DemoSuite& operator=(const DemoSuite&) = delete;

    // The demo folder (its data folder is KOVT7DAT under it).
    std::filesystem::path folder() const { return root_ / "demo"; }
    std::vector<SharedLibrary>& modules() { return modules_.modules(); }
    const ExportTable& exports(std::string_view library) {
        for (const SharedLibrary& l : modules_.modules())
            if (l.name() == library) return l.exports();
        throw std::runtime_error("no library " + std::string(library));
    }

private:
    TempFolder root_;
    std::optional<std::string> previous_settings_;
    host::SuiteServices services_;
    host::ModuleHost modules_{binary_folder()};
};

} // namespace kov::test
