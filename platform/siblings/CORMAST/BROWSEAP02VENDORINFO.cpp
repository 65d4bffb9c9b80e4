#include "platform/siblings/CORMAST/Procedures.h"
#include "platform/siblings/CORMAST/VendorBrowse.h"

void BROWSEAP02VENDORINFO(std::string vendor) {
    // Runs on a thread of its own: the buffer it positions with is that thread's.
    RELATE.AP02VENDOR.OPEN();
    APVEN.VendCode = vendor;
    const bool found = !vendor.empty() && ACCESS.AP02VENDOR.TRYFETCH(APVEN.UKVENDCODE) == 0;
    if (!found) ACCESS.AP02VENDOR.CLEAR();
    GLOBALREQUEST = kov::ViewRecord;
    kov::sibling::run_select_browse(cormast::vendor_browse("BROWSEAP02VENDORINFO", "Vendor Information"));
    RELATE.AP02VENDOR.CLOSE();
}
