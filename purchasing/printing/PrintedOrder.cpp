/*
 * Checks that the PO's header can be fetched by its location-and-number key. The header file is
 * opened only for this check.
 */
#include "purchasing/printing/PrintedOrder.h"

#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Message.h"

namespace printing {

bool printed_order_on_file(const PrintVariables& MOD) {
    int e = ACCESS.PO03POHEADER.USEFILE();
    if (e == 0) {
        POH.LOCATION = MOD.LOCATION.view();
        POH.PONUMBER = MOD.POToPrint.view();
        e = ACCESS.PO03POHEADER.TRYFETCH(PO03POHEADERRecord::PKLOCPONUM);
        ACCESS.PO03POHEADER.CLOSE();
    }
    // A header file that cannot be opened gives the same "not on file" message as a missing PO,
    // because e keeps the open's error.
    if (e == 0) return true;
    kov::MESSAGE("Purchase Order " + MOD.POToPrint.clip() + " of location " + MOD.LOCATION.clip() +
                     " is not on file, so it cannot be printed.",
                 "Purchase Order Not Found", kov::MessageIcon::Exclamation, kov::BUTTON_OK);
    GLOBALRESPONSE = kov::RequestCancelled;
    return false;
}

} // namespace printing
