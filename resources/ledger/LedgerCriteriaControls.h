// Control groups the ledger criteria windows declare alike: the "Source Journals" check boxes,
// the CSV block and the five buttons.
#pragma once

#include "platform/runtime/WindowDecl.h"

#include <array>
#include <string>
#include <vector>

namespace ledger {

// The nine journal check boxes, by the use variables' names: prefix + "JE", "SJ", ... "User";
// the group sits in `parent` (a tab; "" the window).
void add_journal_group(kov::WindowDecl& w, const std::string& prefix, int x, int y,
                       const std::string& parent = "");
// " Create CSV File:" check box, folder entry with its example and button, file entry; with
// `tips`, the two entries say how long a name they take. The controls sit in `parent`.
void add_csv_block(kov::WindowDecl& w, const std::string& check, const std::string& folder,
                   const std::string& file, int x, int y, bool tips = false, const std::string& parent = "");
// " &Print", "P&review", " P&DF", "&Cancel", "&Help" and the printer line above them.
void add_run_buttons(kov::WindowDecl& w, int x, int y);

// The post months a criteria window's month list offers: "1" to "18".
std::vector<std::string> post_month_choices();

// The journal check boxes' suffixes in the order the window shows them.
inline constexpr std::array<const char*, 9> JournalBoxes{"JE", "SJ", "CR", "PJ",  "CD",
                                                         "PY", "JC", "IN", "User"};

} // namespace ledger
