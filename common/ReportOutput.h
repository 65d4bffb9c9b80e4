// Library-wide values of report output, one copy per library.
//
//   PreviewPdfRequested  1 when the person chose "Create PDF on Exit" in the previewer of the
//                        last report run; the window that mails the PDF clears it afterwards.
//   PreviewerIcon        the icon the previewer shows ("pdfprvw.ico" once a report ran).
//
// Whether a run printed or wrote its PDF is not kept here: the run returns it to its caller
// (common/ReportOutcome.h).
//
// And what differs between the two libraries' reports: how the progress bar measures the process
// file, and the folder word of the "PDF Done" note.
#pragma once

#include "platform/runtime/Str.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace module {

extern std::int16_t PreviewPdfRequested;
extern kov::Str<35> PreviewerIcon;

enum class ProgressMeasure { Bytes, Records };

#if defined(KOV_MODULE_TAMBRILL)
inline constexpr ProgressMeasure ReportProgressMeasure = ProgressMeasure::Bytes;
inline constexpr std::string_view ReportFolderWord = "PO";
#elif defined(KOV_MODULE_VORNEX)
inline constexpr ProgressMeasure ReportProgressMeasure = ProgressMeasure::Records;
inline constexpr std::string_view ReportFolderWord = "GL";
#else
#error "common/ is compiled only into a module library"
#endif

// "PDF File Created in KOVT7DAT\REPORTS\PO Folder.": the last folder of the data folder, then the
// library's report area.
std::string PdfDoneText();

} // namespace module
