/*
 * Declares a small window with one three-column list (location, item and quantity change), OK as
 * the default button, and Cancel. It is built once in a lambda that initialises a function-local
 * static. Its caption is literally "Caption".
 */
#include "resources/purchasing/ViewtheItemQueue.h"

namespace entry::generation {

const kov::WindowDecl& ViewtheItemQueueWindow() {
    using namespace kov::ctl;
    static const kov::WindowDecl decl = [] {
        kov::WindowDecl w;
        w.name = "ViewtheItemQueue";
        w.caption = "Caption";
        w.at = {0, 0, 240, 150};
        w.add(list("?List", {6, 6, 228, 116},
                   kov::parse_list_format("40L(2)|M~Location~@s4@"
                                          "104L(2)|M~Item~@s25@"
                                          "66R(2)|M~Quantity Change~C(0)@n-14.4@"))
                  .imm())
            .add(button("?OK", {122, 128, 52, 16}, "&OK").default_button())
            .add(button("?Cancel", {180, 128, 52, 16}, "&Cancel"));
        return w;
    }();
    return decl;
}

} // namespace entry::generation
