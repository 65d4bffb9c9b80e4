// Every declared file: the records the libraries use, and the minimal ones.
#pragma once

#include "platform/global/FileDeclaration.h"
#include "platform/global/files/AP02VENDOR.h"
#include "platform/global/files/AP02VENDORADDRESS.h"
#include "platform/global/files/AP11TERMSCODE.h"
#include "platform/global/files/GL01.h"
#include "platform/global/files/GL02.h"
#include "platform/global/files/GL04.h"
#include "platform/global/files/GL13.h"
#include "platform/global/files/GLCSV.h"
#include "platform/global/files/GLCSV2.h"
#include "platform/global/files/IN01COMPANY.h"
#include "platform/global/files/IN02INVITEM.h"
#include "platform/global/files/IN03LOCATION.h"
#include "platform/global/files/IN04SERIAL.h"
#include "platform/global/files/IN05CLASS.h"
#include "platform/global/files/IN06DAILYAUDIT.h"
#include "platform/global/files/IN09TRANSHISTORY.h"
#include "platform/global/files/KOVUSERACTIONS.h"
#include "platform/global/files/KOVUSERS.h"
#include "platform/global/files/PO01POCompany.h"
#include "platform/global/files/PO02POITEM.h"
#include "platform/global/files/PO03POHEADER.h"
#include "platform/global/files/PO04PODetail.h"
#include "platform/global/files/PO05REQUISITIONS.h"
#include "platform/global/files/SMTPSETTINGS.h"
#include "platform/global/files/STATES.h"

#include <string_view>

// The layout of a file whose fields nobody uses yet: a key text and the bytes after it.
struct MinimalRecord {
    // The key text opens the record, and the static PRIMARYKEY below is the one key this struct
    // declares for it.
    kov::Str<32> KEY;
    // The empty braces zero every byte of rest when a record is built. Its 224 bytes plus KEY must
    // add up to the 256 that the static_assert checks, so growing one field means shrinking the
    // other.
    unsigned char rest[224]{};
    // Because it is static constexpr, the key is not stored in each record and adds nothing to
    // sizeof(MinimalRecord).
    static constexpr kov::Key PRIMARYKEY{"", "PRIMARYKEY"};
};
// Holds the layout at exactly 256 bytes. The build stops if Str<32> grows or padding creeps in
// between KEY and rest.
static_assert(sizeof(MinimalRecord) == 256);

namespace kov::files {
// Takes the same kind of name that minimal_buffer takes. It returns the declaration by const
// reference, as every accessor below does, so callers read it without copying.
const FileDecl& minimal_file(std::string_view name);
// The calling thread's buffer of a minimal file.
void* minimal_buffer(std::string_view name);
// Each accessor from here on has the same signature as PO03POHEADER(). That function builds its
// FileDecl once in a function-local static on first call and registers it through a
// namespace-scope initialiser. Declaring the names here lets code reach any of them through this
// one header.
const FileDecl& MULCO();
const FileDecl& OE7BDETAIL();
const FileDecl& OE6BHEADER();
const FileDecl& AP02VENDORCC();
const FileDecl& AP02VENDORDIRECTPAY();
const FileDecl& AP01CODIRECTPAY();
const FileDecl& AP02VENDORREMIT();
const FileDecl& AP25CHECKDIRECTPAY();
const FileDecl& AP06CHECKHISTORYDETAIL();
const FileDecl& AP01COMPANYDE542();
const FileDecl& AP25INVDETAIL();
const FileDecl& AP25CHKBATCHHDR();
const FileDecl& AP25CHECKHEADER();
const FileDecl& AP03VENDORDE542();
const FileDecl& AP25CHECKDETAIL();
const FileDecl& AP06CHECKHISTDIRECTPAY();
const FileDecl& AP08TRANSHEADER();
const FileDecl& AP13RECURRINGHEADER();
const FileDecl& AP14NONAPCHECKDETAIL();
const FileDecl& AP13RECURRINGGROUP();
const FileDecl& AP13RECURRINGDETAIL();
const FileDecl& AP09TRANSDETAIL();
const FileDecl& AP08BATCHHEADER();
const FileDecl& AP07CLOSEDINVOICEHISTORY();
const FileDecl& AP06NONAPCHECKHEADER();
const FileDecl& AP06CHECKHISTORY();
const FileDecl& AP05OPENITEMACCOUNT();
const FileDecl& AP05OPENITEM();
const FileDecl& AP04VENDORNOTE();
const FileDecl& AP03VENDOR1099();
const FileDecl& AP02VENDOREXPENSEACCT();
const FileDecl& AP01COMPANYBANK();
const FileDecl& AP01COMPANY();
const FileDecl& OE03CUSTOMER();
const FileDecl& AR02CUSTOMER();
const FileDecl& AR14RECURHDR();
const FileDecl& AR14RECURGROUP();
const FileDecl& AR14RECURDETAIL();
const FileDecl& AR13TRANSHDR();
const FileDecl& AR13TRANSDETAIL();
const FileDecl& AR13BATCHHDR();
const FileDecl& AR12INVOICEHISTDETAIL();
const FileDecl& AR11INVOICEHISTHDR();
const FileDecl& AR10INVOICEDETAIL();
const FileDecl& AR09INVOICEHDR();
const FileDecl& AR09INVOICEBATCHHDR();
const FileDecl& AR08CLOSEDINVOICEHIST();
const FileDecl& AR07OPENITEMACCOUNT();
const FileDecl& AR07OPENITEM();
const FileDecl& AR04CUSTNOTE();
const FileDecl& AR03CUSTPHONE();
const FileDecl& AR02CUSTSALESMONTH();
const FileDecl& OE02ITEM();
const FileDecl& OE05PRODUCT();
const FileDecl& IN21INVOICEHISTORYDETAIL();
const FileDecl& IN20INVOICEHISTORYHEADER();
const FileDecl& IN19ITEMNOTE();
const FileDecl& IN18INVOICEDETAIL();
const FileDecl& IN17INVOICEHEADER();
const FileDecl& KOVAPPSFORUSER();
const FileDecl& KOVGROUPAPPS();
const FileDecl& KOVUSERMENU();
const FileDecl& KOVGROUPMENU();
const FileDecl& KOVGROUPS();
const FileDecl& KOVUSERGROUP();
const FileDecl& KOVUSERAPPS();
const FileDecl& IN10BBOMRAW();
const FileDecl& IN10ABOMFINISHED();
const FileDecl& OE01PROFITCENTER();
const FileDecl& OE3ADISCOUNTS();
const FileDecl& OE04REPS();
const FileDecl& OE10ITEMNOTE();
const FileDecl& OE07DETAIL();
const FileDecl& OE08QHEADER();
const FileDecl& OE09QDETAIL();
const FileDecl& OE14SERIALHIST();
const FileDecl& OE13SERIAL();
const FileDecl& OE4ACOMMISSIONS();
const FileDecl& OE06HEADER();
const FileDecl& OE4BNOTES();
const FileDecl& SMTPSETTINGS();
const FileDecl& AP05OPENITEMINVPDF();
const FileDecl& KOVUSERMENUSCO();
const FileDecl& GL20();
const FileDecl& GL23();
const FileDecl& GL21();
const FileDecl& GL30();
const FileDecl& GL31();
} // namespace kov::files
