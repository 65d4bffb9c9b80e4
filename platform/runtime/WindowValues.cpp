// Screen texts and use variables, list rows, and the snapshot displays draw from.
#include "platform/runtime/Window.h"

#include "platform/runtime/Str.h"
#include "platform/runtime/WindowPicture.h"

#include <algorithm>
#include <stdexcept>

namespace kov {

namespace {
// These controls' state carries a formatted text: every typing control, plus String and DropList.
bool shows_text(ControlType t) {
    return takes_typing(t) || t == ControlType::String || t == ControlType::DropList;
}

// Clamps to ±2147483647 before narrowing, so e.g. 5000000000 becomes 2147483647 instead of
// wrapping.
int to_int(const Value& v) {
    long long n = v.number().to_integer();
    return static_cast<int>(std::clamp<long long>(n, -2147483647LL, 2147483647LL));
}
} // namespace

// Copies the bound variable into the control's state in a way that depends on the type, and leaves
// an unbound control as it is. Text controls lose their changed mark, so refresh_from_variables
// overwrites them next time.
void Window::show_value(Slot& slot) {
    ControlState& s = slot.state;
    if (!slot.use.bound()) return;
    Value v = slot.use.get();
    if (shows_text(s.type)) {
        s.text = screen_format(v, s.picture);
        s.changed = false;
        if (s.type == ControlType::DropList || s.type == ControlType::Combo ||
            s.type == ControlType::DropCombo) {
            s.selection = 0;
            // Drop lists and combos set selection to the first choice that is equal under
            // compare_text. The choices come from the source's first field when there is a source.
            // The selection is 0 when no choice matches.
            int n = slot.source ? slot.source->row_count() : static_cast<int>(s.choices.size());
            for (int r = 1; r <= n; ++r) {
                std::string choice = slot.source ? slot.source->field(r, 1).text()
                                                 : s.choices[static_cast<std::size_t>(r - 1)];
                if (compare_text(choice, s.text) == 0) {
                    s.selection = r;
                    break;
                }
            }
        }
    } else if (s.type == ControlType::Check) {
        s.checked = v == Value(s.true_value);
    } else if (s.type == ControlType::Option) {
        // Each Radio whose parent is this option is checked exactly when the value equals that
        // radio's own value.
        for (Slot& r : slots_)
            if (r.state.type == ControlType::Radio && r.state.parent == s.number)
                r.state.checked = v == Value(r.state.value);
    } else if (s.type == ControlType::Progress) {
        s.progress = std::clamp(to_int(v), s.range_low, s.range_high);
    } else if (s.type == ControlType::Sheet) {
        int t = to_int(v);
        if (t >= 1) s.tab = t;
    }
}

// Stores a value read from the screen. A number too large for its field is refused: the record
// keeps its value, the screen the text. An integer variable that cannot hold the number (it
// would wrap round) is refused the same way.
bool Window::store_typed(const FieldRef& use, const Value& value) {
    Value before = use.get();
    try {
        use.set(value);
        const FieldShape& shape = use.shape();
        // An integer field (digits 0) must read back the typed number's whole part. Storing 12.7
        // must give 12, and any other result, such as a wrapped value, restores the old one.
        if (value.is_number() && shape.kind == Value::Kind::Number && shape.digits == 0 &&
            use.get().number() != value.number().truncated(0)) {
            use.set(before);
            rejected_reason_ = "number too large for the field";
            return false;
        }
    } catch (const std::exception& e) {
        rejected_reason_ = e.what();
        return false;
    }
    return true;
}

// Reads the typed text back through the picture into the variable. On refusal the text stays and
// rejected_reason_ says why. On success the reason is cleared and show_value rewrites the text in
// the picture's format.
bool Window::take_value(Slot& slot) {
    ControlState& s = slot.state;
    if (!slot.use.bound()) {
        s.changed = false;
        return true;
    }
    ScreenValue typed = screen_deformat(s.text, s.picture);
    if (!typed.ok) {
        // A refusal without a reason gets one that names the picture.
        rejected_reason_ = typed.reason.empty() ? "does not fit the picture " + s.picture : typed.reason;
        return false;
    }
    if (!store_typed(slot.use, typed.value)) return false;
    rejected_reason_.clear();
    show_value(slot);
    return true;
}

void Window::refresh_from_variables() {
    // Controls holding unsaved typing keep their text; every other control is redrawn from its
    // variable.
    for (Slot& s : slots_)
        if (!(s.state.changed && takes_typing(s.state.type))) show_value(s);
}

void Window::display(int control) {
    if (control == 0) {
        for (Slot& s : slots_)
            show_value(s);
        return;
    }
    show_value(control_ref(control));
}

// Takes changed typing controls into their variables: all of them for 0, else only the numbered
// one. It goes on after a refusal and returns false if any was refused; rejected_reason_ reflects
// the last control taken.
bool Window::update(int control) {
    bool ok = true;
    for (Slot& s : slots_) {
        if (control != 0 && s.state.number != control) continue;
        if (takes_typing(s.state.type) && s.state.changed && !take_value(s)) ok = false;
    }
    return ok;
}

void Window::change(int control, const Value& value) {
    Slot& slot = control_ref(control);
    if (slot.use.bound()) {
        slot.use.set(value);
        show_value(slot);
    } else {
        slot.state.text = value.text();
        slot.state.changed = false;
    }
}

// ---- Lists

int Window::row_count(int list) const {
    const Slot& s = control_ref(list);
    // A source wins. Without one, a List has no rows and other controls count their choices.
    if (s.source) return s.source->row_count();
    if (s.state.type != ControlType::List) return static_cast<int>(s.state.choices.size());
    return 0;
}

Value Window::list_field(int list, int row, int field) const {
    const Slot& s = control_ref(list);
    if (s.source) return s.source->field(row, field);
    // Without a source, only field 1 of rows 1..size exists; any other position gives an empty
    // Value.
    if (field == 1 && row >= 1 && row <= static_cast<int>(s.state.choices.size()))
        return Value(s.state.choices[static_cast<std::size_t>(row - 1)]);
    return Value();
}

// The fields after the column's value field come in this order: four colours, an icon, then a
// style, each only when the column declares it. For example, value field 3 with colours and an
// icon puts the colours in 4..7 and the icon in 8.
ListCell Window::cell(const Slot& slot, int row, int column) const {
    const ListFormat& f = slot.state.format;
    const ListColumn& c = f.columns[static_cast<std::size_t>(column - 1)];
    int field = f.value_field(column);
    auto at = [&](int n) { return slot.source ? slot.source->field(row, n) : Value(); };
    ListCell cell;
    cell.text = std::string(clip(screen_format(at(field), c.picture)));
    int next = field + 1;
    if (c.colours) {
        // A blank text field means no colour; anything else is read as a number.
        auto colour = [&](int n) {
            Value v = at(n);
            return v.is_text() && clip(v.text()).empty() ? ColourNone
                                                         : static_cast<Colour>(v.number().to_integer());
        };
        cell.text_colour = colour(next);
        cell.background = colour(next + 1);
        cell.selected_text = colour(next + 2);
        cell.selected_background = colour(next + 3);
        next += 4;
    }
    if (c.icon) cell.icon = static_cast<int>(at(next++).number().to_integer());
    if (c.style) {
        long long style = at(next++).number().to_integer();
        // Style numbers outside 1..styles.size() are ignored, and a style's colours override the
        // cell's own only when they are set.
        if (style >= 1 && style <= static_cast<long long>(f.styles.size())) {
            const ListStyle& st = f.styles[static_cast<std::size_t>(style - 1)];
            cell.font = st.font;
            if (st.text != ColourNone) cell.text_colour = st.text;
            if (st.background != ColourNone) cell.background = st.background;
        }
    }
    return cell;
}

std::vector<ListCell> Window::list_row(int list, int row) const {
    const Slot& s = control_ref(list);
    std::vector<ListCell> cells;
    if (row < 1 || row > row_count(list)) return cells;
    for (int c = 1; c <= static_cast<int>(s.state.format.columns.size()); ++c)
        cells.push_back(cell(s, row, c));
    return cells;
}

// ---- Snapshot

WindowSnapshot Window::snapshot() const {
    WindowSnapshot w;
    w.procedure = procedure_;
    w.name = decl_.name;
    w.caption = caption_;
    w.font = font_;
    w.placement = placement_;
    w.modal = decl_.modal;
    w.timer = timer_;
    w.focus = focus_;
    w.selects = selects_;
    w.close_refusals = close_refusals_;
    w.controls.reserve(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        ControlSnapshot c;
        c.state = s.state;
        // A toolbar control only mirrors its twin: our windows draw no toolbar, so never it.
        c.visible = visible(s.state.number) && !decl_.controls[i].in_toolbar;
        c.enabled = enabled(s.state.number);
        // Lists copy every row's cells. Other controls with a source get the source's first fields
        // as choices, replacing the declared ones in the copy only.
        if (s.state.type == ControlType::List) {
            int n = row_count(s.state.number);
            for (int r = 1; r <= n; ++r)
                c.rows.push_back(list_row(s.state.number, r));
        } else if (s.source) {
            c.state.choices.clear();
            for (int r = 1; r <= s.source->row_count(); ++r)
                c.state.choices.push_back(s.source->field(r, 1).text());
        }
        w.controls.push_back(std::move(c));
    }
    w.drawings = drawings_;
    return w;
}

} // namespace kov
