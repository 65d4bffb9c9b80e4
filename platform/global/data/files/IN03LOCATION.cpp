/*
 * Declares the location file once and registers it at start-up, with INLO as each thread's record
 * buffer; the nine named fields, in record order, are those a filter can use, and the 15 bytes
 * between the two accounts stay unnamed.
 */
#include "platform/global/data/files/IN03LOCATION.h"

thread_local IN03LOCATIONRecord INLO;

namespace kov::files {

const FileDecl& IN03LOCATION() {
    using R = IN03LOCATIONRecord;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "IN03LOCATION";
        d.prefix = "INLO";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        d.fields = {
            field<&R::Location>("Location"),
            field<&R::Name>("Name"),
            field<&R::Address1>("Address1"),
            field<&R::Address2>("Address2"),
            field<&R::City>("City"),
            field<&R::State>("State"),
            field<&R::Zip>("Zip"),
            field<&R::GLAccount1>("GLAccount1"),
            field<&R::GLAccount2>("GLAccount2"),
        };
        // Unique on Location alone: one record per location code.
        d.keys = {
            {"PKLOCATION", {{"Location"}}, true},
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&IN03LOCATION()), true);
}

} // namespace kov::files
