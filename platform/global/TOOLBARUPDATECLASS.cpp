/*
 * Lets F6 and F7 step through an update form's records: both keys are alerted on the window and
 * turned into the form's backward and forward TAKEVCR moves.
 */
#include "platform/global/TOOLBARUPDATECLASS.h"

#include "platform/global/WINDOWMANAGER.h"
#include "platform/runtime/Window.h"

void TOOLBARUPDATECLASS::target_alerts(kov::Window& window) {
    window.alert_window(PreviousRecordKey);
    window.alert_window(NextRecordKey);
}

bool TOOLBARUPDATECLASS::take_toolbar_key(kov::KeyCode key) {
    // With no form bound, no key is handled.
    if (!form_) return false;
    if (key == PreviousRecordKey) {
        form_->TAKEVCR(kov::VcrBackward);
        return true;
    }
    if (key == NextRecordKey) {
        form_->TAKEVCR(kov::VcrForward);
        return true;
    }
    return false;
}
