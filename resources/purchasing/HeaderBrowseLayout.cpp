/*
 * Builds the pieces the purchase-order header browses share. add_header_tabs adds tabs, each with
 * a prompt and locator entry, into the sheet ?CurrentTab, which every caller shown adds first.
 * header_list gives the standard header list. header_browse_layout assembles a whole window from
 * its own sheet, three tabs, a wider list and a right-aligned row of buttons.
 */
#include "resources/purchasing/HeaderBrowseLayout.h"

#include "platform/runtime/ControlList.h"

namespace purchasing {

void add_header_tabs(kov::WindowDecl& d, int top, const std::vector<HeaderBrowseTab>& tabs) {
    using namespace kov::ctl;
    int n = 0;
    for (const HeaderBrowseTab& t : tabs) {
        // n counts from 1, so the third tab is ?Tab:3 with the prompt ?Locate:3:Prompt.
        const std::string tab_id = "?Tab:" + std::to_string(++n);
        // A date tab is one whose picture starts with @d, such as @d2. Its entry keeps its case
        // and gets ?DateHint at x 118, just right of the entry that spans 62 to 112.
        const bool date = t.picture.starts_with("@d");
        d.add(tab(tab_id, t.text).in("?CurrentTab"))
            .add(prompt("?Locate:" + std::to_string(n) + ":Prompt", {10, top + 1, 50, 10}, t.prompt)
                     .in(tab_id));
        kov::ControlDecl locator = kov::ctl::entry(t.entry, {62, top, 50, 10}, t.picture);
        if (!date) locator.upper_case();
        // An empty tip leaves the locator without one.
        if (!t.tip.empty()) locator.with_tip(t.tip);
        d.add(locator.in(tab_id));
        if (date)
            d.add(display("?DateHint", {118, top + 1, 200, 10},
                          "Enter the complete date (mmddyy) and press <Tab>")
                      .in(tab_id));
    }
}

// Seven columns, in order: Location @s4, PO Number @s8, Vendor @s9, Addr @s3, Date @d2, Total Cost
// @n-14.2 and Status @s40. Date and Total Cost are right-aligned.
kov::ControlDecl header_list(kov::DluRect at) {
    return kov::ctl::list("?Browse:1", at,
                          kov::parse_list_format("34L(2)|M*~Location~@s4@"
                                                 "46L(2)|M*~PO Number~@s8@"
                                                 "42L(2)|M*~Vendor~@s9@"
                                                 "20L(2)|M*~Addr~@s3@"
                                                 "44R(2)|M*~Date~C(0)@d2@"
                                                 "60R(2)|M*~Total Cost~C(0)@n-14.2@"
                                                 "152L(2)|M*~Status~@s40@"))
        .imm();
}

kov::WindowDecl header_browse_layout(std::string caption, const std::string& number_title,
                                     const std::vector<HeaderBrowseButton>& buttons) {
    using namespace kov::ctl;
    kov::WindowDecl d;
    d.name = "BrowseWindow";
    d.caption = std::move(caption);
    d.at = {0, 0, 520, 250};
    d.resizable = true;
    d.maximizable = true;
    d.add(sheet("?CurrentTab", {4, 4, 512, 220}));
    add_header_tabs(d, 23,
                    {{"&PO Number", "PO Number:", "?POH:PONUMBER", "@s8", ""},
                     {"&Vendor", "Vendor:", "?POH:VENDCODE", "@s9", ""},
                     {"PO Da&te", "PO Date:", "?POH:DATE", "@d2", "PO Date"}});
    // This list is wider than header_list's. It uses the date picture @d02, a D(12) Total Cost
    // column, and a PO number heading taken from `number_title`.
    d.add(list("?Browse:1", {10, 38, 500, 160},
               kov::parse_list_format("42L(2)|M*~Location~@s4@"
                                      "57L(2)|M*~" +
                                      number_title +
                                      "~@s8@"
                                      "65L(2)|M*~Vendor~@s9@"
                                      "29L(2)|M*~Addr~@s3@"
                                      "49R(2)|M*~Date~C(0)@d02@"
                                      "62D(12)|M*~Total Cost~C(0)@n-14.2@"
                                      "164L(2)|M*~Status~@s40@"))
              .imm());
    // The buttons line up to the right edge. With three buttons, x starts at 516 - 138 = 378,
    // placing them at 378, 424 and 470, and the last ends at 512. An empty vector adds no buttons.
    int x = 516 - 46 * static_cast<int>(buttons.size());
    for (const HeaderBrowseButton& b : buttons) {
        d.add(button(b.id, {x, 230, 42, 14}, b.text));
        x += 46;
    }
    return d;
}

} // namespace purchasing
