/*
 * Appends each call to one function-local vector behind a single mutex; readers get a copy taken
 * under that lock, so entries keep the order in which callers took the lock.
 */
#include "platform/runtime/CallJournal.h"

#include <mutex>

namespace kov {
namespace {
std::mutex journal_mutex;
std::vector<JournalEntry>& journal() {
    static std::vector<JournalEntry> entries;
    return entries;
}
} // namespace

void journal_call(std::string call, const void* first, const void* second) {
    std::lock_guard lock(journal_mutex);
    journal().push_back({std::move(call), first, second});
}

std::vector<JournalEntry> journal_entries() {
    std::lock_guard lock(journal_mutex);
    return journal();
}

void journal_clear() {
    std::lock_guard lock(journal_mutex);
    journal().clear();
}

} // namespace kov
