// Where one run of a ledger report goes: the previewer, a PDF file, else the printer.
#pragma once

#include "common/ReportFrame.h"

#include <string>
#include <utility>

namespace ledger {

struct ReportRoute {
    bool preview = false;
    bool pdf = false;
    std::string pdf_file; // the system's name of the PDF file, as the criteria window made it
};

// The run options of the ledger report `procedure` on `route`: its display strings come from
// "CPCSRPTS.INI", its previewer's text output is `text_output`.
inline module::ReportRunOptions run_options(const ReportRoute& route, std::string procedure,
                                            std::string text_output) {
    module::ReportRunOptions o;
    o.procedure = std::move(procedure);
    o.previewer_ini = "CPCSRPTS.INI";
    o.text_output = std::move(text_output);
    o.preview = route.preview;
    o.pdf = route.pdf;
    o.pdf_file = route.pdf_file;
    return o;
}

} // namespace ledger
