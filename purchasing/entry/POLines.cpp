// UpdatePO03PurOrders.Lines and its column editors.
#include "common/CALENDARBRESK.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/RecordGuard.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"
#include "purchasing/common/Overflow.h"
#include "purchasing/common/VendorItem.h"
#include "purchasing/entry/LineDefaults.h"
#include "purchasing/entry/POForm.h"

namespace entry {

// ---- Lines

void POLines::forget_row() {
    // Clears what GETEDITROW remembered of a row, so the next insert or change has no earlier item
    // or quantities to reverse.
    remembered_item = "";
    remembered_qty = kov::Num(0);
    remembered_received = kov::Num(0);
}

// Gives each new line the header's vendor before it is added; returning 0 lets the add go on.
int POLines::BEFOREADDINGCHILD() {
    POD.VendCode = POH.VENDCODE;
    return 0;
}

// Sums the extended-cost column over the list's rows, which count from 1, then has the form work
// out tax and total from the subtotal it holds.
void POLines::CALCTOTALS() {
    kov::Num sum(0);
    for (int i = 1; i <= RECORDS(); ++i)
        sum = sum + VALUE(i, ColExtCost).number();
    // The entries refuse a subtotal the form cannot hold; one that comes about anyway (lines
    // read from the file) leaves the totals as they stand, and the save refuses it.
    if (kov::fits<decltype(form_.LOC.TOTALEXTCOST)>(sum)) form_.LOC.TOTALEXTCOST = sum;
    // Runs even when the new sum was not stored, so the totals follow the subtotal the form still
    // holds.
    form_.recalculate_totals();
    if (!busy()) form_.RESET(false);
}

// Notes which edit is starting. For a change or delete it remembers the row's item, ordered and
// received quantities as they stood, so that RESETFROMASK and queue_change can post the on-order
// difference.
void POLines::GETEDITROW(int action) {
    insert_flag = action == SINV::InsertAction;
    change_flag = action == SINV::ChangeAction;
    delete_flag = action == SINV::DeleteAction;
    if (insert_flag) {
        forget_row();
        if (RECORDS() == 0) form_.location_fixed_ = true; // the first line fixes the location
        // On a stored order the vendor, address and location stay read-only; on a new one only the
        // location locks, once the first line fixes it.
        form_.read_only_keys(form_.REQUEST == kov::ChangeRecord);
    } else {
        remembered_item = POD.ITEMNUMBER;
        remembered_qty = POD.QTYORDER.num();
        remembered_received = POD.QTYRECEIVED.num();
    }
    INVOICECLASS::GETEDITROW(action);
}

// A row with no quantity, no description and no extended cost counts as empty whatever its item;
// any other row is left to the base class.
bool POLines::ISEMPTYROW() {
    if (POD.QTYORDER.num() == kov::Num(0) && POD.DESCRIPTION.clip().empty() &&
        POD.EXTCOST.num() == kov::Num(0))
        return true;
    return INVOICECLASS::ISEMPTYROW();
}

// Checks each row's quantity times cost, and the order totals built from those rows, against what
// the fields can hold. It returns the first refusal message, or an empty string when everything
// fits.
std::string POLines::overflow_refusal() const {
    // The row being edited is read from the POD buffer, so unsaved typing counts; 0 matches no row
    // when nothing is being edited.
    const int editing = EDITACTION() != SINV::NoAction ? EDITROW() : 0;
    kov::Num sum(0);
    for (int i = 1; i <= RECORDS(); ++i) {
        const kov::Num qty = i == editing ? POD.QTYORDER.num() : VALUE(i, ColQtyOrder).number();
        const kov::Num cost = i == editing ? POD.COST.num() : VALUE(i, ColCost).number();
        if (std::string m = purchasing::check_ext_cost(qty * cost); !m.empty()) return m;
        // The edited row adds its cost rounded to four places, as the column would store it; other
        // rows add their stored extended cost.
        sum = sum + (i == editing ? (qty * cost).rounded(4) : VALUE(i, ColExtCost).number());
    }
    // The header's tax rate and freight go into the check, the same inputs recalculate_totals
    // uses.
    return purchasing::check_order_totals(sum, POH.SALESTAXRATE.num(), POH.FREIGHTAMT.num());
}

// Writes quantity times cost into the row's extended cost only when neither the line nor the order
// totals would overflow. The totals are recalculated either way, and any refusal goes back to the
// editor to show.
std::string POLines::apply_ext_cost() {
    // The buffer may hold a row that is no longer in the list (an insert dropped with Esc).
    std::string refusal = purchasing::check_ext_cost(POD.QTYORDER.num() * POD.COST.num());
    // overflow_refusal sees only rows in the list, so the row on its own is checked first.
    if (refusal.empty()) refusal = overflow_refusal();
    if (refusal.empty()) POD.EXTCOST = POD.QTYORDER.num() * POD.COST.num();
    form_.recalculate_totals();
    return refusal;
}

// Shows the message through the shared line-entry refusal on this list's window; the editors
// return its result from TAKEACCEPTED.
int POLines::refuse(SBRW::EDITENTRYCLASS& editor, const std::string& message) {
    return purchasing::refuse_line_entry(editor, window(), message);
}

// Runs when a row's edit ends. A finished insert or delete posts its on-order change here, while a
// change is posted by queue_change when the quantity editor closes.
void POLines::RESETFROMASK(int action, int response) {
    apply_ext_cost(); // the row has ended: its editors refused what would not fit
    // Only what the person confirmed counts: a declined delete or an abandoned insert changes
    // nothing on order.
    const bool done = response == kov::RequestCompleted;
    const std::string location = POH.LOCATION.clip();
    if (delete_flag) {
        // A deleted row takes its open quantity off order, worked out from the ordered and
        // received values remembered before the row left the buffer.
        if (done)
            form_.OnOrder.add(location, remembered_item.clip(),
                              -open_quantity(remembered_qty.num(), remembered_received.num()));
        delete_flag = false;
        forget_row();
    } else if (insert_flag) {
        if (done)
            form_.OnOrder.add(location, POD.ITEMNUMBER.clip(),
                              open_quantity(POD.QTYORDER.num(), POD.QTYRECEIVED.num()));
        insert_flag = false;
        forget_row();
    }
    // The base class runs last, after the flags and remembered values are cleared.
    INVOICECLASS::RESETFROMASK(action, response);
}

// Posts a changed row to the on-order quantities. A new item takes the old open quantity off the
// old item and adds the new one to the new item. The same item gets only the difference: an open
// quantity of 10 that becomes 7 adds -3.
void POLines::queue_change() {
    const std::string location = POH.LOCATION.clip();
    const kov::Num before = open_quantity(remembered_qty.num(), remembered_received.num());
    const kov::Num now = open_quantity(POD.QTYORDER.num(), POD.QTYRECEIVED.num());
    if (POD.ITEMNUMBER != remembered_item) {
        form_.OnOrder.add(location, remembered_item.clip(), -before);
        form_.OnOrder.add(location, POD.ITEMNUMBER.clip(), now);
    } else if (now != before) {
        form_.OnOrder.add(location, POD.ITEMNUMBER.clip(), now - before);
    }
    // Clearing the flag keeps the change from being posted twice.
    change_flag = false;
    forget_row();
}

void POLines::SETQUEUERECORD() {
    // Each row shows the lead time of its own PO item (the vendor's, at the location).
    form_.LOC.LEADTIME = 0;
    // POIT is kept around the lookup, so showing a row leaves that buffer as it was.
    const kov::RecordGuard kept(POIT);
    if (purchasing::find_vendor_item(POH.LOCATION, POD.ITEMNUMBER, POH.VENDCODE, std::nullopt).found())
        form_.LOC.LEADTIME = POIT.LEADTIME.value();
}

// ---- Editors

int POEditor::TAKESELECTED() {
    // Remembers the item as the column is entered, so the item editor can tell whether the item
    // was changed.
    lines_.kept_item = POD.ITEMNUMBER;
    return 0;
}

// A quantity that would overflow the line or the totals is refused, and the extended cost keeps
// its old value.
int EditQuantityClass::TAKEACCEPTED() {
    if (const std::string refusal = lines_.apply_ext_cost(); !refusal.empty())
        return lines_.refuse(*this, refusal);
    return 0;
}

// Closing the quantity editor during a change posts the on-order difference; queue_change clears
// change_flag, so this happens once for each change.
void EditQuantityClass::KILL() {
    if (lines_.change_flag) lines_.queue_change();
    POEditor::KILL();
}

int EditCostClass::TAKEACCEPTED() {
    if (const std::string refusal = lines_.apply_ext_cost(); !refusal.empty())
        return lines_.refuse(*this, refusal);
    return 0;
}

// Remembers the item as entered and gives INI the order's location before the column is used.
int EditItemClass::TAKESELECTED() {
    lines_.kept_item = POD.ITEMNUMBER;
    INI.Location = POH.LOCATION;
    return 5;
}

// The lookup starts from the item typed; if the lookup is not completed, the item stays as typed.
int EditItemClass::LOOKUP() {
    POIT.ItemNumber = POD.ITEMNUMBER;
    if (form_.look_up(POForm::Run::ItemLookup) != kov::RequestCompleted) return 5;
    POD.ITEMNUMBER = POIT.ItemNumber;
    DISPLAY();
    return 0;
}

int EditItemClass::TAKEACCEPTED() {
    // For a required item left blank, the lookup is offered when the location has no PO item with
    // a blank number. Cancelling that lookup revalidates the field and stops here.
    if (POD.ITEMNUMBER.clip().empty() && REQUIRED) {
        POIT.Location = POH.LOCATION;
        POIT.ItemNumber = "";
        if (ACCESS.PO02POITEM.TRYFETCH(POIT.PKLOCITEMSEQ) != 0) {
            if (form_.look_up(POForm::Run::ItemLookup) == kov::RequestCompleted) {
                POD.ITEMNUMBER = POIT.ItemNumber;
            } else {
                REVALIDATE();
                return 5;
            }
        }
    }
    // Only a changed item fills the row's defaults again, so accepting the same item keeps what
    // the person set on the row.
    if (POD.ITEMNUMBER != lines_.kept_item) {
        // The row is copied first so it can be put back if the new item's cost would overflow.
        const PO04PODetailRecord before = POD;
        const LineItemFound found =
            default_line_from_item(POH.LOCATION.clip(), POH.VENDCODE.clip(), POH.DATE.value());
        default_line_cost(INCO.CostingMethod.clip(), found);
        if (const std::string refusal = lines_.overflow_refusal(); !refusal.empty()) {
            // The item's cost would not fit the line: the row keeps what it had, and the item
            // stays typed for the person to change (Esc leaves the row as it was).
            const kov::Str<25> item = POD.ITEMNUMBER;
            POD = before;
            POD.ITEMNUMBER = item;
            return lines_.refuse(*this, refusal);
        }
        form_.LOC.LEADTIME = found.lead_time;
        // Warns only when the item is in inventory but has no PO item for this vendor.
        if (!found.po_item && found.inventory_item)
            kov::MESSAGE("PO item not on file for this vendor.", "Warning", kov::MessageIcon::Information);
        // Marks the item as applied, so accepting it again does not reset the defaults.
        lines_.kept_item = POD.ITEMNUMBER;
    }
    // The extended cost is checked and worked out again even when the item did not change.
    if (const std::string refusal = lines_.apply_ext_cost(); !refusal.empty())
        return lines_.refuse(*this, refusal);
    // Displays only while the window is open.
    if (window()->is_open()) window()->display();
    return 0;
}

int EditDueDateClass::TAKESELECTED() {
    lines_.kept_item = POD.ITEMNUMBER;
    return 0;
}

// Uses the module's shared date lookup on the line's due date.
int EditDueDateClass::LOOKUP() {
    return module::look_up_date(*this, POD.DATE);
}

} // namespace entry
