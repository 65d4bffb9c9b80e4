// The bare floor of the report benchmarks: a general-ledger page written by hand with libharu (no
// engine, no page images), so a benchmark's figures say what the engine and the PDF writer add.
#pragma once

#include <filesystem>
#include <string>

namespace kov::bench {

// One detail line as the benchmark's report prints it; an empty field prints nothing.
struct BareLine {
    std::string account, date, description, debit, credit;
};

// How the page number stands in the page header.
enum class BarePageLabel {
    Joined, // "Page 12" as one text
    Apart,  // "Page:" and "12" as two texts, as a label and a page-number control
};

// Writes `records` lines, `bands_per_page` to a page, into `pdf`; `line(i)` gives line i. Ends the
// process with 1 on a libharu error.
void run_bare(long records, int bands_per_page, const std::filesystem::path& pdf, BareLine (*line)(long),
              BarePageLabel label);

} // namespace kov::bench
