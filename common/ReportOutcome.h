// What one report run put out, as the run itself returns it to its caller:
//
//   module::ReportOutcome out = SomeReport(options).run();
//   if (out.pdf_written) mail(out.pdf_file);
//   if (out.reached_output()) mark_printed();
//
// Every caller learns from its own run: nothing outside the run carries what it did, so a
// window on another thread, or an earlier run that wrote a PDF, never answers for this one.
// A procedure that did not start its report (the purchase order is no longer on file) returns
// the default, NothingSelected with nothing put out.
#pragma once

#include <string>

namespace module {

struct ReportOutcome {
    enum class End {
        NothingSelected, // no record to report, or the report was not started
        Cancelled,       // the person cancelled (or a read error ended the walk)
        Failed,          // the run could not go on; `failure` says why
        Completed,       // read to its end and handed to its route
    };
    End end = End::NothingSelected;
    int pages_printed = 0;    // pages sent to the printer, copies included
    bool pdf_written = false; // the PDF file holds the run's pages ...
    std::string pdf_file;     // ... under this name (the system's, as MOD:PDFFileName holds it)
    bool previewed = false;   // the previewer showed the pages
    std::string failure;      // why the pages did not get where they were sent

    bool printed() const { return pages_printed > 0; }
    // Pages reached paper or a PDF file, whichever route took them there (the previewer's Print
    // and "Create PDF on Exit" included).
    bool reached_output() const { return printed() || pdf_written; }
};

} // namespace module
