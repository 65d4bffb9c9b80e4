/*
 * Binds the journal check boxes to window fields named from a prefix and a suffix, and reads them
 * back by suffix. selection() reads each box by its code and turns the ticked ones into a
 * JournalSelection.
 */
#include "ledger/common/JournalFlags.h"

#include "platform/runtime/FieldRef.h"
#include "platform/runtime/Window.h"
#include "resources/ledger/LedgerCriteriaControls.h"

namespace ledger {

void JournalFlags::bind(kov::Window& w, std::string_view prefix) {
    // The loop runs over JournalBoxes, so box i is bound to the i-th suffix. flag() relies on that
    // same pairing of index and suffix.
    for (std::size_t i = 0; i < JournalBoxes.size(); ++i)
        w.bind("?" + std::string(prefix) + JournalBoxes[i], kov::FieldRef(boxes_[i]));
}

void JournalFlags::fill(std::string_view value) {
    for (auto& box : boxes_)
        box = value;
}

std::string JournalFlags::flag(std::string_view code) const {
    for (std::size_t i = 0; i < JournalBoxes.size(); ++i)
        if (std::string_view(JournalBoxes[i]) == code) return boxes_[i].str();
    // A code that matches no suffix reads the first box instead of failing, so a misspelt code
    // gives a value rather than an error.
    return boxes_[0].str();
}

JournalSelection JournalFlags::selection() const {
    return JournalSelection::from_flags(flag("JE"), flag("CR"), flag("CD"), flag("JC"), flag("SJ"),
                                        flag("PJ"), flag("PY"), flag("IN"), flag("User"));
}

} // namespace ledger
