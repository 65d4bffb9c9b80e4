/*
 * Builds, once, a declaration for every DATA_FILES row of Minimal layout, each with just a KEY
 * field and a key on it, registers them all at start-up and defines a named accessor for each;
 * minimal_buffer gives each thread one record per file.
 */
#include "platform/global/data/files/Records.h"

#include <map>
#include <memory>
#include <mutex>

namespace kov::files {

const FileDecl& minimal_file(std::string_view name) {
    static const std::map<std::string, FileDecl> decls = [] {
        std::map<std::string, FileDecl> all;
        for (const DataFileRow& row : DATA_FILES) {
            if (row.layout != FileLayout::Minimal) continue;
            FileDecl d;
            d.name = row.name;
            d.prefix = row.name;
            d.record_size = sizeof(MinimalRecord);
            d.clear = clear_record<MinimalRecord>;
            d.fields = {field<&MinimalRecord::KEY>("KEY")};
            d.keys = {{"PRIMARYKEY", {{"KEY"}}}};
            // Keyed by the upper-cased name, so look-ups ignore case; if two rows differ only in
            // case, emplace keeps the first.
            all.emplace(upper(row.name), std::move(d));
        }
        return all;
    }();
    // at throws std::out_of_range for a name that is not a Minimal-layout file.
    return decls.at(upper(name));
}

void* minimal_buffer(std::string_view name) {
    thread_local std::map<std::string, std::unique_ptr<MinimalRecord>> buffers;
    auto& slot = buffers[upper(name)];
    // Made on first request and kept for the life of the thread.
    if (!slot) slot = std::make_unique<MinimalRecord>();
    return slot.get();
}

namespace {
[[maybe_unused]] const bool registered = [] {
    for (const DataFileRow& row : DATA_FILES)
        if (row.layout == FileLayout::Minimal) register_file(&minimal_file(row.name));
    return true;
}();
} // namespace

#define KOV_MINIMAL_ACCESSOR(NAME, LAYOUT, LIBRARY)                                                          \
    KOV_FILE_IF_MINIMAL(                                                                                     \
        LAYOUT, const FileDecl& NAME() { return minimal_file(#NAME); })
KOV_DATA_FILES(KOV_MINIMAL_ACCESSOR)
#undef KOV_MINIMAL_ACCESSOR

} // namespace kov::files
