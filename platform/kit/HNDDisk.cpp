/*
 * Asks the selector hook given at construction and turns its answer into the kit's forms: one
 * joined list for several files, or the name written back in place for one.
 */
#include "platform/kit/HNDDisk.h"

namespace kov {

bool HNDDisk::select_files(const std::string& folder, const std::string& title, const std::string& filter) {
    // Emptied first, so a cancel or a missing hook leaves no names from an earlier selection.
    selected_.clear();
    if (!selector_) return false;
    const auto chosen = selector_(FileSelection{folder, title, filter, true});
    if (!chosen) return false;
    for (const std::string& name : *chosen) {
        if (!selected_.empty()) selected_ += separator_;
        selected_ += name;
    }
    return true;
}

bool HNDDisk::select_file(std::string& name, std::size_t capacity, const std::string& title,
                          const std::string& filter) {
    if (!selector_) return false;
    const auto chosen = selector_(FileSelection{HNDUtil::folder_of(name), title, filter, false});
    // Only the first chosen name is used; on any false answer `name` keeps its old value.
    if (!chosen || chosen->empty() || chosen->front().empty() || chosen->front().size() > capacity)
        return false;
    name = chosen->front();
    return true;
}

} // namespace kov
