// Buttons, check boxes and radio buttons. A press reaches the model as a click; the model
// decides what it does (a read-only check does not tick) and the next snapshot shows it.
#pragma once

#include "platform/display/qt/QtControl.h"

class QAbstractButton;

namespace kov {

class QtButtonControl : public QtControl {
public:
    using QtControl::QtControl;
    void create(QWidget* canvas, const ControlSnapshot& state) override;
    bool mouse_press(QMouseEvent& event, QWidget* child, bool double_press) override;

protected:
    void show_state(const ControlSnapshot& state, const WindowSnapshot& window) override;

private:
    QAbstractButton* button_ = nullptr;
};

} // namespace kov
