/*
 * Declares the serial-number file once and registers it at start-up, with INSER as each thread's
 * buffer; only six fields are listed, so a filter can name those but none of the unnamed ones,
 * which the 516-byte record still holds in full.
 */
#include "platform/global/data/files/IN04SERIAL.h"

thread_local IN04SERIALRecord INSER;

namespace kov::files {

const FileDecl& IN04SERIAL() {
    using R = IN04SERIALRecord;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "IN04SERIAL";
        d.prefix = "INSER";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        d.fields = {
            field<&R::Location>("Location"), field<&R::ItemNumber>("ItemNumber"),
            field<&R::SerialNo>("SerialNo"), field<&R::Description>("Description"),
            field<&R::Status>("Status"),     field<&R::Cost>("Cost"),
        };
        d.keys = {
            {"AKLOCITEMSERIAL", {{"Location"}, {"ItemNumber"}, {"SerialNo"}}},
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&IN04SERIAL()), true);
}

} // namespace kov::files
