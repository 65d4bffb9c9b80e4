#include "platform/global/data/files/KOVUSERACTIONS.h"

thread_local KOVUSERACTIONSRecord KACTS;

namespace kov::files {

const FileDecl& KOVUSERACTIONS() {
    using R = KOVUSERACTIONSRecord;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "KOVUSERACTIONS";
        d.prefix = "KACTS";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        // KACTS.Time is left out of the names a filter may use: its bytes are not the runtime's
        // time number, so a filter compiled to SQL would compare the wrong values. Code reads it
        // through the record (KACTS.Time.value()).
        d.fields = {
            field<&R::CompanyCode>("CompanyCode"), field<&R::UserID>("UserID"),   field<&R::Module>("Module"),
            field<&R::Action>("Action"),           field<&R::Details>("Details"), field<&R::Date>("Date"),
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&KOVUSERACTIONS()), true);
}

} // namespace kov::files
