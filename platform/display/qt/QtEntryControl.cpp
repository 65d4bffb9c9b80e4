#include "platform/display/qt/QtEntryControl.h"

#include "platform/display/qt/QtControlHost.h"
#include "platform/display/qt/QtKeys.h"
#include "platform/display/qt/QtText.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace kov {

void QtEntryControl::create(QWidget* canvas, const ControlSnapshot&) {
    QWidget* outer = nullptr;
    if (type() == ControlType::Spin) {
        // A spin is a line edit with two small arrow buttons; the arrows press Up and Down on
        // the control, which the model turns into the next or previous value.
        outer = new QWidget(canvas);
        auto* row = new QHBoxLayout(outer);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        edit_ = new QLineEdit(outer);
        row->addWidget(edit_, 1);
        for (KeyCode key : {UpKey, DownKey}) {
            auto* arrow = new QToolButton(outer);
            arrow->setArrowType(key == UpKey ? Qt::UpArrow : Qt::DownArrow);
            arrow->setFocusPolicy(Qt::NoFocus);
            arrow->setAutoRaise(true);
            row->addWidget(arrow);
            QObject::connect(arrow, &QToolButton::clicked, arrow, [this, key] {
                WindowInput in = WindowInput::press(key);
                in.control = number();
                host_.deliver(in);
            });
        }
    } else {
        edit_ = new QLineEdit(canvas);
        outer = edit_;
    }
    edit_->setFocusPolicy(Qt::StrongFocus);
    set_widget(outer);
    edit_->setProperty(control_property, number());
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this](const QString& text) {
        if (!applying()) host_.deliver(WindowInput::type(number(), utf8_text(text)));
    });
}

QWidget* QtEntryControl::focus_widget() const {
    return edit_;
}

bool QtEntryControl::keeps_key(const QKeyEvent& event, const ControlState& state) const {
    return !state.alerted(key_code(event)) && is_edit_key(event, false);
}

bool QtEntryControl::mouse_press(QMouseEvent&, QWidget*, bool) {
    if (host_.model_focus() != number()) host_.deliver(WindowInput::focus(number()));
    return false; // the line edit places the caret
}

void QtEntryControl::show_state(const ControlSnapshot& c, const WindowSnapshot&) {
    const ControlState& s = c.state;
    QString text = entry_text(s.text, s.picture);
    limit_typing(edit_, s.picture, text);
    if (edit_->text() != text) {
        // The model may have changed what was typed (upper case, cut to size): keep the caret
        // where it was when the length still allows.
        int caret = edit_->cursorPosition();
        edit_->setText(text);
        // Without the focus the entry shows the beginning of a text longer than itself.
        edit_->setCursorPosition(edit_->hasFocus() && caret <= text.size() ? caret : 0);
    }
    edit_->setReadOnly(s.read_only);
    show_read_only(edit_, s);
    edit_->setEchoMode(s.password ? QLineEdit::Password : QLineEdit::Normal);
    edit_->setAlignment((numeric_picture(s.picture) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

} // namespace kov
