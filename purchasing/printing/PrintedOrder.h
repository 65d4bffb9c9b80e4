// What every purchase-order form report does before it starts: make sure the PO it is asked to
// print (MOD:LOCATION, MOD:POToPrint) is on file, so no form is ever printed under a stale
// header with another PO's lines.
#pragma once

#include "purchasing/printing/PrintVariables.h"

namespace printing {

// True when the header is on file. Otherwise tells the person, sets GLOBALRESPONSE to 2 and
// answers false; the report then does not run.
bool printed_order_on_file(const PrintVariables& MOD);

// When the next line starts a new page: after more than `plain_max` bands on the page, or more
// than `extra_max` when the line brings a description band of its own.
struct PageBreakRule {
    int plain_max = 26;
    int extra_max = 23;
    bool breaks_before(int bands_on_page, bool has_description_bands) const {
        return bands_on_page > plain_max || (has_description_bands && bands_on_page > extra_max);
    }
};

} // namespace printing
