// The parts the purchase-order header browses' windows share: the sheet's tabs, each with its
// locator prompt and entry (the date tab with its hint), and the list of headers (location,
// number, vendor, address, date, total cost, status text). The receipt browse and the closed-PO
// lookup share a whole layout too: those tabs ("&PO Number", "&Vendor", "PO Da&te"), a wide list
// and a row of buttons.
#pragma once

#include "platform/runtime/WindowDecl.h"

#include <string>
#include <vector>

namespace purchasing {

// One tab of the sheet "?CurrentTab" and the locator it shows.
struct HeaderBrowseTab {
    std::string text;    // "&PO Number"
    std::string prompt;  // "PO Number:"
    std::string entry;   // "?POH:PONUMBER"
    std::string picture; // a date picture ("@d..."): not upper-cased, with the date hint beside it
    std::string tip;     // "": none
};

// Tab n is "?Tab:n" with "?Locate:n:Prompt" and its entry on the row `top`.
void add_header_tabs(kov::WindowDecl& d, int top, const std::vector<HeaderBrowseTab>& tabs);

// The list "?Browse:1" of the entry and inquiry browses at `at`.
kov::ControlDecl header_list(kov::DluRect at);

struct HeaderBrowseButton {
    std::string id;
    std::string text;
};

// The receipt browse's and the closed-PO lookup's window. `number_title` heads the PO number
// column. The status column is wide enough for the longest status text ("Partial Receipt/PO has
// not been printed").
kov::WindowDecl header_browse_layout(std::string caption, const std::string& number_title,
                                     const std::vector<HeaderBrowseButton>& buttons);

} // namespace purchasing
