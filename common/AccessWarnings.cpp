/*
 * Turns the file layer's last error into the warnings shown when a record read or a view open
 * fails. last_file_error captures the error code and, for a driver failure, the driver's own text
 * and code. access_error_part formats that as clipped text followed by the code in parentheses.
 * ShowAccessWarning builds the text and caption for the two warning numbers and shows an
 * information box with one OK button; the wrappers pass empty names.
 */
#include "common/AccessWarnings.h"

#include "platform/global/data/FILEMANAGER.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Str.h"

namespace module {

FileAccessError last_file_error(const FILEMANAGER& file) {
    FileAccessError e;
    e.code = file.ERRORCODE();
    // Driver text is kept when the driver gave a nonzero code or the error is the file-system one;
    // otherwise it stays empty.
    if (file.DRIVERCODE() != 0 || e.code == kov::ErrFileSystem) e.driver_text = file.ERROR();
    e.driver_code = file.DRIVERCODE();
    return e;
}

FileAccessError last_file_error(const FILEMANAGER& file, int code) {
    FileAccessError e = last_file_error(file);
    // Discards driver details from a later error: a read that answered 35 while the file now
    // reports the file-system error yields {35, "", 0}.
    if (e.code != code) e = FileAccessError{code, {}, 0};
    return e;
}

std::string access_error_part(const FileAccessError& error) {
    if (error.code == kov::ErrFileSystem) {
        std::string text(kov::clip(error.driver_text));
        if (text.empty()) text = kov::error_text(error.code);
        // A driver code of 0 shows the file-system code itself instead.
        int code = error.driver_code != 0 ? error.driver_code : error.code;
        return text + " (" + std::to_string(code) + ")";
    }
    return std::string(kov::clip(kov::error_text(error.code))) + " (" + std::to_string(error.code) + ")";
}

// The unnamed second text is ignored.
long ShowAccessWarning(long number, std::string_view file_name, std::string_view,
                       const FileAccessError& error) {
    const std::string part = access_error_part(error);
    std::string text, caption;
    if (number == RecordRetrievalWarning) {
        text = "Error: (" + part + ") attempting to access a record from the " +
               std::string(kov::clip(file_name)) + " file.  Returning to previous window.";
        caption = "Record Retrieval Error";
    } else if (number == ViewOpenWarning) {
        text = "Error: (" + part + ") attempting to open the current VIEW. Filter and Range Limits ignored.";
        caption = "View Open Error";
    } else {
        // Any other number shows nothing and still answers 0.
        return 0;
    }
    kov::MESSAGE(text, caption, kov::MessageIcon::Information, kov::BUTTON_OK);
    return 0;
}

long ShowAccessWarningForFile(long number, std::string_view file_name, const FileAccessError& error) {
    return ShowAccessWarning(number, file_name, {}, error);
}

long ShowAccessWarningPlain(long number, const FileAccessError& error) {
    return ShowAccessWarning(number, {}, {}, error);
}

} // namespace module
