/*
 * Declares the state-code file, built once on its first call and registered at start-up. Its one
 * field, the two-byte code, is also its unique key.
 */
#include "platform/global/data/files/STATES.h"

thread_local STATESRecord ST;

namespace kov::files {

const FileDecl& STATES() {
    using R = STATESRecord;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "STATES";
        d.prefix = "ST";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        d.fields = {
            field<&R::StateCode>("StateCode"),
        };
        d.keys = {
            {"PKSTATECODE", {{"StateCode"}}, true},
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&STATES()), true);
}

} // namespace kov::files
