/*
 * Declares the per-location item file once and registers it at start-up, with INI as each thread's
 * record buffer; the thirteen named fields are the only ones a filter can name.
 */
#include "platform/global/data/files/IN02INVITEM.h"

thread_local IN02INVITEMRecord INI;

namespace kov::files {

const FileDecl& IN02INVITEM() {
    using R = IN02INVITEMRecord;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "IN02INVITEM";
        d.prefix = "INI";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        d.fields = {
            field<&R::Location>("Location"),         field<&R::ItemNumber>("ItemNumber"),
            field<&R::Description>("Description"),   field<&R::Class>("Class"),
            field<&R::Serialized>("Serialized"),     field<&R::UOM>("UOM"),
            field<&R::QtyOnHand>("QtyOnHand"),       field<&R::QtyOnOrder>("QtyOnOrder"),
            field<&R::AverageCost>("AverageCost"),   field<&R::LastCost>("LastCost"),
            field<&R::StandardCost>("StandardCost"), field<&R::InventoryValue>("InventoryValue"),
            field<&R::GLAccount>("GLAccount"),
        };
        // Unique on Location then ItemNumber: the trailing true marks uniqueness, since the keys
        // declared without it are the ones their headers call not unique.
        d.keys = {
            {"UKLOCATIONITEM", {{"Location"}, {"ItemNumber"}}, true},
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&IN02INVITEM()), true);
}

} // namespace kov::files
