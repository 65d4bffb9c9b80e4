// The line lists at the screen (the Qt display, offscreen) on the demo company: an item picked
// from the purchase-order line's look-up fills the row, every line editor sits on its row and
// shows its whole value (a long description from its start), the receipt list draws its two-line rows with
// every column in sight, and the generation window's frames hold their buttons; after a line is deleted the
// row left highlighted can be changed and deleted.
#include "platform/display/qt/QtDisplay.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Threads.h"
#include "tests/display/QtTestSupport.h"
#include "tests/host/DemoOnScreen.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

using namespace kov;
using kov::test::pump_until;

namespace {

// Drives the demo company's purchase-order line lists through the offscreen Qt display, as a clerk
// would. The fixture adds helpers to the inherited DemoOnScreen ones (start, press, type_and_tab,
// focused, shown, gone, ended). answer and cancel deal with message boxes and discard questions.
// table, line_rect and expect_on_line turn a list row into window coordinates and check that an
// editor lies on it. Each test opens its window, works it, and closes everything back to ended().
// The first test also reads the saved records under ProcedureLock afterwards to check what the
// screen wrote.
class LineListsOnScreen : public test::DemoOnScreen {
protected:
    // Clicks the button of this label on the open message box.
    void answer(const char* label) {
        // Matches the label exactly, ampersand included (for example "&Yes"), and clicks every
        // button that carries it.
        for (QAbstractButton* b : screen_.open_dialog()->findChildren<QAbstractButton*>())
            if (b->text() == label) b->click();
    }
    // Cancel, and Yes should the form ask whether to discard what was typed.
    bool cancel(const char* form) {
        press(form, "?Cancel");
        // Waits for whichever comes first, the form closing or a question appearing; the result is
        // ignored because the next line handles both outcomes.
        pump_until(
            [&] { return screen_.window_widget(form) == nullptr || screen_.open_dialog() != nullptr; });
        // A question only comes when the form holds typed changes; Yes discards them so the form
        // can close.
        if (screen_.open_dialog()) answer("&Yes");
        // The answer reflects whether the form really closed, not just that Cancel was pressed.
        return gone(form);
    }
    // "?List" is a form's line list; the look-up and browse windows name theirs "?Browse:1".
    QTableWidget* table(const char* window, const char* id = "?List") {
        return qobject_cast<QTableWidget*>(control(window, id));
    }
    // The rectangle of a table row's line in the window's coordinates.
    static QRect line_rect(QTableWidget* t, int table_row) {
        // visualRect is in viewport coordinates, so it is mapped through the viewport, which
        // counts the header and the frame.
        const QRect r = t->visualRect(t->model()->index(table_row, 0));
        const QPoint top = t->viewport()->mapTo(t->window(), QPoint(0, r.top()));
        // The width is the viewport's rather than column 0's, so the rectangle covers the whole
        // visible line.
        return {top.x(), top.y(), t->viewport()->width(), r.height()};
    }
    // An editor sits on a line when its middle lies on it and it starts within a pixel (the list's frame) of
    // it.
    static void expect_on_line(QWidget* editor, QTableWidget* t, int table_row, const char* what) {
        ASSERT_TRUE(editor && editor->isVisible()) << what;
        const QRect line = line_rect(t, table_row);
        const QRect at(editor->mapTo(editor->window(), QPoint(0, 0)), editor->size());
        // The point is taken just inside the line's left edge, so only the editor's vertical
        // middle is tested and its x position never matters.
        EXPECT_TRUE(line.contains(QPoint(line.left() + 1, at.center().y())))
            << what << " at y " << at.top() << ".." << at.bottom() << ", its line " << line.top() << ".."
            << line.bottom();
        // One pixel of slack allows for the list's frame.
        EXPECT_LE(std::abs(at.top() - line.top()), 1) << what;
    }
};

TEST_F(LineListsOnScreen, ItemPickedFromTheLookupFillsTheRowAndEditorsSitOnIt) {
    // The order made below is expected to take this next PO number; the record check at the end
    // looks the saved line up by it.
    std::string po;
    {
        // The hold ends with this block, before any window is driven.
        ProcedureLock::Hold hold;
        ASSERT_EQ(ACCESS.PO01POCompany.OPEN(), 0);
        ACCESS.PO01POCompany.TRYFETCHFIRST();
        po = POCO.NextPONumber.clip();
        ACCESS.PO01POCompany.CLOSE();
    }
    const char* browse = "BrowsePO03PurchaseOrders";
    const char* form = "UpdatePO03PurOrders";
    const char* lookup = "BROWSEPO02ITEMFILEFORLOCATION";
    ASSERT_NO_FATAL_FAILURE(new_order_for("DELTA"));
    press(form, "?Insert");
    // Quantity comes first on a new line; after its Tab the item editor should have the focus.
    type_and_tab(form, "?EditQuantity", "4");
    ASSERT_TRUE(focused(form, "?EditItem"));
    press(form, "?EditItem:Lookup");
    ASSERT_TRUE(shown(lookup));
    QTableWidget* items = table(lookup, "?Browse:1");
    ASSERT_TRUE(items);
    int row = -1;
    // Rescanned on each pump until the look-up has loaded; the row < 0 condition stops at the
    // first CLEAN-GLASS row whose vendor is DELTA.
    ASSERT_TRUE(pump_until([&] {
        for (int r = 0; r < items->rowCount() && row < 0; ++r)
            if (items->item(r, 0) && items->item(r, 0)->text().trimmed() == "CLEAN-GLASS" &&
                items->item(r, 1) && items->item(r, 1)->text().trimmed() == "DELTA")
                row = r;
        return row >= 0;
    })) << "CLEAN-GLASS of DELTA is not in the look-up";
    const QRect cell = items->visualRect(items->model()->index(row, 0));
    // Clicking the cell's centre selects that row; the short pump lets the selection settle before
    // Select reads it.
    test::click_at(items->viewport(), cell.center().x(), cell.center().y());
    test::pump(100);
    press(lookup, "?Select");
    ASSERT_TRUE(focused(form, "?EditItem"));

    // Tab through the row: each editor on the row, the due date whole.
    QTableWidget* lines = table(form);
    ASSERT_TRUE(lines);
    // A horizontal scroll maximum of 0 means every column fits in the view.
    EXPECT_EQ(lines->horizontalScrollBar()->maximum(), 0) << "a column lies past the right edge";
    // The list follows the expected Tab order; each pass asserts focus, checks placement, then
    // Tabs to the next id.
    for (const char* id : {"?EditItem", "?EditItem:Lookup", "?EditVendorItem", "?EditDescription",
                           "?EditUnit", "?EditDueDate", "?EditDueDate:Lookup"}) {
        ASSERT_TRUE(focused(form, id)) << id;
        expect_on_line(control(form, id), lines, 0, id);
        if (std::string(id) == "?EditDueDate") {
            auto* due = qobject_cast<QLineEdit*>(control(form, id));
            ASSERT_TRUE(due);
            const std::string text = due->text().toStdString();
            // Moving the cursor to the end would scroll a too-narrow editor; position 0 at x 3
            // shows the first character is still in view.
            EXPECT_EQ(text.size(), 8u) << text;
            due->end(false);
            EXPECT_EQ(due->cursorPositionAt(QPoint(3, due->height() / 2)), 0)
                << "the due date's first character is out of sight: " << text;
        }
        test::press(control(form, id), Qt::Key_Tab);
    }
    // Quantity no longer has the focus, yet its editor must still sit on row 0.
    ASSERT_TRUE(focused(form, "?EditCost"));
    expect_on_line(control(form, "?EditCost"), lines, 0, "?EditCost");
    expect_on_line(control(form, "?EditQuantity"), lines, 0, "?EditQuantity");
    // Tabbing out of Cost commits it before OK saves the order.
    test::press(control(form, "?EditCost"), Qt::Key_Tab);
    test::pump(100);
    press(form, "?OK");
    ASSERT_TRUE(gone(form));
    press(browse, "?Close");
    ASSERT_TRUE(ended());

    // This hold lasts to the end of the test, covering both files' reads.
    ProcedureLock::Hold hold;
    ASSERT_EQ(ACCESS.PO04PODetail.OPEN(), 0);
    ASSERT_EQ(ACCESS.PO02POITEM.OPEN(), 0);
    POD.Location = "MAIN";
    POD.PONumber = po;
    POD.LINE = 1;
    ASSERT_EQ(ACCESS.PO04PODetail.TRYFETCH(POD.PKLOCPOLINE), 0) << "no line saved on " << po;
    ACCESS.PO02POITEM.CLEAR();
    POIT.Location = "MAIN";
    POIT.ItemNumber = "CLEAN-GLASS";
    // The loop body is empty by design; TRYNEXT walks this item's records until the DELTA one, and
    // the assert below fails if the item's records end first.
    ACCESS.PO02POITEM.SET(POIT.PKLOCITEMSEQ, POIT.PKLOCITEMSEQ, 2);
    while (ACCESS.PO02POITEM.TRYNEXT() == 0 && POIT.ItemNumber == "CLEAN-GLASS" && POIT.VendCode != "DELTA") {
    }
    ASSERT_EQ(POIT.VendCode.clip(), "DELTA");
    EXPECT_EQ(POD.ITEMNUMBER.clip(), "CLEAN-GLASS");
    EXPECT_EQ(POD.DESCRIPTION.clip(), POIT.Description.clip());
    EXPECT_EQ(POD.VENDORITEM.clip(), POIT.VendorItem.clip());
    EXPECT_EQ(POD.UOM.clip(), POIT.UOM.clip());
    EXPECT_GT(POD.DATE.value(), 0);
    EXPECT_GT(POD.COST.num(), Num(0));
    // Cost times the quantity 4 typed on the screen.
    EXPECT_EQ(POD.EXTCOST.num(), POD.COST.num() * Num(4));
    ACCESS.PO02POITEM.CLOSE();
    ACCESS.PO04PODetail.CLOSE();
}

TEST_F(LineListsOnScreen, RowLeftHighlightedAfterALineDeleteCanBeChangedAndDeleted) {
    const char* browse = "BrowsePO03PurchaseOrders";
    const char* form = "UpdatePO03PurOrders";
    start(browse);
    ASSERT_TRUE(shown(browse));
    press(browse, "?Change");
    ASSERT_TRUE(shown(form));
    QTableWidget* lines = table(form);
    ASSERT_TRUE(lines);
    // At least two lines are needed so that a line remains after the delete and rows - 2 is a
    // valid row.
    ASSERT_TRUE(pump_until([&] { return lines->rowCount() >= 2; }));
    const int rows = lines->rowCount();
    const QRect last = lines->visualRect(lines->model()->index(rows - 1, 0));
    // Clicking the last line makes it current; its deletion is what leaves a row highlighted.
    test::click_at(lines->viewport(), last.center().x(), last.center().y());
    ASSERT_TRUE(pump_until([&] { return lines->currentRow() == rows - 1; }));
    press(form, "?Delete");
    ASSERT_TRUE(pump_until([&] { return screen_.open_dialog() != nullptr; })) << "no question";
    answer("&Yes");
    ASSERT_TRUE(pump_until([&] { return lines->rowCount() == rows - 1; }));
    EXPECT_TRUE(pump_until([&] {
        return control(form, "?Change")->isEnabled() && control(form, "?Delete")->isEnabled();
    })) << "Change and Delete stay greyed";
    // With 3 lines, deleting index 2 should leave index 1, the new last line, current.
    EXPECT_EQ(lines->currentRow(), rows - 2) << "the row now last is highlighted";
    press(form, "?OK");
    ASSERT_TRUE(gone(form));
    press(browse, "?Close");
    ASSERT_TRUE(ended());
}

TEST_F(LineListsOnScreen, ReceiptRowsTakeTwoLinesWithEveryColumnInSight) {
    const char* browse = "BrowsePO03PurchaseOrdersForClosing";
    const char* form = "UpdatePO03PurOrdersToClose";
    start(browse);
    ASSERT_TRUE(shown(browse));
    press(browse, "?Post");
    ASSERT_TRUE(shown(form));
    QTableWidget* lines = table(form);
    ASSERT_TRUE(lines);
    // The extra pump lets the two-line layout and the header height settle before measuring.
    ASSERT_TRUE(pump_until([&] { return lines->rowCount() >= 2; }));
    test::pump(100);
    // Every receipt fills two table rows, so the count is even.
    EXPECT_EQ(lines->rowCount() % 2, 0) << "each receipt row takes two lines";
    EXPECT_EQ(lines->horizontalScrollBar()->maximum(), 0) << "a column lies past the right edge";
    // A two-line heading is twice the height of a single table row.
    EXPECT_EQ(lines->horizontalHeader()->height(), 2 * lines->rowHeight(0)) << "the heading has both lines";
    // The first row: quantities and description on its first line, serial and extended cost on
    // its second.
    bool description_first = false, ext_cost_second = false;
    // Row 0 holding text with a comma is taken as the description, and row 1 holding text with a
    // point as the extended cost.
    for (int c = 0; c < lines->columnCount(); ++c) {
        if (lines->item(0, c) && lines->item(0, c)->text().contains(",")) description_first = true;
        if (lines->item(1, c) && lines->item(1, c)->text().contains(".")) ext_cost_second = true;
        if (lines->item(1, c) && !lines->item(1, c)->text().isEmpty()) {
            const QRect r = lines->visualRect(lines->model()->index(1, c));
            // Any filled cell on the second line must end within the viewport, not beyond its
            // right edge.
            EXPECT_LE(r.right(), lines->viewport()->width()) << "second line's column " << c;
        }
    }
    EXPECT_TRUE(description_first);
    EXPECT_TRUE(ext_cost_second);

    // Editing the row: the serial number's editor on its second line.
    press(form, "?Select");
    ASSERT_TRUE(focused(form, "?EditQtyReceived"));
    expect_on_line(control(form, "?EditQtyReceived"), lines, 0, "?EditQtyReceived");
    // The serial editor belongs to the second table row of the same receipt.
    expect_on_line(control(form, "?EditSerial"), lines, 1, "?EditSerial");
    auto* date = qobject_cast<QLineEdit*>(control(form, "?EditDateReceived"));
    ASSERT_TRUE(date);
    date->end(false);
    // As with the due date, position 0 near the left edge after end() means the date is not
    // scrolled.
    EXPECT_EQ(date->cursorPositionAt(QPoint(3, date->height() / 2)), 0)
        << "the date received is cut: " << date->text().toStdString();
    // Escape leaves row editing, so cancel() may meet the discard question and answer Yes.
    test::press(control(form, "?EditQtyReceived"), Qt::Key_Escape);
    test::pump(100);
    ASSERT_TRUE(cancel(form));
    press(browse, "?Close");
    ASSERT_TRUE(ended());
}

// A description longer than its editor: the editor reached with Tab shows its beginning, all of
// it selected, not its tail.
TEST_F(LineListsOnScreen, TheDescriptionEditorShowsTheStartOfALongDescription) {
    const char* form = "UpdatePO03PurOrders";
    // The box is bought from Boltco (and Evergreen), not from FastPak.
    ASSERT_NO_FATAL_FAILURE(new_order_for("BOLTCO"));
    // A mouse click on Insert opens a new line with the focus in Quantity.
    test::click(control(form, "?Insert"));
    ASSERT_TRUE(focused(form, "?EditQuantity"));
    type_and_tab(form, "?EditQuantity", "2");
    type_and_tab(form, "?EditItem", "BOX-181212");
    // The focus passing to the item's look-up button shows the typed item was accepted.
    ASSERT_TRUE(focused(form, "?EditItem:Lookup")) << "the item was not taken";
    test::press(control(form, "?EditItem:Lookup"), Qt::Key_Tab);
    ASSERT_TRUE(focused(form, "?EditVendorItem"));
    test::press(control(form, "?EditVendorItem"), Qt::Key_Tab);
    ASSERT_TRUE(focused(form, "?EditDescription"));
    auto* description = qobject_cast<QLineEdit*>(control(form, "?EditDescription"));
    ASSERT_TRUE(description);
    test::pump(100);
    ASSERT_TRUE(description->text().startsWith("Shipping box")) << description->text().toStdString();
    // The demo's descriptions fit the editor: a longer one typed over it, then the editor left
    // and reached again.
    test::type(description, "Shipping box 18 x 12 x 12 in, 25 per bundle, double wall, kraft, for the dock");
    test::press(description, Qt::Key_Tab);
    ASSERT_TRUE(focused(form, "?EditUnit"));
    // Shift+Tab returns to the description, reaching the editor again by keyboard.
    test::press(control(form, "?EditUnit"), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(focused(form, "?EditDescription"));
    test::pump(100);
    const QString text = description->text();
    ASSERT_TRUE(text.endsWith("for the dock")) << text.toStdString();
    // Without overflow the check below would prove nothing, so the test stops here.
    ASSERT_GT(QFontMetrics(description->font()).horizontalAdvance(text), description->width())
        << "the description fits its editor: nothing to show";
    EXPECT_EQ(description->selectedText(), text) << "typing replaces the whole description";
    // Position 0 at x 4 means the text's start is shown rather than its tail.
    EXPECT_EQ(description->cursorPositionAt(QPoint(4, description->height() / 2)), 0)
        << "the editor shows the description's tail";
    ASSERT_TRUE(close_everything());
}

TEST_F(LineListsOnScreen, GenerationWindowFramesHoldTheirControls) {
    const char* window = "CriteriaForGeneratingPOFromReq";
    start(window);
    ASSERT_TRUE(shown(window));
    test::pump(100);
    // Each control paired with the group box that should enclose it.
    const std::pair<const char*, const char*> inside[] = {{"?POTypeVendor", "?LOC:POTYPE"},
                                                          {"?POTypeDueDate", "?LOC:POTYPE"},
                                                          {"?LOC:CLASSFROM", "?OptionalGroup"},
                                                          {"?LookupVendorTo", "?OptionalGroup"},
                                                          {"?CalendarTo", "?OptionalGroup"}};
    for (const auto& [id, frame_id] : inside) {
        QWidget* w = control(window, id);
        auto* frame = qobject_cast<QGroupBox*>(control(window, frame_id));
        ASSERT_TRUE(w && frame) << id;
        // contentsRect leaves out the frame and its title, so a control overlapping the border or
        // title fails.
        const QRect in_frame(frame->mapTo(frame->window(), frame->contentsRect().topLeft()),
                             frame->contentsRect().size());
        const QRect at(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        // The whole control must lie inside, not only its top-left corner.
        EXPECT_TRUE(in_frame.contains(at))
            << id << " at y " << at.top() << ", inside its frame from y " << in_frame.top();
    }
    press(window, "?Cancel");
    ASSERT_TRUE(ended());
}

} // namespace
