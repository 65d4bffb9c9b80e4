// PO03POHEADER (prefix POH): one purchase order, 505 bytes.
//
// How system code reaches a file: the calling thread's record buffer is a thread_local named
// by the file's prefix (POH), its fields named as the system names them (POH.PONUMBER), its
// keys static members (POH.PKLOCPONUM), so code reads as the system's does:
//     POH.LOCATION = loc; POH.PONUMBER = po;
//     if (ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM) == 0) ...
// Groups and slices over other fields' bytes are accessors (POH.VENDORADDR()).
#pragma once

#include "platform/global/data/FileDeclaration.h"

struct PO03POHEADERRecord {
    kov::Str<4> LOCATION;
    kov::Str<8> PONUMBER;
    kov::Str<9> VENDCODE;
    kov::Str<3> ADDRESSCODE;
    kov::Str<30> SHIPTONAME;
    kov::Str<30> ADDRESS1;
    kov::Str<30> ADDRESS2;
    kov::Str<20> CITY;
    kov::Str<2> STATE;
    kov::Str<10> ZIP;
    kov::Str<25> BUYER;
    kov::Str<25> TERMS;
    kov::Str<25> VIA;
    kov::Str<25> FOB;
    kov::I32 DATE;
    kov::U16 POSTMONTH;
    kov::Str<1> Status;
    kov::PDec<7, 5> unnamed_253; // PO generation stores 0; nothing else uses it
    kov::PDec<11, 2> TOTALCOST;
    kov::Str<25> REFERENCE;
    kov::Str<10> PHONE;
    kov::Str<25> CONTACT;
    kov::PDec<11, 2> FREIGHTAMT;
    kov::PDec<7, 4> SALESTAXRATE;
    kov::PDec<11, 2> SALESTAXAMOUNT;
    unsigned char unnamed_339[166]{};

    // Vendor and address code as one value (the first 12 bytes of AP02VENDORADDRESS's key).
    kov::Str<12>& VENDORADDR() { return *reinterpret_cast<kov::Str<12>*>(VENDCODE.bytes); }
    const kov::Str<12>& VENDORADDR() const { return *reinterpret_cast<const kov::Str<12>*>(VENDCODE.bytes); }

    static constexpr kov::Key PKLOCPONUM{"PO03POHEADER", "PKLOCPONUM"};
    static constexpr kov::Key AKPONUM{"PO03POHEADER", "AKPONUM"};
    static constexpr kov::Key AKVENDORLOCPONO{"PO03POHEADER", "AKVENDORLOCPONO"};
    static constexpr kov::Key AKDATELOCPONO{"PO03POHEADER", "AKDATELOCPONO"};
    static constexpr kov::Key AKVENDLOCPONUM{"PO03POHEADER", "AKVENDLOCPONUM"};
    static constexpr kov::Key AKDATELOCPONUM{"PO03POHEADER", "AKDATELOCPONUM"};
};

static_assert(sizeof(PO03POHEADERRecord) == 505);
static_assert(offsetof(PO03POHEADERRecord, PONUMBER) == 4);
static_assert(offsetof(PO03POHEADERRecord, VENDCODE) == 12);
static_assert(offsetof(PO03POHEADERRecord, ADDRESSCODE) == 21);
static_assert(offsetof(PO03POHEADERRecord, SHIPTONAME) == 24);
static_assert(offsetof(PO03POHEADERRecord, ADDRESS1) == 54);
static_assert(offsetof(PO03POHEADERRecord, ADDRESS2) == 84);
static_assert(offsetof(PO03POHEADERRecord, CITY) == 114);
static_assert(offsetof(PO03POHEADERRecord, STATE) == 134);
static_assert(offsetof(PO03POHEADERRecord, ZIP) == 136);
static_assert(offsetof(PO03POHEADERRecord, BUYER) == 146);
static_assert(offsetof(PO03POHEADERRecord, TERMS) == 171);
static_assert(offsetof(PO03POHEADERRecord, VIA) == 196);
static_assert(offsetof(PO03POHEADERRecord, FOB) == 221);
static_assert(offsetof(PO03POHEADERRecord, DATE) == 246);
static_assert(offsetof(PO03POHEADERRecord, POSTMONTH) == 250);
static_assert(offsetof(PO03POHEADERRecord, Status) == 252);
static_assert(offsetof(PO03POHEADERRecord, unnamed_253) == 253);
static_assert(offsetof(PO03POHEADERRecord, TOTALCOST) == 257);
static_assert(offsetof(PO03POHEADERRecord, REFERENCE) == 263);
static_assert(offsetof(PO03POHEADERRecord, PHONE) == 288);
static_assert(offsetof(PO03POHEADERRecord, CONTACT) == 298);
static_assert(offsetof(PO03POHEADERRecord, FREIGHTAMT) == 323);
static_assert(offsetof(PO03POHEADERRecord, SALESTAXRATE) == 329);
static_assert(offsetof(PO03POHEADERRecord, SALESTAXAMOUNT) == 333);

extern thread_local PO03POHEADERRecord POH;

namespace kov::files {
const FileDecl& PO03POHEADER();
}
