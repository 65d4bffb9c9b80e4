// Prints the purge list as it stands (sorted by PO number) to the previewer, from which it can be
// printed or written as a PDF to the purge list's file name ("Create PDF on Exit").
#pragma once

namespace purge {

void PrintPurOrdersToPurge();

} // namespace purge
