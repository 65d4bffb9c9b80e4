/*
 * Declares the transaction-history file once and registers it at start-up, with INTH as each
 * thread's buffer and no keys.
 */
#include "platform/global/data/files/IN09TRANSHISTORY.h"

thread_local IN09TRANSHISTORYRecord INTH;

namespace kov::files {

const FileDecl& IN09TRANSHISTORY() {
    using R = IN09TRANSHISTORYRecord;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "IN09TRANSHISTORY";
        d.prefix = "INTH";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        // Lists the 14 named fields in record order; the unnamed strings at 37, 62 and 71 and the
        // padding are left out, so no filter can name them.
        d.fields = {
            field<&R::Location>("Location"),   field<&R::ItemNumber>("ItemNumber"),
            field<&R::Date>("Date"),           field<&R::VendCode>("VendCode"),
            field<&R::Reference>("Reference"), field<&R::TransType>("TransType"),
            field<&R::Source>("Source"),       field<&R::QtyOnHand>("QtyOnHand"),
            field<&R::Quantity2>("Quantity2"), field<&R::Quantity>("Quantity"),
            field<&R::ExtCost>("ExtCost"),     field<&R::Amount2>("Amount2"),
            field<&R::PostMonth>("PostMonth"), field<&R::Status>("Status"),
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&IN09TRANSHISTORY()), true);
}

} // namespace kov::files
