// What a control's widget needs of the window it sits on: a way to hand the person's input to
// the model (through the window's input gate), the model's focus and the window's units.
#pragma once

#include "platform/display/qt/QtGeometry.h"
#include "platform/runtime/WindowInput.h"

namespace kov {

class QtControlHost {
public:
    virtual ~QtControlHost() = default;
    // Passes input to the window: at once when the window waits for input, else held and
    // replayed in order once it waits again.
    virtual void deliver(WindowInput input) = 0;
    virtual int model_focus() const = 0;
    virtual const DluScale& scale() const = 0;

protected:
    QtControlHost() = default;
};

} // namespace kov
