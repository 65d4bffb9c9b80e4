/*
 * Hands out purchase-order numbers from the company counter while the company file is locked.
 * LockPOCompany takes that lock, asking the caller whether to wait again. reserve_po_number then
 * reads the stored counter and counts it past every number already on a header, and
 * advance_po_number writes the number after the one used back to the company record. Both run
 * inside the caller's transaction and keep the caller's record buffers. unlock_po_company releases
 * the lock.
 */
#include "purchasing/entry/PONumbering.h"

#include "platform/global/data/Files.h"
#include "platform/global/data/RecordGuard.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Message.h"

namespace entry {

void IncrementNextPONumber(kov::Str<8>& number) {
    // For example "A0019   " skips its trailing spaces, turns 9 into 0 and carries, then turns 1
    // into 2, giving "A0020   ".
    for (int i = 7; i >= 0; --i) {
        char& c = number.bytes[i];
        if (c == ' ') continue;
        if (c >= '0' && c <= '8') {
            ++c;
            return;
        }
        // A letter or other mark stops the count; a number left unchanged this way is what
        // reserve_po_number reports as having no digit to move on.
        if (c != '9') return;
        c = '0';
    }
}

int LockPOCompany(const std::function<bool()>& retry, int wait_seconds) {
    FILEMANAGER& company = ACCESS.PO01POCompany;
    if (int e = company.ensure_open()) return e;
    for (;;) {
        const int e = company.LOCK(wait_seconds);
        // Only a lock held elsewhere is waited on again; success and every other error return at
        // once.
        if (e != kov::ErrFileLocked) return e;
        // An empty retry counts as a no.
        if (!retry || !retry()) return e;
    }
}

bool ask_retry_company_lock() {
    return kov::MESSAGE("Another station is saving a purchase order and holds the next PO number.|"
                        "Retry to wait for it, or Cancel to keep this purchase order open unsaved.",
                        "PO Number Locked", kov::MessageIcon::Exclamation,
                        kov::BUTTON_RETRY | kov::BUTTON_CANCEL, kov::BUTTON_RETRY) == kov::BUTTON_RETRY;
}

void unlock_po_company() {
    ACCESS.PO01POCompany.UNLOCK();
}

int reserve_po_number(kov::Str<8>& number) {
    kov::Str<8> candidate;
    {
        const kov::RecordGuard kept(POCO);
        // A company record that cannot be read stops numbering with that file code.
        if (const int read = ACCESS.PO01POCompany.TRYFETCHFIRST()) return read;
        candidate = POCO.NextPONumber;
    }

    int rc = 0;
    kov::Str<8> refused;
    {
        const kov::RecordGuard kept(POH);
        // Every odometer value is tried at most once; a counter whose whole range is taken fails.
        for (long tries = 0;; ++tries) {
            // Stops after as many tries as the counter can have values, so a full range ends the
            // search.
            if (tries > 100000000L) {
                rc = kov::ErrDuplicateKey;
                refused = candidate;
                break;
            }
            POH.PONUMBER = candidate;
            const int found = ACCESS.PO03POHEADER.TRYFETCH(POH.AKPONUM);
            // A number not found on any header is free.
            if (found == kov::ErrRecordNotFound) break;
            if (found != 0) {
                rc = found;
                break;
            }
            const kov::Str<8> before = candidate;
            IncrementNextPONumber(candidate);
            // An unchanged candidate means the counter cannot move on, so searching further would
            // loop on the same number.
            if (candidate == before) { // no digit to move on
                rc = kov::ErrDuplicateKey;
                refused = candidate;
                break;
            }
        }
    }
    if (rc == 0) number = candidate;
    // On this error the number reached is handed back for numbering_refusal's message.
    if (rc == kov::ErrDuplicateKey) number = refused;
    return rc;
}

std::string numbering_refusal(int code, const kov::Str<8>& number) {
    if (code == kov::ErrDuplicateKey)
        return "PO number " + number.clip() +
               " is already on file, and the next PO number has no digit that can count on.|"
               "Change the next PO number in the PO company settings, then save again.";
    return "The next PO number could not be read: " + std::string(kov::error_text(code)) + ".";
}

int advance_po_number(const kov::Str<8>& used) {
    kov::Str<8> next = used;
    IncrementNextPONumber(next);
    int rc = 0;
    {
        const kov::RecordGuard kept(POCO);
        rc = ACCESS.PO01POCompany.TRYFETCHFIRST();
        if (rc == 0) {
            POCO.NextPONumber = next;
            rc = ACCESS.PO01POCompany.UPDATE();
        }
    }
    // The caller's buffer takes the new counter only after the write succeeds; its other fields
    // were kept by the guard.
    if (rc == 0) POCO.NextPONumber = next;
    return rc;
}

} // namespace entry
