/*
 * Finds the vendor's record for an item at a location by walking PO02POITEM in key order, and
 * tells a missing record apart from a failed read.
 */
#include "purchasing/common/VendorItem.h"

#include "platform/global/data/Files.h"
#include "platform/runtime/ErrorCodes.h"

namespace purchasing {

VendorItemLookup find_vendor_item(std::string_view location, std::string_view item, std::string_view vendor,
                                  std::optional<std::int16_t> start_sequence) {
    FILEMANAGER& file = ACCESS.PO02POITEM;
    file.CLEAR();
    POIT.Location = location;
    POIT.ItemNumber = item;
    if (start_sequence) POIT.Sequence = *start_sequence;
    file.SETRANGE(POIT.PKLOCITEMSEQ, 2, start_sequence ? 3 : 2); // the range: the item at the location
    int e;
    while ((e = file.TRYNEXT()) == 0)
        if (POIT.VendCode == vendor) return {VendorItemLookup::Answer::Found};
    // Running past the range ends with ErrRecordNotAvailable, which is answered as not found; any
    // other code is a read error.
    if (e != kov::ErrRecordNotAvailable) return {VendorItemLookup::Answer::ReadError, e};
    return {VendorItemLookup::Answer::NotFound};
}

} // namespace purchasing
