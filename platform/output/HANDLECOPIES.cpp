#include "platform/output/HANDLECOPIES.h"

namespace kov {

// Appends the original entries copies - 1 more times, so pages A B with 3 copies become A B A B A
// B; always returns 0.
int HANDLECOPIES(PageList& pages, long copies) {
    if (copies < 2 || pages.empty()) return 0;
    const std::size_t one_copy = pages.size();
    pages.reserve(one_copy * static_cast<std::size_t>(copies));
    for (long c = 1; c < copies; ++c)
        for (std::size_t i = 0; i < one_copy; ++i)
            pages.push_back(pages[i]);
    return 0;
}

} // namespace kov
