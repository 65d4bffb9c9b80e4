/*
 * Declares the user file once and registers it at start-up, with KUSERS as each thread's record
 * buffer and a unique key on UserID.
 */
#include "platform/global/data/files/KOVUSERS.h"

thread_local KOVUSERSRecord KUSERS;

namespace kov::files {

const FileDecl& KOVUSERS() {
    using R = KOVUSERSRecord;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "KOVUSERS";
        d.prefix = "KUSERS";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        // Only these two fields can appear in a filter; the 60 bytes after them stay unnamed.
        d.fields = {
            field<&R::UserID>("UserID"),
            field<&R::Password>("Password"),
        };
        // Passwords compare exactly, case included.
        d.keys = {
            {"PKUSERID", {{"UserID"}}, true},
            {"AKUSERPASSWORD", {{"Password"}}},
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&KOVUSERS()), true);
}

} // namespace kov::files
