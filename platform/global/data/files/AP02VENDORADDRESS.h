// AP02VENDORADDRESS (prefix APVADD): a vendor's alternate address (read only here).
#pragma once

#include "platform/global/data/FileDeclaration.h"

// Holds a 200-byte alternate-address record as stored, with no leading gap, so VendCode starts at
// offset 0.
struct AP02VENDORADDRESSRecord {
    kov::Str<9> VendCode;
    kov::Str<3> AddressCode;
    kov::Str<40> Name;
    kov::Str<40> Address;
    kov::Str<20> City;
    kov::Str<2> State;
    kov::Str<10> Zip;
    unsigned char unnamed_124[15]{};
    kov::Str<20> Contact;
    kov::Str<10> Phone;
    unsigned char unnamed_169[15]{};
    kov::Str<2> TermsCode;
    unsigned char unnamed_186[14]{};

    // Reinterprets VendCode and AddressCode as one 12-byte string. Writing through it changes both
    // fields at once.
    kov::Str<12>& VENDORADDR() { return *reinterpret_cast<kov::Str<12>*>(VendCode.bytes); }

    static constexpr kov::Key PKVENDORADDR{"AP02VENDORADDRESS", "PKVENDORADDR"};
};

// The assert that AddressCode is at 9 is what lets VENDORADDR() span both key fields exactly. The
// last field, TermsCode, ends at 186, and 14 unnamed bytes bring the record to 200.
static_assert(sizeof(AP02VENDORADDRESSRecord) == 200);
static_assert(offsetof(AP02VENDORADDRESSRecord, AddressCode) == 9);
static_assert(offsetof(AP02VENDORADDRESSRecord, Name) == 12);
static_assert(offsetof(AP02VENDORADDRESSRecord, Address) == 52);
static_assert(offsetof(AP02VENDORADDRESSRecord, City) == 92);
static_assert(offsetof(AP02VENDORADDRESSRecord, State) == 112);
static_assert(offsetof(AP02VENDORADDRESSRecord, Zip) == 114);
static_assert(offsetof(AP02VENDORADDRESSRecord, Contact) == 139);
static_assert(offsetof(AP02VENDORADDRESSRecord, Phone) == 159);
static_assert(offsetof(AP02VENDORADDRESSRecord, TermsCode) == 184);

extern thread_local AP02VENDORADDRESSRecord APVADD;

namespace kov::files {
const FileDecl& AP02VENDORADDRESS();
}
