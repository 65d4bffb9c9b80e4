/*
 * Declares the 18-period flat export once and registers it at start-up, with CSV2 as each thread's
 * record buffer and the file name taken, clipped, from GLO.CSV2NAME each time flat_name runs.
 */
#include "platform/global/data/files/GLCSV2.h"
#include "platform/global/Globals.h"

thread_local GLCSV2Record CSV2;

namespace kov::files {

const FileDecl& GLCSV2() {
    using R = GLCSV2Record;
    // A function-local static: C++ runs this lambda once even if threads race, and every call
    // returns the same object, so the pointer given to register_file stays valid.
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "GLCSV2";
        d.prefix = "CSV2";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        d.driver = FileDriver::Flat;
        d.flat_name = [] { return GLO.CSV2NAME.clip(); };
        d.fields = {
            field<&R::AccountNumber>("AccountNumber"),
            field<&R::Description>("Description"),
            field<&R::BeginningBalance>("BeginningBalance"),
            field<&R::Period1>("Period1"),
            field<&R::Period2>("Period2"),
            field<&R::Period3>("Period3"),
            field<&R::Period4>("Period4"),
            field<&R::Period5>("Period5"),
            field<&R::Period6>("Period6"),
            field<&R::Period7>("Period7"),
            field<&R::Period8>("Period8"),
            field<&R::Period9>("Period9"),
            field<&R::Period10>("Period10"),
            field<&R::Period11>("Period11"),
            field<&R::Period12>("Period12"),
            field<&R::Period13>("Period13"),
            field<&R::Period14>("Period14"),
            field<&R::Period15>("Period15"),
            field<&R::Period16>("Period16"),
            field<&R::Period17>("Period17"),
            field<&R::Period18>("Period18"),
        };
        return d;
    }();
    return decl;
}

namespace {
// Forces the declaration to be built and registered during static initialization; the comma
// operator discards whatever register_file returns.
[[maybe_unused]] const bool registered = (register_file(&GLCSV2()), true);
}

} // namespace kov::files
