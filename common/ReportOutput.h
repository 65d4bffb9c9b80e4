// Library-wide values of report output, one copy per library.
//
//   PreviewPdfRequested  1 when the person chose "Create PDF on Exit" in the previewer of the
//                        last report run; the window that mails the PDF clears it afterwards.
//   PreviewerIcon        the icon the previewer shows ("pdfprvw.ico" once a report ran).
//
// Whether a run printed or wrote its PDF is not kept here: the run returns it to its caller
// (common/ReportOutcome.h).
//
// What differs between the two libraries' reports (how the progress bar measures the process
// file, the folder word of the "PDF Done" note) is said with the rest of what differs between
// them, in common/ModuleIdentity.h.
#pragma once

#include "platform/runtime/Str.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace module {

extern std::int16_t PreviewPdfRequested;
extern kov::Str<35> PreviewerIcon;

// "PDF File Created in KOVT7DAT\REPORTS\PO Folder.": the last folder of the data folder, then the
// library's report area.
std::string pdf_done_text();

} // namespace module
