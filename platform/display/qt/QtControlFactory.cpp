/*
 * Maps each control kind to the class that draws it. Labels, typed entries, text areas, buttons,
 * choices, lists and sheets each get their own family, and every kind without a case falls through
 * to the frame family. Tabs get a class that creates no widget and shows nothing, because their
 * sheet draws them. The window still holds one object per tab, so control numbers keep matching
 * the model's.
 */
#include "platform/display/qt/QtControlFactory.h"

#include "platform/display/qt/QtButtonControl.h"
#include "platform/display/qt/QtChoiceControl.h"
#include "platform/display/qt/QtEntryControl.h"
#include "platform/display/qt/QtFrameControl.h"
#include "platform/display/qt/QtLabelControl.h"
#include "platform/display/qt/QtListControl.h"
#include "platform/display/qt/QtSheetControl.h"
#include "platform/display/qt/QtTextControl.h"

namespace kov {

namespace {
// Tabs are drawn by their sheet; the window still keeps one per tab so numbers line up.
class QtTabControl : public QtControl {
public:
    using QtControl::QtControl;
    // Creates no widget, so widget() stays null and apply() only records the snapshot.
    void create(QWidget*, const ControlSnapshot&) override {}

protected:
    void show_state(const ControlSnapshot&, const WindowSnapshot&) override {}
};
} // namespace

std::unique_ptr<QtControl> make_qt_control(QtControlHost& host, const ControlSnapshot& state) {
    switch (state.state.type) {
    case ControlType::Prompt:
    case ControlType::Display:
    case ControlType::String:
        return std::make_unique<QtLabelControl>(host, state);
    case ControlType::Entry:
    case ControlType::Spin:
    case ControlType::Slider:
        return std::make_unique<QtEntryControl>(host, state);
    case ControlType::Text:
    case ControlType::RichText:
        return std::make_unique<QtTextControl>(host, state);
    case ControlType::Button:
    case ControlType::Check:
    case ControlType::Radio:
        return std::make_unique<QtButtonControl>(host, state);
    case ControlType::DropList:
    case ControlType::Combo:
    case ControlType::DropCombo:
        return std::make_unique<QtChoiceControl>(host, state);
    case ControlType::List:
        return std::make_unique<QtListControl>(host, state);
    case ControlType::Sheet:
        return std::make_unique<QtSheetControl>(host, state);
    case ControlType::Tab:
        return std::make_unique<QtTabControl>(host, state);
    // Every kind not listed above, such as groups and boxes, gets a frame.
    default:
        return std::make_unique<QtFrameControl>(host, state);
    }
}

} // namespace kov
