#include "resources/purchasing/HeaderBrowseLayout.h"

#include "platform/runtime/ControlList.h"

namespace receipts {

kov::WindowDecl HeaderBrowseLayout(std::string caption, const std::string& number_title,
                                   const std::vector<HeaderBrowseButton>& buttons) {
    using namespace kov::ctl;
    kov::WindowDecl d;
    d.name = "BrowseWindow";
    d.caption = std::move(caption);
    d.at = {0, 0, 520, 250};
    d.resizable = true;
    d.maximizable = true;
    d.add(sheet("?CurrentTab", {4, 4, 512, 220}))
        .add(tab("?Tab:1", "&PO Number").in("?CurrentTab"))
        .add(prompt("?Locate:1:Prompt", {10, 24, 50, 10}, "PO Number:").in("?Tab:1"))
        .add(entry("?POH:PONUMBER", {62, 23, 50, 10}, "@s8").upper_case().in("?Tab:1"))
        .add(tab("?Tab:2", "&Vendor").in("?CurrentTab"))
        .add(prompt("?Locate:2:Prompt", {10, 24, 50, 10}, "Vendor:").in("?Tab:2"))
        .add(entry("?POH:VENDCODE", {62, 23, 50, 10}, "@s9").upper_case().in("?Tab:2"))
        .add(tab("?Tab:3", "PO Da&te").in("?CurrentTab"))
        .add(prompt("?Locate:3:Prompt", {10, 24, 50, 10}, "PO Date:").in("?Tab:3"))
        .add(entry("?POH:DATE", {62, 23, 50, 10}, "@d2").with_tip("PO Date").in("?Tab:3"))
        .add(display("?DateHint", {118, 24, 200, 10}, "Enter the complete date (mmddyy) and press <Tab>")
                 .in("?Tab:3"))
        .add(list("?Browse:1", {10, 38, 500, 160},
                  kov::parse_list_format("42L(2)|M*~Location~@s4@"
                                         "57L(2)|M*~" +
                                         number_title +
                                         "~@s8@"
                                         "65L(2)|M*~Vendor~@s9@"
                                         "29L(2)|M*~Addr~@s3@"
                                         "49R(2)|M*~Date~C(0)@d2@"
                                         "62D(12)|M*~Total Cost~C(0)@n-14.2@"
                                         "164L(2)|M*~Status~@s40@"))
                 .imm());
    int x = 516 - 46 * static_cast<int>(buttons.size());
    for (const HeaderBrowseButton& b : buttons) {
        d.add(button(b.id, {x, 230, 42, 14}, b.text));
        x += 46;
    }
    return d;
}

} // namespace receipts
