// The browse the receipt browse and the closed-PO lookup share: purchase-order headers of some
// statuses in three orders (one per tab), each row showing its status text and banded, with a
// locator per tab and the frame of every browse (list sizing, open-window queue, help).
#pragma once

#include "platform/runtime/Str.h"
#include "platform/runtime/WindowDecl.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kov {
struct Key;
}

namespace receipts {

struct HeaderBrowseOrder {
    const kov::Key* key;
    bool by_date = false;    // a date order steps by the date; the others by the key's text
    bool descending = false; // its step runs from high values to low
    const char* locator;     // the tab's entry
    // The step object's controls (ScrollSort flags); -1: letters and digits for a text order,
    // none but the direction for a date order.
    int step_controls = -1;
};

struct HeaderBrowseSpec {
    std::string procedure;
    std::string help_topic;
    std::string filter;        // the same on every order
    std::string status_name;   // "MOD:Status" or "LOC:Status": the name the filter may use
    kov::Str<40>* status_text; // set for each row from its status code
    std::string_view (*legend)(std::string_view code);
    std::vector<HeaderBrowseOrder> orders; // in the order they are added
    std::vector<int> order_of_tab;         // tab n (1-based) -> order; 0 entries: the last order
    std::string change_button;             // runs `update` with the change request ("" none)
    std::string select_button;             // answers the selected header when selecting
    std::function<void()> update;
};

// Runs the browse on `decl`; answers the response (also left in GLOBALRESPONSE).
std::int32_t RunHeaderStatusBrowse(const kov::WindowDecl& decl, const HeaderBrowseSpec& spec);

} // namespace receipts
