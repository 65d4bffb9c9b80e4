// The demo company's general ledger: the company record (fiscal year ending in December), a
// chart of accounts with subtotal levels and beginning balances that balance, a year of posted
// entries in several journals, each entry balanced, and the net change of every account in every
// post month, equal to the sum of its posted lines.
#pragma once

namespace kov::demo {

// Writes the ledger of fiscal year `year` in one transaction. Throws std::runtime_error.
void write_demo_ledger(int year);

} // namespace kov::demo
