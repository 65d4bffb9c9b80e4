// Drop lists, combos and drop combos: a Qt combo box whose entries are the control's choices.
// Picking an entry, with the mouse or the keyboard in the open list, reaches the model as a
// picked row; typing into a combo as its text.
#pragma once

#include "platform/display/qt/QtControl.h"

class QComboBox;

namespace kov {

class QtChoiceControl : public QtControl {
public:
    using QtControl::QtControl;
    void create(QWidget* canvas, const ControlSnapshot& state) override;
    bool keeps_key(const QKeyEvent& event, const ControlState& state) const override;
    bool mouse_press(QMouseEvent& event, QWidget* child, bool double_press) override;

protected:
    void show_state(const ControlSnapshot& state, const WindowSnapshot& window) override;

private:
    void keep_list_look();

    QComboBox* box_ = nullptr;
};

} // namespace kov
