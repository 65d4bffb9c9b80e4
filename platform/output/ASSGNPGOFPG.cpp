#include "platform/output/ASSGNPGOFPG.h"

#include <filesystem>
#include <string>

namespace kov {

namespace {

// A changed page beside its original: "<stem>-<mark><n>.kpi", the first number not yet taken.
std::string changed_name(const std::string& original, const char* mark) {
    std::filesystem::path path(original);
    std::filesystem::path stem = path.parent_path() / path.stem();
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = stem;
        candidate += "-" + std::string(mark) + std::to_string(n) + ".kpi";
        std::error_code ec;
        if (!std::filesystem::exists(candidate, ec)) return candidate.string();
    }
}

// Stores a changed page and answers its new entry: appended to the run's spool when the page
// lives in one, else written beside the original (which stays) under a new name.
std::string store_changed(const PageImage& page, const std::string& entry, const char* mark) {
    if (is_spool_entry(entry)) return page.append(page_entry_file(entry));
    std::string changed = changed_name(entry, mark);
    page.save(changed);
    return changed;
}

} // namespace

int stamp_page_of_pages(PageList& pages) {
    const std::string count = std::to_string(pages.size());
    int stamped = 0;
    for (std::string& name : pages) {
        PageImage page = PageImage::load(name);
        bool changed = false;
        for (PageItem& item : page.items()) {
            auto* t = std::get_if<PageText>(&item);
            if (!t || t->tag != TextTag::PageOfPages) continue;
            // A page-of-pages text without the count ("Page {page}") is complete as it stands.
            std::size_t at = t->text.find("{pages}");
            if (at == std::string::npos) continue;
            for (; at != std::string::npos; at = t->text.find("{pages}", at + count.size()))
                t->text.replace(at, 7, count);
            t->lay_out();
            changed = true;
        }
        // The stamped page is appended to the run's spool, or goes into a new file and the old
        // one is removed. Writing over the old file instead made the file system put every page
        // on disk at once (it does so for a file replaced by a rename), and removing the run's
        // pages afterwards then cost milliseconds a page.
        if (changed) {
            std::string stamped_name = store_changed(page, name, "n");
            if (!is_spool_entry(name)) {
                std::error_code ec;
                std::filesystem::remove(name, ec);
            }
            name = std::move(stamped_name);
            ++stamped;
        }
    }
    return stamped;
}

int replace_copy_label(PageList& pages, long page_position, std::string_view first_label,
                       std::string_view this_label) {
    if (page_position < 1 || static_cast<std::size_t>(page_position) > pages.size()) return 0;
    std::string& entry = pages[static_cast<std::size_t>(page_position - 1)];
    PageImage page = PageImage::load(entry);
    if (clip_trailing(first_label).empty() || page.replace_text(first_label, this_label) == 0) return 0;
    entry = store_changed(page, entry, "c");
    return 1;
}

int ASSGNPGOFPG(PageList& pages, unsigned char stamp, long, unsigned char, long, long page_position, long,
                std::string_view first_label, std::string_view this_label) {
    return stamp != 0 ? stamp_page_of_pages(pages)
                      : replace_copy_label(pages, page_position, first_label, this_label);
}

} // namespace kov
