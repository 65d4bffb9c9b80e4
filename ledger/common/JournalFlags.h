// The nine "Source Journals" check boxes of a ledger criteria window, held in the window's order
// (JournalBoxes) and read by their suffix.
#pragma once

#include "ledger/common/AccountSelection.h"
#include "platform/runtime/Str.h"

#include <array>
#include <string>
#include <string_view>

namespace kov {
class Window;
}

namespace ledger {

class JournalFlags {
public:
    // Binds each box to "?" + prefix + its suffix ("?LOC:TRIALJE", ... "?LOC:TRIALUser").
    void bind(kov::Window& w, std::string_view prefix);
    // Puts `value` in every box.
    void fill(std::string_view value);
    // The box with the suffix `code` ("JE", ... "User").
    std::string flag(std::string_view code) const;
    // The journals the ticked boxes select.
    JournalSelection selection() const;

private:
    std::array<kov::Str<1>, 9> boxes_{};
};

} // namespace ledger
