// The in-list line editor through a headless purchase-order form: loading, the row actions with
// their hooks in order, the column editors (refusal, look-up, Esc), the pop-up menu and the view
// request.
#include "tests/global/INVOICECLASSFixture.h"

#include <gmock/gmock.h>

using namespace kov;
using kov::test::CallLog;
using ::testing::ElementsAre;

namespace {

class InvoiceClassTest : public test::LineEditorTest {};

// Lines are added out of line order, and one of them belongs to another document, so the two
// expected rows prove both the filter on the document and the sort by line number.
TEST_F(InvoiceClassTest, LoadShowsOnlyTheDocumentsLinesInLineOrder) {
    add_header("00000001");
    add_header("00000002");
    add_line("00000001", 2, "NUT", 4, 1);
    add_line("00000002", 1, "OTHER", 1, 1);
    add_line("00000001", 1, "BOLT", 5, 3);
    ASSERT_TRUE(read_header("00000001"));
    screen.on("LinesForm").click("?Cancel");
    EXPECT_EQ(run(ChangeRecord), RequestCancelled);
    // Each row shows quantity, item and cost, so "5.00|BOLT|3.000" is the line added with quantity
    // 5 and cost 3.
    EXPECT_THAT(shown_rows(), ElementsAre("5.00|BOLT|3.000", "4.00|NUT|1.000"));
    // The total is the sum of quantity times cost over the shown rows: 5 × 3 + 4 × 1 = 19.
    EXPECT_EQ(total.num().to_integer(), 19);
    // Loading computes the totals before any other hook is logged.
    EXPECT_EQ(log.front(), "CALCTOTALS");
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(InvoiceClassTest, InsertedRowRunsTheHooksInOrderAndIsSavedWithTheDocument) {
    add_header("00000001", "ACME");
    add_line("00000001", 1, "WIDGET", 5, 2);
    ASSERT_TRUE(read_header("00000001"));
    screen.on("LinesForm")
        .click("?Insert")
        .type("?EditQuantity", "3")
        .type("?EditItem", "BOLT")
        .type("?EditCost", "2")
        .press(TabKey)
        .click("?OK");
    EXPECT_EQ(run(ChangeRecord), RequestCompleted);
    // All editors are initialized when the row opens. Each column then runs its selected and
    // accepted handling in tab order, and all editors are killed before the row is reset. After
    // that the totals are recalculated, and WIDGET and BOLT each pass BEFOREADDINGCHILD ahead of
    // the commit.
    EXPECT_THAT(calls_from("GETEDITROW"),
                ElementsAre("GETEDITROW(1)", "EditQuantity.INIT", "EditItem.INIT", "EditCost.INIT",
                            "EditQuantity.TAKESELECTED", "EditQuantity.TAKEACCEPTED(3)",
                            "EditItem.TAKESELECTED", "EditItem.TAKEACCEPTED(BOLT)", "EditCost.TAKESELECTED",
                            "EditCost.TAKEACCEPTED(2)", "EditQuantity.KILL", "EditItem.KILL", "EditCost.KILL",
                            "RESETFROMASK(1,1)", "CALCTOTALS", "BEFOREADDINGCHILD(WIDGET)",
                            "BEFOREADDINGCHILD(BOLT)", "COMMIT"));
    EXPECT_THAT(lines_on_file("00000001"), ElementsAre("1:WIDGET:5", "2:BOLT:3"));
    // POD holds the last line written, BOLT, whose extended cost is 3 × 2 = 6.
    EXPECT_EQ(POD.EXTCOST.num().to_integer(), 6) << "the extended cost set when the row ended was written";
    // The line carries the header's vendor "ACME", which no editor typed.
    EXPECT_EQ(POD.VendCode.clip(), "ACME");
    // 5 × 2 for WIDGET plus 3 × 2 for BOLT gives 16.
    EXPECT_EQ(total.num().to_integer(), 16);
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(InvoiceClassTest, ChangeKeepsUnshownFieldsAndEscGivesTheOldValuesBack) {
    add_header("00000001");
    add_line("00000001", 1, "WIDGET", 5, 2);
    add_line("00000001", 2, "NUT", 1, 1);
    ASSERT_TRUE(read_header("00000001"));
    screen.on("LinesForm")
        .double_click_row("?List", 1)
        .type("?EditQuantity", "9")
        .type("?EditItem", "CHANGED")
        .press(EscKey)
        .inspect([](Window& w) {
            // After Esc the editor is hidden and the focus goes back to the list. The typed 9 and
            // CHANGED are dropped, as the file shows below.
            EXPECT_TRUE(w.control("?EditQuantity").hidden);
            EXPECT_EQ(w.focus(), w.number("?List"));
        })
        .pick_row("?List", 1)
        .click("?Change")
        .type("?EditQuantity", "7")
        .click("?OK");
    EXPECT_EQ(run(ChangeRecord), RequestCompleted);
    EXPECT_THAT(calls_from("RESETFROMASK"), ::testing::Contains("RESETFROMASK(2,2)"));
    // Only the second edit, opened with Change, reached the file: quantity 7, with the item
    // unchanged.
    EXPECT_THAT(lines_on_file("00000001"), ElementsAre("1:WIDGET:7", "2:NUT:1"));
    POD.Location = "MAIN";
    POD.PONumber = "00000001";
    POD.LINE = 1;
    ASSERT_EQ(ACCESS.PO04PODetail.TRYFETCH(POD.PKLOCPOLINE), 0);
    // The serial number stored with the line is still there after the row was rewritten.
    EXPECT_EQ(POD.SERIALNO.clip(), "SER-WIDGET") << "a field no column shows survives the edit";
    // The extended cost follows the new quantity: 7 × 2 = 14.
    EXPECT_EQ(POD.EXTCOST.num().to_integer(), 14);
    EXPECT_TRUE(screen.failures().empty());
}

// The detail form edits the selected line's record outside the row actions and puts it back
// into the row: OK writes it, as the list already shows it.
TEST_F(InvoiceClassTest, RowPutBackOutsideARowActionIsSavedOnOk) {
    add_header("00000001");
    add_line("00000001", 1, "WIDGET", 5, 2);
    ASSERT_TRUE(read_header("00000001"));
    screen.on("LinesForm")
        .inspect([this](Window&) {
            // GETROW loads row 1 into POD, and PUTROW stores the changed buffer back without any
            // row action, yet OK still writes it.
            form_->Lines.GETROW(1);
            POD.ITEMNUMBER = "DETAILED";
            form_->Lines.PUTROW(1);
        })
        .click("?OK");
    EXPECT_EQ(run(ChangeRecord), RequestCompleted);
    EXPECT_THAT(lines_on_file("00000001"), ElementsAre("1:DETAILED:5"));
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(InvoiceClassTest, DeleteAsksAndOnlyYesRemovesTheRow) {
    add_header("00000001");
    add_line("00000001", 1, "WIDGET", 5, 2);
    add_line("00000001", 2, "NUT", 1, 1);
    add_line("00000001", 3, "BOLT", 2, 1);
    ASSERT_TRUE(read_header("00000001"));
    // The first Delete is answered No and the second Yes, in the order the answers are queued
    // below.
    screen.on("LinesForm").pick_row("?List", 2).click("?Delete").click("?Delete").click("?OK");
    screen.expect_message("Are you sure that you want to delete this row?").answer("&No");
    screen.expect_message("Are you sure that you want to delete this row?").answer("&Yes");
    EXPECT_EQ(run(ChangeRecord), RequestCompleted);
    // Each Delete runs GETEDITROW, RESETFROMASK and CALCTOTALS whether or not it is confirmed.
    // Only the remaining WIDGET and BOLT reach BEFOREADDINGCHILD.
    EXPECT_THAT(calls_from("GETEDITROW"),
                ElementsAre("GETEDITROW(3)", "RESETFROMASK(3,2)", "CALCTOTALS", "GETEDITROW(3)",
                            "RESETFROMASK(3,1)", "CALCTOTALS", "BEFOREADDINGCHILD(WIDGET)",
                            "BEFOREADDINGCHILD(BOLT)", "COMMIT"));
    EXPECT_THAT(lines_on_file("00000001"), ElementsAre("1:WIDGET:5", "3:BOLT:2"));
    EXPECT_EQ(screen.messages()[0].request.caption, "Are you sure?");
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(InvoiceClassTest, RefusedEditorValueKeepsTheFocusAndLookupFillsTheColumn) {
    add_header("00000001");
    add_line("00000001", 1, "WIDGET", 5, 2);
    ASSERT_TRUE(read_header("00000001"));
    screen.on("LinesForm")
        .click("?Insert")
        .type("?EditQuantity", "-1")
        .focus("?EditItem")
        .inspect([](Window& w) { EXPECT_EQ(w.focus(), w.number("?EditQuantity")); })
        .type("?EditQuantity", "2")
        .click("?EditItem:Lookup") // cancelled
        .inspect([this](Window& w) {
            EXPECT_EQ(w.focus(), w.number("?EditItem"));
            form_->EditItem.chosen = "LOOKEDUP";
        })
        .click("?EditItem:Lookup")
        .inspect([](Window& w) { EXPECT_EQ(w.screen_text(w.number("?EditItem")), "LOOKEDUP"); })
        .click("?OK");
    // Started before the form exists: the refusal is wired once the form is up.
    screen.on("LinesForm");
    // The log is cleared so the checks below see only this run.
    log.clear();
    GLOBALREQUEST = ChangeRecord;
    {
        // The form is built by hand, with its header fields bound to POH, so that the refusal
        // below can be set before RUN starts.
        Window w(test::lines_form_decl());
        w.bind("?POH:LOCATION", FieldRef(POH.LOCATION));
        w.bind("?POH:PONUMBER", FieldRef(POH.PONUMBER));
        w.bind("?POH:VENDCODE", FieldRef(POH.VENDCODE));
        test::LinesForm form(w, log);
        // Negative quantities are refused, so -1 keeps the focus in EditQuantity until 2 is typed.
        form.EditQuantity.refuse = [](const Value& v) { return v.number() < Num(0); };
        // form_ lets the scripted inspect steps reach this form. It is cleared before the form
        // leaves scope, so no later step can use it.
        form_ = &form;
        EXPECT_EQ(form.RUN(), RequestCompleted);
        form_ = nullptr;
    }
    // The refused -1 was still logged as accepted.
    EXPECT_THAT(log, ::testing::Contains("EditQuantity.TAKEACCEPTED(-1)"));
    CallLog lookups;
    // calls_from starts at the first look-up. Of what follows, only look-ups and accepted entries
    // are kept, so the cancelled look-up must leave no accepted entry between the two look-ups.
    for (const std::string& c : calls_from("EditItem.LOOKUP"))
        if (c.rfind("EditItem.LOOKUP", 0) == 0 || c.rfind("EditItem.TAKEACCEPTED", 0) == 0)
            lookups.push_back(c);
    EXPECT_THAT(lookups, ElementsAre("EditItem.LOOKUP", "EditItem.LOOKUP", "EditItem.TAKEACCEPTED(LOOKEDUP)"))
        << "a cancelled look-up runs no accepted handling";
    EXPECT_THAT(lines_on_file("00000001"), ElementsAre("1:WIDGET:5", "2:LOOKEDUP:2"));
}

TEST_F(InvoiceClassTest, PopupMenuOffersTheActionsAndViewOffersNone) {
    add_header("00000001");
    add_line("00000001", 1, "WIDGET", 5, 2);
    add_line("00000001", 2, "NUT", 1, 1);
    ASSERT_TRUE(read_header("00000001"));
    // A right click in the list opens the pop-up menu, which is scripted separately. Its third
    // choice deletes the picked row after the same confirmation.
    screen.on("LinesForm").pick_row("?List", 2).click_at("?List", 10, 40, MouseRight).click("?OK");
    screen.on("PopupMenu").click("?Choice3");
    screen.expect_message("Are you sure that you want to delete this row?").answer("&Yes");
    EXPECT_EQ(run(ChangeRecord), RequestCompleted);
    EXPECT_THAT(lines_on_file("00000001"), ElementsAre("1:WIDGET:5"));

    ASSERT_TRUE(read_header("00000001"));
    log.clear();
    screen.on("LinesForm")
        .inspect([](Window& w) {
            // A view request disables all three action buttons.
            EXPECT_TRUE(w.control("?Insert").disabled);
            EXPECT_TRUE(w.control("?Change").disabled);
            EXPECT_TRUE(w.control("?Delete").disabled);
        })
        .press("?List", InsertKey)
        .press("?List", DeleteKey)
        .double_click_row("?List", 1)
        .click("?Cancel");
    EXPECT_EQ(run(ViewRecord), RequestCancelled);
    // Neither the Insert and Delete keys nor a double click open a row for editing when viewing.
    EXPECT_TRUE(calls_from("GETEDITROW").empty());
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(InvoiceClassTest, ContinuedInsertStopsAtTheFirstBlankRow) {
    add_header("00000001");
    add_line("00000001", 1, "WIDGET", 5, 2);
    ASSERT_TRUE(read_header("00000001"));
    // With continue_insert set, a Tab from the last column of a filled row starts another row at
    // EditQuantity. Leaving that row blank gives it up, so only A is added.
    screen.on("LinesForm")
        .inspect([this](Window&) { form_->Lines.continue_insert = true; })
        .click("?Insert")
        .type("?EditQuantity", "1")
        .type("?EditItem", "A")
        .press("?EditCost", TabKey)
        .inspect([](Window& w) { EXPECT_EQ(w.focus(), w.number("?EditQuantity")); })
        .press(TabKey)
        .press(TabKey)
        .press(TabKey)
        .click("?OK");
    EXPECT_EQ(run(ChangeRecord), RequestCompleted);
    EXPECT_THAT(log, ::testing::Contains("RESETFROMASK(1,2)")) << "the blank row was given up";
    EXPECT_THAT(lines_on_file("00000001"), ElementsAre("1:WIDGET:5", "2:A:1"));
    EXPECT_TRUE(screen.failures().empty());
}

} // namespace
