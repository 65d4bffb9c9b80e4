/*
 * Builds the demo company's purchasing setup and the file that gives a person the demo's sign-on.
 * write_demo_purchasing_setup opens one DemoCompanyGroup over the nine files, runs the helpers in
 * turn and commits once, so every record goes in together. Each helper works the same way: it
 * clears a file's shared record buffer through ACCESS, fills the fields and hands the buffer to
 * group.insert, then reuses that buffer for the next record. write_demo_sign_on is independent of
 * the group: it makes and returns the plain password, while the setup stores only what it is given
 * as password_kept.
 */
#include "demo/DemoCompanyPurchasing.h"

#include "demo/DemoCompanyCatalog.h"
#include "demo/DemoCompanyGroup.h"
#include "platform/global/data/Files.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>

namespace kov::demo {

namespace {

// The PO company takes its address from the first location. Its next PO number continues after the
// demo's orders.
void write_companies(DemoCompanyGroup& group, int order_count, const DemoFormCompany& form) {
    ACCESS.PO01POCompany.CLEAR();
    POCO.NAME = form.name;
    POCO.Address1 = DemoLocations[0].address1;
    POCO.Address2 = DemoLocations[0].address2;
    POCO.City = DemoLocations[0].city;
    POCO.State = DemoLocations[0].state;
    POCO.Zip = DemoLocations[0].zip;
    char next[16];
    // Zero-padded to eight digits; with order_count 7 the next number is 1001 + 7 = 1008, stored
    // as "00001008". sizeof next of 16 leaves room for any int with its sign.
    std::snprintf(next, sizeof next, "%08d", DemoFirstPONumber + order_count);
    POCO.NextPONumber = next;
    POCO.DefaultBuyer = "Pat Kowalski";
    // The default terms are the first terms code's description, not its code.
    POCO.DefaultTerms = DemoTermsCodes[0].description;
    POCO.DefaultVia = "UPS Ground";
    POCO.LABEL = ""; // the forms then caption the FOB point "SHIP FOB"
    POCO.DefaultFOB = "Origin";
    POCO.Copies = 2;
    POCO.PrintCompany = "Y";
    POCO.FormType = form.form_type;
    // 725 at two decimal places, the same rate the demo order headers carry.
    POCO.SalesTaxRate = Num::from_scaled(725, 2);
    POCO.CopyLabel1 = "ORIGINAL";
    POCO.CopyLabel2 = "VENDOR COPY";
    POCO.CopyLabel3 = "RECEIVING COPY";
    POCO.LogoFile = "LOGO.PNG";
    POCO.DefaultPOMessage = "Please show our PO number on every invoice and carton.";
    POCO.DefaultPostMonth = 0;
    POCO.SmallLineFont = 0;
    group.insert(ACCESS.PO01POCompany);

    // The inventory company's default location is the first location, the same one the PO
    // company's address comes from.
    ACCESS.IN01COMPANY.CLEAR();
    INCO.CostingMethod = "A";
    INCO.DefaultLocation = DemoLocations[0].code;
    group.insert(ACCESS.IN01COMPANY);
}

// Each location keeps its own inventory account, and every location gets the same second account.
void write_places(DemoCompanyGroup& group) {
    for (const DemoLocation& l : DemoLocations) {
        ACCESS.IN03LOCATION.CLEAR();
        INLO.Location = l.code;
        INLO.Name = l.name;
        INLO.Address1 = l.address1;
        INLO.Address2 = l.address2;
        INLO.City = l.city;
        INLO.State = l.state;
        INLO.Zip = l.zip;
        INLO.GLAccount1 = l.inventory_account;
        INLO.GLAccount2 = "5000-00"; // cost of goods sold
        group.insert(ACCESS.IN03LOCATION);
    }
    for (const char* state : DemoStates) {
        ACCESS.STATES.CLEAR();
        ST.StateCode = state;
        group.insert(ACCESS.STATES);
    }
    for (const DemoTerms& t : DemoTermsCodes) {
        ACCESS.AP11TERMSCODE.CLEAR();
        APTRM.TermsCode = t.code;
        APTRM.Description = t.description;
        group.insert(ACCESS.AP11TERMSCODE);
    }
}

// Vendors go in before their alternate addresses; each address names its vendor by code in
// a.vendor.
void write_vendors(DemoCompanyGroup& group) {
    for (const DemoVendor& v : DemoVendors) {
        ACCESS.AP02VENDOR.CLEAR();
        APVEN.VendCode = v.code;
        APVEN.VENDNAME = v.name;
        APVEN.Address1 = v.address1;
        APVEN.Address2 = v.address2;
        APVEN.City = v.city;
        APVEN.State = v.state;
        APVEN.Zip = v.zip;
        APVEN.Contact = v.contact;
        APVEN.Phone = v.phone;
        APVEN.TermsCode = v.terms;
        APVEN.EmailAddress = v.email;
        group.insert(ACCESS.AP02VENDOR);
    }
    for (const DemoVendorAddress& a : DemoVendorAddresses) {
        ACCESS.AP02VENDORADDRESS.CLEAR();
        APVADD.VendCode = a.vendor;
        APVADD.AddressCode = a.code;
        APVADD.Name = a.name;
        APVADD.Address = a.address;
        APVADD.City = a.city;
        APVADD.State = a.state;
        APVADD.Zip = a.zip;
        APVADD.Contact = a.contact;
        APVADD.Phone = a.phone;
        APVADD.TermsCode = a.terms;
        group.insert(ACCESS.AP02VENDORADDRESS);
    }
}

void write_smtp_account(DemoCompanyGroup& group) {
    // A local server without sign-in: no password is stored for the demo.
    ACCESS.SMTPSETTINGS.CLEAR();
    SMTP.Code = "DEMO";
    SMTP.UseSSL = "N";
    SMTP.Server = "localhost";
    SMTP.FromAddress = "purchasing@kestrel.example.com";
    SMTP.UserName = "";
    SMTP.Password = "";
    SMTP.Port = 25;
    group.insert(ACCESS.SMTPSETTINGS);
}

// The demo's one user, with the password made for this folder in the one-way form the sign-on
// keeps (never the password itself).
void write_user(DemoCompanyGroup& group, std::string_view password_kept) {
    ACCESS.KOVUSERS.CLEAR();
    KUSERS.UserID = DemoUserID;
    KUSERS.Password = password_kept;
    group.insert(ACCESS.KOVUSERS);
}

} // namespace

// The password is new on each call, so each demo folder gets its own.
std::string write_demo_sign_on(const std::filesystem::path& root) {
    std::random_device random;
    char password[17];
    // Each random() result is printed as eight hex digits, so two of them fill the 16 characters
    // plus the terminator; 0x1f and 0xabc, for example, give "0000001f00000abc".
    std::snprintf(password, sizeof password, "%08x%08x", random(), random());
    const std::filesystem::path file = root / DemoSignOnFile;
    {
        // The inner scope closes the stream before the permissions change below.
        std::ofstream out(file, std::ios::trunc);
        out << "User " << DemoUserID << ", password " << password << "\n"
            << "Sign on from the suite's File menu (Sign On...) to have the action log name you.\n";
        // Checked after all the writes, so a failure on any of them is reported.
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }
    // The password is the demo's own: only its owner may read it.
    std::error_code ec;
    // The error_code form keeps a failure to change permissions from throwing; the password is
    // returned either way.
    std::filesystem::permissions(
        file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
    return password;
}

// The group lists every file the helpers insert into. The commit comes only after all five helpers
// have filled their records.
void write_demo_purchasing_setup(int order_count, std::string_view password_kept,
                                 const DemoFormCompany& form) {
    DemoCompanyGroup group("purchasing settings",
                           {&ACCESS.PO01POCompany, &ACCESS.IN01COMPANY, &ACCESS.IN03LOCATION, &ACCESS.STATES,
                            &ACCESS.AP11TERMSCODE, &ACCESS.AP02VENDOR, &ACCESS.AP02VENDORADDRESS,
                            &ACCESS.SMTPSETTINGS, &ACCESS.KOVUSERS});
    write_companies(group, order_count, form);
    write_places(group);
    write_vendors(group);
    write_smtp_account(group);
    write_user(group, password_kept);
    group.commit();
}

} // namespace kov::demo
