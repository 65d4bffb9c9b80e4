// Where the criteria windows find and keep their choices: the report INI file and CSVGL.INI in
// the folder DATADRV.INI names.
#include "ledger/common/CriteriaSettings.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/Globals.h"
#include "platform/runtime/IniFile.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace ledger;

namespace {

// The current folder is where ".\DATADRV.INI" is looked for; each test gets its own.
class ScopedCurrentFolder {
public:
    // This changes the current folder for the whole process, and the destructor puts the old one
    // back.
    explicit ScopedCurrentFolder(const std::filesystem::path& p) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(p);
    }
    ~ScopedCurrentFolder() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

class CriteriaSettingsTest : public ::testing::Test {
protected:
    CriteriaSettingsTest() {
        // The data drive names a subfolder of K. Through the suite settings below, K resolves to
        // data_, so the report INI file lands under data_/KOVT7DAT.
        GLO.DATADRV = "K:\\KOVT7DAT\\";
        GLO.CURRENTCODE = "01";
    }
    kov::test::TempFolder data_{"data"};
    kov::test::TempFolder prog_{"prog"};
    kov::test::TempFolder ini_{"ini"};
    kov::test::TempFolder cwd_{"cwd"};
    // Drives K and P and the Ini folder map to this test's own temporary folders.
    kov::test::ScopedSuiteSettings settings_{"[Drives]\nK=" + data_.path().string() +
                                             "\nP=" + prog_.path().string() +
                                             "\n[Folders]\nIni=" + ini_.path().string() + "\n"};
    // This is declared after cwd_ so the folder exists when it is entered. It is destroyed before
    // cwd_, so the current folder is restored before that folder is removed.
    ScopedCurrentFolder here_{cwd_.path()};
    kov::HeadlessDisplay screen_;
    kov::ScopedDisplay use_{screen_};
};

} // namespace

TEST_F(CriteriaSettingsTest, ReportIniIsUnderTheDataFolder) {
    // Before the file or its folder exists, reading returns the supplied default.
    EXPECT_EQ(report_ini_name(), "K:\\KOVT7DAT\\REPORTS\\RPTINI\\VORNEX.INI");
    EXPECT_EQ(read_criteria(report_ini_name(), "GLRPT", "EXCL", "Y"), "Y");
    std::filesystem::create_directories(data_.path() / "KOVT7DAT" / "REPORTS" / "RPTINI");
    save_criteria(report_ini_name(), "GLRPT", "EXCL", "N");
    EXPECT_EQ(read_criteria(report_ini_name(), "GLRPT", "EXCL", "Y"), "N");
    EXPECT_TRUE(std::filesystem::exists(data_.path() / "KOVT7DAT" / "REPORTS" / "RPTINI" / "VORNEX.INI"));
}

TEST_F(CriteriaSettingsTest, CsvLocationDefaultsKeysByCompanyAndRoundTrip) {
    struct Case {
        const char* code;
        const char* file_key;
        const char* default_file;
    } cases[] = {{"01  ", "GLRPTFILE01", "GLGL01.CSV"}, {"    ", "GLRPTFILE", "GLGL.CSV"}};
    kov::test::write_file(cwd_.path() / "DATADRV.INI", "[KOVT7DRIVE]\nPROGDRV=P:\\PROGRAMS\n");
    std::filesystem::create_directory(prog_.path() / "PROGR"); // "P:\PROGRAMS" is cut to 8 characters
    EXPECT_EQ(program_folder(), "P:\\PROGR");
    for (const Case& c : cases) {
        GLO.CURRENTCODE = c.code;
        const std::string prog = program_folder();
        CsvLocation l = load_csv_location(GeneralLedgerCsv, prog);
        EXPECT_EQ(l.folder.clip(), "K:\\KOVT7DAT") << "the data folder without its backslash";
        EXPECT_EQ(l.file.clip(), c.default_file);
        l.folder = "C:\\DOCS\\KOVCSV";
        l.file = "MINE.CSV";
        save_csv_location(GeneralLedgerCsv, prog, l);
        const kov::IniFile csv = kov::IniFile::named("P:\\PROGR\\CSVGL.INI");
        EXPECT_EQ(csv.read("GLCSV", c.file_key, "?"), "MINE.CSV") << c.code;
        // Saving writes only the file key; the LOCATION key for the company is not written.
        EXPECT_FALSE(csv.read("GLCSV", "LOCATION" + std::string(kov::clip(c.code))).has_value())
            << "never written";
        const CsvLocation back = load_csv_location(GeneralLedgerCsv, prog);
        EXPECT_EQ(location_path(back), "C:\\DOCS\\KOVCSV\\MINE.CSV");
    }
}

TEST_F(CriteriaSettingsTest, LocationKeyAndABareSettingsFileWithoutDatadrv) {
    // With no DATADRV.INI in the current folder, the program folder is empty and the settings file
    // name stays bare.
    EXPECT_EQ(program_folder(), "");
    EXPECT_EQ(csv_settings_file(""), "CSVGL.INI") << "the suite's INI folder, not the root";
    // The folder is taken from LOCATION01 for company 01, and with no file key present the file
    // name falls back to the default.
    kov::test::write_file(ini_.path() / "CSVGL.INI", "[GLCSV]\nLOCATION01=C:\\SHARED\n");
    const CsvLocation l = load_csv_location(PostedDetailCsv, "");
    EXPECT_EQ(l.folder.clip(), "C:\\SHARED");
    EXPECT_EQ(l.file.clip(), "GLJE01.CSV");
}

TEST_F(CriteriaSettingsTest, AFolderIsTakenOnlyWhole) {
    kov::Str<80> field("C:\\OLD");
    // Exactly 80 characters is accepted. At 81 the folder is refused with a message, and the field
    // keeps its last value.
    EXPECT_TRUE(take_chosen_folder(std::string(80, 'A'), field));
    EXPECT_EQ(field.clip(), std::string(80, 'A'));
    screen_.expect_message("The folder name is longer than 80 characters.").answer(1);
    EXPECT_FALSE(take_chosen_folder(std::string(81, 'B'), field));
    EXPECT_EQ(field.clip(), std::string(80, 'A'));
    ASSERT_EQ(screen_.messages().size(), 1u);
    EXPECT_EQ(screen_.messages()[0].request.caption, "Invalid Entry");
}
