// The company counter: the odometer, the reservation that skips numbers in use at any location,
// and the advance that writes only the counter.
#include "platform/global/data/TRANSACTIONMANAGER.h"
#include "purchasing/entry/PONumbering.h"
#include "tests/purchasing/entry/EntryFixture.h"

#include <thread>

using namespace kov;

namespace entry::test {
namespace {

TEST(IncrementNextPONumber, OdometerRules) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"00000123", "00000124"},
        {"00000999", "00001000"},
        {"PO000199", "PO000200"},
        {"ABC00009", "ABC00010"},
        {"99999999", "00000000"},
        {"   12   ", "   13   "},
        {"A9", "A0"} /* a letter stops the carry */,
        {"12X45679", "12X45680"},
        {"1-9", "1-0"},
        {"        ", "        "},
    };
    for (const auto& c : cases) {
        Str<8> n;
        n = c.before;
        IncrementNextPONumber(n);
        EXPECT_EQ(n.str(), Str<8>(c.after).str()) << c.before;
    }
}

class NumberingTest : public EntryTest {};

TEST_F(NumberingTest, ReserveSkipsNumbersInUseAtAnyLocationAndAdvanceWritesOnlyTheCounter) {
    add_po("EAST", "00000999", "C", {});
    add_po("MAIN", "00001000", "N", {});
    // The company record as a form shows it: the caption filled in, another counter value.
    ACCESS.PO01POCompany.TRYFETCHFIRST();
    POCO.LABEL = "SHIP FOB";
    POCO.NextPONumber = "00000500";
    POH.PONUMBER = "KEEPME";

    ASSERT_EQ(LockPOCompany(nullptr), 0);
    STRAN::TRANSACTIONMANAGER t;
    t.ADDFILE(ACCESS.PO01POCompany);
    t.ADDFILE(ACCESS.PO03POHEADER);
    ASSERT_EQ(t.BEGINLOGOUT(), 0);
    Str<8> number;
    ASSERT_EQ(reserve_po_number(number), 0);
    EXPECT_EQ(number.clip(), "00001001");
    EXPECT_EQ(POH.PONUMBER.clip(), "KEEPME") << "the caller's header buffer is kept";
    ASSERT_EQ(advance_po_number(number), 0);
    EXPECT_EQ(POCO.NextPONumber.clip(), "00001002");
    EXPECT_EQ(POCO.LABEL.clip(), "SHIP FOB");
    ASSERT_EQ(t.COMMIT(), 0);
    unlock_po_company();

    ACCESS.PO01POCompany.TRYFETCHFIRST();
    EXPECT_EQ(POCO.NextPONumber.clip(), "00001002");
    EXPECT_EQ(POCO.LABEL.clip(), "") << "the caption shown is never stored";
    EXPECT_EQ(POCO.DefaultBuyer.clip(), "PAT BUYER");
}

TEST_F(NumberingTest, LockedCompanyAsksAndGivesUpWhenTheAnswerIsNo) {
    // Another station holds the company file (a thread's lock excludes another thread's).
    ASSERT_EQ(ACCESS.PO01POCompany.LOCK(0), 0);
    int asked = 0;
    std::thread station([&] {
        EXPECT_EQ(ACCESS.PO01POCompany.OPEN(), 0);
        EXPECT_EQ(LockPOCompany([&] { return ++asked < 2; }, 0), ErrFileLocked);
        ACCESS.PO01POCompany.CLOSE();
        kov::release_thread_connections();
    });
    station.join();
    ACCESS.PO01POCompany.UNLOCK();
    EXPECT_EQ(asked, 2) << "asked after each bounded wait, until the answer was no";
}

// A counter that cannot give a free number refuses the save with the reason; the form stays open
// with everything typed, and nothing is written.
TEST_F(NumberingTest, ASaveThatCannotNumberTheOrderSaysWhyAndKeepsTheForm) {
    const struct {
        const char* counter; // on file at EAST: a number in use at any location counts
    } cases[] = {{"ABCDEFGH"}, {"PO-"}};
    for (const auto& c : cases) {
        ACCESS.PO01POCompany.TRYFETCHFIRST();
        POCO.NextPONumber = c.counter;
        ASSERT_EQ(ACCESS.PO01POCompany.UPDATE(), 0);
        add_po("EAST", c.counter, "C", {});
        const long long before = headers();
        screen.on("UpdatePO03PurOrders")
            .type("?POH:VENDCODE", "ACME")
            .click("?Insert")
            .type("?EditQuantity", "2")
            .type("?EditItem", "BOLT")
            .press(TabKey)
            .click("?OK")
            .inspect([&](Window& w) {
                EXPECT_TRUE(w.is_open()) << c.counter;
                EXPECT_EQ(w.row_count(w.number("?List")), 1) << c.counter;
                EXPECT_EQ(POH.VENDCODE.clip(), "ACME") << c.counter;
            })
            .click("?Cancel");
        screen
            .expect_message("PO number " + std::string(c.counter) +
                            " is already on file, and the next PO number has no digit that can count on.|"
                            "Change the next PO number in the PO company settings, then save again.")
            .answer(1);
        screen.expect_message("Discard the changes?").answer("&Yes"); // the order typed is dropped on purpose
        EXPECT_EQ(run_form(InsertRecord), RequestCancelled) << c.counter;
        EXPECT_EQ(headers(), before) << c.counter;
        EXPECT_EQ(next_number(), c.counter) << c.counter;
    }
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

} // namespace
} // namespace entry::test
