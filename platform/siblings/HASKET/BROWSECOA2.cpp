/*
 * Lists the chart of accounts in account-number order with account, description and level columns
 * through the shared select browse. It opens on the account that the caller's buffer names.
 */
#include "platform/siblings/HASKET/Procedures.h"
#include "platform/siblings/SelectBrowse.h"

void BROWSECOA2() {
    kov::sibling::SelectBrowseSpec spec;
    spec.procedure = "BROWSECOA2";
    spec.caption = "Select an Account";
    spec.file = &RELATE.GL02;
    spec.order = COA.BYACCOUNTNUMBER;
    spec.position_on_buffer = true;
    spec.columns = {{"Account", 70, "@s15", kov::FieldRef(COA.AccountNumber)},
                    {"Description", 140, "@s30", kov::FieldRef(COA.GLDESCRIPTION)},
                    {"Level", 24, "@s1", kov::FieldRef(COA.LevelCode)}};
    kov::sibling::run_select_browse(spec);
}
