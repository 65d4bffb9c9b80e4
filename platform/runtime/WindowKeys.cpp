// Keys: an alerted key becomes an AlertKey event for the procedure; any other gets the
// runtime's own handling (Tab moves on, Enter presses the default button, Esc asks to close,
// arrows move through lists, choices and option groups, Alt+letter is an access key).
#include "platform/runtime/Window.h"

#include "platform/runtime/WindowPicture.h"

#include <algorithm>

namespace kov {

void Window::apply_key(KeyCode key, int control, int x, int y) {
    if (is_mouse_key(key)) {
        last_mouse_x_ = x;
        last_mouse_y_ = y;
    }
    int target = control ? control : focus_;
    bool alerted =
        (target && exists(target) && control_ref(target).state.alerted(key)) || window_alerted(key);
    if (alerted) {
        enqueue(event::AlertKey, target, key);
        return;
    }
    default_key(key, target);
}

bool Window::default_key(KeyCode key, int target) {
    ControlType t = exists(target) ? type(target) : ControlType::None;
    bool multi_line = (t == ControlType::Text || t == ControlType::RichText) && !control(target).single_line;

    if (key == TabKey || key == ShiftTab) {
        int to = key == TabKey ? next_tab_stop(focus_) : previous_tab_stop(focus_);
        move_focus(to == focus_ ? 0 : to, {}, false);
        return true;
    }
    if (key == ShiftEnter) {
        // A line break in a multi-line text; nothing anywhere else. Only a plain Enter presses
        // the default button, so a Shift+Enter meant for a text never completes a form.
        if (multi_line && !control(target).read_only) {
            control(target).text += "\r\n";
            control(target).changed = true;
        }
        return true;
    }
    if (key == EnterKey) {
        if (multi_line && !control(target).read_only) {
            ControlState& s = control(target);
            s.text += "\r\n"; // a line break at the end of the text (the caret of a model)
            s.changed = true;
            return true;
        }
        if (t == ControlType::Button && can_focus(target)) {
            // The button that has the focus is the one Enter presses, as Space does.
            press_button(target);
            return true;
        }
        int def = 0;
        for (const Slot& s : slots_)
            if (s.state.type == ControlType::Button && s.state.is_default && visible(s.state.number) &&
                enabled(s.state.number)) {
                def = s.state.number;
                break;
            }
        if (def) {
            Pending press{WindowInput::click(def)};
            press.press_only = true;
            move_focus(0, {press}, false);
            return true;
        }
        if (t == ControlType::List) {
            enqueue(event::Accepted, target);
            return true;
        }
        bool accepted = false;
        leave_focus(accepted); // takes the text; the focus stays
        return true;
    }
    if (key == EscKey) {
        enqueue(event::CloseWindow, 0);
        return true;
    }
    if (has_alt(key) && !has_ctrl(key)) {
        char c = static_cast<char>(key_base(key));
        std::vector<int> claimants = access_key_targets(c);
        if (claimants.empty()) return false;
        if (claimants.size() > 1) {
            // Several controls claim the key: each press moves on to the next of them, pressing
            // nothing; Space or Enter then presses the button reached.
            reach_access_target(next_access_target(claimants));
            return true;
        }
        int to = claimants.front();
        ControlType tt = type(to);
        if (tt == ControlType::Tab)
            choose_tab(control(to).parent, control(to).tab); // the focus stays where it is
        else if (tt == ControlType::Button || tt == ControlType::Check || tt == ControlType::Radio)
            apply(Pending{WindowInput::click(to)});
        else
            reach_access_target(to);
        return true;
    }
    if (key == CtrlPgUp || key == CtrlPgDn) {
        // Through the tabs of the sheet the focused control is on.
        for (int p = target; p != 0 && exists(p); p = control(p).parent) {
            if (type(p) != ControlType::Sheet) continue;
            choose_tab(p, control(p).tab + (key == CtrlPgDn ? 1 : -1));
            return true;
        }
        return false;
    }
    switch (t) {
    case ControlType::List:
        list_key(key, target);
        return true;
    case ControlType::DropList:
    case ControlType::Combo:
    case ControlType::DropCombo:
        if (key == UpKey || key == DownKey) {
            int sel = control(target).selection + (key == DownKey ? 1 : -1);
            if (sel >= 1 && sel <= row_count(target)) pick_row(target, sel, 0);
            return true;
        }
        return false;
    case ControlType::Spin:
        if ((key == UpKey || key == DownKey) && !control(target).read_only) {
            Slot& s = control_ref(target);
            ScreenValue v = screen_deformat(s.state.text, s.state.picture);
            long long n = v.ok ? v.value.number().to_integer() : s.state.range_low;
            n += key == UpKey ? s.state.step : -s.state.step;
            n = std::clamp<long long>(n, s.state.range_low, s.state.range_high);
            if (s.use.bound()) {
                if (!store_typed(s.use, Value(n))) return true;
                show_value(s);
            } else {
                s.state.text = std::to_string(n);
            }
            s.state.changed = false;
            enqueue(event::NewSelection, target);
            return true;
        }
        return false;
    case ControlType::Button:
        if (key == SpaceKey) press_button(target);
        return key == SpaceKey;
    case ControlType::Check:
        if (key == SpaceKey) toggle_check(target);
        return key == SpaceKey;
    case ControlType::Radio:
        if (key == UpKey || key == DownKey || key == LeftKey || key == RightKey) {
            // Arrows move the choice through the option group, as Windows does.
            int option = control(target).parent;
            std::vector<int> radios;
            for (const Slot& s : slots_)
                if (s.state.type == ControlType::Radio && s.state.parent == option &&
                    can_focus(s.state.number))
                    radios.push_back(s.state.number);
            auto it = std::find(radios.begin(), radios.end(), target);
            if (it == radios.end() || radios.size() < 2) return true;
            std::ptrdiff_t i = it - radios.begin();
            std::ptrdiff_t n = static_cast<std::ptrdiff_t>(radios.size());
            i = ((i + ((key == DownKey || key == RightKey) ? 1 : -1)) % n + n) % n;
            int to = radios[static_cast<std::size_t>(i)];
            set_focus(to);
            choose_radio(to);
            return true;
        }
        if (key == SpaceKey) choose_radio(target);
        return key == SpaceKey;
    default:
        return false;
    }
}

void Window::list_key(KeyCode key, int list) {
    ControlState& s = control(list);
    int rows = row_count(list);
    int sel = s.selection;
    int page = std::max(1, s.at.height / 10 - 1); // rows a page shows, near enough for a model
    int to = sel;
    int edge_event = 0;
    switch (key) {
    case UpKey:
        if (sel > 1)
            to = sel - 1;
        else
            edge_event = event::ScrollUp;
        break;
    case DownKey:
        if (sel < rows)
            to = sel + 1;
        else
            edge_event = event::ScrollDown;
        break;
    case PgUpKey:
        if (s.immediate)
            edge_event = event::PageUp;
        else
            to = std::max(1, sel - page);
        break;
    case PgDnKey:
        if (s.immediate)
            edge_event = event::PageDown;
        else
            to = std::min(rows, sel + page);
        break;
    case HomeKey:
    case CtrlHome:
        if (s.immediate)
            edge_event = event::ScrollTop;
        else
            to = 1;
        break;
    case EndKey:
    case CtrlEnd:
        if (s.immediate)
            edge_event = event::ScrollBottom;
        else
            to = rows;
        break;
    default:
        return;
    }
    // A browse (immediate list) loads its rows itself: it hears of moves past the rows it has.
    if (edge_event) {
        if (s.immediate) enqueue(edge_event, list);
        return;
    }
    to = std::clamp(to, rows > 0 ? 1 : 0, rows);
    if (to != sel) {
        s.selection = to;
        enqueue(event::NewSelection, list);
    }
}

} // namespace kov
