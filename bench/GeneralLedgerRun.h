// The general ledger report over a generated ledger (bench/LedgerBenchData.h), run as its criteria
// window runs it: post months 1-12 with month subtotals, every account and journal; to CSV (its
// pages going to the headless previewer, which is closed at once) or to PDF.
#pragma once

#include <filesystem>

namespace kov::bench {

// Runs the report over the ledger in `data`; its CSV ("GL.CSV") or PDF ("GL.PDF") lands in
// `scratch`. Ends the program when a PDF was asked for and none was written.
void run_general_ledger(const std::filesystem::path& data, const std::filesystem::path& scratch, bool pdf);

} // namespace kov::bench
