/*
 * Widens or narrows a list column to its heading and widest cell when the column border is
 * double-clicked. AddListBox records each list with its row source in the queue and alerts the
 * double-click on it. TakeEvent checks the current event against the registered lists and passes
 * hits to FitColumn, which measures in dialog units through font metrics and sets the width.
 * INITIALIZED gates every method: Init empties the queue once, Kill empties it again.
 */
#include "common/AutoSizeListBoxClass.h"

#include "platform/runtime/ControlList.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Picture.h"
#include "platform/runtime/Window.h"
#include "platform/runtime/WindowMetrics.h"

#include <algorithm>

namespace module {

namespace {
constexpr int NavigationFirstSlot = 249; // the key navigation's slots are 249-255
constexpr int SizingSlot = 255;

// Trims leading and trailing spaces; an all-blank string becomes empty.
std::string clipped(std::string s) {
    // When nothing but spaces is found, the whole string is erased.
    s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}
} // namespace

kov::Window* AutoSizeListBoxClass::target() const {
    return window_ ? window_ : kov::current_window();
}

const AutoSizeListBoxRow* AutoSizeListBoxClass::registered(int list) const {
    // The queue is 1-based; the first row naming the list wins.
    for (std::size_t i = 1; i <= QUEUEAUTOSIZELISTBOX.records(); ++i)
        if (QUEUEAUTOSIZELISTBOX.row(i).AUTOSIZELISTBOXCONTROL == list) return &QUEUEAUTOSIZELISTBOX.row(i);
    return nullptr;
}

void AutoSizeListBoxClass::Init() {
    // Repeated calls keep existing registrations.
    if (INITIALIZED) return;
    QUEUEAUTOSIZELISTBOX.free();
    STRINGCONTROL = 0;
    INITIALIZED = 1;
}

void AutoSizeListBoxClass::AddListBox(int list, const kov::ListSource* rows) {
    if (!INITIALIZED) Init();
    kov::Window* w = target();
    // Without a window or that control, nothing is registered.
    if (!w || !w->exists(list)) return;
    // A list added twice keeps its first row source, but the alert is still checked below.
    if (!registered(list)) {
        QUEUEAUTOSIZELISTBOX.AUTOSIZELISTBOXCONTROL = list;
        QUEUEAUTOSIZELISTBOX.AUTOSIZELISTBOXQUEUE = rows ? rows : w->rows(list);
        QUEUEAUTOSIZELISTBOX.add();
    }
    // Already alerted in some slot: no second slot is taken.
    if (w->control(list).alerted(kov::MouseLeft2)) return;
    kov::KeyCode held = w->alert_key(list, SizingSlot);
    if (held == 0) {
        w->alert(list, SizingSlot, kov::MouseLeft2);
        return;
    }
    // The key navigation holds the slot already: keep its key, take the highest free one below.
    for (int s = NavigationFirstSlot - 1; s >= 1; --s)
        if (w->alert_key(list, s) == 0) {
            // When slots 248 down to 1 are all taken, the double-click stays unalerted.
            w->alert(list, s, kov::MouseLeft2);
            return;
        }
}

std::uint8_t AutoSizeListBoxClass::TakeEvent() {
    kov::Window* w = target();
    if (!INITIALIZED || !w) return 0;
    const kov::EventRecord& e = w->current_event();
    // Only double-click alert events reach the sizing.
    if (e.number != kov::event::AlertKey || e.key != kov::MouseLeft2) return 0;
    if (!registered(e.control)) return 0;
    // Other zones, such as a row, answer 0 so the browse handles them.
    if (e.zone != 1 || e.column < 1) return 0;
    FitColumn(e.control, e.column);
    return 1;
}

void AutoSizeListBoxClass::FitColumn(int list, int column) {
    kov::Window* w = target();
    const AutoSizeListBoxRow* reg = registered(list);
    if (!INITIALIZED || !w || !reg) return;
    const kov::ControlState& state = w->control(list);
    const kov::ListFormat& format = state.format;
    if (column < 1 || column > static_cast<int>(format.columns.size())) return;
    const kov::ListColumn& col = format.columns[static_cast<std::size_t>(column - 1)];
    // Fixed columns and columns of zero width are left as they are.
    if (!col.resizable || w->column_width(list, column) <= 0) return;

    const kov::FontSpec window_font = w->font();
    const kov::FontSpec list_font = state.font ? *state.font : window_font;
    int width = 0;
    if (!col.heading.empty())
        width = kov::text_width_dlu(window_font, list_font, col.heading) + 2 + 2 * col.heading_offset;

    // Falls back to the list's bound source when none was given at registration.
    const kov::ListSource* rows = reg->AUTOSIZELISTBOXQUEUE ? reg->AUTOSIZELISTBOXQUEUE : w->rows(list);
    const int value_field = format.value_field(column);
    // The style number follows the value, past the colour fields and the icon number.
    const int style_field = value_field + 1 + (col.colours ? 4 : 0) + (col.icon ? 1 : 0);
    int icon_room = 0;
    if (col.icon) {
        long long px = kov::FontMetrics::line_height_pixels(list_font, 96);
        long long unit = kov::dlu_x_millipixels(window_font, 96);
        // Rounds up the line height in dialog units: 16 px at 1750 millipixels per unit gives
        // (16000 + 1749) / 1750 = 10.
        icon_room = static_cast<int>((px * 1000 + unit - 1) / unit);
    }
    // With no row source only the heading counts, so a column with no heading gets width 0.
    const int count = rows ? rows->row_count() : 0;
    for (int r = 1; r <= count; ++r) {
        kov::FontSpec font = list_font;
        if (col.style) {
            long long n = rows->field(r, style_field).number().to_integer();
            // Style numbers are 1-based; an out-of-range number or a style without a font keeps
            // the list font.
            if (n >= 1 && n <= static_cast<long long>(format.styles.size()))
                if (const auto& f = format.styles[static_cast<std::size_t>(n - 1)].font) font = *f;
        }
        std::string text = clipped(kov::format(rows->field(r, value_field), col.picture));
        int cell = kov::text_width_dlu(window_font, font, text) + 2 * col.offset + icon_room;
        // One unit is added beyond the widest cell.
        width = std::max(width, cell + 1);
    }
    // A group heading spans the columns that share its number, so it follows their widths.
    w->set_column_width(list, column, width);
}

// Clears the registrations so a later Init or AddListBox starts fresh.
void AutoSizeListBoxClass::Kill() {
    if (!INITIALIZED) return;
    INITIALIZED = 0;
    STRINGCONTROL = 0;
    QUEUEAUTOSIZELISTBOX.free();
}

} // namespace module
