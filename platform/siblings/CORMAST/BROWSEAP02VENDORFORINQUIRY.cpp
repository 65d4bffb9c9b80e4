/*
 * Runs the shared vendor list under the inquiry procedure's name.
 */
#include "platform/siblings/CORMAST/Procedures.h"
#include "platform/siblings/CORMAST/VendorBrowse.h"

void BROWSEAP02VENDORFORINQUIRY() {
    kov::sibling::run_select_browse(cormast::vendor_browse("BROWSEAP02VENDORFORINQUIRY", "Select a Vendor"));
}
