// The purchase-order header browse, described once for all four that list headers (entry,
// inquiry, receipts and the closed-PO lookup): the headers in one order per tab, each row showing
// its status text and banded, a locator on each tab's entry, the buttons that run the browse's
// form or answer the selected header, and the frame of every browse (list sizing, open-window
// queue, help). A browse is an instance of this description; what only one browse does (void,
// print, the status choice, standing on the PO the form showed last) is data here too.
#pragma once

#include "platform/global/data/FileDeclaration.h"
#include "platform/runtime/FieldRef.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/WindowDecl.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BROWSECLASS;
class RELATIONMANAGER;
namespace module {
class WindowFrame;
}

namespace purchasing {

// The step object an order's scroll thumb follows.
enum class HeaderStep { Text, Date, None };

struct HeaderBrowseOrder {
    kov::Key key;
    HeaderStep step = HeaderStep::Text;
    std::uint8_t step_controls = 0; // the ScrollSort flags the step object is set up with
    std::string locator;            // the tab's entry control
    kov::FieldRef field;            // the header field the entry shows and locates on
    std::string filter;             // the order's filter; empty: none set up
};

// A file the browse opens (in the listed order, closed in reverse), with its dependants when
// `related`.
struct HeaderBrowseFile {
    RELATIONMANAGER* file = nullptr;
    bool related = false;
};

// A press of one button, before the frame's own handling of it; answering false ends the press
// there (the window answers Level.Notify).
struct HeaderBrowseAction {
    std::string control;
    std::function<bool(module::WindowFrame& window, BROWSECLASS& list)> run;
};

// A drop list whose value narrows every order: each order takes the filter of the current value
// before it lists, and a new value reloads the list and puts the focus on it.
struct HeaderBrowseChoice {
    std::string control;
    kov::FieldRef field;
    std::function<void()> prime;         // sets the opening value
    std::function<std::string()> filter; // the filter of the current value
};

struct HeaderBrowseSpec {
    std::string procedure;
    std::string help_topic;
    std::vector<HeaderBrowseFile> files;
    std::string status_name;             // "MOD:Status" or "LOC:Status": the name the filter may use
    kov::Str<40>* status_text = nullptr; // set for each row from its status code
    // The text of a status code; no value leaves the previous row's text.
    std::optional<std::string_view> (*legend)(std::string_view code) = nullptr;
    std::vector<HeaderBrowseOrder> orders; // in the order they are added
    std::vector<int> order_of_tab;         // tab n (1-based) -> order; any other tab: the last order
    std::string insert_button;             // these three run `update` with their request ("" none)
    std::string change_button;
    std::string delete_button;
    std::string select_button; // answers the selected header when selecting
    // The browse's form, told the tab the list is on.
    std::function<void(int tab)> update;
    std::vector<HeaderBrowseAction> actions;
    std::optional<HeaderBrowseChoice> choice;
    // Around each run of the form: `before_form` is told the list's tab; when `shown_last` is set,
    // it answers afterwards whether POH's key names the header the form showed last, the list
    // then stands on that header, and the list takes the focus.
    std::function<void(int tab)> before_form;
    std::function<bool()> shown_last;
};

// Runs the browse on `decl`; answers the response (also left in GLOBALRESPONSE).
std::int32_t run_header_browse(const kov::WindowDecl& decl, const HeaderBrowseSpec& plan);

} // namespace purchasing
