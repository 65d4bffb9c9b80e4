// CriteriaForPrintingGeneratedPOs: the message printed on the purchase orders a generation run
// writes, and how they print: Preview, Print or PDF (the first PDF file's name is chosen here);
// Align runs the form adjustments and stays open; Cancel ends the run before anything is written.
#pragma once

namespace entry::generation {

// The exported window; GLOBALRESPONSE is RequestCompleted when Preview, Print or PDF closed it.
void CriteriaForPrintingGeneratedPOs();

// Runs the window for a generation run: true when the run goes on (Preview, Print or PDF).
bool AskGeneratedPOMessage();

} // namespace entry::generation
