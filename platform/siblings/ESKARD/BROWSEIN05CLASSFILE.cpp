/*
 * Runs a single-column select browse of classes in primary-key order, captioned "Select a Class".
 */
#include "platform/siblings/ESKARD/Procedures.h"
#include "platform/siblings/SelectBrowse.h"

void BROWSEIN05CLASSFILE() {
    kov::sibling::SelectBrowseSpec spec;
    spec.procedure = "BROWSEIN05CLASSFILE";
    spec.caption = "Select a Class";
    spec.file = &RELATE.IN05CLASS;
    spec.order = INCL.PKCLASS;
    spec.columns = {{"Class", 60, "@s2", kov::FieldRef(INCL.Class)}};
    kov::sibling::run_select_browse(spec);
}
