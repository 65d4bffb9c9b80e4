/*
 * Writes one user-action record for the purchasing module and builds the details text each logging
 * procedure passes in. LogUserAction first looks up the signed-in user, opening and closing
 * KOVUSERS around the look-up. It then opens KOVUSERACTIONS, fills the record and inserts it,
 * closing the file whatever the insert answers. The details builders clip each value and add a
 * range only when its first value is present.
 */
#include "purchasing/common/UserActionLog.h"

#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Str.h"

#include <cstdio>

namespace purchasing {

namespace {

constexpr std::string_view LogModule = "PO";

std::string clipped(std::string_view s) {
    return std::string(kov::clip(s));
}

// Month, day and the year modulo 100 are each printed as two digits with leading zeros.
std::string short_date(kov::DayNumber d) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", kov::month_of(d), kov::day_of(d),
                  kov::year_of(d) % 100);
    return text;
}

// The user the signed-in password names; blank when none does.
kov::Str<20> signed_in_user() {
    // The id starts blank and the buffer is cleared before the fetch, so a password with no user
    // answers a blank id instead of an earlier user's. A failed open also answers blank.
    FILEMANAGER& users = ACCESS.KOVUSERS;
    kov::Str<20> id;
    if (users.OPEN() != 0) return id;
    users.CLEAR();
    KUSERS.Password = GLO.SECUSERPASSWORD;
    if (users.TRYFETCH(KOVUSERSRecord::AKUSERPASSWORD) == 0) id = KUSERS.UserID;
    users.CLOSE();
    return id;
}

} // namespace

int LogUserAction(std::string_view action, std::string_view details, LogReport report) {
    if (GLO.SECUSERPASSWORD.blank()) return 0;
    const kov::Str<20> user = signed_in_user();

    FILEMANAGER& actions = ACCESS.KOVUSERACTIONS;
    // A failed open is answered with its code, and nothing is written.
    if (int rc = actions.OPEN()) return rc;
    actions.CLEAR();
    KACTS.CompanyCode = GLO.CURRENTCODE;
    KACTS.UserID = user;
    KACTS.Module = LogModule;
    KACTS.Action = action;
    KACTS.unnamed_56.clear();
    KACTS.Details = details; // cut at the field's 100 characters
    KACTS.Time = kov::clock_time();
    KACTS.Date = kov::today();
    // The file is closed after either kind of insert, and the answer is the insert's code.
    const int rc = report == LogReport::Now ? actions.INSERT() : actions.TRYINSERT();
    actions.CLOSE();
    return rc;
}

std::string generation_details(std::string_view location, bool one_per_vendor, std::string_view first_class,
                               std::string_view last_class, std::string_view first_vendor,
                               std::string_view last_vendor, kov::DayNumber first_date,
                               kov::DayNumber last_date) {
    // Location 01, one per vendor, with no class, vendor or date given, gives "LOCATION 01
    // ONE/VENDOR".
    std::string d = "LOCATION " + clipped(location) + (one_per_vendor ? " ONE/VENDOR" : " ONE/DUE DATE");
    if (!clipped(first_class).empty()) d += " CLASS " + clipped(first_class) + " THRU " + clipped(last_class);
    if (!clipped(first_vendor).empty())
        d += " VENDOR " + clipped(first_vendor) + " THRU " + clipped(last_vendor);
    if (first_date != kov::NoDate) d += " DATE " + short_date(first_date) + " THRU " + short_date(last_date);
    return d;
}

std::string email_range_details(std::string_view first_vendor, std::string_view last_vendor,
                                std::string_view first_po, std::string_view last_po,
                                kov::DayNumber first_date, kov::DayNumber last_date) {
    std::string d;
    if (!clipped(first_vendor).empty())
        d = "VENDORS " + clipped(first_vendor) + " THRU " + clipped(last_vendor);
    // d is clipped before each join; with no vendors d is empty, so the text begins " PO'S 1 THRU
    // 9" with a leading space.
    if (!clipped(first_po).empty())
        d = clipped(d) + " PO'S " + clipped(first_po) + " THRU " + clipped(last_po);
    if (first_date != kov::NoDate)
        d = clipped(d) + " DATE " + short_date(first_date) + " THRU " + short_date(last_date);
    return d;
}

std::string purge_details(std::string_view location, std::string_view first_po, std::string_view last_po) {
    return "LOCATION " + clipped(location) + " PO NUMS " + clipped(first_po) + " THRU " + clipped(last_po);
}

std::string receipt_close_details(bool full_close, std::string_view po_number) {
    // Str<8> fits the number to 8 characters before it is appended.
    return std::string(full_close ? "FULL CLOSE " : "PARTIAL CLOSE ") +
           std::string(kov::Str<8>(po_number).view());
}

} // namespace purchasing
