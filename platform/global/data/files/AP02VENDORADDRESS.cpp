/*
 * Declares and registers the vendor alternate-address file. Besides its named fields, it exposes
 * the record's first 12 bytes as one extra field, VENDORADDR.
 */
#include "platform/global/data/files/AP02VENDORADDRESS.h"

thread_local AP02VENDORADDRESSRecord APVADD;

namespace kov::files {

const FileDecl& AP02VENDORADDRESS() {
    using R = AP02VENDORADDRESSRecord;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "AP02VENDORADDRESS";
        d.prefix = "APVADD";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        // text_field_at<0, 12> covers VendCode (bytes 0-8) and AddressCode (bytes 9-11) as one
        // text, the same bytes as VENDORADDR() in the header. A filter or order can name it like
        // any other field.
        d.fields = {
            field<&R::VendCode>("VendCode"),
            field<&R::AddressCode>("AddressCode"),
            field<&R::Name>("Name"),
            field<&R::Address>("Address"),
            field<&R::City>("City"),
            field<&R::State>("State"),
            field<&R::Zip>("Zip"),
            field<&R::Contact>("Contact"),
            field<&R::Phone>("Phone"),
            field<&R::TermsCode>("TermsCode"),
            text_field_at<0, 12>("VENDORADDR"),
        };
        // The key sorts by VendCode first and AddressCode second, so one vendor's addresses lie
        // together.
        d.keys = {
            {"PKVENDORADDR", {{"VendCode"}, {"AddressCode"}}, true},
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&AP02VENDORADDRESS()), true);
}

} // namespace kov::files
