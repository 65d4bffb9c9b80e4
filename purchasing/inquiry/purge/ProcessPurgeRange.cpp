#include "purchasing/inquiry/purge/ProcessPurgeRange.h"

#include "platform/global/data/Files.h"
#include "platform/runtime/ErrorCodes.h"
#include "purchasing/inquiry/purge/PurgeVariables.h"

namespace purge {

int ProcessPurgeRange(std::string_view location, std::string_view first, std::string_view last,
                      PurgeMode mode) {
    int count = 0;
    FILEMANAGER& headers = ACCESS.PO03POHEADER;
    const kov::Str<4> loc{location};
    const kov::Str<8> to{last};
    headers.CLEAR();
    POH.LOCATION = loc;
    POH.PONUMBER = first;
    headers.SET(POH.PKLOCPONUM, POH.PKLOCPONUM);
    while (headers.NEXT() == 0) {
        if (!(POH.LOCATION == loc) || POH.PONUMBER > to) break;
        if (!(POH.Status == "V") && !(POH.Status == "C")) continue;
        if (mode == PurgeMode::List) {
            MOD.purge_list.PONUMBER = POH.PONUMBER;
            MOD.purge_list.VENDCODE = POH.VENDCODE;
            MOD.purge_list.DATE = POH.DATE.value();
            MOD.purge_list.add();
            ++count;
        } else if (RELATE.PO03POHEADER.DELETE() == 0) {
            ++count;
            // On from the deleted header's key: the walk starts a small page there rather than
            // reading a whole page again after each deleted order.
            headers.SET(POH.PKLOCPONUM, POH.PKLOCPONUM);
        }
    }
    return count;
}

} // namespace purge
