/*
 * Declares the purchasing company settings file once and registers it at start-up, with POCO as
 * each thread's record buffer; it lists 24 fields and no keys, and, unlike the CSV exports, sets
 * no driver or flat file name.
 */
#include "platform/global/data/files/PO01POCompany.h"

thread_local PO01POCompanyRecord POCO;

namespace kov::files {

const FileDecl& PO01POCompany() {
    using R = PO01POCompanyRecord;
    // Built on the first call only: C++ runs a function-local static's initializer once even when
    // threads race, so every caller, and the registry, sees the same object.
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "PO01POCompany";
        d.prefix = "POCO";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        // Only the names listed here can appear in a filter.
        d.fields = {
            field<&R::NAME>("NAME"),
            field<&R::Address1>("Address1"),
            field<&R::Address2>("Address2"),
            field<&R::City>("City"),
            field<&R::State>("State"),
            field<&R::Zip>("Zip"),
            field<&R::NextPONumber>("NextPONumber"),
            field<&R::DefaultBuyer>("DefaultBuyer"),
            field<&R::DefaultTerms>("DefaultTerms"),
            field<&R::DefaultVia>("DefaultVia"),
            field<&R::LABEL>("LABEL"),
            field<&R::DefaultFOB>("DefaultFOB"),
            field<&R::Copies>("Copies"),
            field<&R::PrintCompany>("PrintCompany"),
            field<&R::FormType>("FormType"),
            field<&R::SalesTaxRate>("SalesTaxRate"),
            field<&R::CopyLabel1>("CopyLabel1"),
            field<&R::CopyLabel2>("CopyLabel2"),
            field<&R::CopyLabel3>("CopyLabel3"),
            field<&R::CopyLabel4>("CopyLabel4"),
            field<&R::LogoFile>("LogoFile"),
            field<&R::DefaultPOMessage>("DefaultPOMessage"),
            field<&R::DefaultPostMonth>("DefaultPostMonth"),
            field<&R::SmallLineFont>("SmallLineFont"),
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&PO01POCompany()), true);
}

} // namespace kov::files
