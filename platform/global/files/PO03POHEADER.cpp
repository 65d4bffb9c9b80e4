#include "platform/global/files/PO03POHEADER.h"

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
        // The entry browse shows open orders only, in three orders; most orders are closed or
        // void, so each order gets an index of the open ones.
        d.partial_indexes = {
            {"OPENBYPONUM", "AKPONUM", "Status", {"N", "O"}},
            {"OPENBYVENDOR", "AKVENDORLOCPONO", "Status", {"N", "O"}},
            {"OPENBYDATE", "AKDATELOCPONO", "Status", {"N", "O"}},
            // The inquiry browse lists the open ones by location too, and the partly received
            // and the not yet printed ones in each of its four orders: rare statuses that a scan
            // would look for through the whole file.
            {"OPENBYLOCATION", "PKLOCPONUM", "Status", {"N", "O"}},
            {"PARTIALBYPONUM", "AKPONUM", "Status", {"P", "Q"}},
            {"PARTIALBYVENDOR", "AKVENDORLOCPONO", "Status", {"P", "Q"}},
            {"PARTIALBYDATE", "AKDATELOCPONO", "Status", {"P", "Q"}},
            {"PARTIALBYLOCATION", "PKLOCPONUM", "Status", {"P", "Q"}},
            {"UNPRINTEDBYPONUM", "AKPONUM", "Status", {"N", "Q"}},
            {"UNPRINTEDBYVENDOR", "AKVENDORLOCPONO", "Status", {"N", "Q"}},
            {"UNPRINTEDBYDATE", "AKDATELOCPONO", "Status", {"N", "Q"}},
            {"UNPRINTEDBYLOCATION", "PKLOCPONUM", "Status", {"N", "Q"}},
            // The receipt browse: every order not closed or void, in its own three orders.
            {"RCPTBYPONUM", "AKPONUM", "Status", {"C", "V"}, true},
            {"RCPTBYVENDOR", "AKVENDLOCPONUM", "Status", {"C", "V"}, true},
            {"RCPTBYDATE", "AKDATELOCPONUM", "Status", {"C", "V"}, true},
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
