// Multi-line texts. Line breaks are "\r\n" in the model and "\n" in the editor.
#pragma once

#include "platform/display/qt/QtControl.h"

class QPlainTextEdit;

namespace kov {

class QtTextControl : public QtControl {
public:
    using QtControl::QtControl;
    void create(QWidget* canvas, const ControlSnapshot& state) override;
    bool keeps_key(const QKeyEvent& event, const ControlState& state) const override;
    bool mouse_press(QMouseEvent& event, QWidget* child, bool double_press) override;

protected:
    void show_state(const ControlSnapshot& state, const WindowSnapshot& window) override;

private:
    QPlainTextEdit* edit_ = nullptr;
};

} // namespace kov
