/*
 * Declares the purchase-order line file once, on its first call, and registers it at start-up
 * together with a relation that ties each line to its PO03POHEADER order. Besides the member
 * fields, it declares three 50-byte text fields laid over the description by byte offset. Its one
 * key is on location, PO number and line, and is flagged unique.
 */
#include "platform/global/data/files/PO04PODetail.h"

thread_local PO04PODetailRecord POD;

namespace kov::files {

const FileDecl& PO04PODetail() {
    using R = PO04PODetailRecord;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "PO04PODetail";
        d.prefix = "POD";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        // DESCRIPTION starts at byte 39, so the three text fields below cover bytes 39-88, 89-138
        // and 139-188. The last 50 description bytes have no field of their own.
        d.fields = {
            field<&R::Location>("Location"),
            field<&R::PONumber>("PONumber"),
            field<&R::LINE>("LINE"),
            field<&R::ITEMNUMBER>("ITEMNUMBER"),
            field<&R::DESCRIPTION>("DESCRIPTION"),
            text_field_at<39, 50>("DESCRIPTION_1_50"),
            text_field_at<89, 50>("DESCRIPTION_51_100"),
            text_field_at<139, 50>("DESCRIPTION_101_150"),
            field<&R::QTYORDER>("QTYORDER"),
            field<&R::QTYRECEIVED>("QTYRECEIVED"),
            field<&R::DATE>("DATE"),
            field<&R::DATERECEIVED>("DATERECEIVED"),
            field<&R::COST>("COST"),
            field<&R::EXTCOST>("EXTCOST"),
            field<&R::UOM>("UOM"),
            field<&R::VENDORITEM>("VENDORITEM"),
            field<&R::VendCode>("VendCode"),
            field<&R::SERIALNO>("SERIALNO"),
            field<&R::PostMonth>("PostMonth"),
        };
        d.keys = {{"PKLOCPOLINE", {{"Location"}, {"PONumber"}, {"LINE"}}, true}};
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = [] {
    // The file is registered before the relation. The relation matches the header's LOCATION and
    // PONUMBER with the first two parts of PKLOCPOLINE.
    register_file(&PO04PODetail());
    // The lines of a purchase order go with it.
    register_relation({"PO03POHEADER", "PO04PODetail", "PKLOCPOLINE", {"LOCATION", "PONUMBER"}});
    return true;
}();
}

} // namespace kov::files
