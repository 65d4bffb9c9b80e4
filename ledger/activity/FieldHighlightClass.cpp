/*
 * Marks the focused control of a window and restores it when the focus moves. On Selected or
 * TabChanging the old mark is cleared and the focused control is marked. On Maximized or Refresh
 * the same control is cleared and marked again. HighlightControl saves the control's font and
 * background in SCSTYLE and SCCOLOR, and ClearHighlight restores them, so each mark must be
 * cleared before the next one. The hook keeps one object per window manager, created at init and
 * destroyed at kill, and every object shares the touch flag below.
 */
#include "ledger/activity/FieldHighlightClass.h"

#include "platform/runtime/Event.h"
#include "platform/runtime/Window.h"

#include <algorithm>

namespace activity {

namespace {

// The touch flag of the process: determined once, overridden by SetEnableOSK with a flag.
bool touch_determined = false;
// Shared by every object in the process; each constructor copies it into ENABLEOSK.
std::uint8_t touch_flag = 0;

constexpr kov::Colour LightYellow = 0x80FFFF;
constexpr kov::Colour Yellow = 0xFFFF;
constexpr kov::Colour Grey = 0x808080;

// These types are never recoloured or bolded, though the box and indicator are still drawn around
// them.
bool keeps_colours(kov::ControlType t) {
    return t == kov::ControlType::List || t == kov::ControlType::DropList || t == kov::ControlType::RichText;
}

} // namespace

std::uint8_t TouchInputAvailable() {
    return 0; // no touch screen is reported on this platform
}

// Only the first object asks TouchInputAvailable; later ones reuse the stored flag.
FieldHighlightClass::FieldHighlightClass()
    : EXCLUDEDCONTROLTYPE(std::make_unique<std::vector<std::uint16_t>>()) {
    if (!touch_determined) {
        touch_flag = TouchInputAvailable();
        touch_determined = true;
    }
    ENABLEOSK = touch_flag;
}

FieldHighlightClass::~FieldHighlightClass() = default;

void FieldHighlightClass::Init(std::uint8_t change_color, kov::Colour background, std::uint8_t bold,
                               std::uint8_t /*drop_list*/, kov::Colour background_required,
                               std::uint8_t display_box, kov::Colour box_fill, kov::Colour box_border,
                               std::int16_t box_size, kov::Colour box_fill_required,
                               kov::Colour box_border_required, std::uint8_t display_indicator,
                               kov::Colour indicator_color, std::string indicator,
                               std::int16_t indicator_offset) {
    CHANGECOLOR = change_color;
    BACKGROUNDCOLOR = background;
    USEBOLDTEXT = bold;
    EXCLUDEDROPLIST = 0;
    BACKGROUNDCOLORREQUIRED = background_required;
    DISPLAYBOX = display_box;
    BOXFILLCOLOR = box_fill;
    BOXBORDERCOLOR = box_border;
    BOXSIZE = box_size;
    BOXFILLCOLORREQUIRED = box_fill_required;
    BOXBORDERCOLORREQUIRED = box_border_required;
    DISPLAYINDICATOR = display_indicator;
    INDICATORCOLOR = indicator_color;
    // After kov::clip, only the first two characters are kept.
    INDICATORCHARACTER = std::string(kov::clip(indicator)).substr(0, 2);
    INDICATOROFFSET = indicator_offset;
    // Every Init call appends this fixed list, so a second call adds duplicates; std::find is
    // unaffected by them.
    for (std::uint16_t t :
         {1, 2, 3, 4, 5, 6, 7, 10, 13, 18, 25, 32, 35, 270, 128, 19, 20, 22, 24, 37, 38, 39, 9})
        AddExcludedControlType(t);
}

// A given flag is stored as 0 or 1 and marks the flag as determined for later constructors; for
// example 5 becomes 1. With no flag, the object just copies the current process flag.
void FieldHighlightClass::SetEnableOSK(std::optional<std::uint8_t> flag) {
    if (flag) {
        touch_flag = *flag != 0;
        touch_determined = true;
    }
    ENABLEOSK = touch_flag;
}

void FieldHighlightClass::ShowTouchKeyboard() {
    // Only reached with ENABLEOSK on, which no window of this library leaves on; there is no
    // touch keyboard program to start here, so the object switches it off.
    if (ENABLEOSK) ENABLEOSK = 0;
}

void FieldHighlightClass::AddExcludedControlType(std::uint16_t type) {
    EXCLUDEDCONTROLTYPE->push_back(type);
}

// Returns 0 for control 0, a missing window or control, or a disabled or hidden control. With an
// empty exclusion list, every remaining control is eligible.
std::uint8_t FieldHighlightClass::IsEligibleControl(int control) {
    if (control == 0 || !window_ || !window_->exists(control)) return 0;
    if (!window_->enabled(control) || !window_->visible(control)) return 0;
    if (EXCLUDEDCONTROLTYPE->empty()) return 1;
    const int type = kov::type_number(window_->type(control));
    return std::find(EXCLUDEDCONTROLTYPE->begin(), EXCLUDEDCONTROLTYPE->end(), type) ==
           EXCLUDEDCONTROLTYPE->end();
}

std::uint8_t FieldHighlightClass::UsesTouchKeyboard(int control) {
    if (!window_ || !window_->exists(control)) return 0;
    switch (window_->type(control)) {
    case kov::ControlType::Entry:
    case kov::ControlType::Combo:
    case kov::ControlType::Spin:
    case kov::ControlType::Text:
    case kov::ControlType::RichText:
        return 1;
    default:
        return 0;
    }
}

// An ineligible control sets SCFIELD to 0, so the next ClearHighlight does nothing. The font and
// background are saved before they change.
void FieldHighlightClass::HighlightControl(int control) {
    if (!IsEligibleControl(control)) {
        SCFIELD = 0;
        return;
    }
    SCFIELD = control;
    kov::ControlState& c = window_->control(control);
    SCSTYLE = c.font;
    SCCOLOR = c.background;
    if (ENABLEOSK && UsesTouchKeyboard(control)) ShowTouchKeyboard();
    if (!keeps_colours(c.type) && CHANGECOLOR) {
        // A combo's drop-down list keeps its colours: only the control's own entry part changes.
        if (USEBOLDTEXT) {
            // Uses the window's font when the control has none. SCSTYLE keeps the empty optional,
            // so restoring it puts the control back on the window font.
            kov::FontSpec bold = c.font.value_or(window_->font());
            bold.style |= kov::FontBold;
            c.font = bold;
        }
        c.background = c.required ? BACKGROUNDCOLORREQUIRED : BACKGROUNDCOLOR;
    }
    // The position is kept for ClearHighlight's erase.
    if (DISPLAYINDICATOR || DISPLAYBOX) {
        SCX = c.at.x;
        SCY = c.at.y;
        SCW = c.at.width;
        SCH = c.at.height;
    }
    if (DISPLAYBOX) {
        SCPCOLOR = window_->pen_colour();
        window_->set_pen_colour(c.required ? BOXBORDERCOLORREQUIRED : BOXBORDERCOLOR);
        // The box extends BOXSIZE on each side. A control at (100,50) sized 80x20 with BOXSIZE 2
        // gets a box at (98,48) sized 84x24.
        window_->draw_box({SCX - BOXSIZE, SCY - BOXSIZE, SCW + 2 * BOXSIZE, SCH + 2 * BOXSIZE},
                          c.required ? BOXFILLCOLORREQUIRED : BOXFILLCOLOR);
        window_->set_pen_colour(SCPCOLOR);
    }
    if (DISPLAYINDICATOR) {
        // SCPCOLOR is reused here for the font colour, which is restored right after the indicator
        // is drawn.
        SCPCOLOR = window_->font_colour();
        window_->set_font_colour(INDICATORCOLOR);
        window_->draw_text(SCX - INDICATOROFFSET, SCY, INDICATORCHARACTER);
        window_->set_font_colour(SCPCOLOR);
    }
}

void FieldHighlightClass::ClearHighlight() {
    if (SCFIELD == 0 || !window_ || !window_->exists(SCFIELD)) return;
    kov::ControlState& c = window_->control(SCFIELD);
    if (!keeps_colours(c.type) && CHANGECOLOR) {
        c.background = SCCOLOR;
        if (USEBOLDTEXT) c.font = SCSTYLE;
    }
    // The box and the indicator go with the highlight; SCFIELD keeps its value.
    if (DISPLAYINDICATOR && (!DISPLAYBOX || INDICATOROFFSET > BOXSIZE))
        window_->erase({SCX - INDICATOROFFSET, SCY - BOXSIZE, SCW + 2 * INDICATOROFFSET, SCH + 2 * BOXSIZE});
    else if (DISPLAYBOX)
        window_->erase({SCX - BOXSIZE, SCY - BOXSIZE, SCW + 2 * BOXSIZE, SCH + 2 * BOXSIZE});
}

void FieldHighlightClass::TakeEvent(int event) {
    switch (event) {
    case kov::event::Selected:
    case kov::event::TabChanging:
        ClearHighlight();
        HighlightControl(window_ ? window_->focus() : 0);
        break;
    case kov::event::Maximized:
    case kov::event::Refresh:
        ClearHighlight();
        HighlightControl(SCFIELD);
        break;
    default:
        break;
    }
}

void init_ledger_field_highlight(FieldHighlightClass& h) {
    // Turns on the colour change and bold text with box size 2 and indicator offset 8; the box and
    // indicator stay off.
    h.Init(1, LightYellow, 1, 0, LightYellow, 0, Yellow, 0, 2, Yellow, 0, 0, Grey, "\xBB", 8);
    h.SetEnableOSK(0);
}

// The object is bound to the manager's window and keyed by the manager's address. A second init
// for the same manager replaces the earlier object.
void FieldHighlightHook::init(WINDOWMANAGER& window) {
    auto object = std::make_unique<FieldHighlightClass>();
    object->use_window(&window.window());
    init_ledger_field_highlight(*object);
    objects_[&window] = std::move(object);
}

bool FieldHighlightHook::take_event(WINDOWMANAGER& window) {
    if (FieldHighlightClass* h = of(window)) h->TakeEvent(window.EVENT());
    // Always returns false, whether or not an object exists for the window.
    return false;
}

void FieldHighlightHook::kill(WINDOWMANAGER& window) {
    objects_.erase(&window);
}

// Returns nullptr for a manager that has no object.
FieldHighlightClass* FieldHighlightHook::of(WINDOWMANAGER& window) {
    auto it = objects_.find(&window);
    return it == objects_.end() ? nullptr : it->second.get();
}

} // namespace activity
