/*
 * Builds each thread's two manager sets by expanding the single file list KOV_DATA_FILES with
 * per-file macros. ACCESS gets one FILEMANAGER per file over that file's record buffer, and RELATE
 * gets one RELATIONMANAGER per file, built from the same thread's ACCESS member of that name.
 * Lookup by name walks the same list as name and member-pointer pairs.
 */
#include "platform/global/data/Files.h"

#include "platform/global/data/ManagerLookup.h"
#include "platform/runtime/Str.h"

#include <utility>

thread_local ACCESSSET ACCESS;
thread_local RELATESET RELATE;

namespace {

// A file whose layout declares no buffer (null) gets the minimal buffer for its name.
void* buffer_of(void* declared, std::string_view name) {
    return declared ? declared : kov::files::minimal_buffer(name);
}

// The member of `Set` that manages the file `name` (case-blind); null when none.
template <class Set, class Manager>
Manager* find_member(Set& set, std::string_view name,
                     std::initializer_list<std::pair<std::string_view, Manager Set::*>> members) {
    // Both sides are upper-cased, so "po03poheader" finds PO03POHEADER; the first listed match
    // wins.
    std::string wanted = kov::upper(name);
    for (const auto& [file, member] : members)
        if (kov::upper(file) == wanted) return &(set.*member);
    return nullptr;
}

} // namespace

#define KOV_ACCESS_INIT(NAME, LAYOUT, LIBRARY)                                                               \
    NAME(kov::files::NAME(), buffer_of(KOV_FILE_BUFFER(LAYOUT), #NAME)),
// Reading ACCESS here means a thread's ACCESS set is built before its RELATE set.
#define KOV_RELATE_INIT(NAME, LAYOUT, LIBRARY) NAME(ACCESS.NAME),
#define KOV_ACCESS_ENTRY(NAME, LAYOUT, LIBRARY) {#NAME, &ACCESSSET::NAME},
#define KOV_RELATE_ENTRY(NAME, LAYOUT, LIBRARY) {#NAME, &RELATESET::NAME},

ACCESSSET::ACCESSSET() : KOV_DATA_FILES(KOV_ACCESS_INIT) end_of_list_(0) {}

FILEMANAGER* ACCESSSET::find(std::string_view name) {
    return find_member<ACCESSSET, FILEMANAGER>(*this, name, {KOV_DATA_FILES(KOV_ACCESS_ENTRY)});
}

RELATESET::RELATESET() : KOV_DATA_FILES(KOV_RELATE_INIT) end_of_list_(0) {}

RELATIONMANAGER* RELATESET::find(std::string_view name) {
    return find_member<RELATESET, RELATIONMANAGER>(*this, name, {KOV_DATA_FILES(KOV_RELATE_ENTRY)});
}

FILEMANAGER* kov::file_manager(std::string_view name) {
    return ACCESS.find(name);
}

RELATIONMANAGER* kov::relation_manager(std::string_view name) {
    return RELATE.find(name);
}
