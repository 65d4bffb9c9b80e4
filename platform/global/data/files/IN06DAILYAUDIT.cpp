/*
 * Declares the daily-audit file once and registers it at start-up, with INDA as each thread's
 * buffer, and gives it no keys.
 */
#include "platform/global/data/files/IN06DAILYAUDIT.h"

thread_local IN06DAILYAUDITRecord INDA;

namespace kov::files {

const FileDecl& IN06DAILYAUDIT() {
    using R = IN06DAILYAUDITRecord;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "IN06DAILYAUDIT";
        d.prefix = "INDA";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        // Every named field is listed, so a filter can use any of the nine; only the 22 unnamed
        // bytes stay out of reach.
        d.fields = {
            field<&R::Location>("Location"), field<&R::PostMonth>("PostMonth"),
            field<&R::Date>("Date"),         field<&R::ItemNumber>("ItemNumber"),
            field<&R::Quantity>("Quantity"), field<&R::Cost>("Cost"),
            field<&R::Type>("Type"),         field<&R::Account1>("Account1"),
            field<&R::Account2>("Account2"),
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&IN06DAILYAUDIT()), true);
}

} // namespace kov::files
