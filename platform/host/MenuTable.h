// The suite's menus: which exported procedure sits under which menu and title. A procedure
// appears only when the library that should export it does, so the menus grow as procedures
// are built, and a missing one is absent rather than a dead entry.
#pragma once

#include "platform/runtime/Exports.h"

#include <span>
#include <string_view>
#include <vector>

namespace kov::host {

struct MenuEntry {
    std::string_view library;   // "TAMBRILL", "VORNEX"
    std::string_view procedure; // the export's name, e.g. "BrowsePO03PurchaseOrders"
    std::string_view menu;      // "&Purchase Orders" ('&' marks the access key)
    std::string_view title;     // "&Enter/Modify Purchase Orders"
};

// Every entry the suite knows, in menu order.
std::span<const MenuEntry> suite_menu_table();

// The entries of `table` that `library` exports as a procedure without parameters.
std::vector<MenuEntry> available_entries(std::span<const MenuEntry> table, const ExportTable& library);

} // namespace kov::host
