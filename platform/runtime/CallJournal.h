// A process-wide journal of calls between libraries (INIT and KILL of the data library and the
// siblings). Tests read it to see who was called, in which order and with which arguments.
#pragma once

#include <string>
#include <vector>

namespace kov {

struct JournalEntry {
    std::string call;            // e.g. "CORMAST:INIT"
    const void* first = nullptr; // first argument as passed (null stays null)
    const void* second = nullptr;
};

void journal_call(std::string call, const void* first = nullptr, const void* second = nullptr);
std::vector<JournalEntry> journal_entries();
void journal_clear();

} // namespace kov
