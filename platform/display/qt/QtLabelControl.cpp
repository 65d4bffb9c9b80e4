/*
 * Shows prompts and display texts in a QLabel that never takes focus: create makes the label, and
 * show_state sets its text and alignment from each snapshot.
 */
#include "platform/display/qt/QtLabelControl.h"

#include "platform/display/qt/QtText.h"

#include <QLabel>

namespace kov {

void QtLabelControl::create(QWidget* canvas, const ControlSnapshot&) {
    label_ = new QLabel(canvas);
    label_->setFocusPolicy(Qt::NoFocus);
    set_widget(label_);
}

void QtLabelControl::show_state(const ControlSnapshot& c, const WindowSnapshot&) {
    const ControlState& s = c.state;
    // Prompts carry "&" marks and are shown as rich text. Other types are plain text, so an "&" or
    // markup shows literally.
    if (type() == ControlType::Prompt) {
        label_->setTextFormat(Qt::RichText);
        label_->setText(rich_label(s.text));
    } else {
        label_->setTextFormat(Qt::PlainText);
        label_->setText(qt_text(s.text));
    }
    // Only a String with a numeric picture is right-aligned.
    Qt::Alignment h =
        type() == ControlType::String && numeric_picture(s.picture) ? Qt::AlignRight : Qt::AlignLeft;
    label_->setAlignment(h | Qt::AlignVCenter);
}

} // namespace kov
