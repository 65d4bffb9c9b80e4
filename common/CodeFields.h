// A window's typed codes that must be on file, each with the look-up button beside it, listed
// as one table and taken here on Accepted:
//   - a code typed and accepted that is neither blank nor on file runs the look-up from it: a
//     code chosen replaces it, nothing chosen puts the focus back on the field and stops;
//   - the look-up button runs the look-up from the field's code: a code chosen replaces it, and
//     the focus goes back to the field.
// A row names its `field` and `button`; the window answers for it through code_of(row) (the
// clipped code), set_code(row, code), on_file(row, code) and look_up(row, start, chosen).
#pragma once

#include "platform/global/ERRORCLASS.h"

#include <optional>
#include <string>

namespace module {

// Level.Notify when a typed code stopped, Level.Benign after a look-up button; nothing when no
// row names the accepted control `f` (the window goes on with it).
template <class Window, class Rows>
std::optional<int> take_code_fields(Window& w, int f, const Rows& rows) {
    for (const auto& row : rows) {
        if (w.is(f, row.field)) {
            w.window().update(w.window().number(row.field));
            const std::string code = w.code_of(row);
            if (code.empty() || w.on_file(row, code)) continue;
            std::string chosen;
            if (!w.look_up(row, code, chosen)) {
                w.window().select(row.field);
                return Level.Notify;
            }
            w.set_code(row, chosen);
            w.window().display();
        }
        if (w.is(f, row.button)) {
            w.UPDATE();
            std::string chosen;
            if (w.look_up(row, w.code_of(row), chosen)) w.set_code(row, chosen);
            w.window().display();
            w.window().select(row.field);
            return Level.Benign;
        }
    }
    return std::nullopt;
}

} // namespace module
