// PO01POCompany (prefix POCO): the purchase-order settings of the company (one record).
#pragma once

#include "platform/global/data/FileDeclaration.h"

// The company's single purchase-order settings record as it lies in the file. Members follow each
// other with no padding, as the offsets below show: NAME sits at 4, right after the four unnamed
// bytes, and Address1 at 34 = 4 + 30. Each Str<N> takes N bytes.
struct PO01POCompanyRecord {
    unsigned char unnamed_0[4]{};
    kov::Str<30> NAME;
    kov::Str<30> Address1;
    kov::Str<30> Address2;
    kov::Str<20> City;
    kov::Str<2> State;
    kov::Str<10> Zip;
    kov::Str<8> NextPONumber;
    kov::Str<25> DefaultBuyer;
    kov::Str<25> DefaultTerms;
    kov::Str<25> DefaultVia;
    kov::Str<10> LABEL;
    kov::Str<25> DefaultFOB;
    kov::U16 Copies;
    kov::Str<1> PrintCompany;
    kov::Str<1> FormType;
    // Takes four bytes, from offset 248 up to 252, where CopyLabel1 starts.
    kov::PDec<7, 5> SalesTaxRate;
    kov::Str<20> CopyLabel1;
    kov::Str<20> CopyLabel2;
    kov::Str<20> CopyLabel3;
    kov::Str<20> CopyLabel4;
    kov::Str<24> LogoFile;
    kov::Str<60> DefaultPOMessage;
    // Fifty bytes with no named field. They run from the end of DefaultPOMessage (356 + 60 = 416)
    // to DefaultPostMonth at 466, and they keep the later fields at their stored offsets.
    unsigned char unnamed_416[50]{};
    kov::I16 DefaultPostMonth;
    unsigned char unnamed_468[50]{};
    kov::I16 SmallLineFont;
};

// The total size and each offset are checked when compiling, so widening or reordering a member
// fails the build instead of shifting the fields read from the file.
static_assert(sizeof(PO01POCompanyRecord) == 520);
static_assert(offsetof(PO01POCompanyRecord, NAME) == 4);
static_assert(offsetof(PO01POCompanyRecord, Address1) == 34);
static_assert(offsetof(PO01POCompanyRecord, Address2) == 64);
static_assert(offsetof(PO01POCompanyRecord, City) == 94);
static_assert(offsetof(PO01POCompanyRecord, State) == 114);
static_assert(offsetof(PO01POCompanyRecord, Zip) == 116);
static_assert(offsetof(PO01POCompanyRecord, NextPONumber) == 126);
static_assert(offsetof(PO01POCompanyRecord, DefaultBuyer) == 134);
static_assert(offsetof(PO01POCompanyRecord, DefaultTerms) == 159);
static_assert(offsetof(PO01POCompanyRecord, DefaultVia) == 184);
static_assert(offsetof(PO01POCompanyRecord, LABEL) == 209);
static_assert(offsetof(PO01POCompanyRecord, DefaultFOB) == 219);
static_assert(offsetof(PO01POCompanyRecord, Copies) == 244);
static_assert(offsetof(PO01POCompanyRecord, PrintCompany) == 246);
static_assert(offsetof(PO01POCompanyRecord, FormType) == 247);
static_assert(offsetof(PO01POCompanyRecord, SalesTaxRate) == 248);
static_assert(offsetof(PO01POCompanyRecord, CopyLabel1) == 252);
static_assert(offsetof(PO01POCompanyRecord, CopyLabel2) == 272);
static_assert(offsetof(PO01POCompanyRecord, CopyLabel3) == 292);
static_assert(offsetof(PO01POCompanyRecord, CopyLabel4) == 312);
static_assert(offsetof(PO01POCompanyRecord, LogoFile) == 332);
static_assert(offsetof(PO01POCompanyRecord, DefaultPOMessage) == 356);
static_assert(offsetof(PO01POCompanyRecord, DefaultPostMonth) == 466);
static_assert(offsetof(PO01POCompanyRecord, SmallLineFont) == 518);

// The calling thread's buffer for this file; each thread has its own copy.
extern thread_local PO01POCompanyRecord POCO;

namespace kov::files {
const FileDecl& PO01POCompany();
}
