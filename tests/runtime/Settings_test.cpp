// The suite settings file: where it is, what it holds, defaults and reloading.
#include "platform/runtime/Settings.h"
#include "tests/support/ScopedSuiteSettings.h"

#include <gtest/gtest.h>

namespace {

// Section names match in any case ([Drives], [folders]), and blanks around '=' are ignored. Drive
// names become single uppercase letters, and a two-letter name is skipped. Relative paths are
// resolved against the settings file's own folder, while absolute paths are kept as written.
TEST(Settings, ReadsEverySectionWithRelativeFoldersFromTheFilesFolder) {
    kov::test::ScopedSuiteSettings scoped("[Drives]\n"
                                          "k=/srv/kovdata\n"
                                          "C = data/c\n"
                                          "KK=/ignored\n"
                                          "[folders]\n"
                                          "Ini=inis\n"
                                          "Help=/usr/share/kov/help\n"
                                          "Temp=/var/tmp\n"
                                          "[Mail]\n"
                                          "Compose=/opt/capture-email\n"
                                          "Account=po@example.com\n"
                                          "[Smtp]\nCAFile=ca.pem\n"
                                          "[Print]\nToPdf=/tmp/print.pdf\n");
    // The settings come back as a shared holder, which is read through ->.
    auto s = kov::suite_settings();
    const auto base = scoped.folder();
    EXPECT_TRUE(s->file_found);
    EXPECT_EQ(s->file, base / "suite.ini");
    EXPECT_EQ(s->drives,
              (std::map<char, std::filesystem::path>{{'C', base / "data/c"}, {'K', "/srv/kovdata"}}));
    EXPECT_EQ(s->ini_folder, base / "inis");
    EXPECT_EQ(s->help_folder, "/usr/share/kov/help");
    EXPECT_EQ(s->temp_parent, "/var/tmp");
    EXPECT_EQ(s->mail_compose, "/opt/capture-email");
    // A key that the file does not set keeps its built-in default.
    EXPECT_EQ(s->sendmail, "/usr/sbin/sendmail"); // default kept
    EXPECT_EQ(s->mail_account, "po@example.com");
    // CAFile is resolved like a folder, so "ca.pem" lands beside suite.ini.
    EXPECT_EQ(s->smtp_ca_file, base / "ca.pem");
    EXPECT_EQ(s->print_to_pdf, "/tmp/print.pdf");
}

// parse_suite_settings reads the given text for the given file path, without touching the disk.
// [company] keys are matched in any case.
TEST(Settings, CompanyIsKeptAsTheSystemPathAndBlankWhenNotNamed) {
    auto named =
        kov::parse_suite_settings("[company]\nDataFolder = K:\\KOVT7DAT\\\nCODE=01\n", "/x/suite.ini");
    // The data folder is kept as the exact text written, backslashes and drive letter included.
    EXPECT_EQ(named.company_data_folder, "K:\\KOVT7DAT\\"); // not mapped: the data library maps it
    EXPECT_EQ(named.company_code, "01");
    auto none = kov::parse_suite_settings("[Drives]\nK=/srv\n", "/x/suite.ini");
    EXPECT_EQ(none.company_data_folder, "");
    EXPECT_EQ(none.company_code, "");
}

// The holder is taken before the file is deleted. reload then replaces the shared settings with
// defaults, while the old holder still shows the values it was given.
TEST(Settings, MissingFileGivesDefaultsAndReloadSeesChanges) {
    kov::test::ScopedSuiteSettings scoped("[Mail]\nSendmail=/bin/true\n");
    auto before = kov::suite_settings();
    std::filesystem::remove(scoped.folder() / "suite.ini");
    kov::reload_suite_settings();
    auto after = kov::suite_settings();
    EXPECT_FALSE(after->file_found);
    EXPECT_EQ(after->sendmail, "/usr/sbin/sendmail");
    EXPECT_EQ(after->mail_compose, "xdg-email");
    EXPECT_TRUE(after->drives.empty());
    EXPECT_EQ(before->sendmail, "/bin/true"); // a holder keeps the object it took
}

TEST(Settings, LocationFollowsTheEnvironment) {
    const char* old_override = std::getenv("KOV_SUITE_SETTINGS");
    const char* old_config = std::getenv("XDG_CONFIG_HOME");
    // The old values are copied into strings because setenv and unsetenv may invalidate the
    // pointers getenv returned.
    std::string keep_override = old_override ? old_override : "", keep_config = old_config ? old_config : "";

    ::unsetenv("KOV_SUITE_SETTINGS");
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    // Without the override, the path is XDG_CONFIG_HOME/kov-suite/suite.ini. Without either
    // variable, it falls back to HOME/.config.
    EXPECT_EQ(kov::suite_settings_path(), "/cfg/kov-suite/suite.ini");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(kov::suite_settings_path(),
              std::filesystem::path(std::getenv("HOME")) / ".config/kov-suite/suite.ini");
    ::setenv("KOV_SUITE_SETTINGS", "/elsewhere/s.ini", 1);
    // KOV_SUITE_SETTINGS takes precedence whenever it is set.
    EXPECT_EQ(kov::suite_settings_path(), "/elsewhere/s.ini");

    // Both variables are put back so that later tests see the environment they started with.
    if (old_override)
        ::setenv("KOV_SUITE_SETTINGS", keep_override.c_str(), 1);
    else
        ::unsetenv("KOV_SUITE_SETTINGS");
    if (old_config) ::setenv("XDG_CONFIG_HOME", keep_config.c_str(), 1);
}

} // namespace
