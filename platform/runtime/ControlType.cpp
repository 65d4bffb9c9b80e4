/*
 * Sorts control kinds into those that can hold the focus and those whose text is typed into; every
 * typing kind is also a focus kind.
 */
#include "platform/runtime/ControlType.h"

namespace kov {

bool takes_focus(ControlType t) {
    switch (t) {
    case ControlType::Entry:
    case ControlType::Button:
    case ControlType::Check:
    case ControlType::List:
    case ControlType::Combo:
    case ControlType::Spin:
    case ControlType::Text:
    case ControlType::Radio:
    case ControlType::DropList:
    case ControlType::DropCombo:
    case ControlType::Slider:
    case ControlType::RichText:
        return true;
    // Labels, shapes, groups, sheets, tabs, panels, progress bars and any unlisted value land
    // here.
    default:
        return false;
    }
}

bool takes_typing(ControlType t) {
    switch (t) {
    case ControlType::Entry:
    case ControlType::Combo:
    case ControlType::Spin:
    case ControlType::Text:
    case ControlType::DropCombo:
    case ControlType::RichText:
        return true;
    default:
        return false;
    }
}

} // namespace kov
