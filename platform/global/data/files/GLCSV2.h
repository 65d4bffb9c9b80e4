// GLCSV2 (prefix CSV2): a line of the 18-period export (a CSV file, format B).
#pragma once

#include "platform/global/data/FileDeclaration.h"

// Packed to the byte with no spare bytes: 15 + 20 + 19 amounts of 8 bytes each give the 187
// asserted below.
struct GLCSV2Record {
    kov::Str<15> AccountNumber;
    kov::Str<20> Description;
    // PDec<15, 2> takes 8 bytes (35 to 43), one more than the PDec<13, 2> amounts of the other
    // export.
    kov::PDec<15, 2> BeginningBalance;
    // Period n starts at 35 + 8 × n: Period1 at 43, Period18 at 179, ending the record at 187.
    kov::PDec<15, 2> Period1;
    kov::PDec<15, 2> Period2;
    kov::PDec<15, 2> Period3;
    kov::PDec<15, 2> Period4;
    kov::PDec<15, 2> Period5;
    kov::PDec<15, 2> Period6;
    kov::PDec<15, 2> Period7;
    kov::PDec<15, 2> Period8;
    kov::PDec<15, 2> Period9;
    kov::PDec<15, 2> Period10;
    kov::PDec<15, 2> Period11;
    kov::PDec<15, 2> Period12;
    kov::PDec<15, 2> Period13;
    kov::PDec<15, 2> Period14;
    kov::PDec<15, 2> Period15;
    kov::PDec<15, 2> Period16;
    kov::PDec<15, 2> Period17;
    kov::PDec<15, 2> Period18;
};

// Adding, dropping or widening any field fails this check or an offset check below at compile
// time.
static_assert(sizeof(GLCSV2Record) == 187);
static_assert(offsetof(GLCSV2Record, Description) == 15);
static_assert(offsetof(GLCSV2Record, BeginningBalance) == 35);
static_assert(offsetof(GLCSV2Record, Period1) == 43);
static_assert(offsetof(GLCSV2Record, Period2) == 51);
static_assert(offsetof(GLCSV2Record, Period3) == 59);
static_assert(offsetof(GLCSV2Record, Period4) == 67);
static_assert(offsetof(GLCSV2Record, Period5) == 75);
static_assert(offsetof(GLCSV2Record, Period6) == 83);
static_assert(offsetof(GLCSV2Record, Period7) == 91);
static_assert(offsetof(GLCSV2Record, Period8) == 99);
static_assert(offsetof(GLCSV2Record, Period9) == 107);
static_assert(offsetof(GLCSV2Record, Period10) == 115);
static_assert(offsetof(GLCSV2Record, Period11) == 123);
static_assert(offsetof(GLCSV2Record, Period12) == 131);
static_assert(offsetof(GLCSV2Record, Period13) == 139);
static_assert(offsetof(GLCSV2Record, Period14) == 147);
static_assert(offsetof(GLCSV2Record, Period15) == 155);
static_assert(offsetof(GLCSV2Record, Period16) == 163);
static_assert(offsetof(GLCSV2Record, Period17) == 171);
static_assert(offsetof(GLCSV2Record, Period18) == 179);

// One record per thread, so threads reading the export at the same time never share field values.
extern thread_local GLCSV2Record CSV2;

namespace kov::files {
const FileDecl& GLCSV2();
}
