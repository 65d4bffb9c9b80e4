// What the net change, running balance and spreadsheet reports need of the demo ledger beyond
// its year of entries: memo figures on a few accounts, and an escrow account whose deposit in
// April is returned in September, so its net changes cancel out over the year.
#pragma once

namespace kov::demo {

// Adds to the ledger write_demo_ledger wrote for `year`, in one transaction. Throws
// std::runtime_error.
void write_demo_net_change_extras(int year);

} // namespace kov::demo
