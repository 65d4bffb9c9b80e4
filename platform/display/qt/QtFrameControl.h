// Controls that only show something or hold others: groups and option groups, boxes, lines,
// panels, regions, images and progress bars.
#pragma once

#include "platform/display/qt/QtControl.h"

namespace kov {

class QtFrameControl : public QtControl {
public:
    using QtControl::QtControl;
    void create(QWidget* canvas, const ControlSnapshot& state) override;
    bool is_container() const override;
    bool mouse_press(QMouseEvent& event, QWidget* child, bool double_press) override;

protected:
    void show_state(const ControlSnapshot& state, const WindowSnapshot& window) override;
};

} // namespace kov
