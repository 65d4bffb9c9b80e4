// Error codes of the runtime and the file layer, numbered as the system tests them
// (33 end of records, 32 locked, 35 not found, 90 driver error, ...).
#pragma once

#include <string_view>

namespace kov {

enum ErrorCode : int {
    ErrNone = 0,
    ErrFileNotFound = 2,
    ErrPathNotFound = 3,
    ErrTooManyOpenFiles = 4,
    ErrAccessDenied = 5,
    ErrInsufficientMemory = 8,
    ErrDeleteIllegal = 14, // the framework refuses a delete request (a view-only form)
    ErrInsertIllegal = 25, // the framework refuses an insert request
    ErrEntryNotFound = 30,
    ErrFileLocked = 32,
    ErrRecordNotAvailable = 33,
    ErrRecordNotFound = 35,
    ErrInvalidDataFile = 36,
    ErrFileNotOpen = 37,
    ErrDuplicateKey = 40,
    ErrRecordHeld = 43,
    ErrInvalidFilename = 45,
    ErrInvalidRecordDeclaration = 47,
    ErrFileAlreadyOpen = 52,
    ErrRecordChanged = 89,
    ErrFileSystem = 90,
    ErrNoLogout = 91,
    ErrBackoutFailed = 92,
};

// The runtime's text for a code ("Record Not Found"); "Unknown Error" for others.
std::string_view error_text(int code);

} // namespace kov
