// The report display strings, the two file-access warnings, the progress measure and the
// "PDF Done" note.
#include "common/AccessWarnings.h"
#include "common/ReportDisplayStrings.h"
#include "common/ReportOutput.h"
#include "common/ReportProgress.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/Globals.h"
#include "platform/runtime/ErrorCodes.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/TestSupport.h"

#include <gmock/gmock.h>

using namespace module;
using ::testing::ElementsAre;

namespace {

class ReportTexts : public ::testing::Test {
protected:
    // The suite settings point the INI folder at ini_, so files written there are the ones the
    // loader reads.
    ReportTexts() : settings_("[Folders]\nIni=" + ini_.path().string() + "\n") {}
    kov::test::TempFolder ini_{"ini"};
    kov::test::ScopedSuiteSettings settings_;
};

TEST_F(ReportTexts, MissingFileGivesEveryDefaultAndTheCallersTexts) {
    // No KOVCPCS.INI exists in the folder, so every key takes its default, and the last two
    // arguments become the preview question's title and text.
    LoadReportDisplayStrings("KOVCPCS.INI", "", "Preview", "Do you wish to PREVIEW this Report?");
    const ReportDisplayStringSet& s = ReportDisplayStrings;
    EXPECT_EQ(s.ProgWinTitlePrnt, "Printing Report");
    EXPECT_EQ(s.ProgWinTitlePrvw, "Generating Report");
    EXPECT_EQ(s.ProgWinPctText, "% Completed");
    EXPECT_EQ(s.ProgWinUsrText, "");
    EXPECT_EQ(s.AskPrvwDialogTitle, "Preview");
    EXPECT_EQ(s.AskPrvwDialogText, "Do you wish to PREVIEW this Report?");
    EXPECT_EQ(s.CancelPrvwPartialText, "Report Cancellation Requested!||Preview Report generated so far?");
    // The default for this key is 218 characters, which fits the key's 254-character capacity
    // uncut.
    EXPECT_EQ(s.NoDfltPrtrText.size(), 218u) << "longer than 63: its key holds 254";
    EXPECT_EQ(s.ButtonYesNoCancel, "&Yes|&No|&Cancel");
    EXPECT_EQ(s.ButtonOk, "&Ok");
    std::size_t count = 0;
    // Counts the keys the loader knows; a new key must raise this number.
    report_display_string_keys(count);
    EXPECT_EQ(count, 28u);
}

TEST_F(ReportTexts, ValuesComeFromTheNamedFileCutToTheirCapacity) {
    const std::string long_text(80, 'x');
    const std::string very_long(300, 'y');
    kov::test::write_file(ini_ / "CPCSRPTS.INI", "[display strings 2.0]\n"
                                                 "ProgWinTitlePrnt=Report Going To Paper\n"
                                                 "ProgWinUsrText=" +
                                                     long_text +
                                                     "\n"
                                                     "CancelPrvwPartialText=" +
                                                     long_text +
                                                     "\n"
                                                     "NoDfltPrtrText=" +
                                                     very_long + "\n");
    // The trailing spaces in the name are dropped, so CPCSRPTS.INI is still found. The 80 x's are
    // cut to 63 for ProgWinUsrText but fit CancelPrvwPartialText, and the 300 y's are cut to 254.
    LoadReportDisplayStrings("CPCSRPTS.INI   ", "user", "t", "q");
    const ReportDisplayStringSet& s = ReportDisplayStrings;
    EXPECT_EQ(s.ProgWinTitlePrnt, "Report Going To Paper");
    EXPECT_EQ(s.ProgWinUsrText, std::string(63, 'x'));
    EXPECT_EQ(s.CancelPrvwPartialText, long_text) << "128 characters: all 80 kept";
    EXPECT_EQ(s.NoDfltPrtrText, std::string(254, 'y'));
    EXPECT_EQ(s.ProgWinTitlePrvw, "Generating Report") << "keys not in the file keep their defaults";

    // A blank name reads WIN.INI; a new run loads again rather than keeping the last values.
    kov::test::write_file(ini_ / "WIN.INI", "[DISPLAY STRINGS 2.0]\nButtonOk=&Fine\n");
    // The section is written here in upper case, and in lower case above, and both are found.
    // ProgWinTitlePrnt, which this file leaves out, is back at its default.
    LoadReportDisplayStrings("", "", "Preview", "?");
    EXPECT_EQ(s.ButtonOk, "&Fine");
    EXPECT_EQ(s.ProgWinTitlePrnt, "Printing Report");
}

TEST(AccessWarnings, TextsCaptionsAndTheDriversOwnError) {
    kov::HeadlessDisplay screen;
    kov::ScopedDisplay use(screen);
    // The second call carries the driver's own text and number: the trailing spaces of "disk I/O
    // error   " are dropped, and its number 10 is shown. The empty file name leaves "the  file"
    // with two spaces.
    ShowAccessWarningForFile(35, "PO01POCompany", FileAccessError{kov::ErrRecordNotFound, {}, 0});
    ShowAccessWarningForFile(35, "", FileAccessError{kov::ErrFileSystem, "disk I/O error   ", 10});
    ShowAccessWarningPlain(36, FileAccessError{kov::ErrFileLocked, {}, 0});
    std::vector<std::string> texts, captions;
    for (const kov::ShownMessage& m : screen.messages()) {
        texts.push_back(m.request.text);
        captions.push_back(m.request.caption);
        // Every warning shows the Information icon with a single button.
        EXPECT_EQ(m.request.icon, kov::MessageIcon::Information);
        EXPECT_EQ(m.request.buttons.size(), 1u);
    }
    EXPECT_THAT(
        texts,
        ElementsAre(
            "Error: (Record Not Found (35)) attempting to access a record from the PO01POCompany "
            "file.  Returning to previous window.",
            "Error: (disk I/O error (10)) attempting to access a record from the  file.  Returning "
            "to previous window.",
            "Error: (File Is Already Locked (32)) attempting to open the current VIEW. Filter and Range "
            "Limits ignored."));
    EXPECT_THAT(captions, ElementsAre("Record Retrieval Error", "Record Retrieval Error", "View Open Error"));
}

TEST(ReportProgress, PercentStaysWithinZeroAndHundred) {
    ReportProgress p;
    // With a whole of 0, add never divides; the percent stays 0.
    p.start(0);
    EXPECT_FALSE(p.add(400)) << "an empty whole shows 0 and needs no redraw";
    EXPECT_EQ(p.percent(), 0);

    p.start(1000);
    struct Step {
        long long add;
        int percent;
        bool redraw;
    };
    // The whole is taken before the first read: records added since may carry past it.
    for (Step s : {Step{4, 0, false}, Step{6, 1, true}, Step{5, 1, false}, Step{385, 40, true},
                   Step{600, 100, true}, Step{4000, 100, false}}) {
        EXPECT_EQ(p.add(s.add), s.redraw) << s.add;
        EXPECT_EQ(p.percent(), s.percent);
        EXPECT_EQ(p.bar_value(), s.percent);
    }
    ReportProgress forty;
    forty.start(100);
    forty.add(40);
    // The percent is padded to three places, so 40 becomes " 40" before the caller's text.
    EXPECT_EQ(forty.percent_text("% Completed"), " 40% Completed");
}

TEST(PdfDone, NamesTheLastFolderOfTheDataFolder) {
    // DATADRV is a global, so it is saved here and put back after the loop for the tests that
    // follow.
    const kov::Str<12> saved = GLO.DATADRV;
    for (auto [folder, text] :
         {std::pair{"K:\\KOVT7DAT\\", "PDF File Created in KOVT7DAT\\REPORTS\\PO Folder."},
          std::pair{"C:\\DATA\\CO2\\", "PDF File Created in CO2\\REPORTS\\PO Folder."},
          std::pair{"K:\\", "PDF File Created in REPORTS\\PO Folder."}}) {
        GLO.DATADRV = folder;
        EXPECT_EQ(pdf_done_text(), text);
    }
    GLO.DATADRV = saved;
}

} // namespace
