// Printing the purchase orders a generation run writes: each on the company's form (form B only
// for type "B"), each PDF in a file of its own, nothing printed by Generate Only, and a run that
// runs out of PDF names, or cannot write a PDF, keeping that order unprinted and the rest of the
// requisitions on file.
#include "platform/output/Printer.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/PageImage.h"
#include "platform/runtime/PreviewRequest.h"
#include "purchasing/entry/generation/CriteriaForGeneratingPOFromReq.h"
#include "tests/purchasing/entry/generation/GenerationFixture.h"
#include "tests/support/PdfTestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <variant>

using namespace kov;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace entry::test {
namespace {

// Text only form B prints.
constexpr const char* FormBText = "PURCHASE AMT";

class GeneratedPrintingTest : public GenerationTest {
protected:
    GeneratedPrintingTest() {
        Printer::current().set_pdf_file(printed());
        add_requisitions();
    }
    ~GeneratedPrintingTest() override { Printer::current().set_pdf_file({}); }

    // Three vendors, three purchase orders: 00000999 ACME, 00001000 BOLTCO, 00001001 GHOST.
    static void add_requisitions() {
        add_req("MAIN", "ACME", day(10), "BOLT", "2", "1.05");
        add_req("MAIN", "ACME", day(11), "NUT", "3", "0.19");
        add_req("MAIN", "BOLTCO", day(10), "BOLT", "4", "0.90");
        add_req("MAIN", "GHOST", day(12), "WASHER", "5", "0.04");
    }
    // Back to the start: no order, the counter at 00000999, the three vendors' requisitions.
    void start_again() {
        for (FILEMANAGER* f : {&ACCESS.PO03POHEADER, &ACCESS.PO04PODetail, &ACCESS.PO05REQUISITIONS}) {
            f->SET();
            while (f->TRYNEXT() == 0)
                f->DELETE();
        }
        ASSERT_EQ(ACCESS.PO01POCompany.TRYFETCHFIRST(), 0);
        POCO.NextPONumber = "00000999";
        ASSERT_EQ(ACCESS.PO01POCompany.UPDATE(), 0);
        add_requisitions();
        for (const auto& p : pdfs())
            std::filesystem::remove(p);
        std::filesystem::remove(printed());
    }

    std::filesystem::path printed() const { return printed_.path() / "printed.pdf"; }
    std::filesystem::path report_folder() const { return data_.path() / "REPORTS" / "PO"; }

    static void set_form(const char* type) {
        ASSERT_EQ(ACCESS.PO01POCompany.TRYFETCHFIRST(), 0);
        POCO.FormType = type;
        ASSERT_EQ(ACCESS.PO01POCompany.UPDATE(), 0);
    }
    // The day's generation PDFs, in name (counter) order; empty reservations included.
    std::vector<std::filesystem::path> pdfs() const {
        std::vector<std::filesystem::path> found;
        if (std::filesystem::exists(report_folder()))
            for (const auto& e : std::filesystem::directory_iterator(report_folder()))
                if (e.path().filename().string().rfind("GENPURCHORD", 0) == 0) found.push_back(e.path());
        std::sort(found.begin(), found.end());
        return found;
    }
    static std::vector<std::string> statuses() {
        std::vector<std::string> out;
        ACCESS.PO03POHEADER.SET(POH.AKPONUM);
        while (ACCESS.PO03POHEADER.TRYNEXT() == 0)
            out.push_back(POH.PONUMBER.clip() + ":" + POH.Status.clip());
        return out;
    }
    // One run of the window, one order per vendor: Generate & Print with the message window's
    // `button`, or Generate Only when there is none. Form A tells of each PDF it writes.
    void run(const char* button, int pdfs_written = 0, const char* then_message = nullptr) {
        for (int i = 0; i < pdfs_written; ++i)
            screen.expect_message("PDF File Created in REPORTS\\PO Folder.").answer(kov::BUTTON_OK);
        if (then_message) screen.expect_message(then_message).answer(kov::BUTTON_OK);
        auto steps = screen.on("CriteriaForGeneratingPOFromReq").click("?POTypeVendor");
        if (button) {
            steps.click("?GenerateAndPrint");
            screen.on("CriteriaForPrintingGeneratedPOs")
                .type("?MOD:POMSG", "Deliver to dock 2")
                .click(button);
        } else {
            steps.click("?GenerateOnly");
        }
        steps.click("?Cancel");
        generation::CriteriaForGeneratingPOFromReq();
    }

    kov::test::TempFolder printed_{"printed"};
};

// The texts of every page a previewer was shown, one entry per report run; with `create_pdf`
// the person ticks "Create PDF on Exit" each time.
struct PreviewLog {
    bool create_pdf = false;
    std::vector<std::string> runs;
    ScopedPreviewer previewer{[this](PreviewRequest& r) -> std::optional<int> {
        if (create_pdf && r.create_pdf) *r.create_pdf = 1;
        std::string text;
        for (const std::string& page : *r.pages) {
            const PageImage image = PageImage::load(page);
            for (const PageItem& item : image.items())
                if (const auto* t = std::get_if<PageText>(&item)) text += t->text + "\n";
        }
        runs.push_back(text);
        return PreviewClosed;
    }};
};

const char* const Orders[] = {"00000999", "00001000", "00001001"};

TEST_F(GeneratedPrintingTest, EachOrderPrintsOnTheCompanysFormAndEachPdfHasItsOwnFile) {
    const struct {
        const char* name;
        const char* form_type;
        const char* button; // nullptr: Generate Only
        bool previewed, create_pdf, pdf_files, printer;
    } cases[] = {
        {"form A to PDF", "A", "?PDF", false, false, true, false},
        {"form A previewed, each PDF from the previewer", "A", "?Preview", true, true, true, false},
        {"form B printed", "B", "?Print", false, false, false, true},
        {"another type prints form A", "C", "?Preview", true, false, false, false},
        {"Generate Only prints nothing", "A", nullptr, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set_form(c.form_type);
        PreviewLog previews;
        previews.create_pdf = c.create_pdf;
        run(c.button, c.pdf_files ? 3 : 0);
        EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
        const char* status = c.button ? "O" : "N";
        EXPECT_THAT(statuses(),
                    ElementsAre(std::string(Orders[0]) + ":" + status, std::string(Orders[1]) + ":" + status,
                                std::string(Orders[2]) + ":" + status));
        EXPECT_EQ(requisitions(), 0);

        const auto files = pdfs();
        ASSERT_EQ(files.size(), c.pdf_files ? 3u : 0u) << "no reservation is left behind";
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string text = kov::test::pdf_text(files[i]);
            EXPECT_THAT(text, HasSubstr(Orders[i]));
            EXPECT_THAT(text, HasSubstr("Deliver to dock 2"));
            for (std::size_t j = 0; j < 3; ++j) {
                if (j != i) {
                    EXPECT_THAT(text, Not(HasSubstr(Orders[j]))) << files[i];
                }
            }
        }
        ASSERT_EQ(previews.runs.size(), c.previewed ? 3u : 0u);
        for (std::size_t i = 0; i < previews.runs.size(); ++i) {
            EXPECT_THAT(previews.runs[i], HasSubstr(Orders[i]));
            EXPECT_THAT(previews.runs[i], Not(HasSubstr(FormBText)));
        }
        ASSERT_EQ(std::filesystem::exists(printed()), c.printer);
        if (c.printer) {
            // The run's orders are one print run: the printer's file holds every one, in order.
            const std::string text = kov::test::pdf_text(printed());
            const std::size_t first = text.find(Orders[0]), second = text.find(Orders[1]),
                              third = text.find(Orders[2]);
            ASSERT_NE(third, std::string::npos);
            EXPECT_LT(first, second);
            EXPECT_LT(second, third);
            EXPECT_THAT(text, HasSubstr(FormBText));
        }
        start_again();
    }
}

TEST_F(GeneratedPrintingTest, WhenTheDaysPdfNamesRunOutTheOrderStaysUnprintedAndTheRunStops) {
    add_req("MAIN", "ZED", day(12), "GEAR", "1", "7");
    // Names 001 to 997 of the day are taken: the first two orders get 998 and 999.
    std::filesystem::create_directories(report_folder());
    for (int n = 1; n <= 997; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "GENPURCHORD261214%03d01.PDF", n);
        std::ofstream(report_folder() / name) << "taken";
    }
    run("?PDF", 2, "You Have 999 reports with this name. Erase/Move some and try again.");
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
    EXPECT_THAT(statuses(), ElementsAre("00000999:O", "00001000:O", "00001001:N"));
    const auto files = pdfs();
    ASSERT_EQ(files.size(), 999u);
    EXPECT_THAT(kov::test::pdf_text(files[997]), HasSubstr(Orders[0]));
    EXPECT_THAT(kov::test::pdf_text(files[998]), HasSubstr(Orders[1]));
    EXPECT_EQ(requisitions(), 1) << "ZED's requisition waits for the next run";
    EXPECT_EQ(next_number(), "00001002");
}

// The first order's PDF cannot be written (its lines cannot be read), or its print job cannot
// be started: it is put back to unprinted and the run stops, the other vendors' requisitions
// wait on file and no reserved PDF name is left behind.
TEST_F(GeneratedPrintingTest, AnOrderThatDidNotPrintStaysUnprintedAndTheRunStops) {
    const std::filesystem::path no_printer = printed_.path() / "missing" / "printed.pdf";
    const struct {
        const char* name;
        const char* form_type;
        const char* button;
        std::function<void()> fail;
        std::string message;
    } cases[] = {
        {"PDF not written", "A", "?PDF", [] { inject_fault("PO04PODetail", FaultOperation::Next, 90); },
         "The PDF file K:\\REPORTS\\PO\\GENPURCHORD26121400101.PDF could not be written.||The report has no "
         "pages."},
        {"print job failed", "B", "?Print", [&] { Printer::current().set_pdf_file(no_printer); },
         "The report could not be printed.||cannot write " + no_printer.string() +
             ": No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set_form(c.form_type);
        c.fail();
        run(c.button, 0, c.message.c_str());
        EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
        EXPECT_THAT(statuses(), ElementsAre("00000999:N"));
        EXPECT_EQ(requisitions(), 2) << "BOLTCO's and GHOST's wait for the next run";
        EXPECT_TRUE(pdfs().empty());
        clear_faults();
        Printer::current().set_pdf_file(printed());
        start_again();
    }
}

} // namespace
} // namespace entry::test
