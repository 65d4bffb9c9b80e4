/*
 * Collects keys typed on a browse into Shadow, writes the text into FreeElement and asks the
 * browse to locate after each change. Text typed or accepted in the entry control replaces Shadow
 * with the entry's clipped text. Each handler answers 1 when it took the event and 0 when it left
 * it alone.
 */
#include "platform/global/framework/INCREMENTALLOCATORCLASS.h"

#include "platform/global/framework/BROWSECLASS.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Window.h"

std::uint8_t INCREMENTALLOCATORCLASS::TakeKey(kov::KeyCode key) {
    if (key == kov::BSKey) {
        // Backspace with nothing typed is not taken, so it answers 0 and the browse does not move.
        if (Shadow.empty()) return 0;
        Shadow.pop_back();
    } else if (char c = typed(key)) {
        if (c == ' ' && Shadow.empty()) return 0; // a leading blank finds nothing new
        Shadow += c;
    } else {
        return 0;
    }
    FreeElement.set(kov::Value(Shadow));
    if (ViewManager) ViewManager->TAKELOCATE();
    return 1;
}

std::uint8_t INCREMENTALLOCATORCLASS::TakeAccepted() {
    // The accepted entry's text, with trailing blanks clipped, becomes the new typed text.
    Shadow = kov::clip(FreeElement.get().text());
    if (ViewManager) ViewManager->TAKELOCATE();
    return 1;
}

bool INCREMENTALLOCATORCLASS::FollowsTyping() const {
    return Control != 0 && FreeElement.shape().kind == kov::Value::Kind::Text;
}

std::uint8_t INCREMENTALLOCATORCLASS::TakeTyped() {
    kov::Window* window = ViewManager ? ViewManager->window() : nullptr;
    // Answers 0 when the component is not text, when there is no window or when the entry control
    // is missing.
    if (!FollowsTyping() || !window || !window->exists(Control)) return 0;
    const std::string typed = window->screen_text(Control);
    Shadow = kov::clip(typed);
    FreeElement.set(kov::Value(Shadow));
    ViewManager->TAKELOCATE();
    // Positioning shows the record found; the entry goes on showing what is being typed.
    kov::ControlState& entry = window->control(Control);
    // The raw screen text is put back, trailing blanks included, so that a typed space stays
    // visible in the entry while Shadow holds the clipped text.
    entry.text = typed;
    entry.changed = true;
    return 1;
}

std::vector<kov::KeyCode> INCREMENTALLOCATORCLASS::Keys() const {
    // Space and Backspace are added to the typing keys, since TakeKey handles both of them.
    std::vector<kov::KeyCode> k = typing_keys();
    k.push_back(kov::SpaceKey);
    k.push_back(kov::BSKey);
    return k;
}
