// KOVUSERACTIONS (prefix KACTS): the suite's audit trail of destructive and posting actions,
// one record per action, 172 bytes. These libraries only add records; the security module
// reads them, so the file has no key of ours: records are read back in the order they were
// added.
#pragma once

#include "platform/global/data/FileDeclaration.h"
#include "platform/global/data/files/TimeBytes.h"

struct KOVUSERACTIONSRecord {
    kov::Str<4> CompanyCode;
    kov::Str<20> UserID;
    kov::Str<2> Module;
    kov::Str<30> Action;
    kov::Str<8> unnamed_56; // always blank here
    kov::Str<100> Details;
    kov::TimeBytes Time;
    kov::I32 Date;
};

static_assert(sizeof(KOVUSERACTIONSRecord) == 172);
static_assert(offsetof(KOVUSERACTIONSRecord, UserID) == 4);
static_assert(offsetof(KOVUSERACTIONSRecord, Module) == 24);
static_assert(offsetof(KOVUSERACTIONSRecord, Action) == 26);
static_assert(offsetof(KOVUSERACTIONSRecord, unnamed_56) == 56);
static_assert(offsetof(KOVUSERACTIONSRecord, Details) == 64);
static_assert(offsetof(KOVUSERACTIONSRecord, Time) == 164);
static_assert(offsetof(KOVUSERACTIONSRecord, Date) == 168);

extern thread_local KOVUSERACTIONSRecord KACTS;

namespace kov::files {
const FileDecl& KOVUSERACTIONS();
}
