/*
 * Lists the SMTP settings in PKSMTPNAME order, with code, server and from-address columns, through
 * the shared select browse. The browse opens on the record that the caller's buffer names.
 */
#include "platform/siblings/FENWORK/Procedures.h"
#include "platform/siblings/SelectBrowse.h"

void BROWSESMTP01SETTINGS() {
    kov::sibling::SelectBrowseSpec spec;
    spec.procedure = "BROWSESMTP01SETTINGS";
    spec.caption = "Select SMTP Settings";
    spec.file = &RELATE.SMTPSETTINGS;
    spec.order = SMTP.PKSMTPNAME;
    spec.columns = {{"Code", 60, "@s15", kov::FieldRef(SMTP.Code)},
                    {"Server", 120, "@s40", kov::FieldRef(SMTP.Server)},
                    {"From Address", 120, "@s40", kov::FieldRef(SMTP.FromAddress)}};
    spec.position_on_buffer = true;
    kov::sibling::run_select_browse(spec);
}
