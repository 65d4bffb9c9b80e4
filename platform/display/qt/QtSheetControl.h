// A sheet with its tabs: a tab bar over a framed page. The controls of each tab are drawn by
// the window (the model says which are visible); the sheet only shows which tab is current and
// reports presses on the tab bar.
#pragma once

#include "platform/display/qt/QtControl.h"

class QTabBar;

namespace kov {

class QtSheetControl : public QtControl {
public:
    using QtControl::QtControl;
    void create(QWidget* canvas, const ControlSnapshot& state) override;
    bool is_container() const override { return true; }
    bool mouse_press(QMouseEvent& event, QWidget* child, bool double_press) override;

protected:
    void show_state(const ControlSnapshot& state, const WindowSnapshot& window) override;

private:
    QTabBar* bar_ = nullptr;
};

} // namespace kov
