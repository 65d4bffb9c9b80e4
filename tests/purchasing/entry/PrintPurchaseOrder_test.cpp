// Print on the form: the status it saves, what the criteria window is handed, the status put back
// when nothing was printed, a failed save that runs no criteria window at all, and a put-back
// that cannot be saved.
#include "purchasing/entry/POFormPrintWindows.h"
#include "tests/purchasing/entry/EntryFixture.h"

using namespace kov;

namespace entry::test {
namespace {

// One call to a criteria window: its name, the module fields the form handed it, and the order's
// status read from file while the window runs.
struct CriteriaCall {
    std::string name, location, po, email, status_on_file;
};
// These globals are shared by the stub windows and the tests, and the fixture resets them for each
// test.
std::vector<CriteriaCall> calls;
bool completes = true;
bool fail_put_back = false; // the save that puts the status back fails

// Records what the form passed, reads the stored header to see the status saved before the window
// ran, and then plays the window's outcome.
void record(const char* name) {
    CriteriaCall c{name, MOD.LOCATION.clip(), MOD.POToPrint.clip(), MOD.EMAILADDRESS.clip(), ""};
    POH.LOCATION = MOD.LOCATION;
    POH.PONUMBER = MOD.POToPrint;
    // A failed fetch leaves status_on_file empty, so the tests' check of the status then fails.
    if (ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM) == 0) c.status_on_file = POH.Status.clip();
    calls.push_back(c);
    // PrintPO set to "Y" is how the stub reports that it printed; when it is left unset, the form
    // treats nothing as printed.
    if (completes) MOD.PrintPO = "Y";
    // The fault is armed after the window ran, so it hits the next header update, the one that
    // puts the status back.
    if (fail_put_back) inject_fault("PO03POHEADER", FaultOperation::Update, 90);
}
void criteria_email() {
    record("CriteriaForPrintingPOEmail");
}
void criteria_b() {
    record("CriteriaForPrintingPO");
}
class PrintTest : public EntryTest {
protected:
    // The real window table is saved before the stubs replace it, and the destructor restores it,
    // so later tests see the normal windows.
    PrintTest() : saved_(POFormPrintWindows) {
        POFormPrintWindows = {&criteria_email, &criteria_b};
        calls.clear();
        completes = true;
        fail_put_back = false;
    }
    ~PrintTest() override { POFormPrintWindows = saved_; }
    PrintCriteriaWindows saved_;
};

TEST_F(PrintTest, StatusFollowsWhetherTheCriteriaWindowPrinted) {
    const struct {
        const char* before;
        bool printed;
        const char* after;
    } cases[] = {{"N", true, "O"}, {"Q", true, "P"}, {"P", true, "P"}, {"N", false, "N"}, {"Q", false, "Q"}};
    int n = 0;
    for (const auto& c : cases) {
        // The order numbers are 00000501 to 00000505; the count of calls must match n, one window
        // run per Print.
        const std::string po = "0000050" + std::to_string(++n);
        add_po("MAIN", po.c_str(), c.before, {"BOLT:1:0"});
        ASSERT_TRUE(read_po("MAIN", po.c_str()));
        completes = c.printed;
        screen.on("UpdatePO03PurOrders").click("?Print");
        EXPECT_EQ(run_form(ChangeRecord), RequestCompleted);
        ASSERT_TRUE(read_po("MAIN", po.c_str()));
        EXPECT_EQ(POH.Status.clip(), c.after) << c.before << (c.printed ? " printed" : " not printed");
        ASSERT_EQ(calls.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(calls.back().po, po);
        EXPECT_EQ(calls.back().location, "MAIN");
        EXPECT_EQ(calls.back().name, "CriteriaForPrintingPOEmail");
        EXPECT_EQ(calls.back().email, "orders@acme.test") << "from the vendor record";
        // Both Q and P are stored as P before the window runs; N is stored as O.
        EXPECT_EQ(calls.back().status_on_file, c.before == std::string("N") ? "O" : "P")
            << "saved as printed before the window runs";
    }
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// Nothing was printed and the status cannot be put back: the person is told the order stays
// stored as printed, and the form stays open to save it again.
TEST_F(PrintTest, PutBackThatCannotBeSavedIsReported) {
    add_po("MAIN", "00000541", "N", {"BOLT:1:0"});
    ASSERT_TRUE(read_po("MAIN", "00000541"));
    completes = false;
    fail_put_back = true;
    bool open_after = false;
    // The inspect step runs after Print has returned, so open_after shows the form survived the
    // failed put-back; Cancel then closes it.
    screen.on("UpdatePO03PurOrders")
        .click("?Print")
        .inspect([&](Window& w) { open_after = w.is_open(); })
        .click("?Cancel");
    run_form(ChangeRecord);
    EXPECT_TRUE(open_after);
    bool told = false;
    // Every message shown is searched, because other messages may come before or after this one.
    for (const auto& m : screen.messages())
        told = told || m.request.text ==
                           "Purchase order 00000541 was not printed, but its status could not be set "
                           "back to N.|It stays stored as printed until it is saved again.";
    EXPECT_TRUE(told);
    ASSERT_TRUE(read_po("MAIN", "00000541"));
    // The put-back failed, so the stored status stays as printed.
    EXPECT_EQ(POH.Status.clip(), "O");
}

TEST_F(PrintTest, FormBCompanyRunsItsOwnWindowWithoutTheAddress) {
    ACCESS.PO01POCompany.TRYFETCHFIRST();
    POCO.FormType = "B";
    ASSERT_EQ(ACCESS.PO01POCompany.UPDATE(), 0);
    add_po("MAIN", "00000511", "N", {"BOLT:1:0"});
    ASSERT_TRUE(read_po("MAIN", "00000511"));
    screen.on("UpdatePO03PurOrders").click("?Print");
    run_form(ChangeRecord);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "CriteriaForPrintingPO");
    // The form-B window is handed no e-mail address.
    EXPECT_EQ(calls[0].email, "");
}

TEST_F(PrintTest, FailedSaveRunsNoWindowAndTheFormStaysOpen) {
    add_po("MAIN", "00000521", "N", {"BOLT:1:0"});
    ASSERT_TRUE(read_po("MAIN", "00000521"));
    bool open_after = false;
    // The fault is armed before Print, so the save that marks the order printed fails and no
    // criteria window is run.
    screen.on("UpdatePO03PurOrders")
        .inspect([](Window&) { inject_fault("PO03POHEADER", FaultOperation::Update, 90); })
        .click("?Print")
        .inspect([&](Window& w) {
            open_after = w.is_open();
            EXPECT_EQ(POH.Status.clip(), "N");
        })
        .click("?Cancel");
    // With the save failed, Cancel ends the run as RequestCancelled.
    EXPECT_EQ(run_form(ChangeRecord), RequestCancelled);
    EXPECT_TRUE(open_after);
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(read_po("MAIN", "00000521"));
    EXPECT_EQ(POH.Status.clip(), "N");
}

TEST_F(PrintTest, WithoutTheCriteriaWindowsNothingCountsAsPrinted) {
    // Both window slots are empty, so Print has nothing to call and the order must not be left
    // marked printed.
    POFormPrintWindows = {nullptr, nullptr};
    add_po("MAIN", "00000531", "N", {"BOLT:1:0"});
    ASSERT_TRUE(read_po("MAIN", "00000531"));
    screen.on("UpdatePO03PurOrders").click("?Print");
    run_form(ChangeRecord);
    ASSERT_TRUE(read_po("MAIN", "00000531"));
    EXPECT_EQ(POH.Status.clip(), "N");
}

} // namespace
} // namespace entry::test
