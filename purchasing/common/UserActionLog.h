// The user-action log: one record in KOVUSERACTIONS per destructive or posting action (generating
// purchase orders, mailing a range, purging, closing at receipt). Every procedure that logs calls
// the one routine here with its action word and its details text; the details builders below
// give each procedure's text from its criteria.
//
// The record names the user found by the signed-in password (GLO.SECUSERPASSWORD). A blank
// password logs nothing. A password that finds no user logs a blank user id: a failed look-up
// must never name whoever the user buffer held before.
#pragma once

#include "platform/runtime/Date.h"

#include <string>
#include <string_view>

namespace purchasing {

// The action words.
inline constexpr std::string_view GeneratePoAction = "GENERATE PO FROM REQ";
inline constexpr std::string_view EmailPoAction = "EMAIL PO";
inline constexpr std::string_view PurgePoAction = "PURGE PO";
inline constexpr std::string_view PostReceiptsAction = "POST PO RECEIPTS";

// How a failed insert is told.
enum class LogReport {
    Now,   // the file layer's error handler reports it at once (the action goes on)
    Quiet, // only the answer tells; for a caller inside a transaction, which reports it after
           // rolling back, so no message waits while files are locked
};

// Adds the record; the details are cut at 100 characters. Answers 0 (also when the blank
// password logs nothing) or the insert's error code; callers outside a transaction may ignore it.
int LogUserAction(std::string_view action, std::string_view details, LogReport report = LogReport::Now);

// ---- The details texts (values are clipped before they are joined)

// "LOCATION 01 ONE/VENDOR CLASS A1 THRU B2 VENDOR ... DATE 01/02/26 THRU 02/03/26": each range
// only when its first value is given (a first date other than none).
std::string generation_details(std::string_view location, bool one_per_vendor, std::string_view first_class,
                               std::string_view last_class, std::string_view first_vendor,
                               std::string_view last_vendor, kov::DayNumber first_date,
                               kov::DayNumber last_date);
// "VENDORS A THRU B PO'S 1 THRU 9 DATE 01/02/26 THRU 02/03/26", each part only when its first
// value is given.
std::string email_range_details(std::string_view first_vendor, std::string_view last_vendor,
                                std::string_view first_po, std::string_view last_po,
                                kov::DayNumber first_date, kov::DayNumber last_date);
// "LOCATION 01 PO NUMS 100 THRU 200".
std::string purge_details(std::string_view location, std::string_view first_po, std::string_view last_po);
// "FULL CLOSE 00000123" or "PARTIAL CLOSE 00000123" (the PO number as stored, 8 characters).
std::string receipt_close_details(bool full_close, std::string_view po_number);

} // namespace purchasing
