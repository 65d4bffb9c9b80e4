// The settings the suite checks before it starts: each mistake is told with the file, the key
// and its value and what to change; good settings start without a word.
#include "platform/host/SettingsCheck.h"
#include "platform/runtime/Settings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

namespace fs = std::filesystem;

// Each test points KOV_SUITE_SETTINGS at a file of its own through problems_of; SetUp records the
// variable's earlier value and TearDown puts it back and reloads, so the settings a test loaded do
// not stay in force for later tests in the process.
class SettingsCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty previous_ means the variable was unset, and TearDown then unsets it rather than
        // setting it to an empty string.
        if (const char* old = std::getenv("KOV_SUITE_SETTINGS")) previous_ = old;
        fs::create_directories(folder_ / "drive-k" / "DATA");
    }
    void TearDown() override {
        if (previous_)
            ::setenv("KOV_SUITE_SETTINGS", previous_->c_str(), 1);
        else
            ::unsetenv("KOV_SUITE_SETTINGS");
        kov::reload_suite_settings();
    }
    // The problems of the settings file `file`, as the suite would find them at its start.
    std::string problems_of(const fs::path& file) {
        ::setenv("KOV_SUITE_SETTINGS", file.c_str(), 1);
        // The variable is set before the reload, so the problems gathered below are those of
        // `file`; each problem ends with a newline, so settings without problems give an empty
        // string.
        kov::reload_suite_settings();
        std::string all;
        for (const std::string& p : kov::host::suite_settings_problems())
            all += p + "\n";
        return all;
    }
    kov::test::TempFolder folder_{"settings-check"};
    std::optional<std::string> previous_;
};

const char* const Good = "[Drives]\nK=drive-k\n[Company]\nDataFolder=K:\\DATA\\\nCode=01\n";

TEST_F(SettingsCheck, EachMistakeIsToldWithItsFileKeyValueAndRemedy) {
    struct Case {
        const char* what;
        std::string text;
        // An empty list marks the good settings, which must give no message at all.
        std::vector<std::string> told; // each of these is in the message
    } cases[] = {
        {"good settings", Good, {}},
        {"a line that is no INI line",
         "[Drives]\nK=drive-k\nK drive-k\n[Company]\nDataFolder=K:\\DATA\\\nCode=01\n",
         {"line 3", "\"K drive-k\"", "correct it or remove it"}},
        {"a key before any section",
         std::string("Code=01\n") + Good,
         {"line 1", "\"Code=01\"", "before any [Section]"}},
        {"a drive named by two letters",
         "[Drives]\nK=drive-k\nKK=drive-k\n[Company]\nDataFolder=K:\\DATA\\\nCode=01\n",
         {"[Drives] KK=drive-k", "one letter"}},
        {"a drive whose folder is missing",
         "[Drives]\nK=drive-k\nM=nowhere\n[Company]\nDataFolder=K:\\DATA\\\nCode=01\n",
         {"[Drives] M=nowhere", "not a folder", "change M in [Drives]"}},
        {"a data folder on a drive without a mapping",
         "[Drives]\nK=drive-k\n[Company]\nDataFolder=Q:\\DATA\\\nCode=01\n",
         {"[Company] DataFolder=Q:\\DATA\\", "drive Q:", "add Q=", "[Drives]"}},
        {"a data folder that does not exist",
         "[Drives]\nK=drive-k\n[Company]\nDataFolder=K:\\MISSING\\\nCode=01\n",
         {"[Company] DataFolder=K:\\MISSING\\", "drive-k/MISSING", "which does not exist",
          "change DataFolder"}},
        {"no company", "[Drives]\nK=drive-k\n", {"[Company] DataFolder is not set"}},
        {"no company code",
         "[Drives]\nK=drive-k\n[Company]\nDataFolder=K:\\DATA\\\n",
         {"[Company] Code is not set"}},
    };
    // Every case writes over the same suite.ini, so what a case is told comes only from its own
    // text.
    for (const Case& c : cases) {
        const fs::path file = folder_ / "suite.ini";
        kov::test::write_file(file, c.text);
        const std::string told = problems_of(file);
        if (c.told.empty()) {
            EXPECT_EQ(told, "") << c.what;
            continue;
        }
        // Besides its listed parts, each message must name the settings file by its full path.
        EXPECT_NE(told.find(file.string()), std::string::npos) << c.what << ": the file is named\n" << told;
        for (const std::string& part : c.told)
            EXPECT_NE(told.find(part), std::string::npos) << c.what << ": \"" << part << "\" missing from\n"
                                                          << told;
    }
}

TEST_F(SettingsCheck, ASettingsFileThatIsMissingOrUnreadableStopsTheStart) {
    const std::string missing = problems_of(folder_ / "no-such.ini");
    EXPECT_NE(missing.find("KOV_SUITE_SETTINGS names " + (folder_ / "no-such.ini").string() +
                           ", which does not exist"),
              std::string::npos)
        << missing;
    // A folder with a settings-file name exists but cannot be read as a file, so it takes the
    // unreadable path rather than the missing one.
    fs::create_directories(folder_ / "a-folder.ini");
    const std::string unreadable = problems_of(folder_ / "a-folder.ini");
    EXPECT_NE(unreadable.find("cannot read the settings file " + (folder_ / "a-folder.ini").string()),
              std::string::npos)
        << unreadable;
}

} // namespace
