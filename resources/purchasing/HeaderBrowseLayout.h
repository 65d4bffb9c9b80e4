// The layout the receipt browse and the closed-PO lookup share: a sheet with the tabs "&PO
// Number", "&Vendor" and "PO Da&te", each with its locator entry, the list of headers (location,
// number, vendor, address, date, total cost, status text) and a row of buttons.
#pragma once

#include "platform/runtime/WindowDecl.h"

#include <string>
#include <vector>

namespace receipts {

struct HeaderBrowseButton {
    std::string id;
    std::string text;
};

// `number_title` heads the PO number column. The status column is wide enough for the longest
// status text ("Partial Receipt/PO has not been printed").
kov::WindowDecl HeaderBrowseLayout(std::string caption, const std::string& number_title,
                                   const std::vector<HeaderBrowseButton>& buttons);

} // namespace receipts
