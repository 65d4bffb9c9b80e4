// AP02VENDOR (prefix APVEN): a vendor (read only here).
#pragma once

#include "platform/global/data/FileDeclaration.h"

// Lays out one 700-byte vendor record as stored. Gaps between named fields are unnamed byte arrays
// named after their offsets, so each field sits at its stored position.
struct AP02VENDORRecord {
    unsigned char unnamed_0[4]{};
    kov::Str<9> VendCode;
    kov::Str<40> VENDNAME;
    unsigned char unnamed_53[40]{};
    kov::Str<40> Address1;
    kov::Str<40> Address2;
    kov::Str<20> City;
    kov::Str<2> State;
    kov::Str<10> Zip;
    // The gap starts at 205, which is Zip's offset 195 plus its 10 bytes. Contact then starts at
    // 205 + 15 = 220.
    unsigned char unnamed_205[15]{};
    kov::Str<20> Contact;
    kov::Str<10> Phone;
    unsigned char unnamed_250[65]{};
    kov::Str<2> TermsCode;
    unsigned char unnamed_317[73]{};
    kov::Str<50> EmailAddress;
    kov::Str<250> FreeFormNotes;
    unsigned char unnamed_690[10]{};

    // Carries the same file and key names as d.name and the key entry in AP02VENDOR.cpp, so the
    // two must change together.
    static constexpr kov::Key UKVENDCODE{"AP02VENDOR", "UKVENDCODE"};
};

// These asserts fail the build if any member shifts, for example a Str<N> that stops taking
// exactly N bytes.
static_assert(sizeof(AP02VENDORRecord) == 700);
static_assert(offsetof(AP02VENDORRecord, VendCode) == 4);
static_assert(offsetof(AP02VENDORRecord, VENDNAME) == 13);
static_assert(offsetof(AP02VENDORRecord, Address1) == 93);
static_assert(offsetof(AP02VENDORRecord, Address2) == 133);
static_assert(offsetof(AP02VENDORRecord, City) == 173);
static_assert(offsetof(AP02VENDORRecord, State) == 193);
static_assert(offsetof(AP02VENDORRecord, Zip) == 195);
static_assert(offsetof(AP02VENDORRecord, Contact) == 220);
static_assert(offsetof(AP02VENDORRecord, Phone) == 240);
static_assert(offsetof(AP02VENDORRecord, TermsCode) == 315);
static_assert(offsetof(AP02VENDORRecord, EmailAddress) == 390);
static_assert(offsetof(AP02VENDORRecord, FreeFormNotes) == 440);

// Each thread has its own buffer, so a view's reads on one thread never change another thread's
// vendor.
extern thread_local AP02VENDORRecord APVEN;

namespace kov::files {
const FileDecl& AP02VENDOR();
}
