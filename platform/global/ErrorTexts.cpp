/*
 * Turns a runtime error code into the text the error handler shows, through one switch over a
 * fixed set of codes; it holds no state between calls.
 */
#include "platform/global/ErrorTexts.h"

namespace kov {

// Stand-in until the runtime's table of error codes is in place.
std::string error_text(int code) {
    switch (code) {
    case 2:
        return "File Not Found";
    case 3:
        return "Path Not Found";
    case 4:
        return "Too Many Open Files";
    case 5:
        return "Access Denied";
    case 30:
        return "Entry Not Found";
    case 32:
        return "File Is Already Locked";
    case 33:
        return "Record Not Available";
    case 35:
        return "Record Not Found";
    case 36:
        return "Invalid Data File";
    case 37:
        return "File Not Open";
    case 40:
        return "Creates Duplicate Key";
    case 43:
        return "Record Is Already Held";
    case 47:
        return "Invalid Record Declaration";
    case 52:
        return "File Already Open";
    case 89:
        return "Record Changed By Another Station";
    case 90:
        return "File System Error";
    case 91:
        return "No Logout Active";
    case 92:
        return "Build In Progress";
    // Any code without a case, zero and negatives included, gets a built text: code 0 gives "Error
    // 0" and code -7 gives "Error -7", since std::to_string keeps the sign.
    default:
        return "Error " + std::to_string(code);
    }
}

} // namespace kov
