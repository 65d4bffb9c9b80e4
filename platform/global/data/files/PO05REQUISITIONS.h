// PO05REQUISITIONS (prefix PORQ): one purchase requisition, 300 bytes: an item wanted at a
// location from a vendor by a due date. Other modules of the suite add requisitions; purchase-
// order generation reads them by location, vendor and due date and deletes each one it takes.
// The first four bytes and those after the cost belong to the modules that add them; they are
// kept as they are.
#pragma once

#include "platform/global/data/FileDeclaration.h"

struct PO05REQUISITIONSRecord {
    unsigned char unnamed_0[4]{};
    kov::Str<9> VendCode;
    kov::I32 DueDate;
    kov::Str<4> Location;
    kov::Str<25> ItemNumber;
    kov::Str<25> VendorItem;
    kov::Str<200> Description;
    kov::PDec<11, 4> Quantity;
    kov::PDec<11, 4> Cost;
    unsigned char unnamed_283[17]{};

    // Not unique: one vendor may have several requisitions at a location due on the same day.
    static constexpr kov::Key AKLOCVENDORDUEDATE{"PO05REQUISITIONS", "AKLOCVENDORDUEDATE"};
};

static_assert(sizeof(PO05REQUISITIONSRecord) == 300);
static_assert(offsetof(PO05REQUISITIONSRecord, VendCode) == 4);
static_assert(offsetof(PO05REQUISITIONSRecord, DueDate) == 13);
static_assert(offsetof(PO05REQUISITIONSRecord, Location) == 17);
static_assert(offsetof(PO05REQUISITIONSRecord, ItemNumber) == 21);
static_assert(offsetof(PO05REQUISITIONSRecord, VendorItem) == 46);
static_assert(offsetof(PO05REQUISITIONSRecord, Description) == 71);
static_assert(offsetof(PO05REQUISITIONSRecord, Quantity) == 271);
static_assert(offsetof(PO05REQUISITIONSRecord, Cost) == 277);

extern thread_local PO05REQUISITIONSRecord PORQ;

namespace kov::files {
const FileDecl& PO05REQUISITIONS();
}
