// The general ledger criteria window driven headless: its checks, the e-mail switch, settings
// read back and saved, and the PDF mailed through the mail client only when the run wrote it.
#include "common/LibraryGlobals.h"
#include "ledger/activity/GeneralLedger.h"
#include "ledger/activity/ModuleVariables.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/IniFile.h"
#include "platform/runtime/Window.h"
#include "tests/ledger/activity/LedgerFixture.h"
#include "tests/support/KitTestSupport.h"

using namespace activity;

namespace {

class GLCriteriaTest : public activity::test::LedgerTest {
protected:
    GLCriteriaTest() {
        company(6);
        std::filesystem::create_directories(data_.path() / "REPORTS" / "RPTINI");
        std::filesystem::create_directories(data_.path() / "REPORTS" / "GL");
        kov::test::write_script(bin_.path() / "xdg-email", kov::test::capture_script);
        kov::set_fixed_now(kov::date_of(12, 14, 2026), kov::time_of(9, 0));
    }
    ~GLCriteriaTest() override {
        kov::clear_fixed_now();
        MOD.DATEFROM = MOD.DATETO = 0;
    }
    bool mailed() const { return std::filesystem::exists(bin_.path() / "xdg-email.args"); }

    kov::test::TempFolder bin_{"bin"};
    kov::test::ScopedPathPrefix path_{bin_.path()};
    kov::test::ScopedSuiteSettings mail_settings_{
        "[Drives]\nK=" + data_.path().string() + "\nC=" + csv_.path().string() +
        "\n[Folders]\nIni=" + ini_.path().string() + "\n[Mail]\nCompose=xdg-email\n"};
};

struct Typed {
    const char* control;
    const char* text;
};

} // namespace

TEST_F(GLCriteriaTest, ChecksInTheirOrderWithMessageCaptionIconAndFocus) {
    struct Case {
        std::vector<Typed> typed;
        const char* button;
        const char* message;
        const char* caption;
        const char* focus;
    } cases[] = {
        {{{"?MOD:DATEFROM", "8/01/2025"}},
         "?Print",
         "Enter Valid Date Range",
         "Invalid Entry",
         "?MOD:DATEFROM"},
        {{{"?MOD:DATEFROM", "8/01/2025"}, {"?MOD:DATETO", "7/01/2025"}},
         "?Print",
         "Enter Valid Date Range",
         "Invalid Entry",
         "?MOD:DATEFROM"},
        {{{"?LOC:GLRPTACCT2", "0500"}},
         "?Print",
         "Cannot Have Both a Mask and a Range",
         "Invalid Entry",
         "?LOC:GLRPTACCT1"},
    };
    account("0500", "Petty cash", "0");
    for (const Case& c : cases) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        std::string focus;
        kov::HeadlessSteps steps = screen.on("CriteriaForGLReport");
        for (const Typed& t : c.typed)
            steps.type(t.control, t.text);
        if (std::string_view(c.message) == "Cannot Have Both a Mask and a Range")
            steps.type("?LOC:GLRPTMASK", "0??");
        steps.click(c.button)
            .inspect([&](kov::Window& w) { focus = w.control(w.focus()).id; })
            .click("?Cancel");
        screen.expect_message(c.message).answer(1);
        CriteriaForGLReport();
        ASSERT_EQ(screen.messages().size(), 1u) << c.message;
        EXPECT_EQ(screen.messages()[0].request.caption, c.caption) << c.message;
        EXPECT_EQ(focus, c.focus) << c.message;
        EXPECT_TRUE(screen.failures().empty()) << c.message << ::testing::PrintToString(screen.failures());
        MOD.DATEFROM = MOD.DATETO = 0;
    }
}

TEST_F(GLCriteriaTest, EmailSwitchDisablesPrintAndAPdfRunMailsOnlyAWrittenPdf) {
    kov::test::write_file(data_.path() / "REPORTS" / "RPTINI" / "VORNEX.INI",
                          "[GLRPT]\nEXCL=N\nEMAIL=accountant@kov.example\n");
    // No account: nothing is written, so nothing is mailed.
    screen_.on("CriteriaForGLReport")
        .inspect([](kov::Window& w) {
            EXPECT_EQ(kov::clip(w.control("?GLO:EMAILADDRESS").text), "accountant@kov.example");
            EXPECT_TRUE(w.control("?GLO:EMAILADDRESS").disabled);
            EXPECT_EQ(kov::clip(w.control("?LOC:GLRPTPM1").text), "12") << "the month of today";
        })
        .click("?GLO:EMAILPDF")
        .inspect([](kov::Window& w) {
            EXPECT_TRUE(w.control("?Print").disabled);
            EXPECT_FALSE(w.control("?GLO:EMAILADDRESS").disabled);
        })
        .click("?PDF")
        .click("?Cancel");
    CriteriaForGLReport();
    EXPECT_FALSE(mailed());

    account("1000", "Cash", "100.00");
    screen_.on("CriteriaForGLReport").click("?GLO:EMAILPDF").click("?PDF").click("?Cancel");
    CriteriaForGLReport();
    ASSERT_TRUE(mailed());
    const std::vector<std::string> args = kov::test::split_nul(read_file(bin_.path() / "xdg-email.args"));
    EXPECT_NE(std::find(args.begin(), args.end(), "accountant@kov.example"), args.end());
    EXPECT_NE(std::find(args.begin(), args.end(), "General Ledger Report"), args.end());
    EXPECT_NE(std::find(args.begin(), args.end(),
                        (data_.path() / "REPORTS" / "GL" / "MYGENLEDGER26121400101.PDF").string()),
              args.end())
        << ::testing::PrintToString(args);
    EXPECT_EQ(kov::IniFile(data_.path() / "REPORTS" / "RPTINI" / "VORNEX.INI").read("GLRPT", "EXCL", "?"),
              "N");
}
