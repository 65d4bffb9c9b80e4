/*
 * Declares the two Attention! windows for purchase orders received short. One helper builds both,
 * each from its own opening lines and drop-list choices, and each result is kept in a
 * function-local static built on first call. The helper stacks the opening lines and the fixed
 * notice as ?Text1, ?Text2 and so on, 11 units apart. It then places the choice prompt, drop list
 * and OK button under them and sets the height to fit.
 */
#include "resources/purchasing/CriteriaForDoubleCheck.h"

#include <string>
#include <vector>

namespace receipts {

namespace {

kov::WindowDecl DoubleCheckWindow(std::vector<std::string> first_lines, std::vector<std::string> choices) {
    using namespace kov::ctl;
    kov::WindowDecl w;
    w.name = "Window";
    w.caption = "Attention!";
    w.at = {0, 0, 340, 150};
    int y = 8;
    int n = 0;
    const std::vector<std::string> rest = {
        "The Quantity Received is less than the Quantity Ordered.", "PLEASE NOTE!",
        "Once a purchase order is closed, modifications cannot be made to it.  Partial Receipts, however,",
        "can be modified."};
    for (const std::string& line : first_lines) {
        w.add(display("?Text" + std::to_string(++n), {8, y, 324, 10}, line));
        y += 11;
    }
    for (const std::string& line : rest) {
        // Only the PLEASE NOTE! line gets 6 extra units of space above it, which sets it off from
        // the condition sentence.
        y += line == "PLEASE NOTE!" ? 6 : 0;
        w.add(display("?Text" + std::to_string(++n), {8, y, 324, 10}, line));
        y += 11;
    }
    y += 8;
    w.add(display("?Text" + std::to_string(++n), {8, y, 160, 10},
                  "Please choose how you would like to continue:"))
        .add(drop_list("?LOC:Choice", {172, y - 1, 120, 12}, "@s30", std::move(choices)))
        .add(button("?OK", {282, y + 20, 50, 14}, "&OK").default_button());
    // Height follows the text, replacing the 150 set above. The close window has one opening line,
    // so y ends at 69, then 77 after the 8-unit gap, giving a height of 117. The partial window's
    // two lines give 88 and a height of 128.
    w.at.height = y + 40;
    return w;
}

} // namespace

const kov::WindowDecl& DoubleCheckACloseWindow() {
    static const kov::WindowDecl decl = DoubleCheckWindow(
        {"The following condition has been found for one or more lines of the purchase order being Closed:"},
        {"Close PO", "Do Partial Receipt", "Return to PO For Review"});
    return decl;
}

const kov::WindowDecl& DoubleCheckAPartialWindow() {
    static const kov::WindowDecl decl = DoubleCheckWindow(
        {"The following condition has been found for one or more lines of the purchase order being",
         "posted as a Partial Receipt:"},
        {"Close as a Partial Receipt", "Return to PO For Review"});
    return decl;
}

} // namespace receipts
