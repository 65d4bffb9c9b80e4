// Prompts, fixed display texts and display strings of a use variable.
#pragma once

#include "platform/display/qt/QtControl.h"

class QLabel;

namespace kov {

class QtLabelControl : public QtControl {
public:
    using QtControl::QtControl;
    void create(QWidget* canvas, const ControlSnapshot& state) override;

protected:
    void show_state(const ControlSnapshot& state, const WindowSnapshot& window) override;

private:
    QLabel* label_ = nullptr;
};

} // namespace kov
