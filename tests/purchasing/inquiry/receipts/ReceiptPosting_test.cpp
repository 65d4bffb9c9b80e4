// Receiving through the headless receipt form: what one save does to the items, lines, header,
// PO items, action log, history, serials and daily audit, as one table of cases.
#include "tests/purchasing/inquiry/receipts/ReceiptFixture.h"

#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Window.h"

#include <functional>

using namespace kov;

namespace {

// Builds records as the receipt is expected to write them, for byte-for-byte comparison with what
// the files hold.
class ReceiptPostingTest : public test::ReceiptTest {
protected:
    // The history record a receipt of `quantity` at `cost` writes, as the inventory module reads it.
    static IN09TRANSHISTORYRecord expected_history(const char* item, const char* quantity, const char* cost,
                                                   const char* on_hand_after, DayNumber date) {
        // Cleared through the file's own clear() so fillers and unset fields match what the form
        // writes.
        IN09TRANSHISTORYRecord r;
        kov::files::IN09TRANSHISTORY().clear(&r);
        r.Location = Loc;
        r.ItemNumber = item;
        r.Date = date;
        r.VendCode = "ACME";
        r.Reference = Po;
        r.TransType = "P";
        r.Source = "PO";
        // The on-hand quantity after this receipt, e.g. 5 on hand plus 10 received gives "15".
        r.QtyOnHand = test::num(on_hand_after);
        r.Quantity = test::num(quantity);
        r.ExtCost = test::num(quantity) * test::num(cost);
        // The PO company's default month, which replaces the header's own 7.
        r.PostMonth = 4;
        r.Status = "R";
        return r;
    }
    // The description comes from the PO line ("Description of X"), not from the item ("Item X");
    // Cost is the unit cost.
    static IN04SERIALRecord expected_serial(const char* item, const char* serial, const char* cost) {
        IN04SERIALRecord r;
        kov::files::IN04SERIAL().clear(&r);
        r.Location = Loc;
        r.ItemNumber = item;
        r.SerialNo = serial;
        r.Description = std::string("Description of ") + item;
        r.Status = "O";
        r.unnamed_259[0] = 0x12; // the item's two bytes before its quantity on hand
        r.unnamed_259[1] = 0x34;
        r.Cost = test::num(cost);
        return r;
    }
    // account1 is the credit side (the company's or location's second account) and account2 the
    // item's account or the location's first, as the cases below pass them.
    static IN06DAILYAUDITRecord expected_audit(const char* item, const char* quantity, const char* cost,
                                               const char* account1, const char* account2, DayNumber date) {
        IN06DAILYAUDITRecord r;
        kov::files::IN06DAILYAUDIT().clear(&r);
        r.Location = Loc;
        r.PostMonth = 4;
        r.Date = date;
        r.ItemNumber = item;
        r.Quantity = test::num(quantity);
        r.Cost = test::num(cost);
        r.Type = "R";
        r.Account1 = account1;
        r.Account2 = account2;
        return r;
    }
};

// Equal to the fixture's frozen clock, so it is the date stamped on every line received in a case.
const DayNumber Today = date_of(3, 14, 2026);

// One receipt: the data added to the fresh header, the form steps, the checks, and the response
// receive() must give.
struct PostingCase {
    const char* name;
    std::function<void()> arrange;
    std::function<void(HeadlessSteps&, HeadlessDisplay&)> act;
    std::function<void()> check;
    std::int32_t response = RequestCompleted;
    // When set, the snapshot after the form must equal the one taken before it opened.
    bool writes_nothing = false; // every written file as it was before the form opened
};

// Every case runs on the same fixture, so the loop below empties the written files and resets
// company, location and header before each.
TEST_F(ReceiptPostingTest, OnePostingTableOfCostingOnOrderAndClosing) {
    using T = ReceiptPostingTest;
    const PostingCase cases[] = {
        {"full receipt, Full Close",
         [] {
             // Two PO items for the same item: only the one whose vendor matches the PO, ACME, is
             // given the new cost.
             add_line(1, "WIDGET", "10", "0", "2.5");
             add_item("WIDGET", "5", "10", "12.50", "2.5", "3");
             add_po_item("WIDGET", 1, "OTHER", "9");
             add_po_item("WIDGET", 2, "ACME", "2");
         },
         [](HeadlessSteps& s, HeadlessDisplay&) {
             type_row(s, 1, "10");
             s.click("?FullClose");
         },
         [] {
             IN02INVITEMRecord i = item("WIDGET");
             EXPECT_EQ(i.QtyOnHand.num(), Num(15));
             EXPECT_EQ(i.QtyOnOrder.num(), Num(0));
             EXPECT_EQ(i.InventoryValue.num(), test::num("37.50"));
             EXPECT_EQ(i.AverageCost.num(), test::num("2.5"));
             EXPECT_EQ(i.LastCost.num(), test::num("2.5"));
             PO04PODetailRecord l = line(1);
             EXPECT_EQ(l.QTYRECEIVED.num(), Num(10));
             EXPECT_EQ(l.EXTCOST.num(), Num(25));
             EXPECT_EQ(l.DATERECEIVED.value(), Today);
             PO03POHEADERRecord h = header();
             EXPECT_EQ(h.Status.clip(), "C");
             EXPECT_EQ(h.TOTALCOST.num(), Num(32));
             EXPECT_EQ(h.POSTMONTH.value(), 4);
             EXPECT_EQ(po_item_cost("WIDGET", 1), Num(9)) << "another vendor's PO item";
             EXPECT_EQ(po_item_cost("WIDGET", 2), test::num("2.5"));
             auto h1 = histories();
             ASSERT_EQ(h1.size(), 1u);
             EXPECT_TRUE(test::same_bytes(h1[0], T::expected_history("WIDGET", "10", "2.5", "15", Today)));
             auto a = audits();
             ASSERT_EQ(a.size(), 1u);
             EXPECT_TRUE(test::same_bytes(
                 a[0], T::expected_audit("WIDGET", "10", "2.5", "CO-AP", "INV-WIDGET", Today)));
             EXPECT_TRUE(serials().empty());
             auto log = actions();
             ASSERT_EQ(log.size(), 1u);
             EXPECT_EQ(log[0].Action.clip(), "POST PO RECEIPTS");
             EXPECT_EQ(log[0].Details.clip(), "FULL CLOSE 00000100");
             EXPECT_EQ(log[0].UserID.clip(), "CLERK");
         }},
        {"full receipt, Partial Close",
         [] {
             add_line(1, "WIDGET", "10", "0", "2.5");
             add_item("WIDGET", "5", "10", "12.50", "2.5", "3");
         },
         [](HeadlessSteps& s, HeadlessDisplay&) {
             type_row(s, 1, "10");
             s.click("?PartialClose");
         },
         [] {
             EXPECT_EQ(item("WIDGET").QtyOnHand.num(), Num(15));
             EXPECT_EQ(item("WIDGET").QtyOnOrder.num(), Num(0));
             EXPECT_EQ(line(1).EXTCOST.num(), Num(25));
             EXPECT_EQ(header().Status.clip(), "P");
             EXPECT_TRUE(actions().empty()) << "Partial Close logs nothing";
         }},
        {"received 12 against 10 open",
         [] {
             add_line(1, "WIDGET", "10", "0", "2.5");
             add_item("WIDGET", "5", "10", "12.50", "2.5", "3");
         },
         [](HeadlessSteps& s, HeadlessDisplay& d) {
             type_row(s, 1, "12");
             s.click("?PartialClose");
             d.expect_message("Quantity Received is greater than Quantity Ordered.").answer(1);
         },
         [] {
             EXPECT_EQ(item("WIDGET").QtyOnHand.num(), Num(17));
             EXPECT_EQ(item("WIDGET").QtyOnOrder.num(), Num(0));
             EXPECT_EQ(line(1).QTYRECEIVED.num(), Num(12));
         }},
        {"short line closed with Close PO",
         [] {
             add_line(1, "WIDGET", "10", "0", "2.5");
             add_item("WIDGET", "0", "20", "0", "2.5", "3");
         },
         [](HeadlessSteps& s, HeadlessDisplay& d) {
             type_row(s, 1, "4");
             s.click("?FullClose");
             d.on("CriteriaForDoubleCheckAClose").click("?OK");
         },
         [] {
             EXPECT_EQ(item("WIDGET").QtyOnHand.num(), Num(4));
             EXPECT_EQ(item("WIDGET").QtyOnOrder.num(), Num(10));
             EXPECT_EQ(line(1).EXTCOST.num(), Num(10));
             EXPECT_EQ(header().TOTALCOST.num(), Num(17)) << "lines 10 + tax 2 + freight 5";
             EXPECT_EQ(header().Status.clip(), "C");
         }},
        {"on order floors at 0",
         [] {
             add_line(1, "WIDGET", "5", "0", "2");
             add_item("WIDGET", "0", "3", "0", "2", "2");
         },
         [](HeadlessSteps& s, HeadlessDisplay&) {
             type_row(s, 1, "5");
             s.click("?PartialClose");
         },
         [] { EXPECT_EQ(item("WIDGET").QtyOnOrder.num(), Num(0)); }},
        {"standard costing",
         [] {
             set_company("S");
             add_line(1, "WIDGET", "10", "0", "2.5");
             add_item("WIDGET", "5", "10", "12.50", "2.5", "3");
         },
         [](HeadlessSteps& s, HeadlessDisplay&) {
             type_row(s, 1, "10");
             s.click("?FullClose");
         },
         [] {
             // Standard costing values on hand at the standard cost: 15 × 3 = 45, and the average
             // becomes that standard cost.
             EXPECT_EQ(item("WIDGET").InventoryValue.num(), Num(45));
             EXPECT_EQ(item("WIDGET").AverageCost.num(), Num(3));
         }},
        {"average costing landing on 0 on hand keeps the average",
         [] {
             add_line(1, "WIDGET", "4", "0", "2.5");
             add_item("WIDGET", "-4", "4", "-10", "2.75", "3");
         },
         [](HeadlessSteps& s, HeadlessDisplay&) {
             type_row(s, 1, "4");
             s.click("?FullClose");
         },
         [] {
             EXPECT_EQ(item("WIDGET").QtyOnHand.num(), Num(0));
             EXPECT_EQ(item("WIDGET").AverageCost.num(), test::num("2.75"));
         }},
        {"blank item writes only the audit line and the line",
         [] {
             add_line(1, "", "3", "0", "7");
             set_location_accounts("LOC-INV", "LOC-AP");
         },
         [](HeadlessSteps& s, HeadlessDisplay&) {
             type_row(s, 1, "3");
             s.click("?FullClose");
         },
         [] {
             EXPECT_TRUE(histories().empty());
             auto a = audits();
             ASSERT_EQ(a.size(), 1u);
             EXPECT_TRUE(test::same_bytes(a[0], T::expected_audit("", "3", "7", "LOC-AP", "LOC-INV", Today)));
             EXPECT_EQ(line(1).QTYRECEIVED.num(), Num(3));
         }},
        {"skip daily audit",
         [] {
             set_company("A", "Y");
             add_line(1, "WIDGET", "10", "0", "2.5");
             add_item("WIDGET", "5", "10", "12.50", "2.5", "3");
         },
         [](HeadlessSteps& s, HeadlessDisplay&) {
             type_row(s, 1, "10");
             s.click("?FullClose");
         },
         [] {
             EXPECT_TRUE(audits().empty());
             EXPECT_EQ(histories().size(), 1u);
         }},
        {"full close with an untouched line takes its open quantity off on order",
         [] {
             add_line(1, "WIDGET", "10", "0", "2.5");
             add_line(2, "BOLT", "8.5", "2.25", "1", "", date_of(3, 2, 2026));
             add_item("WIDGET", "0", "10", "0", "2.5", "3");
             add_item("BOLT", "2.25", "20", "2.25", "1", "1");
         },
         [](HeadlessSteps& s, HeadlessDisplay& d) {
             type_row(s, 1, "10");
             s.click("?FullClose");
             d.on("CriteriaForDoubleCheckAClose").click("?OK");
         },
         [] {
             EXPECT_EQ(item("BOLT").QtyOnOrder.num(), test::num("13.75")) << "open 6.25 at four places";
             EXPECT_EQ(item("BOLT").QtyOnHand.num(), test::num("2.25"));
             EXPECT_EQ(histories().size(), 1u) << "no history for the untouched line";
             EXPECT_EQ(audits().size(), 1u);
             EXPECT_EQ(line(2).DATERECEIVED.value(), date_of(3, 2, 2026)) << "keeps its date";
             EXPECT_EQ(line(2).EXTCOST.num(), test::num("2.25")) << "received before x cost";
             // Total: WIDGET 25 + BOLT 2.25 + freight 5 + tax 2 = 34.25.
             EXPECT_EQ(header().TOTALCOST.num(), test::num("34.25"));
         }},
        {"a cost changed on a partial",
         [] {
             add_line(1, "WIDGET", "10", "0", "2.5");
             add_item("WIDGET", "0", "10", "0", "2.5", "3");
             add_po_item("WIDGET", 1, "ACME", "2.5");
         },
         [](HeadlessSteps& s, HeadlessDisplay&) {
             type_row(s, 1, "4", "3");
             s.click("?PartialClose");
         },
         [] {
             EXPECT_EQ(line(1).COST.num(), Num(3));
             EXPECT_EQ(line(1).EXTCOST.num(), Num(30)) << "ordered x the new cost";
             EXPECT_EQ(po_item_cost("WIDGET", 1), Num(3));
             EXPECT_EQ(item("WIDGET").InventoryValue.num(), Num(12));
             EXPECT_EQ(item("WIDGET").LastCost.num(), Num(3));
             EXPECT_EQ(header().TOTALCOST.num(), Num(37));
         }},
        {"serialised line ordered 3, first unit: the line's serial is cleared",
         [] {
             add_line(1, "CAM", "3", "0", "100");
             add_item("CAM", "0", "3", "0", "100", "100", "S");
         },
         [](HeadlessSteps& s, HeadlessDisplay&) {
             type_row(s, 1, "1", nullptr, "SN-1");
             s.click("?PartialClose");
         },
         [] {
             auto sn = serials();
             ASSERT_EQ(sn.size(), 1u);
             EXPECT_TRUE(test::same_bytes(sn[0], T::expected_serial("CAM", "SN-1", "100")));
             EXPECT_EQ(line(1).SERIALNO.clip(), "");
             EXPECT_EQ(line(1).QTYRECEIVED.num(), Num(1));
             EXPECT_EQ(item("CAM").QtyOnOrder.num(), Num(2));
             EXPECT_EQ(header().Status.clip(), "P");
         }},
        {"serialised line ordered 3, last unit: the line keeps its serial",
         [] {
             add_line(1, "CAM", "3", "2", "100");
             add_item("CAM", "2", "1", "200", "100", "100", "S");
             add_serial("CAM", "SN-1");
             add_serial("CAM", "SN-2");
         },
         [](HeadlessSteps& s, HeadlessDisplay&) {
             type_row(s, 1, "1", nullptr, "SN-3");
             s.click("?FullClose");
         },
         [] {
             auto sn = serials();
             ASSERT_EQ(sn.size(), 3u);
             EXPECT_TRUE(test::same_bytes(sn[2], T::expected_serial("CAM", "SN-3", "100")));
             EXPECT_EQ(line(1).SERIALNO.clip(), "SN-3");
             EXPECT_EQ(line(1).EXTCOST.num(), Num(300));
             EXPECT_EQ(item("CAM").QtyOnHand.num(), Num(3));
         }},
        {"audit accounts: the location's, else the company's; a blank item account",
         [] {
             set_location_accounts("LOC-INV", "");
             add_line(1, "WIDGET", "2", "0", "2.5");
             add_item("WIDGET", "0", "2", "0", "2.5", "3");
             item("WIDGET");
             // Blanks the item's own account after adding it, so the audit must fall back to the
             // location's.
             INI.GLAccount = "";
             ACCESS.IN02INVITEM.UPDATE();
         },
         [](HeadlessSteps& s, HeadlessDisplay&) {
             type_row(s, 1, "2");
             s.click("?FullClose");
         },
         [] {
             auto a = audits();
             ASSERT_EQ(a.size(), 1u);
             EXPECT_TRUE(
                 test::same_bytes(a[0], T::expected_audit("WIDGET", "2", "2.5", "CO-AP", "LOC-INV", Today)));
         }},
        {"a later posting: a line with nothing received now keeps its date",
         [] {
             add_line(1, "WIDGET", "10", "4", "2.5", "", date_of(3, 2, 2026));
             add_line(2, "BOLT", "5", "0", "1");
             add_item("WIDGET", "4", "6", "10", "2.5", "3");
             add_item("BOLT", "0", "5", "0", "1", "1");
         },
         [](HeadlessSteps& s, HeadlessDisplay&) {
             type_row(s, 2, "5");
             s.click("?PartialClose");
         },
         [] {
             EXPECT_EQ(line(1).DATERECEIVED.value(), date_of(3, 2, 2026));
             EXPECT_EQ(line(1).QTYRECEIVED.num(), Num(4));
             EXPECT_EQ(item("WIDGET").QtyOnOrder.num(), Num(6)) << "a partial leaves its open quantity";
             EXPECT_EQ(line(2).DATERECEIVED.value(), Today);
             EXPECT_EQ(histories().size(), 1u);
         }},
        {"Cancel after edits writes nothing",
         [] {
             add_line(1, "WIDGET", "10", "0", "2.5");
             add_item("WIDGET", "5", "10", "12.50", "2.5", "3");
         },
         [](HeadlessSteps& s, HeadlessDisplay& d) {
             type_row(s, 1, "10", "3");
             s.type("?POH:FREIGHTAMT", "9").click("?Cancel");
             d.expect_message("Discard the changes?").answer("&Yes");
         },
         [] {}, RequestCancelled, true},
        {"short by the stored four places though not by the two shown",
         [] {
             add_line(1, "WIDGET", "1.005", "0", "2");
             add_item("WIDGET", "0", "1.005", "0", "2", "2");
         },
         [](HeadlessSteps& s, HeadlessDisplay& d) {
             type_row(s, 1, "1");
             s.click("?FullClose");
             d.on("CriteriaForDoubleCheckAClose").click("?OK"); // asked: 0.005 is still open
         },
         [] {
             EXPECT_EQ(item("WIDGET").QtyOnOrder.num(), Num(0)) << "the whole open 1.005 leaves on order";
             EXPECT_EQ(item("WIDGET").QtyOnHand.num(), Num(1));
             EXPECT_EQ(header().Status.clip(), "C");
         }},
        {"a refused Full Close, then Partial Close",
         [] {
             add_line(1, "WIDGET", "10", "0", "2.5");
             add_line(2, "BOLT", "4", "0", "1");
             add_item("WIDGET", "5", "10", "12.50", "2.5", "3");
             add_item("BOLT", "0", "4", "0", "1", "1");
         },
         [](HeadlessSteps& s, HeadlessDisplay& d) {
             type_row(s, 1, "10");
             // Queued before the clicks, so the ask raised by the short BOLT line is answered with
             // Close PO when it appears.
             d.on("CriteriaForDoubleCheckAClose").click("?OK"); // BOLT is short: "Close PO"
             s.inspect([](Window&) { inject_fault("IN06DAILYAUDIT", FaultOperation::Insert, ErrFileSystem); })
                 .click("?FullClose")
                 .click("?PartialClose");
         },
         [] {
             EXPECT_EQ(header().Status.clip(), "P") << "the refused close put the status back";
             EXPECT_EQ(item("WIDGET").QtyOnHand.num(), Num(15)) << "posted once";
             EXPECT_EQ(item("BOLT").QtyOnOrder.num(), Num(4)) << "a partial leaves the untouched line";
             EXPECT_EQ(line(1).EXTCOST.num(), Num(25)) << "ordered x cost";
             EXPECT_EQ(histories().size(), 1u);
             EXPECT_EQ(audits().size(), 1u);
             EXPECT_TRUE(actions().empty()) << "the refused FULL CLOSE record went with its save";
         }},
    };
    for (const PostingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties each written file by deleting every record read, so no case sees another case's
        // data.
        for (FILEMANAGER* f :
             {&ACCESS.PO03POHEADER, &ACCESS.PO04PODetail, &ACCESS.IN02INVITEM, &ACCESS.IN09TRANSHISTORY,
              &ACCESS.IN04SERIAL, &ACCESS.PO02POITEM, &ACCESS.IN06DAILYAUDIT, &ACCESS.KOVUSERACTIONS}) {
            f->SET();
            while (f->TRYNEXT() == 0)
                f->DELETE();
        }
        // Undoes set_company and set_location_accounts calls made by earlier cases before this one
        // arranges its own.
        set_company("A");
        set_location_accounts("", "");
        add_header("O");
        c.arrange();
        // Taken after arrange, so writes_nothing compares with the data the case set up.
        const std::string before = written_state();
        HeadlessSteps steps = screen.on("UpdatePO03PurOrdersToClose");
        c.act(steps, screen);
        EXPECT_EQ(receive(), c.response);
        if (c.writes_nothing) {
            EXPECT_TRUE(written_state() == before);
        }
        c.check();
        // Each display failure is reported under the case's trace rather than as one check at the
        // end.
        for (const std::string& f : screen.failures())
            ADD_FAILURE() << f;
    }
}

} // namespace
