/*
 * Adds the header columns to a browse in a fixed order; the status text sits between total cost
 * and POH.Status and is bound under status_name.
 */
#include "purchasing/entry/HeaderBrowseRow.h"

#include "platform/global/BROWSECLASS.h"
#include "platform/global/Files.h"

namespace entry {

void AddHeaderBrowseRow(BROWSECLASS& browse, kov::Str<40>& status_text, const std::string& status_name) {
    browse.ADDFIELD(POH.LOCATION);
    browse.ADDFIELD(POH.PONUMBER);
    browse.ADDFIELD(POH.VENDCODE);
    browse.ADDFIELD(POH.ADDRESSCODE);
    browse.ADDFIELD(POH.DATE);
    browse.ADDFIELD(POH.TOTALCOST);
    browse.ADDFIELD(status_text);
    browse.ADDFIELD(POH.Status);
    browse.BIND(status_name, kov::FieldRef(status_text));
}

} // namespace entry
