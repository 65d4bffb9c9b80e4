// Posting one line of a receipt into inventory: the step the receipt form runs for every line it
// saves, inside the save's transaction, before the line itself is written.
//
// For a line with a quantity received now: the line's received quantity, extended cost, date and
// serial; the inventory item (on hand, on order, value, average and last cost); a transaction-
// history record; a serial record when a serial was received; the vendor's last cost on its PO
// item; a daily-audit record. On a full close, a line with nothing received now takes its open
// quantity off the item's quantity on order. Every read and write is tested: the first failure
// stops the posting with its code, and the form rolls the whole save back. An item not on file
// is simply not posted, and a PO item of another vendor simply not written.
#pragma once

#include "platform/global/data/files/PO04PODetail.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Str.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace receipts {

// What the posting takes from the header and the company and location records the form read.
struct PostingSettings {
    kov::Str<4> Location;
    kov::Str<8> PoNumber;
    kov::Str<9> VendCode;
    std::uint16_t PostMonth = 0;
    bool Closing = false; // the header's status is 'C': this save closes the purchase order
    kov::Str<1> CostingMethod;
    kov::Str<15> CompanyAccount1, CompanyAccount2; // INCO:GLAccount1/2
    kov::Str<15> LocationAccount1, LocationAccount2;
    bool SkipDailyAudit = false;
};

// The row's values beside the line in the POD buffer.
struct ReceiptRow {
    kov::Decimal<11, 2> Received;            // the quantity received now
    kov::DayNumber DateOnFile = kov::NoDate; // the line's date received as loaded
    kov::Str<25> SerialOnFile;               // the line's serial number as loaded
};

// A failed read or write, for the form to report once its transaction is rolled back; or a
// value the posting would compute that its field could not hold (`refusal`, shown as such).
struct PostingFailure {
    int code = 0;
    std::string file;
    std::string detail;
    std::string refusal;
};
// The code of a posting refused for a value that would not fit (no file failed).
inline constexpr int PostingRefused = 5;

// The one extended-cost rule of the receipt form, for the list's total and for what is written:
// closing, (received before + received now) x unit cost; otherwise ordered x unit cost. Exact:
// the entries refuse a value the line's extended cost could not hold before it is stored.
kov::Num receipt_ext_cost(const PO04PODetailRecord& line, const kov::Num& received_now, bool closing);

// Posts the line in the POD buffer; the buffer then holds the line as the line list writes it.
// 0, or the code of the failed operation with `failure` filled.
int post_receipt_line(const PostingSettings& settings, const ReceiptRow& row, PostingFailure& failure);

// The serial-number rule of a receipt row. Blank serials pass. `code` is 0, or a failed read's
// code (the check could not be made; `failure` says where).
enum class SerialVerdict { Accepted, NotSerialized, QuantityNotOne, AlreadyReceived, ReadFailed };
SerialVerdict check_receipt_serial(std::string_view location, std::string_view item, std::string_view serial,
                                   const kov::Num& received, PostingFailure& failure);
// The message of a refused serial ("" for Accepted and ReadFailed); caption "Invalid Data".
std::string_view serial_message(SerialVerdict verdict);
inline constexpr std::string_view SerialCaption = "Invalid Data";

} // namespace receipts
