/*
 * Forwards to the shared form-A report with entry::MOD and discards the report's outcome.
 */
#include "purchasing/printing/EntryPrintProcedures.h"

#include "purchasing/entry/ModuleVariables.h"
#include "purchasing/printing/PrintPOFormALaserReport.h"

namespace entry {

void PrintPOFormALaserReport() {
    printing::PrintPOFormALaserReport(MOD);
}

} // namespace entry
