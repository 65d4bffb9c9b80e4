/*
 * Strips access-key marks from a label.
 */
#include "platform/runtime/LabelText.h"

namespace kov {

std::string label_text(std::string_view label) {
    std::string v;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&' && i + 1 < label.size() && label[i + 1] != '&') continue;
        // For "&&" the first is skipped and the second appended, so "A&&B" reads "A&B".
        if (label[i] == '&') ++i;
        v += label[i];
    }
    return v;
}

} // namespace kov
