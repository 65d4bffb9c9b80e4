// Every declared file: the records the libraries use, and the minimal ones (DataFileList.h).
#pragma once

#include "platform/global/data/DataFileList.h"
#include "platform/global/data/FileDeclaration.h"
#include "platform/global/data/files/AP02VENDOR.h"
#include "platform/global/data/files/AP02VENDORADDRESS.h"
#include "platform/global/data/files/AP11TERMSCODE.h"
#include "platform/global/data/files/GL01.h"
#include "platform/global/data/files/GL02.h"
#include "platform/global/data/files/GL04.h"
#include "platform/global/data/files/GL13.h"
#include "platform/global/data/files/GLCSV.h"
#include "platform/global/data/files/GLCSV2.h"
#include "platform/global/data/files/IN01COMPANY.h"
#include "platform/global/data/files/IN02INVITEM.h"
#include "platform/global/data/files/IN03LOCATION.h"
#include "platform/global/data/files/IN04SERIAL.h"
#include "platform/global/data/files/IN05CLASS.h"
#include "platform/global/data/files/IN06DAILYAUDIT.h"
#include "platform/global/data/files/IN09TRANSHISTORY.h"
#include "platform/global/data/files/KOVUSERACTIONS.h"
#include "platform/global/data/files/KOVUSERS.h"
#include "platform/global/data/files/PO01POCompany.h"
#include "platform/global/data/files/PO02POITEM.h"
#include "platform/global/data/files/PO03POHEADER.h"
#include "platform/global/data/files/PO04PODetail.h"
#include "platform/global/data/files/PO05REQUISITIONS.h"
#include "platform/global/data/files/SMTPSETTINGS.h"
#include "platform/global/data/files/STATES.h"

#include <string_view>

// The layout of a file whose fields nobody uses yet: a key text and the bytes after it.
struct MinimalRecord {
    kov::Str<32> KEY;
    unsigned char rest[224]{};
    static constexpr kov::Key PRIMARYKEY{"", "PRIMARYKEY"};
};
static_assert(sizeof(MinimalRecord) == 256);

namespace kov::files {
const FileDecl& minimal_file(std::string_view name);
// The calling thread's buffer of a minimal file.
void* minimal_buffer(std::string_view name);
#define KOV_FILE_DECLARATION(NAME, LAYOUT, LIBRARY) const FileDecl& NAME();
KOV_DATA_FILES(KOV_FILE_DECLARATION)
#undef KOV_FILE_DECLARATION
} // namespace kov::files
