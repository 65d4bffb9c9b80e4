// UpdatePO03PurOrders: saving, deleting and Print.
//
// A save is one transaction over the header, its lines, the items' quantities on order and the
// company counter. A new purchase order locks the company file first (the person may be asked to
// retry; nothing is open then), takes its number from the counter as stored under that lock, and
// moves the counter past it; what fails rolls everything back, the counter included.
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"
#include "purchasing/common/POStatus.h"
#include "purchasing/entry/ModuleVariables.h"
#include "purchasing/entry/POForm.h"
#include "purchasing/entry/POFormPrintWindows.h"
#include "purchasing/entry/PONumbering.h"
#include "purchasing/printing/PrintModule.h"
#include "resources/purchasing/UpdatePO03PurOrders.h"

#include <string>

namespace entry {

namespace {

// What a purchase order is not saved without: the field, and what the person is told when it
// is blank (the field then gets the focus).
struct NeededField {
    const char* control;
    bool (*blank)();
    const char* message;
};
constexpr NeededField NeededFields[] = {
    {"?POH:VENDCODE", [] { return POH.VENDCODE.clip().empty(); }, "A purchase order needs a vendor."},
    {"?POH:LOCATION", [] { return POH.LOCATION.clip().empty(); }, "A purchase order needs a location."},
};

} // namespace

int POForm::TAKECOMPLETED() {
    if (REQUEST == kov::DeleteRecord) {
        // Asked before anything is begun: a declined delete touches nothing.
        if (!CONFIRMDELETE()) return Level.Cancel;
        return delete_in_transaction();
    }
    if (REQUEST != kov::InsertRecord && REQUEST != kov::ChangeRecord) return WindowFrame::TAKECOMPLETED();
    if (status_rule_due_) {
        status_rule_due_ = false;
        status_rule();
    }
    return save();
}

int POForm::save() {
    kov::Window& w = window();
    for (const NeededField& needed : NeededFields) {
        if (!needed.blank()) continue;
        kov::MESSAGE(needed.message, "Attention!", kov::MessageIcon::Exclamation);
        w.select(w.number(needed.control));
        return Level.Notify;
    }
    // A value the order cannot hold is refused at its entry; one that came about otherwise (a
    // row ended without its entry's check) stops the save before anything is begun.
    for (const std::string& refusal : {Lines.overflow_refusal(), OnOrder.refusal()}) {
        if (refusal.empty()) continue;
        w.refuse(w.number("?List"), refusal);
        return Level.Notify;
    }
    const bool numbering = REQUEST == kov::InsertRecord;
    if (numbering) {
        if (int rc = LockPOCompany(&ask_retry_company_lock)) {
            if (rc != kov::ErrFileLocked)
                kov::MESSAGE("The company file could not be locked: " + std::string(kov::error_text(rc)) +
                                 ".",
                             "Attention!", kov::MessageIcon::Exclamation);
            return rc;
        }
    }
    kov::Str<8> refused;
    int numbering_error = 0;
    const int rc = save_in_transaction(numbering, refused, numbering_error);
    if (numbering) unlock_po_company();
    if (numbering_error != 0) {
        // Shown once nothing is locked or open: the form stays as it is for the person.
        kov::MESSAGE(numbering_refusal(numbering_error, refused), "PO Number", kov::MessageIcon::Exclamation);
    }
    if (rc != 0) return rc;
    OnOrder.clear();
    keep_as_read();
    if (numbering && POH.PONUMBER != shown_number_) {
        kov::MESSAGE("PO number " + shown_number_.clip() +
                         " was taken by another station meanwhile.|"
                         "This purchase order was saved as PO number " +
                         POH.PONUMBER.clip() + ".",
                     "PO Number", kov::MessageIcon::Information);
        shown_number_ = POH.PONUMBER;
    }
    return 0;
}

int POForm::save_in_transaction(bool numbering, kov::Str<8>& refused, int& numbering_error) {
    const kov::Str<8> shown = POH.PONUMBER;
    int rc = Transaction.BEGINLOGOUT();
    if (rc != 0) return rc;
    auto fail = [&](int code) {
        Transaction.ROLLBACK();
        POH.PONUMBER = shown;
        return code;
    };
    if ((rc = Lines.SAVEINIT()) != 0) return fail(rc);
    if (numbering && (rc = reserve_po_number(POH.PONUMBER)) != 0) {
        refused = POH.PONUMBER;
        numbering_error = rc;
        return fail(rc);
    }
    if ((rc = WindowFrame::TAKECOMPLETED()) != 0) return fail(rc);
    if (numbering && (rc = advance_po_number(POH.PONUMBER)) != 0) return fail(rc);
    {
        kov::Window saving(UpdatePO03PurOrdersSavingWindow());
        saving.open("SavingWindow");
        saving.display();
        rc = Lines.SAVE();
        saving.close();
    }
    if (rc != 0) return fail(rc);
    if ((rc = OnOrder.apply()) != 0) return fail(rc);
    if ((rc = Transaction.COMMIT()) != 0) {
        POH.PONUMBER = shown;
        return rc;
    }
    return 0;
}

int POForm::delete_in_transaction() {
    const std::string location = POH.LOCATION.clip();
    const std::string ponumber = POH.PONUMBER.clip();
    int rc = Transaction.BEGINLOGOUT();
    if (rc != 0) return rc;
    if ((rc = reduce_on_order_for_lines(location, ponumber)) == 0) rc = RELATE.PO03POHEADER.DELETE();
    if (rc != 0) {
        Transaction.ROLLBACK();
        return rc;
    }
    return Transaction.COMMIT();
}

void POForm::print() {
    UPDATE();
    const kov::Str<1> shown = POH.Status;
    // What the order goes back to when nothing reaches paper or a PDF: the status it has, and "N"
    // for a new order (its status is still blank), so only the six codes are ever written.
    const kov::Str<1> previous =
        purchasing::status_legend(POH.Status.clip()).empty() ? kov::Str<1>("N") : POH.Status;
    const kov::Str<1> flag = MOD.PrintPO;
    MOD.PrintPO = "Y";
    if (POH.Status.clip() == "Q")
        POH.Status = "P";
    else if (POH.Status.clip() != "P")
        POH.Status = "O";
    if (TAKECOMPLETED() != 0) {
        // Nothing printed and nothing saved: the form stays as it was.
        POH.Status = shown;
        MOD.PrintPO = flag;
        return;
    }
    if (REQUEST == kov::InsertRecord) {
        // On file now: saved again from here (the status put back, or OK on a form kept open) it
        // is a change, its keys fixed as on any stored order.
        REQUEST = kov::ChangeRecord;
        read_only_keys(true);
    }
    MOD.POToPrint = POH.PONUMBER;
    MOD.LOCATION = POH.LOCATION;
    // The criteria window answers "Y" here when its run (print, PDF, the previewer's Print or
    // "Create PDF on Exit", the alignment window's print) put the pages on paper or into a PDF.
    MOD.PrintPO = "N";
    if (printing::uses_form_b()) {
        if (POFormPrintWindows.form_b) POFormPrintWindows.form_b();
    } else {
        APVEN.VendCode = POH.VENDCODE;
        ACCESS.AP02VENDOR.TRYFETCH(APVEN.UKVENDCODE);
        MOD.EMAILADDRESS = APVEN.EmailAddress.str();
        if (POFormPrintWindows.form_a) POFormPrintWindows.form_a();
    }
    const bool printed = MOD.PrintPO.clip() == "Y";
    MOD.PrintPO = "N";
    if (!printed) {
        // Nothing was printed: the purchase order keeps the status it had.
        POH.Status = previous;
        if (TAKECOMPLETED() != 0) {
            // The order stays on file as printed: say so, and keep the form open to save it again.
            kov::MESSAGE("Purchase order " + POH.PONUMBER.clip() +
                             " was not printed, but its status could not be set back to " +
                             POH.Status.clip() + ".|It stays stored as printed until it is saved again.",
                         "Status Not Saved", kov::MessageIcon::Exclamation);
            return;
        }
    }
    SETRESPONSE(kov::RequestCompleted);
}

} // namespace entry
