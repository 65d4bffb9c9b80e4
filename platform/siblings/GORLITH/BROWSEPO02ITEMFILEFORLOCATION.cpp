/*
 * Lists one location's PO items in location, item and sequence order through the shared select
 * browse. The range on POIT:Location keeps the list to that location.
 */
#include "platform/siblings/GORLITH/Procedures.h"
#include "platform/siblings/SelectBrowse.h"

void BROWSEPO02ITEMFILEFORLOCATION(std::string location) {
    // spec.range_value refers to this local, so it must stay alive until run_select_browse
    // returns.
    kov::Str<4> limit;
    limit = location;
    kov::sibling::SelectBrowseSpec spec;
    spec.procedure = "BROWSEPO02ITEMFILEFORLOCATION";
    spec.caption = "Select a PO Item";
    spec.file = &RELATE.PO02POITEM;
    spec.order = POIT.PKLOCITEMSEQ;
    spec.columns = {{"Item", 80, "@s25", kov::FieldRef(POIT.ItemNumber)},
                    {"Vendor", 40, "@s9", kov::FieldRef(POIT.VendCode)},
                    {"Vendor's Item", 80, "@s25", kov::FieldRef(POIT.VendorItem)},
                    {"Description", 144, "@s60", kov::FieldRef(POIT.Description)}};
    // The columns add up to 80+40+80+144 = 344. The list is the window less 8, so 360 wide, which
    // leaves 16 for the scroll bar.
    spec.width = 368; // the list holds every column with room for its scroll bar
    spec.range_field = "POIT:Location";
    spec.range_value = kov::FieldRef(limit);
    kov::sibling::run_select_browse(spec);
}
