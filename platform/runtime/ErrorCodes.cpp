/*
 * Maps each ErrorCode to the runtime's message text.
 */
#include "platform/runtime/ErrorCodes.h"

namespace kov {

// Takes a plain int so that codes from any source can be looked up, and any value outside the
// enum, negative or not, falls through to "Unknown Error". Each text is a string literal, so the
// returned view never dangles. Some texts differ from their enum names: ErrDeleteIllegal reads
// "Delete Not Allowed" and ErrRecordChanged reads "Record Changed By Another Station".
std::string_view error_text(int code) {
    switch (code) {
    case ErrNone:
        return "No Error";
    case ErrFileNotFound:
        return "File Not Found";
    case ErrPathNotFound:
        return "Path Not Found";
    case ErrTooManyOpenFiles:
        return "Too Many Open Files";
    case ErrAccessDenied:
        return "Access Denied";
    case ErrInsufficientMemory:
        return "Insufficient Memory";
    case ErrDeleteIllegal:
        return "Delete Not Allowed";
    case ErrInsertIllegal:
        return "Insert Not Allowed";
    case ErrEntryNotFound:
        return "Entry Not Found";
    case ErrFileLocked:
        return "File Is Already Locked";
    case ErrRecordNotAvailable:
        return "Record Not Available";
    case ErrRecordNotFound:
        return "Record Not Found";
    case ErrInvalidDataFile:
        return "Invalid Data File";
    case ErrFileNotOpen:
        return "File Not Open";
    case ErrDuplicateKey:
        return "Creates Duplicate Key";
    case ErrRecordHeld:
        return "Record Is Already Held";
    case ErrInvalidFilename:
        return "Invalid Filename";
    case ErrInvalidRecordDeclaration:
        return "Invalid Record Declaration";
    case ErrFileAlreadyOpen:
        return "File Already Open";
    case ErrRecordChanged:
        return "Record Changed By Another Station";
    case ErrFileSystem:
        return "File System Error";
    case ErrNoLogout:
        return "No Logout Active";
    case ErrBackoutFailed:
        return "Backout Not Successful";
    }
    return "Unknown Error";
}

} // namespace kov
