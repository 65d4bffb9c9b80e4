/*
 * Declares and registers the journal-detail file, with eight named fields and two keys that both
 * lead with AccountNumber.
 */
#include "platform/global/data/files/GL01.h"

thread_local GL01Record DTL;

namespace kov::files {

const FileDecl& GL01() {
    using R = GL01Record;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "GL01";
        d.prefix = "DTL";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        d.fields = {
            field<&R::AccountNumber>("AccountNumber"), field<&R::BatchID>("BatchID"),
            field<&R::JESource>("JESource"),           field<&R::TransactionDate>("TransactionDate"),
            field<&R::TransAmount>("TransAmount"),     field<&R::Description>("Description"),
            field<&R::PostMonth>("PostMonth"),         field<&R::CHECKNUMBER>("CHECKNUMBER"),
        };
        // BYACCTPOSTDATE sorts an account's lines by PostMonth, then TransactionDate. Ranging
        // AccountNumber and walking this key therefore yields one account's lines month by month.
        d.keys = {
            {"BYACCOUNT", {{"AccountNumber"}}, false},
            {"BYACCTPOSTDATE", {{"AccountNumber"}, {"PostMonth"}, {"TransactionDate"}}, false},
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&GL01()), true);
}

} // namespace kov::files
