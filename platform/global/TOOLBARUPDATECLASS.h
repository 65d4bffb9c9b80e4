// The toolbar target of an update form: F6 and F7 move to the previous and next record (the
// form's P&rior and &Next buttons press them). The move itself is the window manager's TAKEVCR:
// the record is accepted and saved first, so nothing typed is lost.
#pragma once

#include "platform/global/TOOLBARCLASS.h"
#include "platform/runtime/Keys.h"

class WINDOWMANAGER;

class TOOLBARUPDATECLASS : public ToolbarTarget {
public:
    static constexpr kov::KeyCode PreviousRecordKey = kov::F6Key;
    static constexpr kov::KeyCode NextRecordKey = kov::F7Key;

    // The form whose records the keys move through.
    void INIT(WINDOWMANAGER& form) { form_ = &form; }

    int target_control() const override { return -1; }
    void target_alerts(kov::Window& window) override;
    bool take_toolbar_key(kov::KeyCode key) override;

private:
    WINDOWMANAGER* form_ = nullptr;
};
