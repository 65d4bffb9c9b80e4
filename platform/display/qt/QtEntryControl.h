// One-line typed controls: entries and spins. Typing and caret moves stay in the line edit;
// every change of its text goes to the model at once, before any later key of the window.
#pragma once

#include "platform/display/qt/QtControl.h"

class QLineEdit;

namespace kov {

class QtEntryControl : public QtControl {
public:
    using QtControl::QtControl;
    void create(QWidget* canvas, const ControlSnapshot& state) override;
    QWidget* focus_widget() const override;
    bool keeps_key(const QKeyEvent& event, const ControlState& state) const override;
    bool mouse_press(QMouseEvent& event, QWidget* child, bool double_press) override;

protected:
    void show_state(const ControlSnapshot& state, const WindowSnapshot& window) override;

private:
    QLineEdit* edit_ = nullptr;
};

} // namespace kov
