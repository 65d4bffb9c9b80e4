/*
 * Declares the GLCSV flat file once and registers it at start-up, with CSV as each thread's own
 * record buffer; its fields follow the record's order, and its file name is read from GLO.CSVNAME,
 * clipped, whenever flat_name is called.
 */
#include "platform/global/data/files/GLCSV.h"
#include "platform/global/Globals.h"

thread_local GLCSVRecord CSV;

namespace kov::files {

const FileDecl& GLCSV() {
    using R = GLCSVRecord;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "GLCSV";
        d.prefix = "CSV";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        d.driver = FileDriver::Flat;
        d.flat_name = [] { return GLO.CSVNAME.clip(); };
        d.fields = {
            field<&R::AccountNumber>("AccountNumber"),
            field<&R::Description>("Description"),
            field<&R::Balance>("Balance"),
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&GLCSV()), true);
}

} // namespace kov::files
