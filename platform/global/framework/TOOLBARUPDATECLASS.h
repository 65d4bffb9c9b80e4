// The toolbar target of an update form: record navigation. F6 and F7 move to the previous and
// next record (the form's P&rior and &Next buttons press them), Ctrl+Home and Ctrl+End to the
// first and last, PgUp and PgDn a page back and on; the suite frame's toolbar buttons stand for
// the same keys. The move itself is the window manager's TAKEVCR: the record is accepted and
// saved first, so nothing typed is lost.
//
// F6 and F7 are the window's keys wherever the focus is. The other four are also a list's own
// keys (its first, last and page moves) and a text's, so a list or text keeps them and only the
// other controls hand them to the toolbar; the frame's buttons reach the form from anywhere.
#pragma once

#include "platform/global/framework/TOOLBARCLASS.h"
#include "platform/runtime/Keys.h"

class WINDOWMANAGER;

class TOOLBARUPDATECLASS : public ToolbarTarget {
public:
    static constexpr kov::KeyCode PreviousRecordKey = kov::F6Key;
    static constexpr kov::KeyCode NextRecordKey = kov::F7Key;
    static constexpr kov::KeyCode FirstRecordKey = kov::CtrlHome;
    static constexpr kov::KeyCode LastRecordKey = kov::CtrlEnd;
    static constexpr kov::KeyCode PageBackKey = kov::PgUpKey;
    static constexpr kov::KeyCode PageForwardKey = kov::PgDnKey;

    // The record-navigation request (kov::Vcr) a key stands for; 0 for any other key.
    static int vcr_of(kov::KeyCode key);

    // The form whose records the keys move through.
    void INIT(WINDOWMANAGER& form) { form_ = &form; }

    int target_control() const override { return -1; }
    void target_alerts(kov::Window& window) override;
    bool take_toolbar_key(kov::KeyCode key) override;

private:
    WINDOWMANAGER* form_ = nullptr;
};
