// The declaration of one window control: what resources/<module>/ writes once, as const data.
//
// Built with the small factory functions below and chained setters, e.g.
//   ctl::entry("?POH:VENDCODE", {60, 20, 40, 10}, "@s9").require().upper_case().with_tip("Vendor code")
//   ctl::button("?OK", {150, 180, 45, 14}, "&OK").default_button()
//   ctl::list("?Browse:1", {4, 30, 300, 120}, format)
// Nothing here changes at run time: the Window copies what it needs into its run state.
#pragma once

#include "platform/runtime/ControlList.h"
#include "platform/runtime/ControlType.h"
#include "platform/runtime/FontMetrics.h"

#include <optional>
#include <string>
#include <vector>

namespace kov {

struct ControlDecl {
    ControlType type = ControlType::None;
    std::string id;     // "?POH:VENDCODE", "?OK"; unique within the window
    std::string parent; // id of the sheet, tab, group or option that holds it ("" = the window)
    DluRect at;
    std::string text;    // label, caption, prompt text or fixed display text ("&" marks the access key)
    std::string picture; // display picture of the use variable ("@s9", "@n-14.2", "@d2")
    std::string tip;
    std::string icon; // icon or image file name
    std::optional<FontSpec> font;
    Colour text_colour = ColourNone;
    Colour background = ColourNone;

    // Flags.
    bool hidden = false;
    bool disabled = false;
    bool read_only = false;
    bool password = false;
    bool required = false;
    bool upper = false;         // typed letters become upper case
    bool single_line = false;   // text controls: one line only (Enter does not break the line)
    bool is_default = false;    // buttons: pressed by Enter
    bool skip = false;          // not a tab stop (reached by mouse only)
    bool immediate = false;     // lists, spins, sheets: report each new selection at once;
                                // entries: report each change of the typed text
    bool always_accept = false; // raise Accepted when the focus leaves it, changed or not
    bool in_toolbar = false;    // a toolbar control; numbered 1000 above its twin
    std::string twin;           // toolbar controls: id of the window control it doubles

    // Check boxes: the values stored for ticked and not ticked (e.g. "Y"/"N", "1"/"0").
    std::string true_value = "1";
    std::string false_value = "0";
    // Radio buttons: the value the option group takes ("" = the radio's text without "&").
    std::string value;
    // Drop lists, combos and spins: the fixed choices (a source bound at run time wins).
    std::vector<std::string> choices;
    // Spins and progress bars.
    int range_low = 0;
    int range_high = 100;
    int step = 1;
    // Lists and drop lists.
    ListFormat format;
    int drop_rows = 0; // drop lists: rows shown when dropped

    // Chained setters.
    ControlDecl& in(std::string p) {
        parent = std::move(p);
        return *this;
    }
    ControlDecl& with_tip(std::string t) {
        tip = std::move(t);
        return *this;
    }
    ControlDecl& with_font(FontSpec f) {
        font = std::move(f);
        return *this;
    }
    ControlDecl& with_icon(std::string i) {
        icon = std::move(i);
        return *this;
    }
    ControlDecl& colours(Colour text, Colour back) {
        text_colour = text;
        background = back;
        return *this;
    }
    ControlDecl& hide() {
        hidden = true;
        return *this;
    }
    ControlDecl& disable() {
        disabled = true;
        return *this;
    }
    ControlDecl& readonly() {
        read_only = true;
        return *this;
    }
    ControlDecl& secret() {
        password = true;
        return *this;
    }
    ControlDecl& require() {
        required = true;
        return *this;
    }
    ControlDecl& upper_case() {
        upper = true;
        return *this;
    }
    ControlDecl& one_line() {
        single_line = true;
        return *this;
    }
    ControlDecl& default_button() {
        is_default = true;
        return *this;
    }
    ControlDecl& no_tab_stop() {
        skip = true;
        return *this;
    }
    ControlDecl& imm() {
        immediate = true;
        return *this;
    }
    ControlDecl& touched() {
        always_accept = true;
        return *this;
    }
    ControlDecl& values(std::string t, std::string f) {
        true_value = std::move(t);
        false_value = std::move(f);
        return *this;
    }
    ControlDecl& radio_value(std::string v) {
        value = std::move(v);
        return *this;
    }
    ControlDecl& from(std::vector<std::string> c) {
        choices = std::move(c);
        return *this;
    }
    ControlDecl& range(int low, int high, int s = 1) {
        range_low = low;
        range_high = high;
        step = s;
        return *this;
    }
    ControlDecl& toolbar_twin_of(std::string of) {
        in_toolbar = true;
        twin = std::move(of);
        return *this;
    }
};

// Factories, one per kind of control; resources write `using namespace kov::ctl;`.
namespace ctl {
ControlDecl prompt(std::string id, DluRect at, std::string text);
ControlDecl display(std::string id, DluRect at, std::string text);   // fixed text
ControlDecl string(std::string id, DluRect at, std::string picture); // shows its use variable
ControlDecl entry(std::string id, DluRect at, std::string picture);
ControlDecl text(std::string id, DluRect at, std::string picture = "@s255");
ControlDecl button(std::string id, DluRect at, std::string text);
ControlDecl check(std::string id, DluRect at, std::string text);
ControlDecl option(std::string id, DluRect at, std::string text);
ControlDecl radio(std::string id, DluRect at, std::string text);
ControlDecl list(std::string id, DluRect at, ListFormat format);
ControlDecl drop_list(std::string id, DluRect at, std::string picture, std::vector<std::string> choices = {});
ControlDecl combo(std::string id, DluRect at, std::string picture, std::vector<std::string> choices = {});
ControlDecl drop_combo(std::string id, DluRect at, std::string picture,
                       std::vector<std::string> choices = {});
ControlDecl spin(std::string id, DluRect at, std::string picture, int low, int high, int step = 1);
ControlDecl sheet(std::string id, DluRect at);
ControlDecl tab(std::string id, std::string text);
ControlDecl group(std::string id, DluRect at, std::string text);
ControlDecl box(std::string id, DluRect at);
ControlDecl line(std::string id, DluRect at);
ControlDecl image(std::string id, DluRect at, std::string file);
ControlDecl progress(std::string id, DluRect at, int low = 0, int high = 100);
ControlDecl region(std::string id, DluRect at);
ControlDecl panel(std::string id, DluRect at);
} // namespace ctl

} // namespace kov
