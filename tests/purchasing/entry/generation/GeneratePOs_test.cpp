// Generating purchase orders from requisitions without the window: the groups, the numbers,
// what each purchase order holds, and a run that fails part way.
#include "tests/purchasing/entry/generation/GenerationFixture.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <ostream>

using namespace kov;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace entry::test {
namespace {

using generation::GeneratePOsFromRequisitions;
using generation::GenerationCriteria;

GenerationCriteria at_main(bool one_per_vendor) {
    GenerationCriteria c;
    c.location = "MAIN";
    c.one_per_vendor = one_per_vendor;
    return c;
}

std::string po_number(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%08d", n);
    return text;
}

struct GroupingCase {
    const char* name;
    bool one_per_vendor;
    std::vector<std::string> expected;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const GroupingCase& c, std::ostream* os) {
    *os << c.name;
}

class GroupingTest : public GenerationTest, public ::testing::WithParamInterface<GroupingCase> {};

TEST_P(GroupingTest, RequisitionsBecomeOneOrderPerGroup) {
    // Added out of key order; the walk reads by location, vendor and due date.
    add_req("MAIN", "ACME", day(12), "NUT", "3", "0.19");
    add_req("MAIN", "ACME", day(10), "BOLT", "2", "1.05");
    add_req("MAIN", "BOLTCO", day(10), "BOLT", "4", "0.90");
    add_req("MAIN", "", day(10), "WASHER", "5", "0.04");   // no vendor
    add_req("MAIN", "ACME", 0, "GEAR", "1", "6.80");       // no due date
    add_req("EAST", "ACME", day(10), "BOLT", "9", "1.00"); // another location
    const auto r = GeneratePOsFromRequisitions(at_main(GetParam().one_per_vendor));
    EXPECT_EQ(r.error, 0) << r.message;
    EXPECT_THAT(orders(), ElementsAreArray(GetParam().expected));
    EXPECT_EQ(requisitions(), 1) << "only the other location's requisition is left";
    EXPECT_EQ(next_number(), po_number(999 + static_cast<int>(GetParam().expected.size())));
}

INSTANTIATE_TEST_SUITE_P(
    Groups, GroupingTest,
    ::testing::Values(
        // The blank vendor stays apart; ACME's due dates share one order, in due-date order.
        GroupingCase{"PerVendor",
                     true,
                     {"00000999  WASHER:5", "00001000 ACME GEAR:1 BOLT:2 NUT:3", "00001001 BOLTCO BOLT:4"}},
        // The order without a due date stays apart from ACME's dated ones.
        GroupingCase{"PerVendorAndDueDate",
                     false,
                     {"00000999  WASHER:5", "00001000 ACME GEAR:1", "00001001 ACME BOLT:2",
                      "00001002 ACME NUT:3", "00001003 BOLTCO BOLT:4"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GenerationTest, TheOrderTakesItsVendorTermsShipToTaxAndRaisesTheQuantitiesOnOrder) {
    ACCESS.PO01POCompany.TRYFETCHFIRST();
    POCO.SalesTaxRate = num("7.5");
    POCO.DefaultTerms = "NET 10";
    ASSERT_EQ(ACCESS.PO01POCompany.UPDATE(), 0);
    add_req("MAIN", "ACME", day(10), "BOLT", "40", "1.25");  // 50.00
    add_req("MAIN", "ACME", day(11), "NUT", "200", "0.25");  // 50.00
    add_req("MAIN", "GHOST", day(10), "SPROCKET", "3", "2"); // vendor and item not on file
    // The buffers hold other records' values before the run: none of them may be copied.
    APVEN.Phone = "5550000000";
    APVEN.Contact = "Someone Else";
    APTRM.Description = "Stale terms";
    INI.UOM = "DZ";
    for (bool print : {false, true}) {
        SCOPED_TRACE(print);
        GenerationCriteria c = at_main(true);
        c.print = print;
        const auto r = GeneratePOsFromRequisitions(c);
        ASSERT_EQ(r.error, 0) << r.message;
        ASSERT_EQ(r.orders.size(), 2u);
        ASSERT_TRUE(read_po("MAIN", r.orders[0].c_str()));
        EXPECT_EQ(POH.VENDCODE.clip(), "ACME");
        EXPECT_EQ(POH.TERMS.clip(), "Net 30 days after the dat");
        EXPECT_EQ(POH.SHIPTONAME.clip(), "Main Warehouse");
        EXPECT_EQ(POH.CITY.clip(), "Springfield");
        EXPECT_EQ(POH.BUYER.clip(), "PAT BUYER");
        EXPECT_EQ(POH.PHONE.clip(), "5551234567");
        EXPECT_EQ(POH.CONTACT.clip(), "Wile Coyote");
        EXPECT_EQ(POH.SALESTAXAMOUNT.num().to_string(2), "7.50");
        EXPECT_EQ(POH.TOTALCOST.num().to_string(2), "107.50");
        EXPECT_EQ(POH.Status.clip(), print ? "O" : "N");
        EXPECT_EQ(POH.DATE.value(), date_of(12, 14, 2026));
        EXPECT_EQ(POH.POSTMONTH.value(), 12);
        ASSERT_TRUE(read_po("MAIN", r.orders[1].c_str()));
        EXPECT_EQ(POH.TERMS.clip(), "NET 10");
        EXPECT_TRUE(POH.PHONE.blank());
        EXPECT_TRUE(POH.CONTACT.blank());
        POD.Location = "MAIN";
        POD.PONumber = r.orders[1];
        POD.LINE = 1;
        ASSERT_EQ(ACCESS.PO04PODetail.TRYFETCH(POD.PKLOCPOLINE), 0);
        EXPECT_TRUE(POD.UOM.blank()) << "an item not on file has no unit of measure";
        EXPECT_EQ(POD.EXTCOST.num().to_string(2), "6.00");
        EXPECT_EQ(POD.DATE.value(), day(10));
        EXPECT_EQ(POD.VENDORITEM.clip(), "V-SPROCKET");
        if (!print) {
            add_req("MAIN", "ACME", day(10), "BOLT", "40", "1.25");
            add_req("MAIN", "ACME", day(11), "NUT", "200", "0.25");
            add_req("MAIN", "GHOST", day(10), "SPROCKET", "3", "2");
        }
    }
    EXPECT_EQ(on_order("MAIN", "BOLT"), "85.00"); // 5 + 2 x 40
    EXPECT_EQ(on_order("MAIN", "NUT"), "400.00");
    EXPECT_EQ(requisitions(), 0);
    EXPECT_EQ(next_number(), "00001003");
}

TEST_F(GenerationTest, RangesLimitTheRequisitionsTaken) {
    add_req("MAIN", "ACME", day(10), "BOLT", "1", "1");     // class A1
    add_req("MAIN", "ACME", day(10), "NUT", "1", "1");      // class B2
    add_req("MAIN", "ACME", day(10), "WASHER", "1", "1");   // class C3: outside
    add_req("MAIN", "ACME", day(10), "SPROCKET", "1", "1"); // not on file: not limited by class
    add_req("MAIN", "ACME", day(20), "BOLT", "2", "1");     // after the dates
    add_req("MAIN", "AARDV", day(10), "BOLT", "3", "1");    // before the vendors
    add_req("MAIN", "ZED", day(10), "BOLT", "4", "1");      // after the vendors
    GenerationCriteria c = at_main(false);
    c.class_from = "A1";
    c.class_to = "B2";
    c.vendor_from = "ACME";
    c.vendor_to = "BOLTCO";
    c.date_from = day(1);
    c.date_to = day(15);
    const auto r = GeneratePOsFromRequisitions(c);
    EXPECT_EQ(r.error, 0) << r.message;
    EXPECT_THAT(orders(), ElementsAre("00000999 ACME BOLT:1 NUT:1 SPROCKET:1"));
    EXPECT_EQ(requisitions(), 4);
    // Nothing in range: no order, no number used.
    const auto none = GeneratePOsFromRequisitions(c);
    EXPECT_TRUE(none.orders.empty());
    EXPECT_EQ(next_number(), "00001000");
}

// A write that fails part way through the run keeps every requisition either in a written order
// or on file: the first order stays whole, the failing one leaves nothing, the run stops.
TEST_F(GenerationTest, AFailedWriteStopsTheRunAndLeavesItsRequisitionsOnFile) {
    const struct {
        const char* file;
        FaultOperation operation;
    } faults[] = {
        {"PO03POHEADER", FaultOperation::Insert},     {"PO04PODetail", FaultOperation::Insert},
        {"IN02INVITEM", FaultOperation::Update},      {"PO01POCompany", FaultOperation::Update},
        {"PO05REQUISITIONS", FaultOperation::Delete}, {"PO03POHEADER", FaultOperation::Commit},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.file);
        add_req("MAIN", "ACME", day(10), "BOLT", "1", "1");
        add_req("MAIN", "BOLTCO", day(10), "NUT", "2", "1");
        add_req("MAIN", "BOLTCO", day(11), "BOLT", "3", "1");
        add_req("MAIN", "ZED", day(10), "NUT", "4", "1");
        const std::string bolt = on_order("MAIN", "BOLT");
        const long long h0 = headers(), l0 = detail_lines();
        int calls = 0;
        const auto r = GeneratePOsFromRequisitions(at_main(true), [&] {
            if (++calls == 1) inject_fault(f.file, f.operation, 90);
            return true;
        });
        EXPECT_EQ(r.error, 90);
        EXPECT_THAT(r.message, ::testing::HasSubstr("BOLTCO"));
        ASSERT_EQ(r.orders.size(), 1u);
        EXPECT_THAT(lines_of("MAIN", r.orders[0].c_str()), ElementsAre("BOLT:1"));
        EXPECT_EQ(headers(), h0 + 1);
        EXPECT_EQ(detail_lines(), l0 + 1);
        EXPECT_EQ(requisitions(), 3) << "BOLTCO's two and ZED's stay";
        EXPECT_EQ(next_number(), po_number(999 + static_cast<int>(h0) + 1));
        EXPECT_EQ(on_order("MAIN", "BOLT"), (num(bolt.c_str()) + num("1")).to_string(2));
        clear_faults();
        // The next run takes what was left, once.
        const auto rest = GeneratePOsFromRequisitions(at_main(true));
        EXPECT_EQ(rest.error, 0) << rest.message;
        EXPECT_EQ(rest.orders.size(), 2u);
        EXPECT_EQ(requisitions(), 0);
        EXPECT_EQ(headers(), h0 + 3);
        EXPECT_EQ(detail_lines(), l0 + 4);
    }
}

// Another station orders a requisition this run has read into its group: the group is read
// again and what the other station took is not ordered a second time.
TEST_F(GenerationTest, ARequisitionAnotherStationTookMeanwhileIsOrderedOnlyThere) {
    add_req("MAIN", "ACME", day(10), "BOLT", "1", "1");
    add_req("MAIN", "ACME", day(11), "NUT", "2", "1");
    add_req("MAIN", "BOLTCO", day(10), "BOLT", "3", "1");
    int reads = 0;
    const auto r = GeneratePOsFromRequisitions(at_main(true), {}, [&] {
        if (++reads != 2) return; // ACME's first requisition is in this run's group
        EXPECT_EQ(kov::test::as_other_station([] {
                      GenerationCriteria acme = at_main(true);
                      acme.vendor_from = acme.vendor_to = "ACME";
                      const auto other = GeneratePOsFromRequisitions(acme);
                      release_thread_connections();
                      return other.error == 0 && other.orders.size() == 1 ? 0 : 1;
                  }),
                  0);
    });
    EXPECT_EQ(r.error, 0) << r.message;
    EXPECT_THAT(r.orders, ElementsAre("00001000"));
    EXPECT_THAT(orders(), ElementsAre("00000999 ACME BOLT:1 NUT:2", "00001000 BOLTCO BOLT:3"));
    EXPECT_EQ(requisitions(), 0);
    EXPECT_EQ(on_order("MAIN", "BOLT"), "9.00"); // 5 + 1 + 3
    EXPECT_EQ(next_number(), "00001001");
}

} // namespace
} // namespace entry::test

namespace entry::test {
namespace {

// A group whose line or totals a purchase order cannot hold is refused with a message naming the
// vendor and the value; its requisitions stay on file and the run goes on with the next group.
TEST_F(GenerationTest, AGroupThatWouldNotFitIsRefusedAndTheRunGoesOn) {
    add_req("MAIN", "ACME", day(10), "BOLT", "1", "1");
    add_req("MAIN", "BOLTCO", day(10), "NUT", "99999", "99999");  // a line past 999,999,999.9999
    add_req("MAIN", "CARTCO", day(10), "NUT", "96000", "10000");  // 6.25% tax takes the total past
    add_req("MAIN", "DELTA", day(10), "BOLT", "4999999", "0.01"); // with the next, past BOLT's on order
    add_req("MAIN", "DELTA", day(11), "BOLT", "5000000", "0.01");
    add_req("MAIN", "ZED", day(10), "NUT", "4", "1");
    const std::string nut = on_order("MAIN", "NUT");
    const auto r = GeneratePOsFromRequisitions(at_main(true));
    EXPECT_EQ(r.error, 0) << r.message;
    EXPECT_THAT(r.orders, ElementsAre(po_number(999), po_number(1000)));
    EXPECT_THAT(orders(), ElementsAre(po_number(999) + " ACME BOLT:1", po_number(1000) + " ZED NUT:4"));
    EXPECT_THAT(r.refused,
                ElementsAre("The purchase order for vendor BOLTCO was not generated: Ext Cost would be "
                            "9,999,800,001.0000: more than 999,999,999.9999, the most it can hold. Its "
                            "requisitions are still on file.",
                            "The purchase order for vendor CARTCO was not generated: Total would be "
                            "1,020,000,000.00: more than 999,999,999.99, the most it can hold. Its "
                            "requisitions are still on file.",
                            "The purchase order for vendor DELTA was not generated: The quantity on order of "
                            "item BOLT would be 10,000,005.0000: more than 9,999,999.9999, the most it can "
                            "hold. Its requisitions are still on file."));
    EXPECT_EQ(requisitions(), 4);
    EXPECT_EQ(on_order("MAIN", "NUT"), (num(nut.c_str()) + num("4")).to_string(2));
    EXPECT_EQ(next_number(), po_number(1001));
}

} // namespace
} // namespace entry::test
