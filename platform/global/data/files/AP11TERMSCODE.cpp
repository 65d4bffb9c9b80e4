/*
 * Declares and registers the two-field terms-code file, with the key PKTERMSCODE on the same
 * 2-byte TermsCode that vendor and vendor-address records carry.
 */
#include "platform/global/data/files/AP11TERMSCODE.h"

thread_local AP11TERMSCODERecord APTRM;

namespace kov::files {

const FileDecl& AP11TERMSCODE() {
    using R = AP11TERMSCODERecord;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "AP11TERMSCODE";
        d.prefix = "APTRM";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        d.fields = {
            field<&R::TermsCode>("TermsCode"),
            field<&R::Description>("Description"),
        };
        d.keys = {
            {"PKTERMSCODE", {{"TermsCode"}}, true},
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&AP11TERMSCODE()), true);
}

} // namespace kov::files
