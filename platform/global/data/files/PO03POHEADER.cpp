#include "platform/global/data/files/PO03POHEADER.h"

thread_local PO03POHEADERRecord POH;

namespace kov::files {

const FileDecl& PO03POHEADER() {
    using R = PO03POHEADERRecord;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "PO03POHEADER";
        d.prefix = "POH";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        d.fields = {
            field<&R::LOCATION>("LOCATION"),
            field<&R::PONUMBER>("PONUMBER"),
            text_field_at<12, 12>("VENDORADDR"),
            field<&R::VENDCODE>("VENDCODE"),
            field<&R::ADDRESSCODE>("ADDRESSCODE"),
            field<&R::SHIPTONAME>("SHIPTONAME"),
            field<&R::ADDRESS1>("ADDRESS1"),
            field<&R::ADDRESS2>("ADDRESS2"),
            field<&R::CITY>("CITY"),
            field<&R::STATE>("STATE"),
            field<&R::ZIP>("ZIP"),
            field<&R::BUYER>("BUYER"),
            field<&R::TERMS>("TERMS"),
            field<&R::VIA>("VIA"),
            field<&R::FOB>("FOB"),
            field<&R::DATE>("DATE"),
            field<&R::POSTMONTH>("POSTMONTH"),
            field<&R::Status>("Status"),
            field<&R::TOTALCOST>("TOTALCOST"),
            field<&R::REFERENCE>("REFERENCE"),
            field<&R::PHONE>("PHONE"),
            field<&R::CONTACT>("CONTACT"),
            field<&R::FREIGHTAMT>("FREIGHTAMT"),
            field<&R::SALESTAXRATE>("SALESTAXRATE"),
            field<&R::SALESTAXAMOUNT>("SALESTAXAMOUNT"),
        };
        d.keys = {
            {"PKLOCPONUM", {{"LOCATION"}, {"PONUMBER"}}, true},
            {"AKPONUM", {{"PONUMBER"}}},
            {"AKVENDORLOCPONO", {{"VENDCODE"}, {"LOCATION"}, {"PONUMBER"}}},
            {"AKDATELOCPONO", {{"DATE", true}, {"LOCATION"}, {"PONUMBER"}}},
            {"AKVENDLOCPONUM", {{"VENDCODE"}, {"LOCATION"}, {"PONUMBER"}}},
            {"AKDATELOCPONUM", {{"DATE"}, {"LOCATION"}, {"PONUMBER"}}},
        };
        // Most orders are closed or void; the browses list the others (open, partly received,
        // not yet printed, not closed) in five orders. Each order has one index of the orders
        // neither closed nor void, carrying the status, so every one of those filters reads only
        // the few records it shows. (The entry and the inquiry order by PO number, vendor, date
        // newest first and location; the receipts by date oldest first too, and by vendor under
        // AKVENDLOCPONUM, which is AKVENDORLOCPONO's order and shares its indexes.)
        d.partial_indexes = {
            {"LIVEBYPONUM", "AKPONUM", "Status", {"C", "V"}, true},
            {"LIVEBYVENDOR", "AKVENDORLOCPONO", "Status", {"C", "V"}, true},
            {"LIVEBYDATE", "AKDATELOCPONO", "Status", {"C", "V"}, true},
            {"LIVEBYLOCATION", "PKLOCPONUM", "Status", {"C", "V"}, true},
            {"LIVEBYDATEASC", "AKDATELOCPONUM", "Status", {"C", "V"}, true},
        };
        // Every other status choice of the browses and the inquiry is tested in the indexes.
        d.index_fields = {"Status"};
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&PO03POHEADER()), true);
}

} // namespace kov::files
