#include "platform/display/qt/QtButtonControl.h"

#include "platform/display/qt/QtControlHost.h"
#include "platform/display/qt/QtText.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QIcon>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace kov {

void QtButtonControl::create(QWidget* canvas, const ControlSnapshot&) {
    switch (type()) {
    case ControlType::Check:
        button_ = new QCheckBox(canvas);
        break;
    case ControlType::Radio: {
        auto* radio = new QRadioButton(canvas);
        radio->setAutoExclusive(false); // the option group's value decides, not Qt
        button_ = radio;
        break;
    }
    default:
        button_ = new QPushButton(canvas);
        break;
    }
    button_->setFocusPolicy(Qt::StrongFocus);
    set_widget(button_);
    if (type() != ControlType::Button) return;
    QObject::connect(button_, &QAbstractButton::clicked, button_, [this] {
        if (applying()) return;
        const ControlState& s = shown().state;
        host_.deliver(WindowInput::click(number(), s.at.x + s.at.width / 2, s.at.y + s.at.height / 2));
    });
}

bool QtButtonControl::mouse_press(QMouseEvent& event, QWidget* child, bool) {
    // A push button shows its press and reports the click on release, as Qt does. A check or a
    // radio answers a press anywhere on the control (as on Windows, not only on its text); the
    // model ticks it and the next snapshot shows the tick.
    if (type() == ControlType::Button) return false;
    if (event.button() == Qt::LeftButton) {
        int x = 0, y = 0;
        press_position(event, child, x, y);
        host_.deliver(WindowInput::click(number(), x, y));
    }
    return true;
}

void QtButtonControl::show_state(const ControlSnapshot& c, const WindowSnapshot&) {
    const ControlState& s = c.state;
    button_->setText(qt_text(s.text));
    if (type() == ControlType::Button) {
        auto* push = static_cast<QPushButton*>(button_);
        push->setDefault(s.is_default);
        push->setAutoDefault(false);
        if (!s.icon.empty() && QFileInfo::exists(QString::fromStdString(s.icon)))
            push->setIcon(QIcon(QString::fromStdString(s.icon)));
    } else {
        button_->setCheckable(true);
        button_->setChecked(s.checked);
    }
}

} // namespace kov
