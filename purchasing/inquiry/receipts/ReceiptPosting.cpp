/*
 * Posts one PO detail line held in POD into inventory. post_receipt_line either settles a line
 * with nothing received now, or reads the item, refuses values that would overflow their fields,
 * and then updates the item, adds history and serial records, updates the vendor's PO item cost
 * and writes the daily audit. Each step answers 0 or an error code and fills PostingFailure. The
 * first nonzero code stops the chain, and writes already made stay. check_receipt_serial and
 * serial_message check a serial number separately.
 */
#include "purchasing/inquiry/receipts/ReceiptPosting.h"

#include "platform/global/data/Files.h"
#include "platform/runtime/ErrorCodes.h"
#include "purchasing/common/OpenQuantity.h"
#include "purchasing/common/Overflow.h"
#include "purchasing/common/VendorItem.h"

#include <cstring>

namespace receipts {

namespace {

using kov::Num;

// Both codes mean "no such record" and are not treated as failures.
bool not_found(int code) {
    return code == kov::ErrRecordNotFound || code == kov::ErrRecordNotAvailable;
}

int fail(FILEMANAGER& file, int code, PostingFailure& failure) {
    failure.code = code;
    failure.file = file.name();
    // The file's error text is copied only when its last error is the code being reported.
    failure.detail = file.ERRORCODE() == code ? file.ERROR() : std::string();
    return code;
}

// Reads the item of the line; `found` tells whether it is on file. 0, or a failed read's code.
int read_item(const PostingSettings& s, bool& found, PostingFailure& failure) {
    FILEMANAGER& items = ACCESS.IN02INVITEM;
    items.CLEAR();
    INI.Location = s.Location;
    INI.ItemNumber = POD.ITEMNUMBER;
    const int rc = items.TRYFETCH(INI.UKLOCATIONITEM);
    found = rc == 0;
    // A missing item is not a failure; found tells the caller.
    if (rc != 0 && !not_found(rc)) return fail(items, rc, failure);
    return 0;
}

void lower_on_order(const Num& by) {
    // Floors at zero: 3 on order lowered by 5 gives 0.
    Num left = INI.QtyOnOrder.num() - by;
    INI.QtyOnOrder = left < Num(0) ? Num(0) : left;
}

// "" when every value posting the line computes fits its field (the line's received quantity;
// with its item found, the item's on-hand quantity, inventory value and average cost, and the
// history's extended cost); otherwise the refusal naming the first that does not.
std::string posting_refusal(const PostingSettings& s, const Num& received, bool found) {
    using purchasing::check_fits;
    const std::string of = " of item " + POD.ITEMNUMBER.clip();
    std::string why =
        check_fits<decltype(POD.QTYRECEIVED)>("The quantity received" + of, POD.QTYRECEIVED + received);
    // With no item, or a blank item number, only the line's received quantity is checked.
    if (!why.empty() || !found || POD.ITEMNUMBER.blank()) return why;
    const Num on_hand = INI.QtyOnHand + received;
    // Mirrors PostReceiptToItem: average costing adds received times unit cost, otherwise the new
    // on-hand quantity is valued at standard cost.
    const Num value = s.CostingMethod == "A" ? INI.InventoryValue + received * POD.COST.num()
                                             : on_hand * INI.StandardCost.num();
    if (!(why = check_fits<decltype(INI.QtyOnHand)>("The quantity on hand" + of, on_hand)).empty())
        return why;
    if (!(why = check_fits<decltype(INI.InventoryValue)>("The inventory value" + of, value)).empty())
        return why;
    // Checked only for a nonzero on-hand quantity; for example, a value of 150.00 over 4 on hand
    // gives 37.5000.
    if (!on_hand.is_zero() && !(why = check_fits<decltype(INI.AverageCost)>(
                                    "The average cost" + of, (value.rounded(2) / on_hand).rounded(4)))
                                   .empty())
        return why;
    return check_fits<decltype(INTH.ExtCost)>("The received cost" + of, POD.COST.num() * received);
}

int PostReceiptToItem(const PostingSettings& s, const Num& received, const Num& open,
                      PostingFailure& failure) {
    // With 10 open: receiving 12 lowers on order by 10; receiving 4 lowers it by 4, and by 6 more
    // when closing, 10 in all.
    INI.QtyOnHand += received;
    if (received > open) {
        INI.QtyOnOrder -= open;
    } else {
        INI.QtyOnOrder -= received;
        if (s.Closing && open > received) INI.QtyOnOrder -= open - received;
    }
    if (s.CostingMethod == "A")
        INI.InventoryValue = INI.InventoryValue.num() + received * POD.COST.num();
    else
        INI.InventoryValue = INI.QtyOnHand.num() * INI.StandardCost.num();
    const Num on_hand = INI.QtyOnHand.num();
    // The average is the inventory value over on hand, rounded to 4 places; a zero result keeps
    // the previous average cost.
    const Num average = on_hand.is_zero() ? Num(0) : (INI.InventoryValue.num() / on_hand).rounded(4);
    if (!average.is_zero()) INI.AverageCost = average;
    INI.LastCost = POD.COST.num();
    // Keeps the quantity on order from going below zero after the subtractions.
    if (INI.QtyOnOrder.num() < Num(0)) INI.QtyOnOrder = 0;
    if (int rc = ACCESS.IN02INVITEM.TRYUPDATE()) return fail(ACCESS.IN02INVITEM, rc, failure);
    return 0;
}

int AddTransHistory(const PostingSettings& s, const Num& received, PostingFailure& failure) {
    FILEMANAGER& file = ACCESS.IN09TRANSHISTORY;
    file.CLEAR();
    INTH.Location = s.Location;
    INTH.ItemNumber = POD.ITEMNUMBER;
    INTH.Date = POD.DATERECEIVED.value();
    INTH.VendCode = s.VendCode;
    INTH.Reference = std::string(s.PoNumber.view());
    INTH.TransType = "P";
    INTH.Source = "PO";
    INTH.QtyOnHand = INI.QtyOnHand.num();
    INTH.Quantity2 = 0;
    INTH.Quantity = received;
    // Extended cost is the unit cost times the quantity received now, for example 2 at 5.00 gives
    // 10.00.
    INTH.ExtCost = POD.COST.num() * received;
    INTH.Amount2 = 0;
    INTH.PostMonth = s.PostMonth;
    INTH.Status = "R";
    if (int rc = file.TRYINSERT()) return fail(file, rc, failure);
    return 0;
}

int AddSerialRecord(const PostingSettings& s, PostingFailure& failure) {
    FILEMANAGER& file = ACCESS.IN04SERIAL;
    file.CLEAR();
    INSER.Location = s.Location;
    INSER.ItemNumber = POD.ITEMNUMBER;
    INSER.SerialNo = POD.SERIALNO;
    INSER.Description = POD.DESCRIPTION;
    INSER.Status = "O";
    // The item's two bytes just before its quantity on hand.
    std::memcpy(INSER.unnamed_259, reinterpret_cast<const unsigned char*>(&INI) + 318, 2);
    INSER.Cost = POD.COST.num();
    if (int rc = file.TRYINSERT()) return fail(file, rc, failure);
    return 0;
}

// The vendor's PO item of the line's item takes the unit cost as its last cost; nothing when
// the vendor has none at this location.
int UpdatePOItemLastCost(const PostingSettings& s, PostingFailure& failure) {
    FILEMANAGER& file = ACCESS.PO02POITEM;
    const purchasing::VendorItemLookup lookup =
        purchasing::find_vendor_item(s.Location, POD.ITEMNUMBER, s.VendCode, 1);
    // A read error fails the posting; a vendor with no PO item for the item is not an error.
    if (lookup.answer == purchasing::VendorItemLookup::Answer::ReadError)
        return fail(file, lookup.error, failure);
    if (!lookup.found()) return 0;
    POIT.Cost1 = POD.COST.num();
    if (int rc = file.TRYUPDATE()) return fail(file, rc, failure);
    return 0;
}

int AddDailyAudit(const PostingSettings& s, const ReceiptRow& row, bool item_found, PostingFailure& failure) {
    if (s.SkipDailyAudit) return 0;
    // The item's account is used only when the item was found.
    const kov::Str<15> item_account = item_found ? INI.GLAccount : kov::Str<15>();
    FILEMANAGER& file = ACCESS.IN06DAILYAUDIT;
    file.CLEAR();
    INDA.Location = s.Location;
    INDA.PostMonth = s.PostMonth;
    INDA.Date = POD.DATERECEIVED.value();
    INDA.ItemNumber = POD.ITEMNUMBER;
    INDA.Quantity = row.Received.num();
    INDA.Cost = POD.COST.num();
    INDA.Type = "R";
    INDA.Account2 = item_account;
    // The blanks take the location's accounts, else the company's.
    if (INDA.Account1.blank())
        INDA.Account1 = s.LocationAccount2.blank() ? s.CompanyAccount2 : s.LocationAccount2;
    if (INDA.Account2.blank())
        INDA.Account2 = s.LocationAccount1.blank() ? s.CompanyAccount1 : s.LocationAccount1;
    if (int rc = file.TRYINSERT()) return fail(file, rc, failure);
    return 0;
}

// A full close with nothing received now on this line: its open quantity leaves the item's
// quantity on order.
int close_untouched_line(const PostingSettings& s, const Num& open, PostingFailure& failure) {
    // Acts only when closing a line that has an item and a positive open quantity; a missing item
    // is skipped.
    if (!s.Closing || POD.ITEMNUMBER.blank() || !(open > Num(0))) return 0;
    bool found = false;
    if (int rc = read_item(s, found, failure)) return rc;
    if (!found) return 0;
    lower_on_order(open);
    if (int rc = ACCESS.IN02INVITEM.TRYUPDATE()) return fail(ACCESS.IN02INVITEM, rc, failure);
    return 0;
}

} // namespace

kov::Num receipt_ext_cost(const PO04PODetailRecord& line, const kov::Num& received_now, bool closing) {
    // When closing, 3 received before plus 2 now at 5.00 gives 25.00; otherwise the ordered 10 at
    // 5.00 gives 50.00.
    const Num quantity = closing ? line.QTYRECEIVED.num() + received_now : line.QTYORDER.num();
    return quantity * line.COST.num();
}

int post_receipt_line(const PostingSettings& s, const ReceiptRow& row, PostingFailure& failure) {
    const Num received = row.Received.num();
    // Open is taken before QTYRECEIVED is raised, and PostReceiptToItem relies on that value.
    const Num open = purchasing::open_quantity(POD).num();
    POD.EXTCOST = receipt_ext_cost(POD, received, s.Closing);
    if (received.is_zero()) {
        // Nothing received now: the line keeps the date and serial it had on file.
        POD.DATERECEIVED = row.DateOnFile;
        POD.SERIALNO = row.SerialOnFile;
        return close_untouched_line(s, open, failure);
    }

    bool found = false;
    if (int rc = read_item(s, found, failure)) return rc;
    // Any overflow is refused before the first write, so a refused line changes no file.
    if (std::string why = posting_refusal(s, received, found); !why.empty()) {
        failure = {PostingRefused, "", "", std::move(why)};
        return failure.code;
    }
    // Raised before the item update, so the serial test below sees the new total.
    POD.QTYRECEIVED += received;
    if (!POD.ITEMNUMBER.blank()) {
        if (found) {
            if (int rc = PostReceiptToItem(s, received, open, failure)) return rc;
            if (int rc = AddTransHistory(s, received, failure)) return rc;
            if (!POD.SERIALNO.blank()) {
                if (int rc = AddSerialRecord(s, failure)) return rc;
                // On a line ordering more than one and not yet fully received, the serial is
                // cleared once its serial record is written.
                if (POD.QTYORDER.num() > Num(1) && !(POD.QTYRECEIVED.num() == POD.QTYORDER.num()))
                    POD.SERIALNO.clear();
            }
        }
        // Runs for any item number, whether or not the item record was found.
        if (int rc = UpdatePOItemLastCost(s, failure)) return rc;
    }
    return AddDailyAudit(s, row, found && !POD.ITEMNUMBER.blank(), failure);
}

SerialVerdict check_receipt_serial(std::string_view location, std::string_view item, std::string_view serial,
                                   const kov::Num& received, PostingFailure& failure) {
    // A blank serial needs no check.
    if (kov::clip(serial).empty()) return SerialVerdict::Accepted;
    FILEMANAGER& items = ACCESS.IN02INVITEM;
    items.CLEAR();
    INI.Location = location;
    INI.ItemNumber = item;
    int rc = items.TRYFETCH(INI.UKLOCATIONITEM);
    if (rc != 0 && !not_found(rc)) {
        fail(items, rc, failure);
        return SerialVerdict::ReadFailed;
    }
    // An item that is not on file counts as not serialized.
    if (rc != 0 || !(INI.Serialized == "S")) return SerialVerdict::NotSerialized;
    if (!(received == Num(1))) return SerialVerdict::QuantityNotOne;
    FILEMANAGER& serials = ACCESS.IN04SERIAL;
    serials.CLEAR();
    INSER.Location = location;
    INSER.ItemNumber = item;
    INSER.SerialNo = serial;
    rc = serials.TRYFETCH(INSER.AKLOCITEMSERIAL);
    // An existing serial record for this location, item and serial means it was already received.
    if (rc == 0) return SerialVerdict::AlreadyReceived;
    if (!not_found(rc)) {
        fail(serials, rc, failure);
        return SerialVerdict::ReadFailed;
    }
    return SerialVerdict::Accepted;
}

std::string_view serial_message(SerialVerdict verdict) {
    switch (verdict) {
    case SerialVerdict::NotSerialized:
        return "This is not a serialized item.";
    case SerialVerdict::QuantityNotOne:
        return "Quantity received must be 1 for serial item.";
    case SerialVerdict::AlreadyReceived:
        return "This serial number is already received.";
    // Accepted and ReadFailed have no message text.
    default:
        return "";
    }
}

} // namespace receipts
