/*
 * Walks PO03POHEADER over a vendor, PO-number or date range. It sets one key at the range's start
 * and reads forward, applying the remaining ranges as filters on each record. Walk holds the loop:
 * goes_on stops it at the first record past the key range, and keeps skips records outside the
 * secondary ranges. The file position is saved and restored around each visit.
 */
#include "purchasing/inquiry/RangeWalk.h"

#include "platform/global/data/Files.h"
#include "platform/runtime/Date.h"

namespace inquiry {

namespace {

// A date-from of none means no date limit. Otherwise both ends count: with from 100 and to 130, a
// PO dated 130 passes and one dated 131 does not.
bool in_dates(const PORange& r) {
    return kov::is_no_date(r.PODATEFROM) ||
           (POH.DATE.value() >= r.PODATEFROM && POH.DATE.value() <= r.PODATETO);
}

// A blank PO-from means no PO-number limit; otherwise both ends are included.
bool in_po_numbers(const PORange& r) {
    return r.POFROM.blank() ||
           (POH.PONUMBER.view() >= r.POFROM.view() && POH.PONUMBER.view() <= r.POTO.view());
}

// Reads on from the position the key was set to while `goes_on` holds, visiting the POs `keeps`
// lets through. The report a visit runs moves the file, so the walk's place is saved around it.
bool Walk(const std::function<bool()>& goes_on, const std::function<bool()>& keeps,
          const std::function<bool()>& visit) {
    FILEMANAGER& file = ACCESS.PO03POHEADER;
    while (file.TRYNEXT() == 0) {
        if (!goes_on()) break;
        if (!keeps()) continue;
        // Restoring the place puts the file back on the visited PO even if the visit read other
        // headers, so the next TRYNEXT reads the PO after it.
        const int place = file.SAVEFILE();
        const bool ok = visit();
        file.RESTOREFILE(place);
        if (!ok) return false;
    }
    return true;
}

} // namespace

bool WalkPORange(const PORange& r, const std::function<bool()>& visit) {
    FILEMANAGER& file = ACCESS.PO03POHEADER;
    // Clearing the buffer leaves the key's other components empty before one of them is set as the
    // start value.
    POH = PO03POHEADERRecord{};
    if (!r.VENDORFROM.blank()) {
        POH.VENDCODE = r.VENDORFROM.view();
        file.SET(PO03POHEADERRecord::AKVENDLOCPONUM, PO03POHEADERRecord::AKVENDLOCPONUM);
        return Walk([&] { return POH.VENDCODE.view() <= r.VENDORTO.view(); },
                    [&] { return in_po_numbers(r) && in_dates(r); }, visit);
    }
    if (!r.POFROM.blank()) {
        POH.PONUMBER = r.POFROM.view();
        file.SET(PO03POHEADERRecord::AKPONUM, PO03POHEADERRecord::AKPONUM);
        return Walk([&] { return POH.PONUMBER.view() <= r.POTO.view(); }, [&] { return in_dates(r); }, visit);
    }
    if (!kov::is_no_date(r.PODATEFROM)) {
        // The walk starts at date-to and stops at the first PO dated before date-from. No other
        // filter applies on this branch, because vendor-from and PO-from are both blank here.
        POH.DATE = r.PODATETO;
        file.SET(PO03POHEADERRecord::AKDATELOCPONO, PO03POHEADERRecord::AKDATELOCPONO);
        return Walk([&] { return POH.DATE.value() >= r.PODATEFROM; }, [] { return true; }, visit);
    }
    // With no range given, nothing is visited and the walk counts as having reached the end.
    return true;
}

} // namespace inquiry
