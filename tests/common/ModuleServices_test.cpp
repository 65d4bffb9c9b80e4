// The module frame's load and unload, run through the library's own set-up and tear-down entries
// (this program links TAMBRILL's code, so its set-up ran when the program started).
#include "common/ModuleFrame.h"
#include "common/ModuleServices.h"
#include "platform/runtime/CallJournal.h"
#include "platform/runtime/IniFile.h"
#include "tests/support/RunFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace module;

TEST(ModuleServices, LoadBuildsTheOwnObjectsAndPointsTheReferencesAtThem) {
    ASSERT_NE(OwnErrors(), nullptr); // set up before main() ran
    EXPECT_EQ(ModuleErrors, OwnErrors());
    EXPECT_EQ(ModuleINI, OwnINI());
    EXPECT_EQ(ModuleHndIni, OwnHndIni());
    EXPECT_EQ(OwnINI()->file_name(), ".\\tambrill.INI");
    EXPECT_NE(OwnMailSender(), nullptr); // TAMBRILL owns a mail sender
    EXPECT_EQ(OwnFuzzy()->option(FUZZYCLASS::NoCase), 1);
    EXPECT_EQ(OwnFuzzy()->option(FUZZYCLASS::WordOnly), 0);

    const HndIni& settings = *OwnHndIni();
    EXPECT_EQ(settings.name(), "tambrill");
    EXPECT_EQ(settings.ini(), OwnINI());
    EXPECT_EQ(settings.binding().first, 1);
    EXPECT_EQ(settings.binding().second, 1);
    EXPECT_EQ(settings.binding().flags, 0x80000000ul);
    EXPECT_EQ(settings.binding().fourth, 0);
    EXPECT_EQ(settings.binding().extra, "");
    EXPECT_EQ(settings.ini_file(), std::filesystem::current_path() / "tambrill.INI");
    EXPECT_FALSE(settings.program_folder().empty());
}

TEST(ModuleServices, WindowPositionsGoToTheProgramsOwnFolderNotWhereItWasStarted) {
    // The program was started from a checkout or the build tree; its window positions belong to
    // this run alone.
    kov::WindowPlacement w;
    w.x = 12;
    w.y = 34;
    ASSERT_TRUE(OwnINI()->UPDATE("RunFolderCheck", w));
    const std::filesystem::path here = std::filesystem::current_path();
    EXPECT_NE(here, kov::test::started_in());
    EXPECT_NE(kov::IniFile(here / "tambrill.INI").text().find("RunFolderCheck"), std::string::npos);
}

TEST(ModuleServices, UnloadClearsTheReferencesAndALaterLoadStartsAfresh) {
    ERRORCLASS host_errors;
    INICLASS host_ini;
    HndIni host_settings;
    kov::journal_clear();
    INIT(&host_errors, &host_ini);
    INITHNDINI(&host_settings);
    KILL();
    ASSERT_TRUE(InitCalled && KillCalled);

    ModuleDataTearDown();
    EXPECT_EQ(ModuleErrors, nullptr);
    EXPECT_EQ(ModuleINI, nullptr);
    EXPECT_EQ(ModuleHndIni, &host_settings); // the host's object is the host's to destroy
    EXPECT_EQ(OwnErrors(), nullptr);
    EXPECT_EQ(OwnINI(), nullptr);
    EXPECT_EQ(OwnMailSender(), nullptr);

    ModuleDataSetUp();
    EXPECT_EQ(ModuleErrors, OwnErrors());
    EXPECT_EQ(ModuleINI, OwnINI());
    EXPECT_EQ(ModuleHndIni, OwnHndIni());
    EXPECT_FALSE(InitCalled); // the once-guards are those of a fresh load
    EXPECT_FALSE(KillCalled);
}

TEST(ModuleServices, LoadKeepsAnErrorHandlerAlreadyInUse) {
    ERRORCLASS earlier;
    ModuleDataTearDown();
    ModuleErrors = &earlier; // e.g. set before the load's own step ran
    ModuleDataSetUp();
    EXPECT_EQ(ModuleErrors, &earlier);
    EXPECT_EQ(ModuleINI, OwnINI()); // the INI handler is always the own one at load
    ModuleDataTearDown();
    ModuleDataSetUp();
    EXPECT_EQ(ModuleErrors, OwnErrors());
}

} // namespace
