// The host's menu table, command line and demo folder settings.
#include "platform/host/DemoCompany.h"
#include "platform/host/DisplayCheck.h"
#include "platform/host/MenuTable.h"
#include "platform/host/SuiteOptions.h"
#include "platform/runtime/Settings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>

namespace {

using kov::host::MenuEntry;

// The bodies are empty; available_entries is checked on their types only, one with no parameters,
// the other taking a string.
void procedure() {}
void procedure_with_argument(std::string) {}

// Of the four menu entries only the first is offered: "Missing" is not exported, "WrongType" takes
// a parameter, and the VORNEX entry names a library other than the one given, although its
// procedure name matches an export.
TEST(MenuTable, OffersAProcedureOnlyWhenItsLibraryExportsItWithoutParameters) {
    const MenuEntry table[] = {{"TAMBRILL", "Present", "Purchase Orders", "Present"},
                               {"TAMBRILL", "Missing", "Purchase Orders", "Missing"},
                               {"TAMBRILL", "WrongType", "Purchase Orders", "Wrong type"},
                               {"VORNEX", "Present", "General Ledger", "Other library"}};
    const kov::ExportEntry entries[] = {kov::exported("Present", &procedure),
                                        kov::exported("WrongType", &procedure_with_argument)};
    kov::ExportTable library{"TAMBRILL", entries};
    auto offered = kov::host::available_entries(table, library);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].procedure, "Present");
    EXPECT_EQ(offered[0].library, "TAMBRILL");
}

// Each procedure and each title is inserted once; a failed insert names the duplicate.
TEST(MenuTable, NamesEachProcedureOnceUnderAPlainTitle) {
    std::set<std::string_view> procedures, titles;
    for (const MenuEntry& e : kov::host::suite_menu_table()) {
        EXPECT_TRUE(procedures.insert(e.procedure).second) << e.procedure;
        EXPECT_TRUE(titles.insert(e.title).second) << e.title;
        EXPECT_TRUE(e.library == "TAMBRILL" || e.library == "VORNEX") << e.library;
        EXPECT_FALSE(e.menu.empty());
    }
    EXPECT_TRUE(procedures.count("BrowsePO03PurchaseOrders"));
}

// The eight cases cover: no arguments, a folder, a folder plus a flag, help, a missing folder, an
// empty folder name, an unknown option, and --sign-on given before --demo; sign_on stays false in
// every case but the last.
TEST(SuiteOptions, ReadsTheCommandLine) {
    struct Case {
        std::vector<const char*> args;
        std::string demo;
        bool smoke;
        bool help;
        bool error;
        bool sign_on = false;
    } cases[] = {
        {{"suite"}, "", false, false, false},
        {{"suite", "--demo", "/tmp/d"}, "/tmp/d", false, false, false},
        {{"suite", "--demo", "d", "--smoke"}, "d", true, false, false},
        {{"suite", "--help"}, "", false, true, false},
        {{"suite", "--demo"}, "", false, false, true},     // the folder is missing
        {{"suite", "--demo", ""}, "", false, false, true}, // a folder named by nothing is no folder
        {{"suite", "--bogus"}, "", false, false, true},    // unknown options are not ignored
        {{"suite", "--sign-on", "--demo", "d"}, "d", false, false, false, true},
    };
    for (const Case& c : cases) {
        auto o = kov::host::parse_suite_options(static_cast<int>(c.args.size()), c.args.data());
        // Failures are labelled with the first argument, "(none)" for a bare program name.
        std::string line = c.args.size() > 1 ? c.args[1] : "(none)";
        EXPECT_EQ(o.demo.string(), c.demo) << line;
        EXPECT_EQ(o.smoke, c.smoke) << line;
        EXPECT_EQ(o.help, c.help) << line;
        EXPECT_EQ(!o.error.empty(), c.error) << line;
        EXPECT_EQ(o.sign_on, c.sign_on) << line;
    }
}

// An empty platform lets either DISPLAY or WAYLAND_DISPLAY do; xcb needs DISPLAY and wayland needs
// WAYLAND_DISPLAY; offscreen and minimal need neither. Any refusal must mention xvfb-run.
TEST(DisplayCheck, TheSuiteStartsOnlyWhereItsQtPlatformHasAScreen) {
    struct Case {
        const char* platform;
        const char* display;
        const char* wayland;
        bool starts;
    } cases[] = {
        {"", ":0", "", true},         {"", "", "wayland-0", true}, // Qt's own choice
        {"", "", "", false},          {"xcb", "", "wayland-0", false},    {"xcb", ":99", "", true},
        {"wayland", ":0", "", false}, {"wayland", "", "wayland-0", true}, {"offscreen", "", "", true},
        {"minimal", "", "", true}, // no screen needed
    };
    for (const Case& c : cases) {
        const std::string told = kov::host::missing_display(c.platform, c.display, c.wayland);
        EXPECT_EQ(told.empty(), c.starts) << c.platform << "|" << c.display << "|" << c.wayland;
        if (!c.starts) {
            EXPECT_NE(told.find("xvfb-run"), std::string::npos) << told;
        }
    }
}

// TearDown restores KOV_SUITE_SETTINGS as SetUp found it, unsetting it when it was unset, and
// reloads the settings, so whatever a test's prepare_demo_company left in force does not reach
// later tests.
class DemoFolder : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("KOV_SUITE_SETTINGS")) previous_ = old;
    }
    void TearDown() override {
        if (previous_)
            ::setenv("KOV_SUITE_SETTINGS", previous_->c_str(), 1);
        else
            ::unsetenv("KOV_SUITE_SETTINGS");
        kov::reload_suite_settings();
    }
    kov::test::TempFolder folder_{"demo"};
    std::optional<std::string> previous_;
};

// A new subfolder gets an absolute suite.ini path, drive K mapped to the folder, and a tmp folder
// inside it.
TEST_F(DemoFolder, ANewFolderGetsSettingsThatMapDriveKToIt) {
    auto dir = folder_ / "company";
    auto settings = kov::host::prepare_demo_company(dir);
    EXPECT_EQ(settings, std::filesystem::absolute(dir) / "suite.ini");
    auto s = kov::suite_settings();
    EXPECT_TRUE(s->file_found);
    ASSERT_TRUE(s->drives.count('K'));
    EXPECT_TRUE(std::filesystem::equivalent(s->drives.at('K'), dir));
    EXPECT_TRUE(std::filesystem::equivalent(s->ini_folder, dir));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "tmp"));
    // A second start keeps the settings the folder has (a user may have edited them).
    kov::test::write_file(settings, "[Drives]\nK=.\n; edited\n");
    kov::host::prepare_demo_company(dir);
    EXPECT_EQ(kov::test::read_file(settings), "[Drives]\nK=.\n; edited\n");
}

TEST_F(DemoFolder, AFolderWithOtherFilesIsRefusedAndLeftAlone) {
    kov::test::write_file(folder_ / "letter.txt", "mine");
    EXPECT_THROW(kov::host::prepare_demo_company(folder_.path()), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "suite.ini"));
    EXPECT_EQ(kov::test::read_file(folder_ / "letter.txt"), "mine");
}

} // namespace
