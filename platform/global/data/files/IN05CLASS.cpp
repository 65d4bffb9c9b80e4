/*
 * Declares the item-class file once and registers it at start-up, with INCL as each thread's
 * buffer; only the two-byte Class code is named, and it is the unique key, so each code has at
 * most one record.
 */
#include "platform/global/data/files/IN05CLASS.h"

thread_local IN05CLASSRecord INCL;

namespace kov::files {

const FileDecl& IN05CLASS() {
    using R = IN05CLASSRecord;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "IN05CLASS";
        d.prefix = "INCL";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        d.fields = {
            field<&R::Class>("Class"),
        };
        d.keys = {
            {"PKCLASS", {{"Class"}}, true},
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&IN05CLASS()), true);
}

} // namespace kov::files
