/*
 * Builds the declaration of the vendor-item file once, on its first call, and registers it while
 * the program's statics are initialized. Fields are named through record members, so their offsets
 * and widths come from PO02POITEMRecord. The one key covers location, item number and sequence,
 * and is flagged unique.
 */
#include "platform/global/data/files/PO02POITEM.h"

thread_local PO02POITEMRecord POIT;

namespace kov::files {

const FileDecl& PO02POITEM() {
    using R = PO02POITEMRecord;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "PO02POITEM";
        d.prefix = "POIT";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        d.fields = {
            field<&R::Location>("Location"),
            field<&R::ItemNumber>("ItemNumber"),
            field<&R::Sequence>("Sequence"),
            field<&R::VendCode>("VendCode"),
            field<&R::VendorItem>("VendorItem"),
            field<&R::Description>("Description"),
            field<&R::Cost1>("Cost1"),
            field<&R::Cost2>("Cost2"),
            field<&R::UOM>("UOM"),
            field<&R::LEADTIME>("LEADTIME"),
        };
        d.keys = {
            {"PKLOCITEMSEQ", {{"Location"}, {"ItemNumber"}, {"Sequence"}}, true},
        };
        return d;
    }();
    return decl;
}

namespace {
// The comma expression runs register_file and then yields true; the variable exists only so that
// the call happens at start-up.
[[maybe_unused]] const bool registered = (register_file(&PO02POITEM()), true);
}

} // namespace kov::files
