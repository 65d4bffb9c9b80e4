/*
 * Positions the browse from a single typed character or from the entry's accepted value. The value
 * is first kept in Shadow and, for a key, written into the free component.
 */
#include "platform/global/framework/STEPLOCATORCLASS.h"

#include "platform/global/framework/BROWSECLASS.h"

std::uint8_t STEPLOCATORCLASS::TakeKey(kov::KeyCode key) {
    char c = typed(key);
    // A blank, or a key that types nothing, answers 0 so the list keeps it.
    if (!c || c == ' ') return 0;
    Shadow.assign(1, c);
    FreeElement.set(kov::Value(Shadow));
    if (ViewManager) ViewManager->TAKELOCATE();
    return 1;
}

std::uint8_t STEPLOCATORCLASS::TakeAccepted() {
    // The fixed-length field's trailing blanks are dropped from Shadow.
    Shadow = FreeElement.get().text();
    while (!Shadow.empty() && Shadow.back() == ' ')
        Shadow.pop_back();
    if (ViewManager) ViewManager->TAKELOCATE();
    return 1;
}
