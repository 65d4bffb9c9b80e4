/*
 * Voids one purchase order after the person confirms. The entry function opens the header, detail
 * and item files through a VoidFiles guard, fetches the header and asks. Only on Yes does
 * void_in_transaction read the header again, check its status, lower the lines' on-order
 * quantities and mark it "V", then commit or roll back. A refusal comes back as text for the
 * caller to show; any other failure comes back through rc.
 */
#include "purchasing/entry/VOIDTHEPO03PURCHASEORDER.h"

#include "common/ModuleServices.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/TRANSACTIONMANAGER.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Message.h"
#include "purchasing/common/POStatus.h"
#include "purchasing/entry/ModuleVariables.h"
#include "purchasing/entry/OnOrder.h"

#include <string>

namespace entry {

namespace {

// Opens the files for the call and closes them again.
struct VoidFiles {
    // Being a local guard, it closes the three files in the reverse order of use on every return,
    // including the early one after No.
    VoidFiles() {
        ACCESS.PO03POHEADER.USEFILE();
        ACCESS.PO04PODetail.USEFILE();
        ACCESS.IN02INVITEM.USEFILE();
    }
    ~VoidFiles() {
        ACCESS.IN02INVITEM.CLOSE();
        ACCESS.PO04PODetail.CLOSE();
        ACCESS.PO03POHEADER.CLOSE();
    }
};

// What the void found; empty when it went through.
std::string void_in_transaction(const std::string& location, const std::string& ponumber, int& rc) {
    STRAN::TRANSACTIONMANAGER transaction;
    transaction.ADDFILE(ACCESS.PO03POHEADER);
    transaction.ADDFILE(ACCESS.PO04PODetail);
    transaction.ADDFILE(ACCESS.IN02INVITEM);
    // A transaction that does not begin returns empty text with rc set, so the caller shows the
    // error code rather than a refusal.
    if ((rc = transaction.BEGINLOGOUT()) != 0) return {};
    POH.LOCATION = location;
    POH.PONUMBER = ponumber;
    const int found = ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM);
    const std::string status = found == 0 ? POH.Status.clip() : std::string();
    std::string refusal;
    // The partial test runs first so a partial receipt gets its own message; a header not on file
    // has an empty status and gets the "Only Open" message.
    if (found == 0 && purchasing::is_partial_status(status))
        refusal = "Partial Receipt PO's Cannot Be Voided.";
    else if (found != 0 || !purchasing::is_open_status(status))
        refusal = "Only Open PO's Can Be Voided.";
    if (!refusal.empty()) {
        transaction.ROLLBACK();
        return refusal;
    }
    // The on-order quantities are lowered before the status changes; if either step fails, the
    // rollback undoes both.
    if ((rc = reduce_on_order_for_lines(location, ponumber)) == 0) {
        POH.Status = "V";
        rc = ACCESS.PO03POHEADER.UPDATE();
    }
    if (rc != 0) {
        transaction.ROLLBACK();
        return {};
    }
    // The commit's result is handed back through rc, so a failed commit is reported like any other
    // error.
    rc = transaction.COMMIT();
    return {};
}

} // namespace

void VOIDTHEPO03PURCHASEORDER() {
    if (module::ModuleErrors) module::ModuleErrors->SETPROCEDURENAME("VOIDTHEPO03PURCHASEORDER");
    VoidFiles files;
    const std::string location = MOD.LOCATION.clip();
    const std::string ponumber = MOD.po_to_void.clip();
    POH.LOCATION = MOD.LOCATION;
    POH.PONUMBER = MOD.po_to_void;
    // The fetch result is not checked: the question is asked either way, and the transaction
    // repeats the check.
    ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM);
    // The full byte width of po_to_void is used, unclipped, so any trailing padding appears in the
    // question.
    const std::string asked = std::string(MOD.po_to_void.bytes, sizeof MOD.po_to_void.bytes);
    if (kov::MESSAGE("Are You Sure You Want to Void " + asked + "?", "Confirm", kov::MessageIcon::Exclamation,
                     kov::BUTTON_YES | kov::BUTTON_NO) != kov::BUTTON_YES) {
        if (module::ModuleErrors) module::ModuleErrors->SETPROCEDURENAME();
        return;
    }
    // The header is read again under the transaction's locks: what another station did to it
    // while the question was open counts.
    int rc = 0;
    const std::string refusal = void_in_transaction(location, ponumber, rc);
    if (!refusal.empty())
        kov::MESSAGE(refusal, "Invalid", kov::MessageIcon::Information);
    else if (rc != 0 && !ACCESS.PO03POHEADER.errors()) // a bound handler has reported it
        kov::MESSAGE("The purchase order was not voided: " + std::string(kov::error_text(rc)) + " (" +
                         std::to_string(rc) + ").",
                     "Void", kov::MessageIcon::Exclamation);
    // The procedure name is reset on this path as well as on the path after No.
    if (module::ModuleErrors) module::ModuleErrors->SETPROCEDURENAME();
}

} // namespace entry
