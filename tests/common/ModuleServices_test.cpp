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

TEST(module_services, LoadBuildsTheOwnObjectsAndPointsTheReferencesAtThem) {
    ASSERT_NE(own_errors(), nullptr); // set up before main() ran
    EXPECT_EQ(ModuleErrors, own_errors());
    EXPECT_EQ(ModuleINI, own_ini());
    EXPECT_EQ(ModuleHndIni, own_hnd_ini());
    EXPECT_EQ(own_ini()->file_name(), ".\\tambrill.INI");
    EXPECT_NE(own_mail_sender(), nullptr); // TAMBRILL owns a mail sender
    EXPECT_EQ(own_fuzzy()->option(FUZZYCLASS::NoCase), 1);
    EXPECT_EQ(own_fuzzy()->option(FUZZYCLASS::WordOnly), 0);

    const HndIni& settings = *own_hnd_ini();
    EXPECT_EQ(settings.name(), "tambrill");
    EXPECT_EQ(settings.ini(), own_ini());
    EXPECT_EQ(settings.binding().first, 1);
    EXPECT_EQ(settings.binding().second, 1);
    EXPECT_EQ(settings.binding().flags, 0x80000000ul);
    EXPECT_EQ(settings.binding().fourth, 0);
    EXPECT_EQ(settings.binding().extra, "");
    EXPECT_EQ(settings.ini_file(), std::filesystem::current_path() / "tambrill.INI");
    EXPECT_FALSE(settings.program_folder().empty());
}

TEST(module_services, WindowPositionsGoToTheProgramsOwnFolderNotWhereItWasStarted) {
    // The program was started from a checkout or the build tree; its window positions belong to
    // this run alone.
    kov::WindowPlacement w;
    w.x = 12;
    w.y = 34;
    ASSERT_TRUE(own_ini()->UPDATE("RunFolderCheck", w));
    const std::filesystem::path here = std::filesystem::current_path();
    EXPECT_NE(here, kov::test::started_in());
    EXPECT_NE(kov::IniFile(here / "tambrill.INI").text().find("RunFolderCheck"), std::string::npos);
}

TEST(module_services, UnloadClearsTheReferencesAndALaterLoadStartsAfresh) {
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
    EXPECT_EQ(own_errors(), nullptr);
    EXPECT_EQ(own_ini(), nullptr);
    EXPECT_EQ(own_mail_sender(), nullptr);

    ModuleDataSetUp();
    EXPECT_EQ(ModuleErrors, own_errors());
    EXPECT_EQ(ModuleINI, own_ini());
    EXPECT_EQ(ModuleHndIni, own_hnd_ini());
    EXPECT_FALSE(InitCalled); // the once-guards are those of a fresh load
    EXPECT_FALSE(KillCalled);
}

TEST(module_services, LoadKeepsAnErrorHandlerAlreadyInUse) {
    ERRORCLASS earlier;
    ModuleDataTearDown();
    ModuleErrors = &earlier; // e.g. set before the load's own step ran
    ModuleDataSetUp();
    EXPECT_EQ(ModuleErrors, &earlier);
    EXPECT_EQ(ModuleINI, own_ini()); // the INI handler is always the own one at load
    ModuleDataTearDown();
    ModuleDataSetUp();
    EXPECT_EQ(ModuleErrors, own_errors());
}

} // namespace
