// The sibling look-ups through their export tables, as the module libraries call them: a select
// request answered with the chosen record in the file's buffer (response 1), a closed look-up
// answering 2 with the caller's buffer as it was, and a look-up limited to its argument.
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/SharedLibrary.h"
#include "platform/runtime/Window.h"
#include "tests/global/DataFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace kov;

namespace {

// The members are built in declaration order: screen, then the ScopedDisplay that uses it, then
// the library. They are torn down in reverse, so the library goes first and the screen last.
class SiblingLookupTest : public test::DataFolderTest {
protected:
    SiblingLookupTest() : gorlith(test::binary_folder() / "libGORLITH.so", "GORLITH") {}

    // ASSERT_EQ inside a void helper ends only this helper, not the test. Clearing first leaves
    // StateCode as the only field set in the record inserted.
    static void add_state(const char* code) {
        ACCESS.STATES.CLEAR();
        ST.StateCode = code;
        ASSERT_EQ(ACCESS.STATES.INSERT(), 0);
    }
    // Sequence is narrowed to 16 bits, so a value above 65535 would wrap before it is stored.
    static void add_po_item(const char* loc, const char* item, int sequence) {
        ACCESS.PO02POITEM.CLEAR();
        POIT.Location = loc;
        POIT.ItemNumber = item;
        POIT.Sequence = static_cast<std::uint16_t>(sequence);
        ASSERT_EQ(ACCESS.PO02POITEM.INSERT(), 0);
    }

    HeadlessDisplay screen;
    ScopedDisplay use{screen};
    SharedLibrary gorlith;
};

// Each record is inserted between OPEN and CLOSE on the states file, so the library runs only
// after the file has been closed again.
TEST_F(SiblingLookupTest, SelectLeavesTheChosenRecordAndCloseLeavesTheCallersBuffer) {
    ASSERT_EQ(ACCESS.STATES.OPEN(), 0);
    add_state("TX");
    add_state("AZ");
    add_state("NY");
    ACCESS.STATES.CLOSE();

    // The screen script is queued before the call. With rows in code order (AZ, NY, TX), row 2 is
    // NY.
    screen.on("SELECTSTATESINPO").pick_row("?Browse:1", 2).click("?Select");
    // ZZ is not among the stored codes, so a buffer the look-up left alone stays recognisable.
    ST.StateCode = "ZZ";
    GLOBALREQUEST = SelectRecord;
    gorlith.exports().call<void()>("SELECTSTATESINPO");
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_EQ(ST.StateCode.clip(), "NY") << "rows in code order: AZ, NY, TX";
    EXPECT_EQ(GLOBALREQUEST, 0);

    // Row 3 would be TX, but Close is pressed instead, so the response is RequestCancelled and the
    // buffer keeps ZZ.
    screen.on("SELECTSTATESINPO").pick_row("?Browse:1", 3).click("?Close");
    ST.StateCode = "ZZ";
    GLOBALREQUEST = SelectRecord;
    gorlith.exports().call<void()>("SELECTSTATESINPO");
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    EXPECT_EQ(ST.StateCode.clip(), "ZZ");
    EXPECT_TRUE(screen.failures().empty());
}

// Two of the four items are at MAIN (AXLE, WHEEL), so the limited list has two rows and row 2 is
// WHEEL.
TEST_F(SiblingLookupTest, PoItemLookupListsOnlyTheLocationsItems) {
    ASSERT_EQ(ACCESS.PO02POITEM.OPEN(), 0);
    add_po_item("EAST", "BOLT", 1);
    add_po_item("MAIN", "AXLE", 1);
    add_po_item("MAIN", "WHEEL", 1);
    add_po_item("WEST", "NUT", 1);
    ACCESS.PO02POITEM.CLOSE();

    screen.on("BROWSEPO02ITEMFILEFORLOCATION").pick_row("?Browse:1", 2).click("?Select");
    GLOBALREQUEST = SelectRecord;
    gorlith.exports().call<void(std::string)>("BROWSEPO02ITEMFILEFORLOCATION", std::string("MAIN"));
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_EQ(POIT.ItemNumber.clip(), "WHEEL");
    const WindowSnapshot* w = screen.window("BROWSEPO02ITEMFILEFORLOCATION");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->find("?Browse:1")->rows.size(), 2u);
    EXPECT_TRUE(screen.failures().empty());
}

// Each entry is resolved with the signature chosen by takes_text; the procedure name is streamed
// into the failure message.
TEST(SiblingExports, EveryLookupTheFormsRunIsExportedWithItsSignature) {
    struct Entry {
        const char* library;
        const char* procedure;
        bool takes_text;
    };
    const Entry entries[] = {
        {"CORMAST", "BROWSEAP02VENDORFORUPDATE", false}, {"CORMAST", "BROWSEAP02VENDORFORINQUIRY", false},
        {"CORMAST", "BROWSEAP02VENDORINFO", true},       {"ARBELT", "SELECTAP02VENDADDRESS", true},
        {"ESKARD", "BROWSEIN03LOCATIONFILE", false},     {"GORLITH", "BROWSEPO02ITEMFILEFORLOCATION", true},
        {"GORLITH", "SELECTSTATESINPO", false},          {"DELVIN", "BROWSEIN02ITEMFILE", false},
    };
    for (const Entry& e : entries) {
        SharedLibrary lib(test::binary_folder() / ("lib" + std::string(e.library) + ".so"), e.library);
        if (e.takes_text)
            EXPECT_NO_THROW(lib.exports().function<void(std::string)>(e.procedure)) << e.procedure;
        else
            EXPECT_NO_THROW(lib.exports().function<void()>(e.procedure)) << e.procedure;
    }
}

} // namespace

TEST_F(SiblingLookupTest, ChartOfAccountsOpensOnTheCallersAccount) {
    SharedLibrary hasket(test::binary_folder() / "libHASKET.so", "HASKET");
    ASSERT_EQ(ACCESS.GL02.OPEN(), 0);
    for (const char* a : {"1000", "2000", "3000"}) {
        ACCESS.GL02.CLEAR();
        COA.AccountNumber = a;
        ASSERT_EQ(ACCESS.GL02.INSERT(), 0);
    }
    ACCESS.GL02.CLOSE();
    int selected = 0;
    // inspect records the browse's selected row as the window opens, before Select is pressed.
    screen.on("BROWSECOA2")
        .inspect([&](Window& w) { selected = w.selection(w.number("?Browse:1")); })
        .click("?Select");
    // Account 2000 is the second of the three stored, so opening on it makes the selection 2.
    COA.AccountNumber = "2000";
    GLOBALREQUEST = SelectRecord;
    hasket.exports().call<void()>("BROWSECOA2");
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_EQ(COA.AccountNumber.clip(), "2000");
    EXPECT_EQ(selected, 2);
}
