// The mail procedures' zip windows: pack the attachments into one archive in the private
// temporary folder before the message is handed over.
//
// Each answers the archive's full path, or blank when nothing was zipped; whatever went wrong has
// then been shown already (the caller's "nothing to send" message follows).
#pragma once

#include "platform/kit/HndZip.h"

#include <string>

namespace module {

// The event the zip control posts to its window as it makes progress.
inline constexpr int ZipProgressEvent = 1628;

// The two list procedures' window: zips every entry of `list` into "attachments.zip", shown in
// a small window with a progress bar. `separator` is the file selector's list separator
// (CR/LF after a selection, "," until one was made).
std::string ZipAttachmentsWindow(kov::HndZip& zip, const std::string& list, const std::string& separator);

// The one-attachment procedure's member: zips the one file into "<its name>.zip". Its window is
// hidden from the start, so it shows none.
std::string zip_one_attachment(kov::HndZip& zip, const std::string& file);

} // namespace module
