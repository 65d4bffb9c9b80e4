// Print on the purchase-order form, end to end: the PO is saved and marked printed, the form-A
// print window writes the PDF and hands it to the mail client for the vendor; a cancelled print
// window, or a print job that fails, puts the status back. The status after every route a print
// can take, the previewer's and the alignment window's included, is one table.
#include "common/ReportOutput.h"
#include "platform/output/Printer.h"
#include "platform/runtime/PreviewRequest.h"
#include "tests/purchasing/entry/EntryFixture.h"
#include "tests/support/KitTestSupport.h"
#include "tests/support/PdfTestSupport.h"
#include "tests/support/StoredOrder.h"

#include <gmock/gmock.h>

#include <functional>

namespace entry::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class PrintFromPOForm : public EntryTest {
protected:
    PrintFromPOForm() {
        std::filesystem::create_directories(bin_);
        kov::test::write_script(bin_ / "xdg-email", kov::test::capture_script);
        // The preview counter lives in the module, not the fixture, so it is zeroed for each test.
        module::PreviewPdfRequested = 0;
    }

    // Returns the value after every occurrence of an option in the recorded NUL-separated argument
    // list. For example, {"--to", "x", "--attach", "y"} asked for "--attach" gives {"y"}.
    std::vector<std::string> MailOption(const std::string& option) const {
        const auto args = kov::test::split_nul(kov::test::read_file(bin_ / "xdg-email.args"));
        std::vector<std::string> values;
        // The bound i + 1 < size skips an option left last with no value, and it gives an empty
        // result for an empty list without unsigned underflow.
        for (std::size_t i = 0; i + 1 < args.size(); ++i)
            if (args[i] == option) values.push_back(args[i + 1]);
        return values;
    }
    // Lists every file in the data folder's REPORTS/PO directory; if the directory was never
    // created, the result is empty.
    std::vector<std::filesystem::path> Pdfs() const {
        std::vector<std::filesystem::path> found;
        const auto folder = data_.path() / "REPORTS" / "PO";
        if (std::filesystem::exists(folder))
            for (const auto& e : std::filesystem::directory_iterator(folder))
                found.push_back(e.path());
        return found;
    }

    // Declaration order matters: mail_ gives bin_ its root, and bin_ must exist before path_ puts
    // it in front of the search path. That lets the stub answer the mail-client call.
    kov::test::TempFolder mail_{"mail"};
    std::filesystem::path bin_ = mail_.path() / "bin";
    // The comma operator creates the directory and then passes bin_ on as the prefix.
    kov::test::ScopedPathPrefix path_{(std::filesystem::create_directories(bin_), bin_)};
};

TEST_F(PrintFromPOForm, PdfWithMailGoesToTheVendorAndThePoIsMarkedPrinted) {
    add_po("MAIN", "00000301", "N", {"BOLT:5:0", "NUT:2:0"});
    ASSERT_TRUE(read_po("MAIN", "00000301"));
    // Print on the order form opens the form-A criteria window, because the company's form type is
    // A here.
    screen.on("UpdatePO03PurOrders").click("?Print");
    screen.on("CriteriaForPrintingPOEmail")
        .type("?MOD:POMSG", "Please confirm")
        .click("?MOD:EMAILPDF")
        .click("?PDF");
    // A single ChangeRecord run plays every queued step; RequestCompleted means the form closed
    // after saving.
    EXPECT_EQ(run_form(kov::ChangeRecord), kov::RequestCompleted);
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());

    // The order is read back from file, so the status checked is the stored one and not what the
    // form held.
    ASSERT_TRUE(read_po("MAIN", "00000301"));
    EXPECT_EQ(POH.Status.clip(), "O");
    const auto pdfs = Pdfs();
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_THAT(kov::test::pdf_text(pdfs[0]), HasSubstr("Please confirm"));
    EXPECT_THAT(kov::test::pdf_text(pdfs[0]), HasSubstr("00000301"));
    // The address comes from the vendor on the order; the subject and body are fixed texts handed
    // to the mail client.
    EXPECT_THAT(MailOption("--to"), ElementsAre("orders@acme.test"));
    EXPECT_THAT(MailOption("--subject"), ElementsAre("Purchase Order"));
    EXPECT_THAT(MailOption("--body"), ElementsAre("Purchase Order Attached"));
    // The attachment must be the very file in REPORTS/PO, so the mail and the stored PDF cannot
    // drift apart.
    EXPECT_THAT(MailOption("--attach"), ElementsAre(pdfs[0].string()));
}

TEST_F(PrintFromPOForm, CancelledPrintWindowPutsTheStatusBack) {
    add_po("MAIN", "00000302", "N", {"BOLT:5:0"});
    ASSERT_TRUE(read_po("MAIN", "00000302"));
    screen.on("UpdatePO03PurOrders").click("?Print");
    screen.on("CriteriaForPrintingPOEmail").click("?Cancel");
    // The result of the run is not checked; only the stored status and the absence of any output
    // matter.
    run_form(kov::ChangeRecord);
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
    ASSERT_TRUE(read_po("MAIN", "00000302"));
    EXPECT_EQ(POH.Status.clip(), "N");
    EXPECT_TRUE(Pdfs().empty());
    // No args file means the mail stub was never started.
    EXPECT_FALSE(std::filesystem::exists(bin_ / "xdg-email.args"));
}

// Print on either form's window marks the order printed only once the job reached the printer.
TEST_F(PrintFromPOForm, APrintJobThatFailsLeavesThePoUnprinted) {
    kov::test::TempFolder printer("printer");
    // fails points into a "missing" subfolder that is never created, so writing the printer's PDF
    // there fails with "No such file or directory".
    const std::filesystem::path works = printer / "printed.pdf", fails = printer / "missing" / "printed.pdf";
    const struct {
        const char* form_type;
        const char* window;
        std::filesystem::path printer;
        const char* status;
    } cases[] = {
        {"A", "CriteriaForPrintingPOEmail", works, "O"},
        {"A", "CriteriaForPrintingPOEmail", fails, "N"},
        {"B", "CriteriaForPrintingPO", works, "O"},
        {"B", "CriteriaForPrintingPO", fails, "N"},
    };
    // Each case gets its own order number, 00000303 to 00000306, so the cases do not read each
    // other's order.
    int n = 303;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form_type) + " " + c.printer.string());
        // The company record is fetched and rewritten with the case's form type, which decides
        // whether Print opens the A or the B criteria window.
        ASSERT_EQ(ACCESS.PO01POCompany.TRYFETCHFIRST(), 0);
        POCO.FormType = c.form_type;
        ASSERT_EQ(ACCESS.PO01POCompany.UPDATE(), 0);
        const std::string po = "00000" + std::to_string(n++);
        add_po("MAIN", po.c_str(), "N", {"BOLT:5:0"});
        ASSERT_TRUE(read_po("MAIN", po.c_str()));
        // The printer writes its job to this path, so a print succeeds or fails according to the
        // path.
        kov::Printer::current().set_pdf_file(c.printer);
        screen.on("UpdatePO03PurOrders").click("?Print");
        screen.on(c.window).click("?Print");
        if (c.printer == fails)
            screen.expect_message("The report could not be printed.||cannot write " + fails.string() +
                                  ": No such file or directory");
        run_form(kov::ChangeRecord);
        // The printer's PDF path is cleared before any assertion can stop the loop, so later tests
        // start without it.
        kov::Printer::current().set_pdf_file({});
        EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
        ASSERT_TRUE(read_po("MAIN", po.c_str()));
        EXPECT_EQ(POH.Status.clip(), c.status);
        // Only the working path may end up with a file; removing it keeps the next case's check
        // from seeing an old job.
        EXPECT_EQ(std::filesystem::exists(works), c.printer == works);
        std::filesystem::remove(works);
    }
}

// The status each print route leaves: pages on paper or in a PDF file mark the order printed
// (O, or P for a partly received order), whichever window sent them there; a route that put
// nothing out leaves the status it had, and a new order's ("before" blank: typed in and printed
// at once) is N.
TEST_F(PrintFromPOForm, StatusAfterEveryPrintRoute) {
    using Script = std::function<void(kov::HeadlessDisplay&)>;
    const char* a = "CriteriaForPrintingPOEmail";
    const char* b = "CriteriaForPrintingPO";
    const char* form = "UpdatePO03PurOrders";
    // Builds a script that opens the criteria window from the form, optionally ticks e-mail PDF,
    // starts Preview, and then presses the given buttons in the previewer in order.
    auto preview = [=](const char* window, std::vector<const char*> previewer, bool mail = false) -> Script {
        return [=](kov::HeadlessDisplay& s) {
            s.on(form).click("?Print");
            auto steps = s.on(window);
            if (mail) steps.click("?MOD:EMAILPDF");
            steps.click("?Preview");
            auto p = s.on("PRINTPREVIEW");
            for (const char* c : previewer)
                p.click(c);
        };
    };
    // Builds a script that presses buttons on a window; for the form itself it skips Print, so
    // press(form, ...) drives the order form alone.
    auto press = [=](const char* window, std::vector<const char*> buttons) -> Script {
        return [=](kov::HeadlessDisplay& s) {
            // This compares pointers, not text. It works because every caller passes the same form
            // pointer captured above.
            if (window != form) s.on(form).click("?Print");
            auto steps = s.on(window);
            for (const char* c : buttons)
                steps.click(c);
        };
    };
    // Wraps a script so the "PDF done" message that follows a non-mailed PDF is answered with
    // button 1.
    auto note = [](Script script) -> Script {
        return [=](kov::HeadlessDisplay& s) {
            script(s);
            s.expect_message(module::pdf_done_text()).answer(1);
        };
    };
    // Builds a script for the alignment route: Print, then Align in the form-A window, then one
    // button in the laser adjustment window.
    auto align = [=](const char* button) -> Script {
        return [=](kov::HeadlessDisplay& s) {
            s.on(form).click("?Print");
            s.on("CriteriaForPrintingPOEmail").click("?Align");
            s.on("CriteriaForPOLaserAdjustments").click(button);
        };
    };
    // before is the status the order is stored with; an empty string means no order is stored and
    // one is typed in. after is the status expected once the form has closed.
    const struct {
        const char* route;
        const char* form_type;
        const char* before;
        Script script;
        const char* after;
    } cases[] = {
        {"A Print", "A", "N", press(a, {"?Print"}), "O"},
        {"A PDF", "A", "N", press(a, {"?PDF"}), "O"},
        {"A PDF mailed", "A", "N", press(a, {"?MOD:EMAILPDF", "?PDF"}), "O"},
        {"A Preview closed", "A", "N", preview(a, {"?Exit"}), "N"},
        {"A Preview, Print", "A", "N", preview(a, {"?Print"}), "O"},
        {"A Preview, Create PDF on Exit", "A", "N", preview(a, {"?CreatePdf", "?Exit"}), "O"},
        {"A Preview, Create PDF on Exit, mailed", "A", "N", preview(a, {"?CreatePdf", "?Exit"}, true), "O"},
        {"A Align, Prt Invoice", "A", "N", align("?PrtInvoice"), "O"},
        {"A Align, Cancel", "A", "N", align("?Cancel"), "N"},
        {"A Cancel", "A", "N", press(a, {"?Cancel"}), "N"},
        {"A partly received, Preview, Print", "A", "Q", preview(a, {"?Print"}), "P"},
        {"A partly received, Preview closed", "A", "Q", preview(a, {"?Exit"}), "Q"},
        {"A partly received, printed before, Cancel", "A", "P", press(a, {"?Cancel"}), "P"},
        {"A printed before, Cancel", "A", "O", press(a, {"?Cancel"}), "O"},
        {"B Print", "B", "N", press(b, {"?Print"}), "O"},
        {"B Preview, Print", "B", "N", preview(b, {"?Print"}), "O"},
        {"B Preview closed", "B", "N", preview(b, {"?Exit"}), "N"},
        {"B Cancel", "B", "N", press(b, {"?Cancel"}), "N"},
        {"new order, A Print", "A", "", press(a, {"?Print"}), "O"},
        {"new order, A Preview closed", "A", "", preview(a, {"?Exit"}), "N"},
        {"new order, A Cancel", "A", "", press(a, {"?Cancel"}), "N"},
        {"new order, B Cancel", "B", "", press(b, {"?Cancel"}), "N"},
        // No Print: an order only looked at keeps the status its printing gave it.
        {"printed before, OK", "A", "O", press(form, {"?OK"}), "O"},
        {"printed before, Next", "A", "O", press(form, {"?Next", "?Cancel"}), "O"},
        {"partly received, printed before, OK", "A", "P", press(form, {"?OK"}), "P"},
    };
    kov::test::TempFolder printer("printer");
    kov::Printer::current().set_pdf_file(printer / "printed.pdf");
    // Stored orders take 00000401 onward; n is pre-incremented.
    int n = 400;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        ASSERT_EQ(ACCESS.PO01POCompany.TRYFETCHFIRST(), 0);
        POCO.FormType = c.form_type;
        ASSERT_EQ(ACCESS.PO01POCompany.UPDATE(), 0);
        // An empty before string marks a new order; its number is the company's next one, because
        // insertion takes that number.
        const bool new_order = !*c.before;
        const std::string po = new_order ? next_number() : "00000" + std::to_string(++n);
        if (!new_order) {
            add_po("MAIN", po.c_str(), c.before, {"BOLT:5:1"});
            ASSERT_TRUE(read_po("MAIN", po.c_str()));
        }
        // Each case uses its own display, shadowing the fixture's screen, so expectations queued
        // in one case cannot leak into the next.
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        // A new order needs a vendor and one line before Print can save it; the focus moves away
        // from the grid so the line is committed.
        if (new_order)
            screen.on(form)
                .type("?POH:VENDCODE", "ACME")
                .focus("?POH:REFERENCE")
                .click("?Insert")
                .type("?EditQuantity", "2")
                .type("?EditItem", "BOLT")
                .press(kov::TabKey)
                .focus("?POH:REFERENCE");
        // The route name decides whether the PDF-done message is expected: PDF routes raise it,
        // mailed ones do not. For example, "A PDF" is wrapped, while "A PDF mailed" is not.
        const bool pdf = std::string(c.route).find("PDF") != std::string::npos;
        const bool mailed = std::string(c.route).find("mailed") != std::string::npos;
        (pdf && !mailed ? note(c.script) : c.script)(screen);
        // New orders run as InsertRecord and stored ones as ChangeRecord, which matches the mode
        // each was set up for.
        run_form(new_order ? kov::InsertRecord : kov::ChangeRecord);
        EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
        ASSERT_TRUE(read_po("MAIN", po.c_str()));
        EXPECT_EQ(POH.Status.clip(), c.after);
    }
    // The printer path is reset only after the loop; a failed ASSERT inside the loop returns
    // before this line.
    kov::Printer::current().set_pdf_file({});
}

// A new order typed in and printed by a route that put nothing out is stored once: status N, its
// lines numbered 1..n as typed, its total its lines' with tax and freight, on order counted once,
// whatever follows. The form closes, and the order is taken up again (OK, Alt+O, Print); or, when
// its status could not be put back at once (another station's update in the way), the form stays
// open with every prompt as it was, for OK, Alt+O or a second Print.
TEST_F(PrintFromPOForm, NewOrderPrintedWithNothingPutOutIsStoredOnceWhateverFollows) {
    const char* form = "UpdatePO03PurOrders";
    // Alt+O is the letter key combined with the Alt modifier flag.
    const kov::KeyCode alt_o = kov::letter_key('O') | kov::AltPressed;
    struct Route {
        const char* name;
        const char* form_type;
        const char* window;
        bool preview;
    };
    const Route routes[] = {
        {"Cancel at the message", "A", "CriteriaForPrintingPOEmail", false},
        {"Cancel at the criteria", "B", "CriteriaForPrintingPO", false},
        {"Preview, Exit", "A", "CriteriaForPrintingPOEmail", true},
    };
    enum class Then { Reopened, KeptOpen };
    const struct {
        const char* name;
        Then where;
        // When the order was reopened, "?Print" means a print that puts pages out. When the form
        // was kept open, it repeats the route that puts nothing out.
        const char* press; // "?OK", "Alt+O" or "?Print" (a printing Print when reopened)
        const char* after;
    } follow_ups[] = {
        {"reopened, OK", Then::Reopened, "?OK", "N"},
        {"reopened, Alt+O", Then::Reopened, "Alt+O", "N"},
        {"reopened, Print", Then::Reopened, "?Print", "O"},
        {"kept open, OK", Then::KeptOpen, "?OK", "N"},
        {"kept open, Alt+O", Then::KeptOpen, "Alt+O", "N"},
        {"kept open, second Print", Then::KeptOpen, "?Print", "N"},
    };
    // Plays a route that puts nothing out: Cancel on the criteria window, or Preview followed by
    // Exit in the previewer.
    auto nothing_out = [&](kov::HeadlessDisplay& s, const Route& r) {
        s.on(form).click("?Print");
        if (!r.preview) {
            s.on(r.window).click("?Cancel");
            return;
        }
        s.on(r.window).click("?Preview");
        s.on("PRINTPREVIEW").click("?Exit");
    };
    auto press = [&](kov::HeadlessDisplay& s, const char* what) {
        if (std::string(what) == "Alt+O")
            s.on(form).press(alt_o);
        else
            s.on(form).click(what);
    };
    kov::test::TempFolder printer("printer");
    kov::Printer::current().set_pdf_file(printer / "printed.pdf");
    for (const Route& r : routes) {
        // Every route is tried with every follow-up, 3 × 6 = 18 combinations, and each combination
        // creates a new order.
        for (const auto& f : follow_ups) {
            SCOPED_TRACE(std::string(r.name) + ", " + f.name);
            ASSERT_EQ(ACCESS.PO01POCompany.TRYFETCHFIRST(), 0);
            POCO.FormType = r.form_type;
            ASSERT_EQ(ACCESS.PO01POCompany.UPDATE(), 0);
            const std::string po = next_number();
            // The on-order quantities are taken before the order is typed, so the checks below can
            // prove each line was counted exactly once.
            const kov::Num bolt = num(on_order("MAIN", "BOLT").c_str()),
                           nut = num(on_order("MAIN", "NUT").c_str());
            {
                kov::HeadlessDisplay screen;
                kov::ScopedDisplay use(screen);
                // Freight 4.50 and two lines are typed so that the checks below can compare
                // numbering, total and freight.
                screen.on(form)
                    .type("?POH:VENDCODE", "ACME")
                    .type("?POH:FREIGHTAMT", "4.50")
                    .focus("?POH:REFERENCE")
                    .click("?Insert")
                    .type("?EditQuantity", "2")
                    .type("?EditItem", "BOLT")
                    .press(kov::TabKey)
                    .click("?Insert")
                    .type("?EditQuantity", "3")
                    .type("?EditItem", "NUT")
                    .press(kov::TabKey)
                    .focus("?POH:REFERENCE");
                // For the kept-open cases, a fault on the header update is armed before Print. The
                // put-back to N then fails and the form must stay open.
                if (f.where == Then::KeptOpen)
                    screen.on(form).inspect([](kov::Window&) {
                        kov::inject_fault("PO03POHEADER", kov::FaultOperation::Update, 90);
                    });
                nothing_out(screen, r);
                if (f.where == Then::KeptOpen) {
                    // The order has already been saved as printed, so its number appears in the
                    // message.
                    screen
                        .expect_message("Purchase order " + po +
                                        " was not printed, but its status could not be set back to N.|"
                                        "It stays stored as printed until it is saved again.")
                        .answer("&OK");
                    screen.on(form).inspect([](kov::Window& w) {
                        // The form is still fully drawn after the failed put-back; the vendor code
                        // is read-only because the stored order's keys are now fixed.
                        EXPECT_EQ(w.screen_text(w.number("?POCO:LABEL")), "SHIP FOB");
                        EXPECT_TRUE(w.control(w.number("?POH:VENDCODE")).read_only)
                            << "stored: its keys fixed";
                    });
                    // A second Print repeats the same route that puts nothing out, so the stored
                    // order is expected to end as N.
                    if (std::string(f.press) == "?Print")
                        nothing_out(screen, r);
                    else
                        press(screen, f.press);
                }
                // The form opened in insert mode, so the run is InsertRecord even when the order
                // was saved during the print.
                EXPECT_EQ(run_form(kov::InsertRecord), kov::RequestCompleted);
                EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
            }
            // Reopened: the first run closed the form with the order stored as N; a new
            // ChangeRecord run then applies the follow-up press.
            if (f.where == Then::Reopened) {
                ASSERT_TRUE(read_po("MAIN", po.c_str()));
                EXPECT_EQ(POH.Status.clip(), "N");
                kov::HeadlessDisplay screen;
                kov::ScopedDisplay use(screen);
                press(screen, f.press);
                // Only this follow-up prints pages, through the criteria window's Print, so
                // "reopened, Print" ends as O.
                if (std::string(f.press) == "?Print") screen.on(r.window).click("?Print");
                EXPECT_EQ(run_form(kov::ChangeRecord), kov::RequestCompleted);
                EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
            }
            // Faults are cleared before reading back, so an armed fault that was never hit cannot
            // break the reads or the next combination.
            kov::clear_faults();
            const kov::test::StoredOrder stored = kov::test::ReadStoredOrder("MAIN", po);
            ASSERT_TRUE(stored.found);
            EXPECT_EQ(stored.status, f.after);
            // Lines stay numbered 1 and 2 in the order they were typed, with no duplicate from the
            // repeated saves.
            EXPECT_THAT(stored.lines, ElementsAre("1 BOLT 2", "2 NUT 3"));
            EXPECT_EQ(stored.total, stored.lines_tax_freight);
            EXPECT_EQ(POH.FREIGHTAMT.num().to_string(2), "4.50");
            // Each item's on-order quantity rose by exactly the typed quantity, for example BOLT
            // by 2, whatever saves took place along the way.
            EXPECT_EQ(on_order("MAIN", "BOLT"), (bolt + num("2")).to_string(2));
            EXPECT_EQ(on_order("MAIN", "NUT"), (nut + num("3")).to_string(2));
        }
    }
    kov::Printer::current().set_pdf_file({});
}

// A stored order with a line added on the form, printed with nothing put out: the added line is
// stored once, numbered after the others, and the order keeps the status it had.
TEST_F(PrintFromPOForm, AStoredOrderWithALineAddedAndPrintedWithNothingPutOutStoresTheLineOnce) {
    const char* form = "UpdatePO03PurOrders";
    int n = 500;
    // Both routes that put nothing out are run on separate stored orders, 00000501 and 00000502.
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "Preview, Exit" : "Cancel");
        const std::string po = "00000" + std::to_string(++n);
        add_po("MAIN", po.c_str(), "O", {"BOLT:5:0", "GEAR:1:0"});
        ASSERT_TRUE(read_po("MAIN", po.c_str()));
        const kov::Num nut = num(on_order("MAIN", "NUT").c_str());
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        // The NUT line is added on the form and is not saved before Print; Print's own save is
        // what stores it.
        screen.on(form)
            .click("?Insert")
            .type("?EditQuantity", "3")
            .type("?EditItem", "NUT")
            .press(kov::TabKey)
            .focus("?POH:REFERENCE")
            .click("?Print");
        if (preview) {
            screen.on("CriteriaForPrintingPOEmail").click("?Preview");
            screen.on("PRINTPREVIEW").click("?Exit");
        } else {
            screen.on("CriteriaForPrintingPOEmail").click("?Cancel");
        }
        EXPECT_EQ(run_form(kov::ChangeRecord), kov::RequestCompleted);
        EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
        const kov::test::StoredOrder stored = kov::test::ReadStoredOrder("MAIN", po);
        // Nothing was put out, so the status stays O, the status the order had before Print.
        EXPECT_EQ(stored.status, "O");
        EXPECT_THAT(stored.lines, ElementsAre("1 BOLT 5", "2 GEAR 1", "3 NUT 3"));
        EXPECT_EQ(on_order("MAIN", "NUT"), (nut + num("3")).to_string(2));
    }
}

// The previewer the suite host draws (the Qt one) answers the same way: its Print, or its
// "Create PDF on Exit", marks the order printed; closed, it leaves the status as it was.
TEST_F(PrintFromPOForm, TheHostsPreviewerCountsAsTheRuntimesDoes) {
    // answer is the value the host's previewer returns; create_pdf asks the callback to tick the
    // request's Create PDF flag.
    const struct {
        const char* route;
        int answer;
        bool create_pdf;
        const char* after;
    } cases[] = {
        {"Print", kov::PreviewPrint, false, "O"},
        {"Create PDF on Exit", kov::PreviewClosed, true, "O"},
        {"closed", kov::PreviewClosed, false, "N"},
    };
    kov::test::TempFolder printer("printer");
    kov::Printer::current().set_pdf_file(printer / "printed.pdf");
    int n = 450;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        const std::string po = "00000" + std::to_string(++n);
        add_po("MAIN", po.c_str(), "N", {"BOLT:5:0"});
        ASSERT_TRUE(read_po("MAIN", po.c_str()));
        // Replaces the previewer for this iteration. The callback ticks Create PDF only if the
        // request offers the flag, and returns the case's answer.
        kov::ScopedPreviewer host([&](kov::PreviewRequest& r) -> std::optional<int> {
            if (c.create_pdf && r.create_pdf) *r.create_pdf = 1;
            return c.answer;
        });
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        screen.on("UpdatePO03PurOrders").click("?Print");
        screen.on("CriteriaForPrintingPOEmail").click("?Preview");
        // Creating the PDF on exit raises the PDF-done message, which has to be answered.
        if (c.create_pdf) screen.expect_message(module::pdf_done_text()).answer(1);
        run_form(kov::ChangeRecord);
        EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
        ASSERT_TRUE(read_po("MAIN", po.c_str()));
        EXPECT_EQ(POH.Status.clip(), c.after);
    }
    kov::Printer::current().set_pdf_file({});
}

} // namespace
} // namespace entry::test
