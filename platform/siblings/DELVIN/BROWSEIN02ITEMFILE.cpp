/*
 * Runs a select browse of inventory items ordered by the UKLOCATIONITEM key, with location, item
 * number and description columns. The spec's procedure name matches the exported one.
 */
#include "platform/siblings/DELVIN/Procedures.h"
#include "platform/siblings/SelectBrowse.h"

void BROWSEIN02ITEMFILE() {
    kov::sibling::SelectBrowseSpec spec;
    spec.procedure = "BROWSEIN02ITEMFILE";
    spec.caption = "Inventory Items";
    spec.file = &RELATE.IN02INVITEM;
    spec.order = INI.UKLOCATIONITEM;
    spec.columns = {{"Location", 30, "@s4", kov::FieldRef(INI.Location)},
                    {"Item", 90, "@s25", kov::FieldRef(INI.ItemNumber)},
                    {"Description", 160, "@s60", kov::FieldRef(INI.Description)}};
    kov::sibling::run_select_browse(spec);
}
