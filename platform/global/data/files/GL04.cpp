/*
 * Declares and registers the company ledger settings file with three fields and no keys. Because
 * d.keys stays empty, a view over this file can only be ordered by fields.
 */
#include "platform/global/data/files/GL04.h"

thread_local GL04Record COM;

namespace kov::files {

const FileDecl& GL04() {
    using R = GL04Record;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "GL04";
        d.prefix = "COM";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        d.fields = {
            field<&R::COMPANYNAME>("COMPANYNAME"),
            field<&R::FiscalYearEndMonth>("FiscalYearEndMonth"),
            field<&R::GLReportFlag>("GLReportFlag"),
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&GL04()), true);
}

} // namespace kov::files
