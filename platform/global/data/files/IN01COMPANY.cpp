/*
 * Declares the one-record inventory settings file once and registers it at start-up, with INCO as
 * each thread's buffer; unlike the CSV exports it sets no driver or flat name, lists no key, and
 * names only five fields for filters.
 */
#include "platform/global/data/files/IN01COMPANY.h"

thread_local IN01COMPANYRecord INCO;

namespace kov::files {

const FileDecl& IN01COMPANY() {
    using R = IN01COMPANYRecord;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "IN01COMPANY";
        d.prefix = "INCO";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        d.fields = {
            field<&R::CostingMethod>("CostingMethod"),   field<&R::DefaultLocation>("DefaultLocation"),
            field<&R::GLAccount1>("GLAccount1"),         field<&R::GLAccount2>("GLAccount2"),
            field<&R::SkipDailyAudit>("SkipDailyAudit"),
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&IN01COMPANY()), true);
}

} // namespace kov::files
