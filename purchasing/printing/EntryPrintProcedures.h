// The entry module's print procedures, as TAMBRILL exports them: the printing procedures bound
// to the entry module's own print variables (entry::MOD).
#pragma once

namespace entry {

void PrintPOFormALaserReport();

} // namespace entry
