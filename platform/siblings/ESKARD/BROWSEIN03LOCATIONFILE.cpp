/*
 * Runs a select browse of locations in primary-key order, with location, name and city columns,
 * under the procedure name BROWSEIN03LOCATIONFILE.
 */
#include "platform/siblings/ESKARD/Procedures.h"
#include "platform/siblings/SelectBrowse.h"

void BROWSEIN03LOCATIONFILE() {
    kov::sibling::SelectBrowseSpec spec;
    spec.procedure = "BROWSEIN03LOCATIONFILE";
    spec.caption = "Select a Location";
    spec.file = &RELATE.IN03LOCATION;
    spec.order = INLO.PKLOCATION;
    spec.columns = {{"Location", 30, "@s4", kov::FieldRef(INLO.Location)},
                    {"Name", 120, "@s30", kov::FieldRef(INLO.Name)},
                    {"City", 70, "@s20", kov::FieldRef(INLO.City)}};
    kov::sibling::run_select_browse(spec);
}
