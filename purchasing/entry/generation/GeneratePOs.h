// Generating purchase orders from requisitions: the walk over one location's requisitions that
// turns each group (one vendor, or one vendor and due date) into a purchase order.
//
// Each purchase order is written in one transaction: its header, its lines, the items'
// quantities on order, the company counter and the deletion of exactly the requisitions it was
// made from. When one of them is gone or changed meanwhile (another station took it), the
// transaction is rolled back and the group read again, so no requisition is ever ordered twice.
// A write that fails stops the run: what was committed stays, the failing group's requisitions
// stay on file. A group whose values the purchase order could not hold is refused before anything
// is written, and the run goes on. The number comes from the entry's numbering (PONumbering.h), read again
// under the company lock. Requisitions of different vendors (blank included) or, one order per due date, of
// different due dates (none included) never share a purchase order.
#pragma once

#include "platform/runtime/Date.h"

#include <functional>
#include <string>
#include <vector>

namespace entry::generation {

struct GenerationCriteria {
    std::string location;
    bool one_per_vendor = true; // false: one per vendor and due date
    std::string class_from, class_to;
    std::string vendor_from, vendor_to;
    kov::DayNumber date_from = 0, date_to = 0; // 0 first date: no date limit
    bool print = false;                        // the orders are marked printed ("O") when written
};

struct GenerationResult {
    std::vector<std::string> orders; // PO numbers written, in order
    int error = 0;                   // 0 when the walk ended by itself or stopped by the printer
    std::string message;             // why the run stopped early; empty otherwise
    // Groups not made into a purchase order because a value of it (a line's extended cost, the
    // order's sales tax or total) would not fit its field: one text each, naming the vendor and
    // the value. Their requisitions stay on file; the run goes on with the next group.
    std::vector<std::string> refused;
};

// Called after each purchase order is committed, with its header in POH; false stops the run.
using OrderWritten = std::function<bool()>;
// Called once per requisition read.
using Progress = std::function<void()>;

// Needs the purchasing files open on the calling thread (or opens them on first use).
GenerationResult GeneratePOsFromRequisitions(const GenerationCriteria& criteria,
                                             const OrderWritten& written = {}, const Progress& progress = {});

} // namespace entry::generation
