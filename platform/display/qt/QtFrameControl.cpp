/*
 * Builds and refreshes the Qt widget for controls that only display something or hold other
 * controls. create picks a widget kind once from the control type, and show_state later updates
 * only what that kind shows: a group's title, a progress bar's range and value, or an image's
 * pixmap. mouse_press turns presses on regions and images into click inputs for the model. None of
 * these widgets takes the focus.
 */
#include "platform/display/qt/QtFrameControl.h"

#include "platform/display/qt/QtControlHost.h"
#include "platform/display/qt/QtText.h"
#include "platform/runtime/Paths.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>

namespace kov {

void QtFrameControl::create(QWidget* canvas, const ControlSnapshot& c) {
    QWidget* w = nullptr;
    switch (type()) {
    case ControlType::Group:
    case ControlType::Option:
        w = new QGroupBox(canvas);
        break;
    case ControlType::Progress:
        w = new QProgressBar(canvas);
        static_cast<QProgressBar*>(w)->setTextVisible(false);
        break;
    case ControlType::Image: {
        auto* label = new QLabel(canvas);
        label->setScaledContents(true);
        w = label;
        break;
    }
    case ControlType::Line: {
        auto* line = new QFrame(canvas);
        // Orientation follows the shape: a 100×2 line is horizontal, a 2×100 one vertical, and a
        // square gives HLine.
        line->setFrameShape(c.state.at.width >= c.state.at.height ? QFrame::HLine : QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        w = line;
        break;
    }
    case ControlType::Box:
    case ControlType::Ellipse: {
        auto* box = new QFrame(canvas);
        box->setFrameShape(QFrame::Box);
        w = box;
        break;
    }
    case ControlType::Panel: {
        auto* panel = new QFrame(canvas);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        w = panel;
        break;
    }
    default: // regions and kinds without a picture of their own
        w = new QWidget(canvas);
        break;
    }
    w->setFocusPolicy(Qt::NoFocus);
    set_widget(w);
}

bool QtFrameControl::is_container() const {
    // Lines, ellipses, images, progress bars and other kinds hold no controls.
    return type() == ControlType::Group || type() == ControlType::Option || type() == ControlType::Box ||
           type() == ControlType::Panel || type() == ControlType::Region;
}

bool QtFrameControl::mouse_press(QMouseEvent& event, QWidget* child, bool double_press) {
    // Only regions and images report clicks; every other type declines the press by returning
    // false.
    if (type() != ControlType::Region && type() != ControlType::Image) return false;
    int x = 0, y = 0;
    press_position(event, child, x, y);
    KeyCode mouse = event.button() == Qt::RightButton ? MouseRight : MouseLeft;
    // A right press gives MouseRight and any other button MouseLeft; a double press adds the
    // DoublePress flag.
    host_.deliver(WindowInput::click(number(), x, y, double_press ? (mouse | DoublePress) : mouse));
    return true;
}

void QtFrameControl::show_state(const ControlSnapshot& c, const WindowSnapshot&) {
    const ControlState& s = c.state;
    const ControlState& was = shown().state;
    switch (type()) {
    case ControlType::Group:
    case ControlType::Option:
        static_cast<QGroupBox*>(widget())->setTitle(plain_label(s.text));
        break;
    case ControlType::Progress: {
        auto* bar = static_cast<QProgressBar*>(widget());
        bar->setRange(s.range_low, s.range_high);
        bar->setValue(s.progress);
        break;
    }
    case ControlType::Image:
        // The file is reread only when the icon name differs from the shown one or the shown state
        // still has number 0, so repeated updates don't reload it.
        if (s.icon != was.icon || was.number == 0) {
            // An empty icon, or a path that maps to nothing, sets an empty pixmap and clears the
            // image.
            MappedPath file = s.icon.empty() ? MappedPath{} : map_path(s.icon);
            static_cast<QLabel*>(widget())->setPixmap(
                file.path.empty() ? QPixmap() : QPixmap(QString::fromStdString(file.path.string())));
        }
        break;
    default:
        break;
    }
}

} // namespace kov
