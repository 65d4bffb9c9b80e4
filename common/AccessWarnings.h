// The two standard warnings of report procedures about file trouble: 35, a record could not be
// read, and 36, the report's view could not be set up or opened. Both name the error the file
// layer reported last, in the driver's own words when the driver itself failed (code 90).
#pragma once

#include <string>
#include <string_view>

class FILEMANAGER;

namespace module {

inline constexpr long RecordRetrievalWarning = 35;
inline constexpr long ViewOpenWarning = 36;

// The last error of the file layer as the warnings show it.
struct FileAccessError {
    int code = 0;
    std::string driver_text; // code 90: what the driver said
    int driver_code = 0;     // code 90: the driver's own code (0: unknown, the 90 is shown)
};

// The error a file manager answered last.
FileAccessError last_file_error(const FILEMANAGER& file);
// The same for a read that answered `code`: the file's last error when it is that one, else
// `code` alone (the file has since answered something else).
FileAccessError last_file_error(const FILEMANAGER& file, int code);

// The error part of a warning: "Record Not Found (35)", or the driver's text and code for 90.
std::string access_error_part(const FileAccessError& error);

// Builds and shows warning `number` (35 or 36) for `error`: information icon, one OK button.
// The second text is not shown. The result is always 0; callers carry on as their run says.
long ShowAccessWarning(long number, std::string_view file_name, std::string_view second_text,
                       const FileAccessError& error);
long ShowAccessWarningForFile(long number, std::string_view file_name, const FileAccessError& error);
long ShowAccessWarningPlain(long number, const FileAccessError& error);

} // namespace module
