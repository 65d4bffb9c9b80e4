// The kit's file selectors and file-name operations, as the e-mail object's `HNDDisk` member.
#pragma once

#include "platform/kit/HNDUtil.h"
#include "platform/kit/KitHooks.h"

#include <string>

namespace kov {

class HNDDisk : public HNDUtil {
public:
    explicit HNDDisk(FileSelectorHook selector = {}) : selector_(std::move(selector)) {}

    // The separator of the multi-file selector's result list; "," until it is set.
    void set_separator(std::string separator) { separator_ = std::move(separator); }
    const std::string& separator() const { return separator_; }

    // The kit's multi-file selector. True = OK; the names are then in `selected()`, joined by the
    // separator (possibly none). False = cancelled, or no way to ask anybody.
    bool select_files(const std::string& folder, const std::string& title, const std::string& filter);
    const std::string& selected() const { return selected_; }

    // The file-open dialog for one file. True = OK with the name in `name`. A name longer than
    // `capacity` characters is refused rather than cut, since a cut name is another file.
    bool select_file(std::string& name, std::size_t capacity, const std::string& title,
                     const std::string& filter);

private:
    FileSelectorHook selector_;
    std::string separator_ = ",";
    std::string selected_;
};

} // namespace kov
