/*
 * Turns the six navigation keys into the form's record-navigation requests and registers them as
 * alerts. F6 and F7 go on the whole window; the other four go on each focusable control other than
 * toolbar twins, hidden controls, lists and texts. take_toolbar_key hands a recognised key to the
 * form's TAKEVCR.
 */
#include "platform/global/framework/TOOLBARUPDATECLASS.h"

#include "platform/global/framework/WINDOWMANAGER.h"
#include "platform/runtime/ControlType.h"
#include "platform/runtime/Window.h"

int TOOLBARUPDATECLASS::vcr_of(kov::KeyCode key) {
    switch (key) {
    case PreviousRecordKey:
        return kov::VcrBackward;
    case NextRecordKey:
        return kov::VcrForward;
    case FirstRecordKey:
        return kov::VcrFirst;
    case LastRecordKey:
        return kov::VcrLast;
    case PageBackKey:
        return kov::VcrPageBackward;
    case PageForwardKey:
        return kov::VcrPageForward;
    // Every other key answers VcrNone, which take_toolbar_key refuses, leaving the key to the
    // control.
    default:
        return kov::VcrNone;
    }
}

void TOOLBARUPDATECLASS::target_alerts(kov::Window& window) {
    window.alert_window(PreviousRecordKey);
    window.alert_window(NextRecordKey);
    for (int c : window.numbers()) {
        const kov::ControlState& s = window.control(c);
        // Toolbar twins never hold the focus; hidden entries are a line editor's, whose keys
        // stay its own while a row is edited.
        if (c >= 1000 || s.hidden || !kov::takes_focus(s.type)) continue;
        if (s.type == kov::ControlType::List || s.type == kov::ControlType::Text) continue;
        for (kov::KeyCode k : {FirstRecordKey, LastRecordKey, PageBackKey, PageForwardKey})
            if (!s.alerted(k)) window.alert(c, k);
    }
}

bool TOOLBARUPDATECLASS::take_toolbar_key(kov::KeyCode key) {
    const int vcr = vcr_of(key);
    // Before INIT has been called the form is null, so every key is refused and returns false.
    if (!form_ || vcr == kov::VcrNone) return false;
    form_->TAKEVCR(vcr);
    return true;
}
