/*
 * Defines the library's report-output globals and builds the "PDF Done" note from the last folder
 * of the data folder.
 */
#include "common/ReportOutput.h"

#include "common/ModuleIdentity.h"

#include "platform/global/Globals.h"

#include <string>

namespace module {

std::int16_t PreviewPdfRequested = 0;
kov::Str<35> PreviewerIcon;

std::string pdf_done_text() {
    std::string_view folder = kov::clip(GLO.DATADRV.view());
    // Trailing separators go first, so "C:\DATA\" yields "DATA"; a bare "C:" leaves nothing after
    // the colon, and the note then names only the report area.
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
        folder.remove_suffix(1);
    std::size_t cut = folder.find_last_of("\\/:");
    std::string_view last = cut == std::string_view::npos ? folder : folder.substr(cut + 1);
    std::string text = "PDF File Created in ";
    if (!last.empty()) text += std::string(last) + "\\";
    return text + "REPORTS\\" + std::string(ReportFolderWord) + " Folder.";
}

} // namespace module
