// PDF file names of the report windows: stems and areas, the first free counter, the reservation
// that keeps two clerks apart, and the 999th name.
#include "common/ReportFileName.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/Globals.h"
#include "platform/runtime/Date.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/TestSupport.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <set>
#include <thread>
#include <vector>

using namespace module;
using ::testing::IsEmpty;

namespace {

// Each test runs against a fresh temporary data folder mapped as drive C, with company code 01 and
// a fixed clock, so every expected name carries the same date part. The destructor clears the
// fixed clock so later tests see the real time.
class ReportFileNames : public ::testing::Test {
protected:
    ReportFileNames() : settings_("[Drives]\nC=" + data_.path().string() + "\n") {
        GLO.DATADRV = "C:\\DATA\\";
        GLO.CURRENTCODE = "01";
        kov::set_fixed_now(kov::date_of(3, 5, 2021), kov::time_of(9, 0));
    }
    ~ReportFileNames() override { kov::clear_fixed_now(); }
    std::filesystem::path po_folder() const { return data_.path() / "DATA" / "REPORTS" / "PO"; }
    // GetTodayDateParts must run before MakePdfFileName, because the name is built from those
    // parts; a nonzero return fails the calling test, and the name comes back clipped of padding.
    std::string make(std::string_view window) {
        ReportFileName names(window);
        names.GetTodayDateParts();
        kov::Str<60> target;
        EXPECT_EQ(names.MakePdfFileName(target), 0);
        return target.clip();
    }

    // The display is declared before the scope that installs it, so the scope is destroyed first
    // and unbinds the display before the display itself goes away.
    kov::test::TempFolder data_{"data"};
    kov::test::ScopedSuiteSettings settings_;
    kov::HeadlessDisplay screen_;
    kov::ScopedDisplay use_{screen_};
};

TEST_F(ReportFileNames, DatePartsHaveLeadingZeros) {
    ReportFileName names("CriteriaForGLReport");
    names.GetTodayDateParts();
    // Each part is zero-padded to its width: month and day to two digits, the short year to the
    // last two digits of the year.
    EXPECT_EQ(names.date_parts().month.clip(), "03");
    EXPECT_EQ(names.date_parts().day.clip(), "05");
    EXPECT_EQ(names.date_parts().year.clip(), "2021");
    EXPECT_EQ(names.date_parts().short_year.clip(), "21");
}

TEST_F(ReportFileNames, FirstNameOfTheDayIsCounterOneInTheAreaOfItsStem) {
    // A name is the stem, two-digit year, month and day, a three-digit counter starting at 001,
    // the company code, then .PDF; the window chooses both the stem and the area folder.
    EXPECT_EQ(make("CriteriaForPrintingPO"), "C:\\DATA\\REPORTS\\PO\\PURCHASEORD21030500101.PDF");
    EXPECT_EQ(make("CriteriaForGLReport"), "C:\\DATA\\REPORTS\\GL\\MYGENLEDGER21030500101.PDF");
    EXPECT_EQ(make("PurgePurchaseOrders"), "C:\\DATA\\REPORTS\\PO\\PURORDPURGE21030500101.PDF");
    // Making a name also creates the area folder and leaves a file of that name on disk, which is
    // what keeps the next caller off it.
    EXPECT_TRUE(std::filesystem::is_directory(po_folder())) << "the report folder is created";
    EXPECT_TRUE(std::filesystem::exists(po_folder() / "PURCHASEORD21030500101.PDF"))
        << "the name is reserved";
    // A window with no naming rule is refused at construction rather than given a default name.
    EXPECT_THROW(ReportFileName("BrowsePO03PurchaseOrders"), std::invalid_argument);
    EXPECT_EQ(report_name_rule_for("CriteriaForRunningBalanceRpt")->stem, "RUNGBALANCE");
}

TEST_F(ReportFileNames, FirstGapIsTakenEvenWithHigherNumbersPresent) {
    std::filesystem::create_directories(po_folder());
    // Counters 001 to 004 and 007 are taken; with 005 taken by the lower-case file below, the
    // first free counter is 006, even though 007 exists.
    for (const char* n : {"001", "002", "003", "004", "007"})
        kov::test::write_file(po_folder() / ("PURCHASEORD210305" + std::string(n) + "01.PDF"), "%PDF");
    // A name that differs only in case is taken too.
    kov::test::write_file(po_folder() / "purchaseord21030500501.pdf", "%PDF");
    // This window shares the PURCHASEORD stem with CriteriaForPrintingPO, so it competes for the
    // same counters.
    EXPECT_EQ(make("CriteriaForPrintingPOEmail"), "C:\\DATA\\REPORTS\\PO\\PURCHASEORD21030500601.PDF");
}

TEST_F(ReportFileNames, LongestFolderAndCompanyStayWithinSixty) {
    GLO.DATADRV = "C:\\KOVT7DA1\\"; // 12 characters, as long as the field holds
    GLO.CURRENTCODE = "ABCD";
    // Length traced: 12 for the folder, 11 for REPORTS\GL\, 11 for the stem, 6 for the date, 3 for
    // the counter, 4 for the code and 4 for .PDF, giving 51, under the 60 that target holds.
    std::string name = make("CriteriaForNetChgReport");
    EXPECT_EQ(name, "C:\\KOVT7DA1\\REPORTS\\GL\\COANETCHANG210305001ABCD.PDF");
    EXPECT_EQ(name.size(), 51u);
}

// Sixteen threads ask for a name in the same area at once; the test requires sixteen different
// names and no failure, so the choice of counter and its reservation must not let two threads
// claim the same file.
TEST_F(ReportFileNames, TwoClerksAtOnceNeverShareAName) {
    std::vector<std::string> names(16);
    std::vector<std::thread> clerks;
    for (std::size_t i = 0; i < names.size(); ++i)
        clerks.emplace_back([&, i] {
            ReportFileName n("CriteriaForPrintingPO");
            n.GetTodayDateParts();
            kov::Str<60> target;
            // A failed call leaves its slot empty, which the count of "" below catches.
            if (n.MakePdfFileName(target) == 0) names[i] = target.clip();
        });
    for (std::thread& t : clerks)
        t.join();
    std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), names.size());
    EXPECT_EQ(distinct.count(""), 0u);
}

TEST_F(ReportFileNames, AllNamesTakenTellsMaxReached) {
    std::filesystem::create_directories(po_folder());
    for (int i = 1; i <= 999; ++i) {
        char n[64];
        // %03d yields 001 to 999, filling every counter the three-digit field allows for this stem
        // and date.
        std::snprintf(n, sizeof n, "GENPURCHORD210305%03d01.PDF", i);
        kov::test::write_file(po_folder() / n, "");
    }
    screen_.expect_message("You Have 999 reports with this name. Erase/Move some and try again.")
        .answer("&OK");
    ReportFileName names("CriteriaForPrintingGeneratedPOs");
    names.GetTodayDateParts();
    kov::Str<60> target;
    // With every counter taken, the call returns nonzero after the Max Reached message, answered
    // OK, and leaves the target empty.
    EXPECT_NE(names.MakePdfFileName(target), 0);
    EXPECT_THAT(screen_.failures(), IsEmpty());
    ASSERT_EQ(screen_.messages().size(), 1u);
    EXPECT_EQ(screen_.messages()[0].request.caption, "Max Reached");
    EXPECT_EQ(target.clip(), "");
}

// A data folder or company code that would lead the name elsewhere is refused with a message and
// no file is made; a code with other punctuation names its own files.
TEST_F(ReportFileNames, AFolderOrCodeThatWouldLeadElsewhereIsRefused) {
    // Each case gives a data folder and a company code, plus a piece of text the refusal message
    // must contain.
    struct Case {
        const char* folder;
        const char* code;
        const char* shown; // in the message
    } cases[] = {
        {"C:\\DATA\\", "..\\..\\X", "The company code"},
        {"C:\\DATA\\", "A/B", "path separator"},
        {"C:\\DATA\\", "A:B", "path separator"},
        {"C:\\DATA\\", "..", "\"..\""},
        {"C:\\DATA\\", "A\x01", "control character"},
        {"C:\\DATA\\", "A*", "\"*?<>|"},
        {"C:\\DATA\\", "A|B", "\"*?<>|"},
        {"C:\\DATA\\..\\..\\", "01", "The data folder"},
        {"C:\\DA<TA\\", "01", "\"*?<>|"},
        {"C:\\DATA\\\n", "01", "control character"},
    };
    for (const Case& c : cases) {
        GLO.DATADRV = c.folder;
        GLO.CURRENTCODE = c.code;
        // Each case gets its own display, so exactly one message can be counted per case.
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        ReportFileName names("CriteriaForPrintingPO");
        names.GetTodayDateParts();
        // The target starts as "old" to show that a refusal clears it rather than leaving the
        // earlier text in place.
        kov::Str<60> target = "old";
        EXPECT_NE(names.MakePdfFileName(target), 0) << c.folder << " " << c.code;
        EXPECT_EQ(target.clip(), "");
        const std::vector<kov::ShownMessage> shown = screen.messages();
        ASSERT_EQ(shown.size(), 1u) << c.folder << " " << c.code;
        EXPECT_THAT(shown[0].request.text, ::testing::HasSubstr(c.shown));
    }
    // No case, including the bad data folders, may create anything under the temporary data
    // folder.
    EXPECT_FALSE(std::filesystem::exists(data_.path() / "DATA")) << "nothing was made";
    GLO.DATADRV = "C:\\DATA\\";
    // A hyphen is not among the refused characters, so this code ends the name as it stands.
    GLO.CURRENTCODE = "A-1";
    EXPECT_EQ(make("CriteriaForPrintingPO"), "C:\\DATA\\REPORTS\\PO\\PURCHASEORD210305001A-1.PDF");
}

// Two names are reserved back to back, taking counters 001 and 002; only the second is then given
// contents.
TEST_F(ReportFileNames, AnUnusedReservationIsReleasedAndAWrittenFileKept) {
    std::string empty = make("CriteriaForPrintingPO");
    std::string written = make("CriteriaForPrintingPO");
    // Writing over the second reservation gives it contents, which is what marks it as a written
    // file when it is released.
    kov::test::write_file(po_folder() / "PURCHASEORD21030500201.PDF", "%PDF-1.4");
    release_pdf_reservation(empty);
    release_pdf_reservation(written);
    EXPECT_FALSE(std::filesystem::exists(po_folder() / "PURCHASEORD21030500101.PDF"));
    EXPECT_TRUE(std::filesystem::exists(po_folder() / "PURCHASEORD21030500201.PDF"));
    // With the empty reservation removed, counter 001 is the first gap again.
    EXPECT_EQ(make("CriteriaForPrintingPO"), empty) << "a released name is free again";
}

} // namespace
