/*
 * Describes the vendor file to the data layer and registers it. The description holds the file's
 * name, buffer prefix, record size, clearing routine, named fields and one key.
 */
#include "platform/global/data/files/AP02VENDOR.h"

thread_local AP02VENDORRecord APVEN;

namespace kov::files {

const FileDecl& AP02VENDOR() {
    using R = AP02VENDORRecord;
    // The lambda runs on the first call only, and later calls return the same static description.
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "AP02VENDOR";
        d.prefix = "APVEN";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        d.fields = {
            field<&R::VendCode>("VendCode"),
            field<&R::VENDNAME>("VENDNAME"),
            field<&R::Address1>("Address1"),
            field<&R::Address2>("Address2"),
            field<&R::City>("City"),
            field<&R::State>("State"),
            field<&R::Zip>("Zip"),
            field<&R::Contact>("Contact"),
            field<&R::Phone>("Phone"),
            field<&R::TermsCode>("TermsCode"),
            field<&R::EmailAddress>("EmailAddress"),
            field<&R::FreeFormNotes>("FreeFormNotes"),
        };
        d.keys = {
            {"UKVENDCODE", {{"VendCode"}}, true},
        };
        return d;
    }();
    return decl;
}

namespace {
// Calling AP02VENDOR() from a namespace-scope initialiser registers the file during static
// initialisation. The comma expression yields a bool only so the call has a variable to
// initialise.
[[maybe_unused]] const bool registered = (register_file(&AP02VENDOR()), true);
}

} // namespace kov::files
