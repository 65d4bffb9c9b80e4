// The net change and running balance windows driven headless, both instances through the same
// tables: the checks in their order with message and focus, the flags each button hands the
// report, the settings read back and saved (also after a run that printed nothing), the CSV
// controls.
#include "ledger/balances/NetChange.h"
#include "platform/output/Printer.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/IniFile.h"
#include "platform/runtime/Window.h"
#include "tests/ledger/common/LedgerFixture.h"

namespace {

// One row per report window: the procedure that opens it, the window name, its control ids, the
// ini section that holds EXCL, the CSV ini key prefixes, the default CSV name and the PDF name
// stem. Every test loops over both rows, so each check runs against each window.
struct Instance {
    // Called only after the screen's steps are queued, so the queued clicks and typing run inside
    // this call.
    void (*procedure)();
    const char* window;
    const char *kind, *exclude, *acct1, *acct2, *mask; // control ids
    const char* section;
    // The folder and file keys are read and written with the suffix 01 in the GLCSV section, e.g.
    // NETCHGRPTFOLDER01.
    const char *folder_key, *file_key, *default_file;
    // Start of the PDF file name under REPORTS\GL; the test finds the run's PDF by this prefix.
    const char* pdf_stem;
};

const Instance Instances[] = {
    {&CriteriaForNetChgReport, "CriteriaForNetChgReport", "?LOC:NETCHGRPTACCTS", "?LOC:NETCHGRPTEXCLZERO",
     "?LOC:NetChgRptAcct1", "?LOC:NetChgRptAcct2", "?LOC:NETCHGRPTMASK", "NCRPT", "NETCHGRPTFOLDER",
     "NETCHGRPTFILE", "GLNC01.CSV", "COANETCHANG"},
    {&CriteriaForRunningBalanceRpt, "CriteriaForRunningBalanceRpt", "?LOC:RUNBALRPTACCTS",
     "?LOC:RUNBALRPTEXCLZERO", "?LOC:RunBalRptAcct1", "?LOC:RunBalRptAcct2", "?LOC:RUNBALRPTMASK", "RBRPT",
     "RUNBALFOLDER", "RUNBALFILE", "GLRB01.CSV", "RUNGBALANCE"},
};

class NetChangeCriteriaTest : public ledger::test::LedgerTest {
protected:
    // Company 6 with two accounts, 0500 and 0600, whose net change is 0 in all 12 months. With
    // zero accounts excluded (the window's default Y), an accepted run has nothing to list and
    // answers "Nothing to Print."
    NetChangeCriteriaTest() {
        company(6);
        std::filesystem::create_directories(data_.path() / "REPORTS" / "RPTINI");
        std::filesystem::create_directories(data_.path() / "REPORTS" / "GL");
        // A fixed clock makes the PDF name predictable: the print test expects 260314 in it for
        // this date.
        kov::set_fixed_now(kov::date_of(3, 14, 2026), kov::time_of(9, 0));
        for (const char* a : {"0500", "0600"}) {
            account(a, "Zero", "0");
            for (int pm = 1; pm <= 12; ++pm)
                net_change(a, pm, "0");
        }
    }
    // Clears the fixed clock so later tests see the real time.
    ~NetChangeCriteriaTest() override { kov::clear_fixed_now(); }
    std::filesystem::path report_ini() const { return data_.path() / "REPORTS" / "RPTINI" / "VORNEX.INI"; }
    // Holds the GLCSV section: LOCATIONnn and each report's own folder and file keys.
    std::filesystem::path csv_ini() const { return ini_.path() / "CSVGL.INI"; }
    // Id of the focused control, read inside an inspect step right after a message is answered.
    static std::string focus_of(kov::Window& w) { return w.control(w.focus()).id; }
};

} // namespace

TEST_F(NetChangeCriteriaTest, ChecksInTheirOrderWithMessageAndFocus) {
    for (const Instance& in : Instances) {
        struct Case {
            std::vector<std::pair<std::string, std::string>> typed;
            // The refusals list their focus, which is acct2 for a reversed range but acct1 for a
            // range with a mask.
            const char* message; // nullptr: accepted, the report runs (and finds nothing to list)
            std::string focus;
        } cases[] = {
            {{{in.acct1, "0600"}, {in.acct2, "0500"}}, "Invalid Account Number Range", in.acct2},
            {{{in.acct1, "0500"}, {in.mask, "0??"}},
             "You Cannot Have Both an Account Range and a Mask",
             in.acct1},
            {{{in.acct1, "0500"}}, nullptr, ""}, // a range alone: the first fills the last
            {{{in.mask, "0??"}}, nullptr, ""},   // a mask alone
        };
        for (const Case& c : cases) {
            kov::HeadlessDisplay screen;
            // Routes the procedure's windows and messages to this screen until the end of the
            // case.
            kov::ScopedDisplay use(screen);
            std::string focus;
            kov::HeadlessSteps steps = screen.on(in.window);
            for (const auto& [control, text] : c.typed)
                steps.type(control, text);
            // The PDF button runs the checks. The focus is read after the message is answered,
            // then Cancel closes the window.
            steps.click("?PDF").inspect([&](kov::Window& w) { focus = focus_of(w); }).click("?Cancel");
            // An accepted case still shows one message, the report's "Nothing to Print." answer(1)
            // presses its first button.
            screen.expect_message(c.message ? c.message : "Nothing to Print.").answer(1);
            in.procedure();
            // Exactly one message in every case: a check firing twice, or an accepted run showing
            // anything else, fails here.
            ASSERT_EQ(screen.messages().size(), 1u) << in.window << c.typed[0].first;
            // Only refusals check the caption and focus; the accepted cases leave focus unchecked.
            if (c.message) {
                EXPECT_EQ(screen.messages()[0].request.caption, "Invalid Entry") << c.message;
                EXPECT_EQ(focus, c.focus) << in.window << c.message;
            }
            EXPECT_TRUE(screen.failures().empty())
                << in.window << ::testing::PrintToString(screen.failures());
        }
    }
}

TEST_F(NetChangeCriteriaTest, SettingsReadBackByCompanyWithTheirFallbacks) {
    struct Case {
        const char* what;
        std::string report_ini, csv_ini; // "%F" and "%L" stand for the instance's folder and file keys
        // A null file means the instance's default_file is expected.
        const char *exclude, *folder, *file;
    } cases[] = {
        {"nothing saved: the data folder, the default name", "", "", "Y", "K:\\", nullptr},
        {"the LOCATION key of the company", "[%S]\nEXCL=N\n", "[GLCSV]\nLOCATION01=C:\\SHARED\n", "N",
         "C:\\SHARED", nullptr},
        {"the report's own keys", "", "[GLCSV]\nLOCATION01=C:\\SHARED\n%F01=C:\\MINE\n%L01=MY.CSV\n", "Y",
         "C:\\MINE", "MY.CSV"},
    };
    for (const Instance& in : Instances) {
        for (const Case& c : cases) {
            // Replaces every occurrence of each mark with this instance's value. For example,
            // "%F01=C:\MINE" becomes "NETCHGRPTFOLDER01=C:\MINE" for the first row and
            // "RUNBALFOLDER01=C:\MINE" for the second.
            const auto fill = [&in](std::string text) {
                for (auto [mark, value] : {std::pair{"%F", in.folder_key}, std::pair{"%L", in.file_key},
                                           std::pair{"%S", in.section}})
                    for (std::size_t p; (p = text.find(mark)) != std::string::npos;)
                        text.replace(p, 2, value);
                return text;
            };
            // Both files are written before the window opens, empty for the cases that save
            // nothing, so what the window reads comes only from this case.
            kov::test::write_file(report_ini(), fill(c.report_ini));
            kov::test::write_file(csv_ini(), fill(c.csv_ini));
            kov::HeadlessDisplay screen;
            kov::ScopedDisplay use(screen);
            screen.on(in.window)
                .inspect([&](kov::Window& w) {
                    // The kind always opens on "Current" and the mask on 15 question marks,
                    // whatever the ini holds.
                    EXPECT_EQ(kov::clip(w.control(in.kind).text), "Current") << c.what;
                    EXPECT_EQ(kov::clip(w.control(in.exclude).text), c.exclude) << c.what;
                    EXPECT_EQ(kov::clip(w.control(in.mask).text), "???????????????") << c.what;
                    EXPECT_EQ(kov::clip(w.control("?LOC:CSVFOLDER").text), c.folder) << c.what;
                    EXPECT_EQ(kov::clip(w.control("?LOC:FILEFORCSV").text), c.file ? c.file : in.default_file)
                        << c.what;
                    // The CSV folder, file and folder button stay disabled until the CSV box is
                    // ticked.
                    for (const char* id : {"?LOC:CSVFOLDER", "?LOC:FILEFORCSV", "?FolderButton"})
                        EXPECT_TRUE(w.control(id).disabled) << id;
                })
                .click("?LOC:CSVFILE")
                .inspect([](kov::Window& w) {
                    // The first click on the CSV box enables all three.
                    for (const char* id : {"?LOC:CSVFOLDER", "?LOC:FILEFORCSV", "?FolderButton"})
                        EXPECT_FALSE(w.control(id).disabled) << id;
                })
                .click("?LOC:CSVFILE")
                .inspect([](kov::Window& w) {
                    // A second click disables them again.
                    for (const char* id : {"?LOC:CSVFOLDER", "?LOC:FILEFORCSV", "?FolderButton"})
                        EXPECT_TRUE(w.control(id).disabled) << id;
                })
                .click("?Cancel");
            in.procedure();
            EXPECT_TRUE(screen.failures().empty()) << c.what << ::testing::PrintToString(screen.failures());
        }
    }
}

TEST_F(NetChangeCriteriaTest, PreviewPdfThenPrintEachWithItsFlagsAndTheSettingsSaved) {
    // Account 1000 moves 25.00 in month 7 only; the CSV check below expects that figure on its
    // line.
    account("1000", "Cash", "100.00");
    for (int pm = 1; pm <= 12; ++pm)
        net_change("1000", pm, pm == 7 ? "25.00" : "0");
    kov::test::TempFolder printed("printed");
    // Sends the Print button's output to a file, so the test can check that Print wrote something.
    kov::Printer::current().set_pdf_file(printed.path() / "printed.pdf");
    for (const Instance& in : Instances) {
        // Removes the previous instance's outputs so the existence checks below belong to this
        // run.
        std::filesystem::remove(printed.path() / "printed.pdf");
        std::filesystem::remove(csv_.path() / "NC.CSV");
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        // Row 2 of the exclusion list is saved as N below. The CSV folder "C:" is where the test
        // reads NC.CSV from the fixture's CSV folder. Preview, PDF and Print then run one after
        // another in the same window.
        screen.on(in.window)
            .pick_row(in.exclude, 2)
            .click("?LOC:CSVFILE")
            .type("?LOC:CSVFOLDER", "C:")
            .type("?LOC:FILEFORCSV", "NC.CSV")
            .click("?Preview")
            .click("?PDF")
            .click("?Print")
            .click("?Cancel");
        screen.on("PRINTPREVIEW").click("?Exit");
        // The only message is the PDF notice; neither the preview nor the print shows one.
        screen.expect_message("PDF File Created in REPORTS\\GL Folder.").answer(1);
        in.procedure();
        EXPECT_TRUE(screen.failures().empty()) << in.window << ::testing::PrintToString(screen.failures());
        // Preview: the previewer and no file (its name is free again). PDF: that name, written.
        // Print: the printer.
        const auto shown = screen.windows_shown();
        // Only the preview opens the previewer.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "PRINTPREVIEW"), 1) << in.window;
        std::vector<std::string> pdfs;
        for (const auto& f : std::filesystem::directory_iterator(data_.path() / "REPORTS" / "GL"))
            if (f.path().filename().string().starts_with(in.pdf_stem)) pdfs.push_back(f.path().filename());
        // One PDF: the stem, 260314 from the fixed date, counter 001, then 01.
        EXPECT_EQ(pdfs, std::vector<std::string>{std::string(in.pdf_stem) + "26031400101.PDF"}) << in.window;
        EXPECT_GT(std::filesystem::file_size(data_.path() / "REPORTS" / "GL" / pdfs.at(0)), 0u) << in.window;
        EXPECT_TRUE(std::filesystem::exists(printed.path() / "printed.pdf")) << in.window;
        // Every run wrote the CSV file: 0500, 0600 and 1000 with the exclusion off.
        const std::string csv = read_file(csv_.path() / "NC.CSV");
        EXPECT_NE(csv.find("\"1000\",\"Cash\",\"25.00\""), std::string::npos) << csv;
        EXPECT_NE(csv.find("\"0600\""), std::string::npos) << csv;
        kov::IniFile saved(report_ini());
        EXPECT_EQ(saved.read(in.section, "EXCL", "?"), "N") << in.window;
        kov::IniFile csv_saved(csv_ini());
        // The choices are saved under the instance's own keys with the suffix 01.
        EXPECT_EQ(csv_saved.read("GLCSV", std::string(in.folder_key) + "01", "?"), "C:") << in.window;
        EXPECT_EQ(csv_saved.read("GLCSV", std::string(in.file_key) + "01", "?"), "NC.CSV") << in.window;
    }
    // Resets the printer's PDF file so later tests print normally.
    kov::Printer::current().set_pdf_file({});

    // A run that lists nothing still saves the choices.
    std::filesystem::remove(report_ini());
    // Only the kind is changed, so EXCL keeps its default Y.
    screen_.on("CriteriaForNetChgReport").pick_row("?LOC:NETCHGRPTACCTS", 2).click("?PDF").click("?Cancel");
    screen_.expect_message("Nothing to Print.").answer(1);
    CriteriaForNetChgReport();
    // EXCL is written even though the run printed nothing.
    EXPECT_EQ(kov::IniFile(report_ini()).read("NCRPT", "EXCL", "?"), "Y");
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

TEST_F(NetChangeCriteriaTest, FolderButtonTakesAFolderOnlyWhole) {
    // 3 + 78 = 81 characters, one over the 80 the window accepts.
    const std::string long_folder = "C:\\" + std::string(78, 'F'); // 81 characters
    for (const Instance& in : Instances) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        std::string after_long, after_short;
        // The folder dialog answers in order: first the long folder, then C:\REPORTS.
        screen.choose_folder(long_folder).choose_folder("C:\\REPORTS");
        screen.expect_message("The folder name is longer than 80 characters.").answer(1);
        screen.on(in.window)
            .click("?LOC:CSVFILE")
            .click("?FolderButton")
            .inspect([&](kov::Window& w) { after_long = kov::clip(w.control("?LOC:CSVFOLDER").text); })
            .click("?FolderButton")
            .inspect([&](kov::Window& w) { after_short = kov::clip(w.control("?LOC:CSVFOLDER").text); })
            .click("?Cancel");
        in.procedure();
        // The refused folder leaves the field on its opening value.
        EXPECT_EQ(after_long, "K:\\") << in.window;
        EXPECT_EQ(after_short, "C:\\REPORTS") << in.window;
        EXPECT_TRUE(screen.failures().empty()) << in.window << ::testing::PrintToString(screen.failures());
    }
}

TEST_F(NetChangeCriteriaTest, EnterMovesThroughTheLookUpButtonsButNotTheRunButtons) {
    for (const Instance& in : Instances) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        std::string after_entry;
        // Enter on the first account moves to its look-up button. Enter on Preview runs a preview,
        // which finds nothing under the default exclusion.
        screen.on(in.window)
            .focus(in.acct1)
            .press(kov::EnterKey)
            .inspect([&](kov::Window& w) { after_entry = focus_of(w); })
            .focus("?Preview")
            .press(kov::EnterKey) // a run button takes Enter itself: the preview runs
            .click("?Cancel");
        screen.expect_message("Nothing to Preview.").answer(1);
        in.procedure();
        EXPECT_EQ(after_entry, "?LookupAcct1") << in.window;
        EXPECT_TRUE(screen.failures().empty()) << in.window << ::testing::PrintToString(screen.failures());
    }
}
