/*
 * Declares and registers the balance file, which has an account number, two month fields and four
 * amounts. Two keys let code walk an account's records in either month order.
 */
#include "platform/global/data/files/GL13.h"

thread_local GL13Record BAL;

namespace kov::files {

const FileDecl& GL13() {
    using R = GL13Record;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "GL13";
        d.prefix = "BAL";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        d.fields = {
            field<&R::AccountNumber>("AccountNumber"),
            field<&R::PostMonth>("PostMonth"),
            field<&R::SortMonth>("SortMonth"),
            field<&R::CurrentAmount>("CurrentAmount"),
            field<&R::PriorYearAmount>("PriorYearAmount"),
            field<&R::BudgetAmount>("BudgetAmount"),
            field<&R::MemoAmount>("MemoAmount"),
        };
        // Both keys lead with AccountNumber, so ranging that field and walking either key gives a
        // single account's records. The first key orders them by PostMonth and the second by
        // SortMonth.
        d.keys = {
            {"BYACCOUNTNUMBERPOSTMONTH", {{"AccountNumber"}, {"PostMonth"}}, false},
            {"BYACCOUNTNUMBERSORTMONTH", {{"AccountNumber"}, {"SortMonth"}}, false},
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&GL13()), true);
}

} // namespace kov::files
