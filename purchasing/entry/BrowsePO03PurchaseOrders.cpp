#include "purchasing/entry/BrowsePO03PurchaseOrders.h"

#include "common/WindowFrame.h"
#include "platform/global/data/Files.h"
#include "platform/global/framework/BROWSECLASS.h"
#include "platform/global/framework/STEPCLASS.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"
#include "purchasing/common/HeaderBrowse.h"
#include "purchasing/common/POStatus.h"
#include "purchasing/entry/BrowseOrders.h"
#include "purchasing/entry/ModuleVariables.h"
#include "purchasing/entry/UpdatePO03PurOrders.h"
#include "purchasing/entry/VOIDTHEPO03PURCHASEORDER.h"
#include "resources/purchasing/BrowsePO03PurchaseOrders.h"

namespace entry {

namespace {

// The legend of an open or partly received PO; any other code leaves the previous row's text.
std::optional<std::string_view> open_legend(std::string_view code) {
    if (purchasing::is_open_status(code) || purchasing::is_partial_status(code))
        return purchasing::status_legend(code);
    return std::nullopt;
}

// Void: refused for a partly received PO; otherwise the void procedure runs on the selected one
// and the list is read again with the focus on it.
bool void_selected(module::WindowFrame& window, BROWSECLASS& list) {
    if (list.RECORDS() == 0 || list.CURRENTCHOICE() == 0) return false;
    if (purchasing::is_partial_status(POH.Status.clip())) {
        kov::MESSAGE("Partial Receipt PO's Cannot Be Voided.", "Invalid", kov::MessageIcon::Information);
        return false;
    }
    MOD.LOCATION = POH.LOCATION;
    MOD.po_to_void = POH.PONUMBER;
    VOIDTHEPO03PURCHASEORDER();
    list.RESETSORT(true);
    list.UpdateViewRecord();
    list.UpdateBuffer();
    window.RESET(true);
    window.window().select(window.window().number("?Browse:1"));
    return true;
}

// Order n of BrowseOrders with its step and its tab's locator.
purchasing::HeaderBrowseOrder order(int n, purchasing::HeaderStep step, std::uint8_t controls,
                                    std::string locator, kov::FieldRef field) {
    return {browse_order_at(n).key, step, controls, std::move(locator), field, browse_order_at(n).filter};
}

} // namespace

void BrowsePO03PurchaseOrders() {
    using purchasing::HeaderStep;
    purchasing::HeaderBrowseSpec s;
    s.procedure = "BrowsePO03PurchaseOrders";
    s.help_topic = "EnterModifyPOs.htm";
    s.files = {{&RELATE.PO03POHEADER}};
    s.status_name = "MOD:Status";
    s.status_text = &MOD.Status;
    s.legend = open_legend;
    s.orders = {
        order(1, HeaderStep::Text, ScrollSort::AllowAlpha, "?POH:VENDCODE", POH.VENDCODE),
        order(2, HeaderStep::Date, ScrollSort::Descending | ScrollSort::AllowAlpha, "?POH:DATE", POH.DATE),
        order(3, HeaderStep::None, 0, "?POH:PONUMBER:2", POH.PONUMBER),
        order(4, HeaderStep::Text, ScrollSort::AllowAlpha, "?POH:PONUMBER", POH.PONUMBER)};
    for (int tab = 1; tab <= BrowseOrderCount; ++tab)
        s.order_of_tab.push_back(browse_order_of_tab(tab));
    s.insert_button = "?Insert";
    s.change_button = "?Change";
    s.delete_button = "?Delete";
    s.select_button = "?Select";
    // The form's Prior and Next follow the tab it was opened from.
    s.update = [](int tab) {
        MOD.browse_tab = static_cast<std::uint16_t>(tab);
        UpdatePO03PurOrders();
    };
    s.actions = {{"?Insert",
                  [](module::WindowFrame&, BROWSECLASS&) {
                      MOD.Status = "New Purchase Order";
                      return true;
                  }},
                 {"?Void", void_selected}};
    purchasing::run_header_browse(BrowsePO03PurchaseOrdersWindow(), s);
}

} // namespace entry
