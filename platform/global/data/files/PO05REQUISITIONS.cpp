/*
 * Declares the requisition file once, on its first call, and registers it at start-up.
 */
#include "platform/global/data/files/PO05REQUISITIONS.h"

thread_local PO05REQUISITIONSRecord PORQ;

namespace kov::files {

const FileDecl& PO05REQUISITIONS() {
    using R = PO05REQUISITIONSRecord;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "PO05REQUISITIONS";
        d.prefix = "PORQ";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        d.fields = {
            field<&R::VendCode>("VendCode"),     field<&R::DueDate>("DueDate"),
            field<&R::Location>("Location"),     field<&R::ItemNumber>("ItemNumber"),
            field<&R::VendorItem>("VendorItem"), field<&R::Description>("Description"),
            field<&R::Quantity>("Quantity"),     field<&R::Cost>("Cost"),
        };
        // Carries no unique flag, since several requisitions may share location, vendor and due
        // date. The key orders by location first, although VendCode comes first in the record.
        d.keys = {
            {"AKLOCVENDORDUEDATE", {{"Location"}, {"VendCode"}, {"DueDate"}}},
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&PO05REQUISITIONS()), true);
}

} // namespace kov::files
