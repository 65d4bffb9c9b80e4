/*
 * Holds the fixed list of menu entries and filters it against one library's export table. An entry
 * is kept only when that library exports its name with the type of a procedure taking and
 * returning nothing. Entries that share a menu are adjacent, because the main window starts a new
 * menu whenever the menu name changes.
 */
#include "platform/host/MenuTable.h"

#include <array>

namespace kov::host {

namespace {
// Only procedures a person starts from the suite's menus; forms, reports and look-ups are run
// by these windows themselves. "&" marks the access key: one letter per menu bar title and
// one per entry within its menu.
constexpr std::array<MenuEntry, 15> table{{
    {"TAMBRILL", "BrowsePO03PurchaseOrders", "&Purchase Orders", "&Enter/Modify Purchase Orders"},
    {"TAMBRILL", "CriteriaForGeneratingPOFromReq", "&Purchase Orders",
     "&Generate Purchase Orders from Requisitions"},
    {"TAMBRILL", "BrowsePO03PurchaseOrdersForInquiry", "&Purchase Orders", "Purchase Order &Inquiry"},
    {"TAMBRILL", "CriteriaForReprintOrEmailPORange", "&Purchase Orders",
     "&Reprint or E-mail a Range of Purchase Orders"},
    {"TAMBRILL", "BrowsePO03PurchaseOrdersForClosing", "&Purchase Orders",
     "Re&ceive and Close Purchase Orders"},
    {"TAMBRILL", "BrowsePO03ClosedPurchaseOrders", "&Purchase Orders", "C&losed Purchase Orders"},
    {"TAMBRILL", "PurgePurchaseOrders", "&Purchase Orders", "P&urge Closed Purchase Orders"},
    {"VORNEX", "CriteriaForGLReport", "&General Ledger", "&General Ledger Report"},
    {"VORNEX", "CriteriaForPostedJEDetail", "&General Ledger", "&Posted Journal Entry Detail"},
    {"VORNEX", "CriteriaForDisplayMonthlyTrialBalance", "&General Ledger", "Monthly &Totals"},
    {"VORNEX", "CriteriaForMonthlyTrialBalance", "&General Ledger", "&Monthly Trial Balance"},
    {"VORNEX", "CriteriaForWorkingTrialBalance", "&General Ledger", "&Working Trial Balance"},
    {"VORNEX", "CriteriaForNetChgReport", "&General Ledger", "&Net Change Report"},
    {"VORNEX", "CriteriaForRunningBalanceRpt", "&General Ledger", "&Running Balance Report"},
    {"VORNEX", "GLSpreadsheetInterface", "&General Ledger", "&Spreadsheet Interface"},
}};
} // namespace

// The span views the static constexpr array, so it stays valid for the whole program.
std::span<const MenuEntry> suite_menu_table() {
    return table;
}

std::vector<MenuEntry> available_entries(std::span<const MenuEntry> entries, const ExportTable& library) {
    std::vector<MenuEntry> out;
    for (const MenuEntry& e : entries) {
        // Entries of other libraries are skipped, so calling this once per library lists no entry
        // twice.
        if (e.library != library.library) continue;
        const ExportEntry* x = library.find(e.procedure);
        // A missing export is left out, and so is one of the same name with another signature:
        // typeid(void()) matches only a function with no parameters returning nothing.
        if (x && *x->type == typeid(void())) out.push_back(e);
    }
    return out;
}

} // namespace kov::host
