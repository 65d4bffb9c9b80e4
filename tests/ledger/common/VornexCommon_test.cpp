// VORNEX's own build of common/: the library exports its own names for the shared services, and
// its module state (service references, library-wide values) is its own, apart from TAMBRILL's
// copy of the same code loaded in the same process.
#include "common/LibraryGlobals.h"
#include "common/ModuleIdentity.h"
#include "common/ModuleServices.h"
#include "platform/global/Handlers.h"
#include "platform/runtime/SharedLibrary.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(VornexCommon, ExportsTheSharedServicesUnderItsOwnNamesOnly) {
    kov::SharedLibrary vornex(kov::test::binary_folder() / "libVORNEX.so", "VORNEX");
    const struct {
        const char* name;
        bool exported;
    } table[] = {
        {"VORNEX:INIT", true},
        {"VORNEX:KILL", true},
        {"VORNEX:INITHNDINI", true},
        {"ZT::CALENDARVORNEX", true},
        {"JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACEVORNEX", true},
        {"CRITERIAFORNETCHGREPORT", true}, // the capitals the export lists use
        {"PRINTRUNNINGBALANCERPT", true},
        {"PRINTMONTHLYTRIALBALANCE", true},
        {"CriteriaForMonthlyTrialBalance", true},
        {"TAMBRILL:INIT", false},     // TAMBRILL's frame
        {"ZT::CALENDARBRESK", false}, // TAMBRILL's name of the same calendar
        {"JUMPSTARTMAPISENDPROCEDUREWITHONEATTACHMENTEMAILPOS", false}, // TAMBRILL's mail
    };
    for (const auto& e : table)
        EXPECT_EQ(vornex.exports().has(e.name), e.exported) << e.name;
    EXPECT_EQ(module::Name, "VORNEX");
    EXPECT_EQ(module::OwnIniFile, ".\\VORNEX.INI");
}

TEST(VornexCommon, ItsStateStaysItsOwnBesideTambrillsCopy) {
    if (!module::own_errors()) module::ModuleDataSetUp();
    ASSERT_NE(module::own_errors(), nullptr);
    EXPECT_EQ(module::own_mail_sender(), nullptr) << "VORNEX has no mail sender of its own";
    const kov::ModuleServiceRefs vornex{module::ModuleErrors, module::ModuleINI, module::ModuleHndIni};
    module::GLO.EMAILPDF = "Y";

    // TAMBRILL's copy of common/, loaded and initialised with handlers of its own.
    kov::SharedLibrary tambrill(kov::test::binary_folder() / "libTAMBRILL.so", "TAMBRILL");
    const auto at_load = tambrill.exports().call<kov::ModuleServicesFunction>("ModuleServices");
    EXPECT_NE(at_load.errors, vornex.errors);
    EXPECT_NE(at_load.ini, vornex.ini);
    EXPECT_NE(at_load.settings, vornex.settings);
    ERRORCLASS errors;
    INICLASS ini;
    tambrill.exports().call<kov::InitFunction>("TAMBRILL:INIT", &errors, &ini);
    EXPECT_EQ(tambrill.exports().call<kov::ModuleServicesFunction>("ModuleServices").errors, &errors);

    // Nothing of that reached VORNEX's copy.
    EXPECT_EQ(module::ModuleErrors, vornex.errors);
    EXPECT_EQ(module::ModuleINI, vornex.ini);
    EXPECT_EQ(module::ModuleHndIni, vornex.settings);
    EXPECT_EQ(module::GLO.EMAILPDF, "Y");
    tambrill.exports().call<kov::KillFunction>("TAMBRILL:KILL");
}

} // namespace
