// GLCSV (prefix CSV): a line of the period-ending balance export (a CSV file, format A).
#pragma once

#include "platform/global/data/FileDeclaration.h"

struct GLCSVRecord {
    kov::Str<15> AccountNumber;
    kov::Str<30> Description;
    kov::PDec<13, 2> Balance;
};

static_assert(sizeof(GLCSVRecord) == 52);
static_assert(offsetof(GLCSVRecord, Description) == 15);
static_assert(offsetof(GLCSVRecord, Balance) == 45);

extern thread_local GLCSVRecord CSV;

namespace kov::files {
const FileDecl& GLCSV();
}
