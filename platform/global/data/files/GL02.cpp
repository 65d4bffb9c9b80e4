/*
 * Declares and registers the chart of accounts. Each record holds a description, two beginning
 * balances and a level code, reached by account number.
 */
#include "platform/global/data/files/GL02.h"

thread_local GL02Record COA;

namespace kov::files {

const FileDecl& GL02() {
    using R = GL02Record;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "GL02";
        d.prefix = "COA";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        d.fields = {
            field<&R::AccountNumber>("AccountNumber"),
            field<&R::GLDESCRIPTION>("GLDESCRIPTION"),
            field<&R::BeginningBalance>("BeginningBalance"),
            field<&R::PriorYearBeginningBalance>("PriorYearBeginningBalance"),
            field<&R::LevelCode>("LevelCode"),
        };
        // This single-component key on AccountNumber uses the same 15-byte text that GL01 and GL13
        // records carry, so their accounts can be looked up here.
        d.keys = {
            {"BYACCOUNTNUMBER", {{"AccountNumber"}}, true},
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&GL02()), true);
}

} // namespace kov::files
