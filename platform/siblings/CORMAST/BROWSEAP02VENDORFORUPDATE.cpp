/*
 * Runs the shared vendor list under the update procedure's name.
 */
#include "platform/siblings/CORMAST/Procedures.h"
#include "platform/siblings/CORMAST/VendorBrowse.h"

void BROWSEAP02VENDORFORUPDATE() {
    kov::sibling::run_select_browse(cormast::vendor_browse("BROWSEAP02VENDORFORUPDATE", "Select a Vendor"));
}
