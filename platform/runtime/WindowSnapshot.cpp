/*
 * Looks up a snapshot's control by number or by id with a linear scan, returning the first match
 * or nullptr.
 */
#include "platform/runtime/WindowSnapshot.h"

namespace kov {

const ControlSnapshot* WindowSnapshot::find(int number) const {
    for (const ControlSnapshot& c : controls)
        if (c.state.number == number) return &c;
    return nullptr;
}

const ControlSnapshot* WindowSnapshot::find(std::string_view id) const {
    for (const ControlSnapshot& c : controls)
        if (c.state.id == id) return &c;
    return nullptr;
}

} // namespace kov
