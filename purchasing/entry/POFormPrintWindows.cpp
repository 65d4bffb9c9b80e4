/*
 * Defines the form's print windows, by default CriteriaForPrintingPOEmail and
 * CriteriaForPrintingPO.
 */
#include "purchasing/entry/POFormPrintWindows.h"

#include "purchasing/entry/EntryPrintProcedures.h"

namespace entry {

PrintCriteriaWindows POFormPrintWindows{&CriteriaForPrintingPOEmail, &CriteriaForPrintingPO};

} // namespace entry
