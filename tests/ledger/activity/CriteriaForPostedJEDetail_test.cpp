// The posted-detail criteria window driven headless: its checks, the fill rules, the post-month
// refusal, settings read back and saved, and a PDF run.
#include "common/LibraryGlobals.h"
#include "ledger/activity/ModuleVariables.h"
#include "ledger/activity/PostedJEDetail.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/IniFile.h"
#include "platform/runtime/Window.h"
#include "tests/ledger/common/LedgerFixture.h"

using namespace activity;

namespace {

// The fixture builds a company with accounts 1000 and 4000, both at a zero opening balance, and
// one line on 1000 in post month 7. It also creates the REPORTS\RPTINI folder, where the window
// saves VORNEX.INI, and the REPORTS\GL folder, where the PDF is written.
class PostedJECriteriaTest : public ledger::test::LedgerTest {
protected:
    PostedJECriteriaTest() {
        company();
        account("1000", "Cash", "0");
        account("4000", "Sales", "0");
        line("1000", 7, 3, "100.00");
        std::filesystem::create_directories(data_.path() / "REPORTS" / "RPTINI");
        std::filesystem::create_directories(data_.path() / "REPORTS" / "GL");
    }
};

// One scripted keystroke run: the text typed into the control with this id.
struct Typed {
    const char* control;
    const char* text;
};

} // namespace

// Each case fills only the fields that trip its own check. Every earlier check still passes, so
// the single message shows which check fires. In the second case Acct2 is left blank. By the fill
// rule tested below it takes Acct1's 1000, so the range check passes and the mask check is the one
// reached.
TEST_F(PostedJECriteriaTest, ChecksInTheirOrderWithMessageCaptionAndFocus) {
    struct Case {
        std::vector<Typed> typed;
        const char* message;
        const char* caption;
        const char* focus; // "" : unchanged
    } cases[] = {
        {{{"?LOC:PostedJEAcct1", "4000"}, {"?LOC:PostedJEAcct2", "1000"}},
         "Invalid Account Number Range",
         "Invalid Entry",
         "?LOC:PostedJEAcct1"},
        {{{"?LOC:PostedJEAcct1", "1000"}, {"?LOC:PostedJEMask", "1??????????????"}},
         "Cannot Have Both a Mask and a Range",
         "Invalid Entry",
         "?LOC:PostedJEAcct1"},
        {{{"?LOC:PostedJEDate1", "8/01/2025"}, {"?LOC:PostedJEDate2", "7/01/2025"}},
         "Invalid Date Range",
         "Invalid Entry",
         "?LOC:PostedJEDate1"},
        {{{"?LOC:PostedJEPM1", "3"}, {"?LOC:PostedJEPM2", "0"}},
         "You Must Enter an Ending Post Month",
         "",
         ""},
        {{{"?LOC:PostedJEPM2", "5"}}, "You Must Enter a Beginning Post Month", "", ""},
        {{{"?LOC:PostedJEPM1", "6"}, {"?LOC:PostedJEPM2", "3"}},
         "Ending Post Month is Greater Than Beginning Post Month",
         "Invalid Entry",
         "?LOC:PostedJEPM1"},
    };
    // A new headless display for each case keeps the scripted steps and recorded messages of one
    // case out of the next.
    for (const Case& c : cases) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        std::string focus;
        // The steps are queued before the window runs. They play out once
        // CriteriaForPostedJEDetail opens the window of that name.
        kov::HeadlessSteps steps = screen.on("CriteriaForPostedJEDetail");
        for (const Typed& t : c.typed)
            steps.type(t.control, t.text);
        // The PDF click runs the checks. The focus is read right after the refusal, then Cancel
        // closes the window so the call below returns.
        steps.click("?PDF")
            .inspect([&](kov::Window& w) { focus = w.control(w.focus()).id; })
            .click("?Cancel");
        // Answering 1 dismisses the one message the case expects.
        screen.expect_message(c.message).answer(1);
        CriteriaForPostedJEDetail();
        // Exactly one message is expected because the checks stop at the first failure.
        ASSERT_EQ(screen.messages().size(), 1u) << c.message;
        EXPECT_EQ(screen.messages()[0].request.caption, c.caption);
        // Both post-month "You Must Enter" cases have no caption and leave the focus uncompared.
        if (*c.focus) {
            EXPECT_EQ(focus, c.focus) << c.message;
        }
        EXPECT_TRUE(screen.failures().empty()) << c.message;
        // VORNEX.INI is where a successful run saves the settings (see the settings test). A
        // refused run must not create it.
        EXPECT_FALSE(std::filesystem::exists(data_.path() / "REPORTS" / "RPTINI" / "VORNEX.INI"))
            << "nothing saved after a failed check";
    }
}

TEST_F(PostedJECriteriaTest, FillRulesAndPostMonthRefusal) {
    const kov::WindowSnapshot* after = nullptr;
    // Typing into the next field moves the focus, and that runs the check on the field just left.
    // The two Batch entries serve only to leave PM1.
    screen_.on("CriteriaForPostedJEDetail")
        .type("?LOC:PostedJEAcct1", "1000")
        .type("?LOC:ExclAcct1", "4000")
        .type("?LOC:PostedJEPM1", "19")
        .type("?LOC:PostedJEBatch", "B1")
        .inspect([](kov::Window& w) {
            EXPECT_EQ(w.control(w.focus()).id, "?LOC:PostedJEPM1") << "the refused month keeps the focus";
            // Post-month fields show right-aligned with a leading blank, so " 0" means still
            // empty.
            EXPECT_EQ(w.control("?LOC:PostedJEPM2").text, " 0")
                << "a refused month is not carried into 'through'";
        })
        .type("?LOC:PostedJEPM1", "4")
        .type("?LOC:PostedJEBatch", "B1")
        .inspect([](kov::Window& w) { EXPECT_EQ(w.control("?LOC:PostedJEPM2").text, " 4"); })
        .click("?Cancel");
    // The refusal of month 19 is the one message expected. Month 4, typed next, passes without
    // one.
    screen_.expect_message("Post Month 19 is Not Valid.").answer(1);
    CriteriaForPostedJEDetail();
    // The snapshot is read after the window closed. It shows the "through" fields filled from the
    // "from" fields, since Acct2 and ExclAcct2 were never typed.
    after = screen_.window("CriteriaForPostedJEDetail");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->find("?LOC:PostedJEAcct2")->state.text, "1000");
    EXPECT_EQ(kov::clip(after->find("?LOC:ExclAcct2")->state.text), "4000")
        << "the excluded range fills alike";
    EXPECT_TRUE(screen_.failures().empty());
}

// A blank company code (four spaces) makes the window read and write the INI keys without a code
// suffix, such as POSTJEDTLFOLDER and POSTJEDTLFILE.
TEST_F(PostedJECriteriaTest, SettingsReadBackAndSavedByARun) {
    GLO.CURRENTCODE = "    ";
    kov::test::write_file(data_.path() / "REPORTS" / "RPTINI" / "VORNEX.INI", "[PJEDTL]\nORDER=Batch ID\n");
    kov::test::write_file(ini_.path() / "CSVGL.INI", "[GLCSV]\nPOSTJEDTLFOLDER=C:\\EXPORTS\n");
    // The fixed clock sets the PDF name checked below: 12/14/2026 gives POSTEDJEDTL261214001.PDF.
    kov::set_fixed_now(kov::date_of(12, 14, 2026), kov::time_of(10, 0));
    // The CSV is later read back from csv_.path()/EXPORTS, which is where the C:\EXPORTS folder
    // from CSVGL.INI lands in this fixture.
    std::filesystem::create_directory(csv_.path() / "EXPORTS");
    screen_.on("CriteriaForPostedJEDetail")
        .inspect([](kov::Window& w) {
            EXPECT_EQ(kov::clip(w.control("?LOC:PostedJEOrder").text), "Batch ID");
            EXPECT_EQ(kov::clip(w.control("?MOD:CSVFOLDER").text), "C:\\EXPORTS");
            // CSVGL.INI has no file key here, so the file name falls back to GLJE.CSV.
            EXPECT_EQ(kov::clip(w.control("?MOD:FILEFORCSV").text), "GLJE.CSV");
            // The folder stays disabled until the CSVFILE control is clicked, which enables it.
            EXPECT_TRUE(w.control("?MOD:CSVFOLDER").disabled);
            // With nothing saved, the mask opens as fifteen '?', which matches every account.
            EXPECT_EQ(kov::clip(w.control("?LOC:PostedJEMask").text), "???????????????");
        })
        .click("?MOD:CSVFILE")
        .inspect([](kov::Window& w) { EXPECT_FALSE(w.control("?MOD:CSVFOLDER").disabled); })
        .type("?MOD:FILEFORCSV", "RUN.CSV")
        .click("?PDF")
        .click("?Cancel");
    screen_.expect_message("PDF File Created in REPORTS\\GL Folder.").answer(1);
    CriteriaForPostedJEDetail();
    // The clock is released right after the run so no later test sees the fixed date.
    kov::clear_fixed_now();
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
    EXPECT_TRUE(std::filesystem::exists(data_.path() / "REPORTS" / "GL" / "POSTEDJEDTL261214001.PDF"));
    EXPECT_NE(read_file(csv_.path() / "EXPORTS" / "RUN.CSV").size(), 0u)
        << "the CSV written to the saved folder";
    const kov::IniFile csv(ini_.path() / "CSVGL.INI");
    // The typed file name is saved under the uncoded key, because the company code is blank.
    EXPECT_EQ(csv.read("GLCSV", "POSTJEDTLFILE", "?"), "RUN.CSV");
    // The order read at the start is written back unchanged.
    EXPECT_EQ(kov::IniFile(data_.path() / "REPORTS" / "RPTINI" / "VORNEX.INI").read("PJEDTL", "ORDER", "?"),
              "Batch ID");
}

// The criteria window opens the chart browse and the calendar as child windows. The on() calls
// after the chain script each opening in turn, in the order the window makes them.
TEST_F(PostedJECriteriaTest, LookUpsAndCalendarsFillTheFieldsOrKeepTheFocus) {
    kov::set_fixed_now(kov::date_of(12, 14, 2026), kov::time_of(10, 0));
    const auto text = [](kov::Window& w, const char* id) {
        return std::string(kov::clip(w.control(id).text));
    };
    const auto focus = [](kov::Window& w) { return w.control(w.focus()).id; };
    screen_
        .on("CriteriaForPostedJEDetail")
        // An excluded account not in the chart: the look-up offers one; cancelled, the focus stays.
        .type("?LOC:ExclAcct2", "3000")
        .focus("?LOC:PostedJEMask")
        .inspect([&](kov::Window& w) {
            EXPECT_EQ(focus(w), "?LOC:ExclAcct2");
            EXPECT_EQ(text(w, "?LOC:ExclAcct2"), "3000");
        })
        // The look-up button: the chosen account (the second row) replaces the field.
        .click("?LookupExcl1")
        .inspect([&](kov::Window& w) { EXPECT_EQ(text(w, "?LOC:ExclAcct1"), "4000"); })
        // A calendar button: the chosen date fills the field; none chosen puts the focus on it.
        .click("?CalDate1")
        .inspect([&](kov::Window& w) { EXPECT_EQ(text(w, "?LOC:PostedJEDate1"), "12/14/2026"); })
        .click("?CalDate2")
        .inspect([&](kov::Window& w) {
            EXPECT_EQ(text(w, "?LOC:PostedJEDate2"), "");
            EXPECT_EQ(focus(w), "?LOC:PostedJEDate2");
        })
        // A typed text that is no date opens the calendar too.
        .type("?LOC:PostedJEDate2", "soon")
        .focus("?LOC:PostedJEMask")
        .inspect([&](kov::Window& w) { EXPECT_EQ(text(w, "?LOC:PostedJEDate2"), "12/14/2026"); })
        .click("?Cancel");
    // First browse: closed without a choice, so 3000 and the focus stay.
    screen_.on("BROWSECOA2").click("?Close");
    // Second browse, from the look-up button: row 2 of the chart (1000, 4000) is 4000.
    screen_.on("BROWSECOA2").pick_row("?Browse:1", 2).click("?Select");
    // The calendars open in order: Enter takes the fixed date 12/14/2026 for Date1, Esc chooses
    // nothing for Date2, and Enter again fills Date2 after "soon".
    screen_.on("ZT::CALENDARVORNEX").press(kov::EnterKey);
    screen_.on("ZT::CALENDARVORNEX").press(kov::EscKey);
    screen_.on("ZT::CALENDARVORNEX").press(kov::EnterKey);
    CriteriaForPostedJEDetail();
    kov::clear_fixed_now();
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

// Each case writes a fresh VORNEX.INI and CSVGL.INI and sets the company code, then reads back
// what the window shows before any change.
TEST_F(PostedJECriteriaTest, SavedOrderAndCsvLocationReadBackPerCompanyCode) {
    struct Case {
        const char* code;
        const char* order_line; // the "ORDER" line of the report INI file, or ""
        const char* csvgl;      // CSVGL.INI
        const char *order, *folder, *file;
    } cases[] = {
        {"01  ", "ORDER=Post Month", "[GLCSV]\nPOSTJEDTLFOLDER01=C:\\A\nPOSTJEDTLFILE01=A.CSV\n",
         "Post Month", "C:\\A", "A.CSV"},
        {"01  ", "ORDER=batch id", "[GLCSV]\nPOSTJEDTLFOLDER=C:\\NOCODE\nLOCATION01=C:\\LOC\n",
         "Account Number", "C:\\LOC", "GLJE01.CSV"},
        {"    ", "ORDER=Nonsense", "[GLCSV]\nPOSTJEDTLFOLDER01=C:\\CODE\nPOSTJEDTLFOLDER=C:\\B\n",
         "Account Number", "C:\\B", "GLJE.CSV"},
        {"    ", "", "", "Account Number", "K:\\", "GLJE.CSV"}, // the data folder's first 11 characters
    };
    for (const Case& c : cases) {
        // With code "01  " the keys ending in 01 are used. In the second case the uncoded
        // POSTJEDTLFOLDER is passed over for LOCATION01 and the file defaults to GLJE01.CSV. With
        // a blank code the coded key is passed over. An order the window doesn't know ("batch id"
        // in lower case, "Nonsense") opens as Account Number.
        GLO.CURRENTCODE = c.code;
        kov::test::write_file(data_.path() / "REPORTS" / "RPTINI" / "VORNEX.INI",
                              std::string("[PJEDTL]\n") + c.order_line + "\n");
        kov::test::write_file(ini_.path() / "CSVGL.INI", c.csvgl);
        // Each case gets its own display so messages don't pile up across cases.
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        screen.on("CriteriaForPostedJEDetail")
            .inspect([&](kov::Window& w) {
                EXPECT_EQ(kov::clip(w.control("?LOC:PostedJEOrder").text), c.order) << c.order_line;
                EXPECT_EQ(kov::clip(w.control("?MOD:CSVFOLDER").text), c.folder) << c.csvgl;
                EXPECT_EQ(kov::clip(w.control("?MOD:FILEFORCSV").text), c.file) << c.csvgl;
            })
            .click("?Cancel");
        CriteriaForPostedJEDetail();
        EXPECT_TRUE(screen.failures().empty()) << c.order_line;
    }
}

// The minus sign takes one of the amount's places: the refusal of a negative amount too long for
// the field says how many digits it may have with it, not only those of a positive one.
TEST_F(PostedJECriteriaTest, ANegativeAmountTooLongIsRefusedNamingTheMinusSign) {
    // The amount entry is read right after -5 is left, before the too-long value replaces it.
    std::string shown;
    screen_.on("CriteriaForPostedJEDetail")
        .type("?GLO:PostedJEAmt", "-5")
        .type("?LOC:PostedJEBatch", "B1")
        .inspect([&](kov::Window& w) { shown = kov::clip(w.control("?GLO:PostedJEAmt").text); })
        .type("?GLO:PostedJEAmt", "-12,345,678,901.00")
        .type("?LOC:PostedJEBatch", "B1")
        .click("?Cancel");
    // -12,345,678,901.00 has 11 digits before the point. That fits a positive amount, but with the
    // minus sign at most 10 are allowed, so it is refused and this one message is shown.
    screen_
        .expect_message(
            "Amount takes a number of up to 11 digits before the point and 2 after it, up to 10 with "
            "a minus sign.")
        .answer(1);
    CriteriaForPostedJEDetail();
    // The amount is right-aligned with leading blanks. Cutting from the first non-blank leaves
    // "-5.00".
    EXPECT_EQ(shown.substr(shown.find_first_not_of(' ')), "-5.00") << "a negative amount that fits is taken";
    EXPECT_EQ(screen_.messages().size(), 1u);
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}
