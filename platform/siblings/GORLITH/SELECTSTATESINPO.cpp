/*
 * Lists the states in PKSTATECODE order as a single two-character column, using the shared select
 * browse and its default 320-unit window.
 */
#include "platform/siblings/GORLITH/Procedures.h"
#include "platform/siblings/SelectBrowse.h"

void SELECTSTATESINPO() {
    kov::sibling::SelectBrowseSpec spec;
    spec.procedure = "SELECTSTATESINPO";
    spec.caption = "Select a State";
    spec.file = &RELATE.STATES;
    spec.order = ST.PKSTATECODE;
    spec.columns = {{"State", 30, "@s2", kov::FieldRef(ST.StateCode)}};
    kov::sibling::run_select_browse(spec);
}
