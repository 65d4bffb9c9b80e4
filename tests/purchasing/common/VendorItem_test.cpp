// Finding a vendor's PO item of one item at one location: where the walk starts, where it stops,
// and a failed read.
#include "purchasing/common/VendorItem.h"

#include "platform/global/data/FaultInjection.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/ErrorCodes.h"
#include "tests/global/DataFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

using namespace kov;
using purchasing::find_vendor_item;
using purchasing::VendorItemLookup;
using Answer = VendorItemLookup::Answer;

namespace {

// Each test gets a PO02POITEM file that is already open and holds the same five records. The
// destructor drops any injected fault before it closes the file, so a fault cannot outlive its
// test.
class VendorItemTest : public test::DataFolderTest {
protected:
    VendorItemTest() {
        EXPECT_EQ(ACCESS.PO02POITEM.OPEN(), 0);
        // Records are fetched by location, item and sequence (see PKLOCITEMSEQ below). Here ACME
        // holds WIDGET at sequences 0 and 2, with BOLT's record between them, so a walk for ACME
        // starting at 1 has to skip another vendor.
        add("01", "WIDGET", 0, "ACME", 9);   // a record at sequence 0
        add("01", "WIDGET", 1, "BOLT", 3);   // two vendors on one item
        add("01", "WIDGET", 2, "ACME", 5);   // the vendor's item at the second sequence
        // "WIDGETS" is a different item number that follows "WIDGET" with the same location. The
        // CRANE case shows that the walk stops at the end of the item and does not run on into the
        // next item.
        add("01", "WIDGETS", 1, "CRANE", 4); // the next item
        add("02", "WIDGET", 1, "CRANE", 7);  // the same item number at another location
    }
    ~VendorItemTest() override {
        clear_faults();
        ACCESS.PO02POITEM.CLOSE();
    }
    // The buffer is cleared before it is filled, so fields the call does not set start from a
    // cleared record rather than from the previous insert.
    static void add(const char* location, const char* item, int sequence, const char* vendor, int lead) {
        ACCESS.PO02POITEM.CLEAR();
        POIT.Location = location;
        POIT.ItemNumber = item;
        POIT.Sequence = static_cast<std::int16_t>(sequence);
        POIT.VendCode = vendor;
        POIT.LEADTIME = static_cast<std::uint16_t>(lead);
        EXPECT_EQ(ACCESS.PO02POITEM.INSERT(), 0);
    }
};

// Traced examples: with no start, ACME is found at sequence 0 (lead 9). Starting from 1, ACME is
// found at sequence 2 (lead 5). BOLT starting from 2 is not found because the walk never goes back
// to sequence 1. CRANE under location 01 is not found because its records are under WIDGETS or
// location 02. A miss is always reported with error 0.
TEST_F(VendorItemTest, FindsTheVendorsItemWithinTheLocationsItemFromTheStartSequence) {
    struct Case {
        const char* what;
        const char* location;
        const char* item;
        const char* vendor;
        std::optional<std::int16_t> start;
        Answer answer;
        int sequence; // of the record found
        int lead;
    };
    const Case cases[] = {
        {"from 1 the vendor's second record", "01", "WIDGET", "ACME", 1, Answer::Found, 2, 5},
        {"unset, the record at sequence 0", "01", "WIDGET", "ACME", std::nullopt, Answer::Found, 0, 9},
        {"the other vendor of the item", "01", "WIDGET", "BOLT", std::nullopt, Answer::Found, 1, 3},
        {"from 1 the other vendor", "01", "WIDGET", "BOLT", 1, Answer::Found, 1, 3},
        {"past the sequence of the vendor's only record", "01", "WIDGET", "BOLT", 2, Answer::NotFound, 0, 0},
        {"the vendor of the next item", "01", "WIDGET", "CRANE", std::nullopt, Answer::NotFound, 0, 0},
        {"the vendor of another location", "01", "WIDGET", "CRANE", 1, Answer::NotFound, 0, 0},
        {"at the other location", "02", "WIDGET", "CRANE", 1, Answer::Found, 1, 7},
        {"a vendor only at the first location", "02", "WIDGET", "ACME", std::nullopt, Answer::NotFound, 0, 0},
        {"an item not on file", "01", "GADGET", "ACME", 1, Answer::NotFound, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VendorItemLookup found = find_vendor_item(c.location, c.item, c.vendor, c.start);
        EXPECT_EQ(found.answer, c.answer);
        EXPECT_EQ(found.error, 0);
        // Only a found answer is checked against the buffer. After NotFound the buffer's contents
        // are not part of the contract tested here.
        if (c.answer != Answer::Found) continue;
        // The found record is left in POIT, so the caller reads the result from the buffer rather
        // than from the returned lookup.
        EXPECT_EQ(POIT.Location, c.location);
        EXPECT_EQ(POIT.ItemNumber, c.item);
        EXPECT_EQ(POIT.VendCode, c.vendor);
        EXPECT_EQ(POIT.Sequence.value(), c.sequence);
        EXPECT_EQ(POIT.LEADTIME.value(), c.lead);
    }
}

TEST_F(VendorItemTest, AFailedReadIsAnsweredWithItsCode) {
    // The injected fault makes the walk's Next read fail. The test shows that the lookup returns
    // ReadError with the same code the file itself reports through ERRORCODE.
    inject_fault("PO02POITEM", FaultOperation::Next, ErrFileSystem);
    const VendorItemLookup found = find_vendor_item("01", "WIDGET", "ACME", 1);
    EXPECT_EQ(found.answer, Answer::ReadError);
    EXPECT_EQ(found.error, ErrFileSystem);
    EXPECT_EQ(ACCESS.PO02POITEM.ERRORCODE(), ErrFileSystem);
}

// The lookup leaves the found record current, so TRYUPDATE rewrites sequence 2 (lead 5 becomes
// 12). The two fetches afterwards show that sequence 2 now has 12 and sequence 0 still has 9, so
// no other record was written.
TEST_F(VendorItemTest, TheRecordFoundIsTheOneAnUpdateWrites) {
    ASSERT_TRUE(find_vendor_item("01", "WIDGET", "ACME", 1).found());
    POIT.LEADTIME = 12;
    ASSERT_EQ(ACCESS.PO02POITEM.TRYUPDATE(), 0);
    ACCESS.PO02POITEM.CLEAR();
    POIT.Location = "01";
    POIT.ItemNumber = "WIDGET";
    POIT.Sequence = 2;
    ASSERT_EQ(ACCESS.PO02POITEM.TRYFETCH(POIT.PKLOCITEMSEQ), 0);
    EXPECT_EQ(POIT.LEADTIME.value(), 12);
    POIT.Sequence = 0;
    ASSERT_EQ(ACCESS.PO02POITEM.TRYFETCH(POIT.PKLOCITEMSEQ), 0);
    EXPECT_EQ(POIT.LEADTIME.value(), 9);
}

} // namespace
