// Purchase-order numbers from the company counter (POCO:NextPONumber).
//
// A writer of new purchase orders, a form or a batch, numbers each one in this order:
//
//     if (LockPOCompany(ask) != 0) stop;             // before anything is written
//     Transaction.BEGINLOGOUT();                     // PO01POCompany among its files
//     reserve_po_number(POH.PONUMBER);                 // fresh counter, skipping numbers in use
//     ...write the header...
//     advance_po_number(POH.PONUMBER);                 // the counter moves past the number used
//     ...write the lines...; COMMIT or ROLLBACK;
//     unlock_po_company();
//
// The counter is read again under the lock, so two stations never take one number and the
// stored counter never moves back; a rolled-back save leaves it as it was.
#pragma once

#include "platform/runtime/Str.h"

#include <functional>
#include <string>

namespace entry {

// The counter's odometer: from the last character to the first, a space is passed over, a digit
// 0-8 goes one up and ends it, a 9 becomes 0 and carries on to the left, anything else ends it.
// A carry out of the first character is dropped: 99999999 becomes 00000000.
void IncrementNextPONumber(kov::Str<8>& number);

// Seconds one wait for the company file lasts before the person is asked.
inline constexpr int CompanyLockWait = 3;

// Locks PO01POCompany. While another station holds it (32), `retry` is asked whether to wait
// again after each wait of `wait_seconds` (nothing is written and no transaction is open meanwhile); when it
// says no, 32. 0 when locked; any other lock error is answered at once.
int LockPOCompany(const std::function<bool()>& retry, int wait_seconds = CompanyLockWait);
// The question a window asks when the company file stays locked: Retry or Cancel.
bool ask_retry_company_lock();
void unlock_po_company();

// Inside the transaction: `number` := the counter as stored now, moved on while a purchase order
// with that number exists at any location. The caller's header and company buffers are kept.
// 0, or the file's code; ErrDuplicateKey when the number reached is on file and has no digit to
// move on (`number` then holds that number, for the message).
int reserve_po_number(kov::Str<8>& number);
// Why a purchase order could not be numbered, for the person: `code` and `number` as
// reserve_po_number answered them.
std::string numbering_refusal(int code, const kov::Str<8>& number);

// Inside the transaction: the stored counter := the number after `used`; only the counter is
// written (the rest of the company record stays as stored). The caller's company buffer gets the
// new counter and keeps its other values. 0, or the file's code.
int advance_po_number(const kov::Str<8>& used);

} // namespace entry
