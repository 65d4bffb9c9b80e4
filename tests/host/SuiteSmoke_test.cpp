// Every window the suite offers, tried on the demo company as a clerk would first try it: the
// procedure starts on a thread of its own as the host starts it, its first window comes, the
// clerk closes it (a browse first opens the form on its first row and closes that), and the
// procedure ends, without a crash, a hang or a message box nobody asked for. One row per menu
// entry and per exported procedure that opens a window; a test checks that no such procedure is
// left out of the table.
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/host/MenuTable.h"
#include "platform/runtime/Threads.h"
#include "tests/host/DemoSuite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace kov;

namespace {

// One press of the clerk: `control` of `window` ("" = the window's close box).
struct Press {
    const char* window;
    const char* control;
};

// A message the procedure shows on the way and the clerk's answer. Without an answer the
// message is a note answered with its default button, and `text` is how it begins (the rest may
// name what an earlier row chose).
struct Said {
    const char* text;
    const char* answer = "";
};

struct SmokeCase {
    const char* name; // the test's name
    const char* library;
    const char* procedure;
    std::vector<Press> presses; // in order; the first window is the procedure's first
    std::vector<Said> messages = {};
};

// Reports and procedures without a window of their own are not in the table; neither are the
// ledger's print procedures, which take their selection as parameters and no menu offers.
const char* const NoWindow[] = {"VOIDTHEPO03PURCHASEORDER", "SENDSMTPEMAILPURORD"};

// Cancel on a report's progress window asks first.
const std::vector<Said> CancelReport{{"Are you sure you want to CANCEL this Report?", "&Yes"}};

void PrintTo(const SmokeCase& c, std::ostream* os) {
    *os << c.name;
}

const SmokeCase Cases[] = {
    // The menus.
    {"EnterModifyPurchaseOrders",
     "TAMBRILL",
     "BrowsePO03PurchaseOrders",
     {{"BrowsePO03PurchaseOrders", "?Change"},
      {"UpdatePO03PurOrders", "?DetailInfo"},
      {"UpdatePO04DetailForm", "?OK"},
      {"UpdatePO03PurOrders", "?Cancel"},
      {"BrowsePO03PurchaseOrders", "?Close"}}},
    {"GeneratePurchaseOrders",
     "TAMBRILL",
     "CriteriaForGeneratingPOFromReq",
     {{"CriteriaForGeneratingPOFromReq", "?Cancel"}}},
    {"PurchaseOrderInquiry",
     "TAMBRILL",
     "BrowsePO03PurchaseOrdersForInquiry",
     {{"BrowsePO03PurchaseOrdersForInquiry", "?View"},
      {"UpdatePO03PurOrdersForInquiry", "?DetailInfo"},
      {"UpdatePO04DetailFormInquiry", "?OK"},
      {"UpdatePO03PurOrdersForInquiry", "?Cancel"},
      {"BrowsePO03PurchaseOrdersForInquiry", "?Close"}}},
    {"ReprintOrEmailRange",
     "TAMBRILL",
     "CriteriaForReprintOrEmailPORange",
     {{"CriteriaForReprintOrEmailPORange", "?Cancel"}}},
    {"ReceiveAndClose",
     "TAMBRILL",
     "BrowsePO03PurchaseOrdersForClosing",
     {{"BrowsePO03PurchaseOrdersForClosing", "?Post"},
      {"UpdatePO03PurOrdersToClose", "?Cancel"},
      {"BrowsePO03PurchaseOrdersForClosing", "?Close"}}},
    {"ClosedPurchaseOrders",
     "TAMBRILL",
     "BrowsePO03ClosedPurchaseOrders",
     {{"BrowsePO03ClosedPurchaseOrders", "?Close"}}},
    {"PurgeClosedPurchaseOrders", "TAMBRILL", "PurgePurchaseOrders", {{"PurgePurchaseOrders", "?Cancel"}}},
    {"GeneralLedgerReport", "VORNEX", "CriteriaForGLReport", {{"CriteriaForGLReport", "?Cancel"}}},
    {"PostedJEDetail", "VORNEX", "CriteriaForPostedJEDetail", {{"CriteriaForPostedJEDetail", "?Cancel"}}},
    {"MonthlyTotals",
     "VORNEX",
     "CriteriaForDisplayMonthlyTrialBalance",
     {{"CriteriaForDisplayMonthlyTrialBalance", "?Cancel"}}},
    {"MonthlyTrialBalance",
     "VORNEX",
     "CriteriaForMonthlyTrialBalance",
     {{"CriteriaForMonthlyTrialBalance", "?Cancel"}}},
    {"WorkingTrialBalance",
     "VORNEX",
     "CriteriaForWorkingTrialBalance",
     {{"CriteriaForWorkingTrialBalance", "?Cancel"}}},
    {"NetChangeReport", "VORNEX", "CriteriaForNetChgReport", {{"CriteriaForNetChgReport", "?Cancel"}}},
    {"RunningBalanceReport",
     "VORNEX",
     "CriteriaForRunningBalanceRpt",
     {{"CriteriaForRunningBalanceRpt", "?Cancel"}}},
    {"SpreadsheetInterface", "VORNEX", "GLSpreadsheetInterface", {{"GLSpreadsheetInterface", "?Cancel"}}},

    // Procedures other libraries and the windows above start.
    {"NewPurchaseOrderForm", "TAMBRILL", "UpdatePO03PurOrders", {{"UpdatePO03PurOrders", "?Cancel"}}},
    {"PurchaseOrderLineForm", "TAMBRILL", "UpdatePO04DetailForm", {{"UpdatePO04DetailForm", ""}}},
    {"PrintGeneratedPurchaseOrders",
     "TAMBRILL",
     "CriteriaForPrintingGeneratedPOs",
     {{"CriteriaForPrintingGeneratedPOs", "?Cancel"}}},
    {"OnOrderQueue", "TAMBRILL", "ViewtheItemQueue", {{"ViewtheItemQueue", "?Cancel"}}},
    {"InquiryForm",
     "TAMBRILL",
     "UpdatePO03PurOrdersForInquiry",
     {{"UpdatePO03PurOrdersForInquiry", "?Cancel"}}},
    {"InquiryLineForm", "TAMBRILL", "UpdatePO04DetailFormInquiry", {{"UpdatePO04DetailFormInquiry", ""}}},
    {"InquiryPrintCriteriaFormA",
     "TAMBRILL",
     "CriteriaForPrintingPOfromInquiryEmail",
     {{"CriteriaForPrintingPOfromInquiryEmail", "?Cancel"}}},
    {"InquiryPrintCriteriaFormB",
     "TAMBRILL",
     "CriteriaForPrintingPOfromInquiry",
     {{"CriteriaForPrintingPOfromInquiry", "?Cancel"}}},
    {"InquiryFormAdjustments",
     "TAMBRILL",
     "CriteriaForPOLaserAdjustmentsFromInq",
     {{"CriteriaForPOLaserAdjustmentsFromInq", "?Cancel"}}},
    {"EmailConfirmations",
     "TAMBRILL",
     "EmailPurOrderConfirmationsWindow",
     {{"EmailPurOrderConfirmationsWindow", "?Cancel"}}},
    {"PrintCriteriaFormA",
     "TAMBRILL",
     "CriteriaForPrintingPOEmail",
     {{"CriteriaForPrintingPOEmail", "?Cancel"}}},
    {"PrintCriteriaFormB", "TAMBRILL", "CriteriaForPrintingPO", {{"CriteriaForPrintingPO", "?Cancel"}}},
    {"FormAdjustments",
     "TAMBRILL",
     "CriteriaForPOLaserAdjustments",
     {{"CriteriaForPOLaserAdjustments", "?Cancel"}}},
    {"ReceiptForm", "TAMBRILL", "UpdatePO03PurOrdersToClose", {{"UpdatePO03PurOrdersToClose", "?Cancel"}}},
    {"DoubleCheckFullClose",
     "TAMBRILL",
     "CriteriaForDoubleCheckAClose",
     {{"CriteriaForDoubleCheckAClose", ""}}},
    {"DoubleCheckPartialClose",
     "TAMBRILL",
     "CriteriaForDoubleCheckAPartial",
     {{"CriteriaForDoubleCheckAPartial", ""}}},
    {"CalendarPurchasing", "TAMBRILL", "ZT::CALENDARBRESK", {{"ZT::CALENDARBRESK", ""}}},
    {"CalendarLedger", "VORNEX", "ZT::CALENDARVORNEX", {{"ZT::CALENDARVORNEX", ""}}},

    // Reports started on their own: the progress window's Cancel, or what they say when there
    // is nothing to print.
    {"FormAReport", "TAMBRILL", "PrintPOFormALaserReport", {}, {{"Purchase Order  of location "}}},
    {"FormBReport", "TAMBRILL", "PrintPOFormBReport", {}, {{"Purchase Order  of location "}}},
    {"FormAMask",
     "TAMBRILL",
     "PrintPOFormALaserMASKReport",
     {{"PrintPOFormALaserMASKReport", "?PROGRESS:CANCEL"}},
     CancelReport},
    {"FormBMask",
     "TAMBRILL",
     "PrintPOFormBMASKReport",
     {{"PrintPOFormBMASKReport", "?PROGRESS:CANCEL"}},
     CancelReport},
    {"InquiryFormAReport",
     "TAMBRILL",
     "PrintPOFormALaserReportFromInquiry",
     {},
     {{"Purchase Order  of location "}}},
    {"InquiryFormBReport",
     "TAMBRILL",
     "PrintPOFormBReportFromInquiry",
     {},
     {{"Purchase Order  of location "}}},
    {"InquiryFormAMask",
     "TAMBRILL",
     "PrintPOFormALaserMASKReportFromInq",
     {{"PrintPOFormALaserMASKReportFromInq", "?PROGRESS:CANCEL"}},
     CancelReport},
    {"PurgeList",
     "TAMBRILL",
     "PrintPurOrdersToPurge",
     {{"PrintPurOrdersToPurge", "?PROGRESS:CANCEL"}},
     CancelReport},
};

using CalendarFunction = std::int32_t(std::optional<std::int32_t>);

// The demo company and both libraries, once for all rows, as `suite --demo` prepares them.
class SuiteSmoke : public ::testing::TestWithParam<SmokeCase> {
protected:
    static void SetUpTestSuite() { suite_ = std::make_unique<test::DemoSuite>(); }
    static void TearDownTestSuite() { suite_.reset(); }

    // Starts the procedure as the host does and waits for it to end; a procedure that does not
    // end in a minute is a hang, and the run stops there naming it.
    static void run(const SmokeCase& c) {
        const ExportTable& table = suite_->exports(c.library);
        std::function<void()> body;
        if (std::string_view(c.procedure).starts_with("ZT::CALENDAR")) {
            auto* calendar = table.function<CalendarFunction>(c.procedure);
            body = [calendar] { calendar(std::nullopt); };
        } else {
            body = table.function<void()>(c.procedure);
        }
        auto done = std::make_shared<std::atomic<bool>>(false);
        START([body, done] {
            body();
            *done = true;
        });
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!*done && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (!*done) {
            std::fprintf(stderr, "%s did not end within a minute\n", c.procedure);
            std::fflush(stderr);
            std::abort();
        }
        wait_for_started_threads();
    }

    static std::unique_ptr<test::DemoSuite> suite_;
};
std::unique_ptr<test::DemoSuite> SuiteSmoke::suite_;

TEST_P(SuiteSmoke, OpensItsWindowsAndClosesWithoutStrayMessages) {
    const SmokeCase& c = GetParam();
    HeadlessDisplay screen;
    ScopedDisplay use(screen);
    for (const Press& p : c.presses) {
        if (*p.control)
            screen.on(p.window).click(p.control);
        else
            screen.on(p.window).close();
    }
    for (const Said& m : c.messages)
        if (*m.answer) screen.expect_message(m.text).answer(m.answer);

    run(c);

    const std::vector<std::string> shown = screen.windows_shown();
    if (!c.presses.empty()) {
        ASSERT_FALSE(shown.empty()) << "no window came";
        EXPECT_EQ(shown.front(), c.presses.front().window);
    }
    for (const Press& p : c.presses)
        EXPECT_NE(std::find(shown.begin(), shown.end(), p.window), shown.end()) << p.window << " never came";
    // Every note came, and nothing else did.
    std::vector<std::string> failures = screen.failures();
    for (const Said& m : c.messages) {
        if (*m.answer) continue;
        const std::string unexpected = std::string("message the script did not expect: \"") + m.text;
        auto note = std::find_if(failures.begin(), failures.end(),
                                 [&](const std::string& f) { return f.starts_with(unexpected); });
        if (note == failures.end())
            ADD_FAILURE() << "no message began \"" << m.text << "\"";
        else
            failures.erase(note);
    }
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

INSTANTIATE_TEST_SUITE_P(Windows, SuiteSmoke, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<SmokeCase>& info) {
                             return std::string(info.param.name);
                         });

// The table keeps up with the libraries: every menu entry has its row, and so has every procedure
// a library exports without parameters, but for those that open no window.
TEST_F(SuiteSmoke, EveryMenuEntryAndWindowProcedureHasARow) {
    std::set<std::string> rows;
    for (const SmokeCase& c : Cases)
        rows.insert(std::string(c.library) + "|" + c.procedure);
    for (const host::MenuEntry& e : host::suite_menu_table())
        EXPECT_TRUE(rows.count(std::string(e.library) + "|" + std::string(e.procedure))) << e.procedure;
    for (const SharedLibrary& l : suite_->modules())
        for (const ExportEntry& e : l.exports().entries) {
            const std::string name(e.name);
            if (*e.type != typeid(void()) || name.ends_with(":KILL") ||
                std::find(std::begin(NoWindow), std::end(NoWindow), name) != std::end(NoWindow))
                continue;
            EXPECT_TRUE(rows.count(l.name() + "|" + name)) << name;
        }
}

} // namespace
