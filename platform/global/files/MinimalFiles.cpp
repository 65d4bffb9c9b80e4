/*
 * Gives each file named in minimal_files a generic declaration of the 256-byte MinimalRecord
 * layout, a record buffer per thread, a registration at static initialization and a named accessor
 * function. The declarations sit in one function-local static map keyed by the upper-cased file
 * name, built in full on the first call of minimal_file. The buffers sit in a thread_local map and
 * are made on first request. Both lookups pass the name through upper, so case does not matter.
 * The registration loop and each named accessor go through minimal_file, so they hand out
 * references to the same declaration objects.
 */
#include "platform/global/files/Records.h"

#include <map>
#include <memory>
#include <mutex>

namespace kov::files {

namespace {

// Files whose records no window or report of the two libraries reads yet: a record of the
// minimal layout (a 32-character key text, the rest kept as bytes) until one needs more.
// name, prefix
const char* const minimal_files[][2] = {
    {"MULCO", "MULCO"},
    {"OE7BDETAIL", "OE7BDETAIL"},
    {"OE6BHEADER", "OE6BHEADER"},
    {"AP02VENDORCC", "AP02VENDORCC"},
    {"AP02VENDORDIRECTPAY", "AP02VENDORDIRECTPAY"},
    {"AP01CODIRECTPAY", "AP01CODIRECTPAY"},
    {"AP02VENDORREMIT", "AP02VENDORREMIT"},
    {"AP25CHECKDIRECTPAY", "AP25CHECKDIRECTPAY"},
    {"AP06CHECKHISTORYDETAIL", "AP06CHECKHISTORYDETAIL"},
    {"AP01COMPANYDE542", "AP01COMPANYDE542"},
    {"AP25INVDETAIL", "AP25INVDETAIL"},
    {"AP25CHKBATCHHDR", "AP25CHKBATCHHDR"},
    {"AP25CHECKHEADER", "AP25CHECKHEADER"},
    {"AP03VENDORDE542", "AP03VENDORDE542"},
    {"AP25CHECKDETAIL", "AP25CHECKDETAIL"},
    {"AP06CHECKHISTDIRECTPAY", "AP06CHECKHISTDIRECTPAY"},
    {"AP08TRANSHEADER", "AP08TRANSHEADER"},
    {"AP13RECURRINGHEADER", "AP13RECURRINGHEADER"},
    {"AP14NONAPCHECKDETAIL", "AP14NONAPCHECKDETAIL"},
    {"AP13RECURRINGGROUP", "AP13RECURRINGGROUP"},
    {"AP13RECURRINGDETAIL", "AP13RECURRINGDETAIL"},
    {"AP09TRANSDETAIL", "AP09TRANSDETAIL"},
    {"AP08BATCHHEADER", "AP08BATCHHEADER"},
    {"AP07CLOSEDINVOICEHISTORY", "AP07CLOSEDINVOICEHISTORY"},
    {"AP06NONAPCHECKHEADER", "AP06NONAPCHECKHEADER"},
    {"AP06CHECKHISTORY", "AP06CHECKHISTORY"},
    {"AP05OPENITEMACCOUNT", "AP05OPENITEMACCOUNT"},
    {"AP05OPENITEM", "AP05OPENITEM"},
    {"AP04VENDORNOTE", "AP04VENDORNOTE"},
    {"AP03VENDOR1099", "AP03VENDOR1099"},
    {"AP02VENDOREXPENSEACCT", "AP02VENDOREXPENSEACCT"},
    {"AP01COMPANYBANK", "AP01COMPANYBANK"},
    {"AP01COMPANY", "AP01COMPANY"},
    {"OE03CUSTOMER", "OE03CUSTOMER"},
    {"AR02CUSTOMER", "AR02CUSTOMER"},
    {"AR14RECURHDR", "AR14RECURHDR"},
    {"AR14RECURGROUP", "AR14RECURGROUP"},
    {"AR14RECURDETAIL", "AR14RECURDETAIL"},
    {"AR13TRANSHDR", "AR13TRANSHDR"},
    {"AR13TRANSDETAIL", "AR13TRANSDETAIL"},
    {"AR13BATCHHDR", "AR13BATCHHDR"},
    {"AR12INVOICEHISTDETAIL", "AR12INVOICEHISTDETAIL"},
    {"AR11INVOICEHISTHDR", "AR11INVOICEHISTHDR"},
    {"AR10INVOICEDETAIL", "AR10INVOICEDETAIL"},
    {"AR09INVOICEHDR", "AR09INVOICEHDR"},
    {"AR09INVOICEBATCHHDR", "AR09INVOICEBATCHHDR"},
    {"AR08CLOSEDINVOICEHIST", "AR08CLOSEDINVOICEHIST"},
    {"AR07OPENITEMACCOUNT", "AR07OPENITEMACCOUNT"},
    {"AR07OPENITEM", "AR07OPENITEM"},
    {"AR04CUSTNOTE", "AR04CUSTNOTE"},
    {"AR03CUSTPHONE", "AR03CUSTPHONE"},
    {"AR02CUSTSALESMONTH", "AR02CUSTSALESMONTH"},
    {"OE02ITEM", "OE02ITEM"},
    {"OE05PRODUCT", "OE05PRODUCT"},
    {"IN21INVOICEHISTORYDETAIL", "IN21INVOICEHISTORYDETAIL"},
    {"IN20INVOICEHISTORYHEADER", "IN20INVOICEHISTORYHEADER"},
    {"IN19ITEMNOTE", "IN19ITEMNOTE"},
    {"IN18INVOICEDETAIL", "IN18INVOICEDETAIL"},
    {"IN17INVOICEHEADER", "IN17INVOICEHEADER"},
    {"KOVAPPSFORUSER", "KOVAPPSFORUSER"},
    {"KOVGROUPAPPS", "KOVGROUPAPPS"},
    {"KOVUSERMENU", "KOVUSERMENU"},
    {"KOVGROUPMENU", "KOVGROUPMENU"},
    {"KOVGROUPS", "KOVGROUPS"},
    {"KOVUSERGROUP", "KOVUSERGROUP"},
    {"KOVUSERAPPS", "KOVUSERAPPS"},
    {"IN10BBOMRAW", "IN10BBOMRAW"},
    {"IN10ABOMFINISHED", "IN10ABOMFINISHED"},
    {"OE01PROFITCENTER", "OE01PROFITCENTER"},
    {"OE3ADISCOUNTS", "OE3ADISCOUNTS"},
    {"OE04REPS", "OE04REPS"},
    {"OE10ITEMNOTE", "OE10ITEMNOTE"},
    {"OE07DETAIL", "OE07DETAIL"},
    {"OE08QHEADER", "OE08QHEADER"},
    {"OE09QDETAIL", "OE09QDETAIL"},
    {"OE14SERIALHIST", "OE14SERIALHIST"},
    {"OE13SERIAL", "OE13SERIAL"},
    {"OE4ACOMMISSIONS", "OE4ACOMMISSIONS"},
    {"OE06HEADER", "OE06HEADER"},
    {"OE4BNOTES", "OE4BNOTES"},
    {"AP05OPENITEMINVPDF", "AP05OPENITEMINVPDF"},
    {"KOVUSERMENUSCO", "KOVUSERMENUSCO"},
    {"GL20", "GL20"},
    {"GL23", "GL23"},
    {"GL21", "GL21"},
    {"GL30", "GL30"},
    {"GL31", "GL31"},
};

} // namespace

// Returns a reference into a map that is built once and never changed afterwards, so the reference
// stays valid for the rest of the program.
const FileDecl& minimal_file(std::string_view name) {
    // A function-local static is initialized once, even when several threads call at the same
    // time, and before its first use. So callers running during other files' static initialization
    // still find it built.
    static const std::map<std::string, FileDecl> decls = [] {
        std::map<std::string, FileDecl> all;
        // Each row is a name, then a prefix; in this table the two are the same in every row.
        for (const auto& row : minimal_files) {
            FileDecl d;
            d.name = row[0];
            d.prefix = row[1];
            // Every minimal file has the same 256-byte size and clear function; only the name and
            // prefix differ.
            d.record_size = sizeof(MinimalRecord);
            d.clear = clear_record<MinimalRecord>;
            // KEY is the first 32 bytes; the remaining 224 bytes belong to no declared field.
            d.fields = {field<&MinimalRecord::KEY>("KEY")};
            // Unlike the other files' primary keys, this one carries no unique flag.
            d.keys = {{"PRIMARYKEY", {{"KEY"}}}};
            // Keyed by the upper-cased name. If two rows gave the same upper-cased name, emplace
            // would keep the first and drop the second.
            all.emplace(upper(row[0]), std::move(d));
        }
        return all;
    }();
    // at throws std::out_of_range for a name that no row gives. For example, minimal_file("gl20")
    // upper-cases the name to GL20 and finds that row.
    return decls.at(upper(name));
}

// Returns the calling thread's record for the named file, made on first request. The name is not
// checked against minimal_files, so any name gets a buffer.
void* minimal_buffer(std::string_view name) {
    // One map per thread, so threads never share a record and no lock is needed. The records are
    // freed when the thread ends, and pointers to them must not outlive it.
    thread_local std::map<std::string, std::unique_ptr<MinimalRecord>> buffers;
    // operator[] inserts an empty pointer the first time a name is seen, and the next line fills
    // it.
    auto& slot = buffers[upper(name)];
    // rest starts zeroed by its member initializer.
    if (!slot) slot = std::make_unique<MinimalRecord>();
    // The record sits on the heap behind unique_ptr, so its address stays the same however the map
    // grows. On one thread, minimal_buffer("gl20") and minimal_buffer("GL20") return the same
    // pointer.
    return slot.get();
}

namespace {
// Runs at static initialization and registers every row in table order. It builds the declaration
// map on its first call, whatever order the translation units' statics run in.
[[maybe_unused]] const bool registered = [] {
    // The address passed is that of the map's element, which lives until the program ends.
    for (const auto& row : minimal_files)
        register_file(&minimal_file(row[0]));
    return true;
}();
} // namespace

// Each named accessor returns the declaration built from the row with the same name. Its string
// must match a row of minimal_files, case aside, or the lookup throws.
const FileDecl& MULCO() {
    return minimal_file("MULCO");
}
const FileDecl& OE7BDETAIL() {
    return minimal_file("OE7BDETAIL");
}
const FileDecl& OE6BHEADER() {
    return minimal_file("OE6BHEADER");
}
const FileDecl& AP02VENDORCC() {
    return minimal_file("AP02VENDORCC");
}
const FileDecl& AP02VENDORDIRECTPAY() {
    return minimal_file("AP02VENDORDIRECTPAY");
}
const FileDecl& AP01CODIRECTPAY() {
    return minimal_file("AP01CODIRECTPAY");
}
const FileDecl& AP02VENDORREMIT() {
    return minimal_file("AP02VENDORREMIT");
}
const FileDecl& AP25CHECKDIRECTPAY() {
    return minimal_file("AP25CHECKDIRECTPAY");
}
const FileDecl& AP06CHECKHISTORYDETAIL() {
    return minimal_file("AP06CHECKHISTORYDETAIL");
}
const FileDecl& AP01COMPANYDE542() {
    return minimal_file("AP01COMPANYDE542");
}
const FileDecl& AP25INVDETAIL() {
    return minimal_file("AP25INVDETAIL");
}
const FileDecl& AP25CHKBATCHHDR() {
    return minimal_file("AP25CHKBATCHHDR");
}
const FileDecl& AP25CHECKHEADER() {
    return minimal_file("AP25CHECKHEADER");
}
const FileDecl& AP03VENDORDE542() {
    return minimal_file("AP03VENDORDE542");
}
const FileDecl& AP25CHECKDETAIL() {
    return minimal_file("AP25CHECKDETAIL");
}
const FileDecl& AP06CHECKHISTDIRECTPAY() {
    return minimal_file("AP06CHECKHISTDIRECTPAY");
}
const FileDecl& AP08TRANSHEADER() {
    return minimal_file("AP08TRANSHEADER");
}
const FileDecl& AP13RECURRINGHEADER() {
    return minimal_file("AP13RECURRINGHEADER");
}
const FileDecl& AP14NONAPCHECKDETAIL() {
    return minimal_file("AP14NONAPCHECKDETAIL");
}
const FileDecl& AP13RECURRINGGROUP() {
    return minimal_file("AP13RECURRINGGROUP");
}
const FileDecl& AP13RECURRINGDETAIL() {
    return minimal_file("AP13RECURRINGDETAIL");
}
const FileDecl& AP09TRANSDETAIL() {
    return minimal_file("AP09TRANSDETAIL");
}
const FileDecl& AP08BATCHHEADER() {
    return minimal_file("AP08BATCHHEADER");
}
const FileDecl& AP07CLOSEDINVOICEHISTORY() {
    return minimal_file("AP07CLOSEDINVOICEHISTORY");
}
const FileDecl& AP06NONAPCHECKHEADER() {
    return minimal_file("AP06NONAPCHECKHEADER");
}
const FileDecl& AP06CHECKHISTORY() {
    return minimal_file("AP06CHECKHISTORY");
}
const FileDecl& AP05OPENITEMACCOUNT() {
    return minimal_file("AP05OPENITEMACCOUNT");
}
const FileDecl& AP05OPENITEM() {
    return minimal_file("AP05OPENITEM");
}
const FileDecl& AP04VENDORNOTE() {
    return minimal_file("AP04VENDORNOTE");
}
const FileDecl& AP03VENDOR1099() {
    return minimal_file("AP03VENDOR1099");
}
const FileDecl& AP02VENDOREXPENSEACCT() {
    return minimal_file("AP02VENDOREXPENSEACCT");
}
const FileDecl& AP01COMPANYBANK() {
    return minimal_file("AP01COMPANYBANK");
}
// The first call of any accessor, or of minimal_file, builds the declarations of every row, not
// just this one.
const FileDecl& AP01COMPANY() {
    return minimal_file("AP01COMPANY");
}
const FileDecl& OE03CUSTOMER() {
    return minimal_file("OE03CUSTOMER");
}
const FileDecl& AR02CUSTOMER() {
    return minimal_file("AR02CUSTOMER");
}
const FileDecl& AR14RECURHDR() {
    return minimal_file("AR14RECURHDR");
}
const FileDecl& AR14RECURGROUP() {
    return minimal_file("AR14RECURGROUP");
}
const FileDecl& AR14RECURDETAIL() {
    return minimal_file("AR14RECURDETAIL");
}
const FileDecl& AR13TRANSHDR() {
    return minimal_file("AR13TRANSHDR");
}
const FileDecl& AR13TRANSDETAIL() {
    return minimal_file("AR13TRANSDETAIL");
}
const FileDecl& AR13BATCHHDR() {
    return minimal_file("AR13BATCHHDR");
}
const FileDecl& AR12INVOICEHISTDETAIL() {
    return minimal_file("AR12INVOICEHISTDETAIL");
}
const FileDecl& AR11INVOICEHISTHDR() {
    return minimal_file("AR11INVOICEHISTHDR");
}
const FileDecl& AR10INVOICEDETAIL() {
    return minimal_file("AR10INVOICEDETAIL");
}
const FileDecl& AR09INVOICEHDR() {
    return minimal_file("AR09INVOICEHDR");
}
const FileDecl& AR09INVOICEBATCHHDR() {
    return minimal_file("AR09INVOICEBATCHHDR");
}
const FileDecl& AR08CLOSEDINVOICEHIST() {
    return minimal_file("AR08CLOSEDINVOICEHIST");
}
const FileDecl& AR07OPENITEMACCOUNT() {
    return minimal_file("AR07OPENITEMACCOUNT");
}
const FileDecl& AR07OPENITEM() {
    return minimal_file("AR07OPENITEM");
}
const FileDecl& AR04CUSTNOTE() {
    return minimal_file("AR04CUSTNOTE");
}
const FileDecl& AR03CUSTPHONE() {
    return minimal_file("AR03CUSTPHONE");
}
const FileDecl& AR02CUSTSALESMONTH() {
    return minimal_file("AR02CUSTSALESMONTH");
}
// Each call upper-cases the literal and does one map lookup. The result is the same object the
// registration loop handed to register_file.
const FileDecl& OE02ITEM() {
    return minimal_file("OE02ITEM");
}
const FileDecl& OE05PRODUCT() {
    return minimal_file("OE05PRODUCT");
}
const FileDecl& IN21INVOICEHISTORYDETAIL() {
    return minimal_file("IN21INVOICEHISTORYDETAIL");
}
const FileDecl& IN20INVOICEHISTORYHEADER() {
    return minimal_file("IN20INVOICEHISTORYHEADER");
}
const FileDecl& IN19ITEMNOTE() {
    return minimal_file("IN19ITEMNOTE");
}
const FileDecl& IN18INVOICEDETAIL() {
    return minimal_file("IN18INVOICEDETAIL");
}
const FileDecl& IN17INVOICEHEADER() {
    return minimal_file("IN17INVOICEHEADER");
}
// The record buffer is not reached through this function; minimal_buffer with the same name gives
// the calling thread's record.
const FileDecl& KOVAPPSFORUSER() {
    return minimal_file("KOVAPPSFORUSER");
}
const FileDecl& KOVGROUPAPPS() {
    return minimal_file("KOVGROUPAPPS");
}
const FileDecl& KOVUSERMENU() {
    return minimal_file("KOVUSERMENU");
}
const FileDecl& KOVGROUPMENU() {
    return minimal_file("KOVGROUPMENU");
}
const FileDecl& KOVGROUPS() {
    return minimal_file("KOVGROUPS");
}
const FileDecl& KOVUSERGROUP() {
    return minimal_file("KOVUSERGROUP");
}
const FileDecl& KOVUSERAPPS() {
    return minimal_file("KOVUSERAPPS");
}
const FileDecl& IN10BBOMRAW() {
    return minimal_file("IN10BBOMRAW");
}
const FileDecl& IN10ABOMFINISHED() {
    return minimal_file("IN10ABOMFINISHED");
}
const FileDecl& OE01PROFITCENTER() {
    return minimal_file("OE01PROFITCENTER");
}
const FileDecl& OE3ADISCOUNTS() {
    return minimal_file("OE3ADISCOUNTS");
}
const FileDecl& OE04REPS() {
    return minimal_file("OE04REPS");
}
const FileDecl& OE10ITEMNOTE() {
    return minimal_file("OE10ITEMNOTE");
}
const FileDecl& OE07DETAIL() {
    return minimal_file("OE07DETAIL");
}
const FileDecl& OE08QHEADER() {
    return minimal_file("OE08QHEADER");
}
const FileDecl& OE09QDETAIL() {
    return minimal_file("OE09QDETAIL");
}
const FileDecl& OE14SERIALHIST() {
    return minimal_file("OE14SERIALHIST");
}
const FileDecl& OE13SERIAL() {
    return minimal_file("OE13SERIAL");
}
const FileDecl& OE4ACOMMISSIONS() {
    return minimal_file("OE4ACOMMISSIONS");
}
const FileDecl& OE06HEADER() {
    return minimal_file("OE06HEADER");
}
const FileDecl& OE4BNOTES() {
    return minimal_file("OE4BNOTES");
}
const FileDecl& AP05OPENITEMINVPDF() {
    return minimal_file("AP05OPENITEMINVPDF");
}
const FileDecl& KOVUSERMENUSCO() {
    return minimal_file("KOVUSERMENUSCO");
}
// GL20 is listed before GL23 and GL21 in the table. The map orders by name, so table order decides
// only the order of registration.
const FileDecl& GL20() {
    return minimal_file("GL20");
}
const FileDecl& GL23() {
    return minimal_file("GL23");
}
const FileDecl& GL21() {
    return minimal_file("GL21");
}
const FileDecl& GL30() {
    return minimal_file("GL30");
}
// As with every minimal file, the declaration returned has a 256-byte record, the single KEY field
// and the PRIMARYKEY key; only its name and prefix set it apart.
const FileDecl& GL31() {
    return minimal_file("GL31");
}

} // namespace kov::files
