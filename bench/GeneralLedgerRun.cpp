/*
 * Runs the general ledger report once in this process, against a headless display, with fixed
 * criteria arguments. The run ends the program when a PDF was asked for but the outcome says none
 * was written.
 */
#include "bench/GeneralLedgerRun.h"

#include "bench/LedgerBenchData.h"
#include "common/LibraryGlobals.h"
#include "common/ReportOutput.h"
#include "ledger/activity/GeneralLedger.h"
#include "ledger/activity/ModuleVariables.h"
#include "platform/display/headless/HeadlessDisplay.h"

#include <cstdio>
#include <cstdlib>

namespace kov::bench {

void run_general_ledger(const std::filesystem::path& data, const std::filesystem::path& scratch, bool pdf) {
    use_ledger_data(data, scratch);
    kov::HeadlessDisplay screen;
    kov::ScopedDisplay use(screen);
    // Only the CSV run sends its pages to the print preview; the scripted click on ?Exit closes
    // it.
    if (!pdf) screen.on("PRINTPREVIEW").click("?Exit");
    activity::MOD.DATEFROM = activity::MOD.DATETO = 0;
    ::module::GLO.EMAILPDF = "N";
    // The PDF flag drives three arguments together: the output switch, the "Y"/"N" choice and the
    // numeric mode.
    const module::ReportOutcome out = PrintGeneralLedgerReport(
        1, 12, "N", "", "", "???????????????", "0", "0", "0", "0", "0", "0", "0", "0", "0", "Y",
        pdf ? "0" : "1", "C:\\GL.PDF", pdf ? "Y" : "N", pdf ? 0 : 1, "C:\\GL.CSV");
    if (pdf && !out.pdf_written) {
        std::fprintf(stderr, "the general ledger report wrote no PDF\n");
        std::_Exit(1);
    }
}

} // namespace kov::bench
