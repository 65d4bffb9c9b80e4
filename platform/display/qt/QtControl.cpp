/*
 * Turns a control's snapshot into the look of its Qt widget. apply() handles what every kind
 * shares (font, colours, tip, geometry, enablement, visibility), hands the rest to the subclass's
 * show_state(), and then records the snapshot as shown(), so each later call redoes only what
 * changed. Signals the widget raises during apply() are flagged by applying(), so they are not
 * taken for the person's input. The helpers keep an entry's selection across limit changes and
 * turn pixel presses into dialog units.
 */
#include "platform/display/qt/QtControl.h"

#include "platform/display/qt/QtControlHost.h"
#include "platform/display/qt/QtText.h"

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>

namespace kov {

namespace {
// The low byte is red, the next green, the third blue: 0x0000FF gives QColor(255, 0, 0).
QColor qt_colour(Colour c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
} // namespace

QtControl::QtControl(QtControlHost& host, const ControlSnapshot& first)
    : host_(host), number_(first.state.number), type_(first.state.type) {}

QtControl::~QtControl() = default;

void QtControl::set_widget(QWidget* widget) {
    widget_ = widget;
    if (!widget) return;
    widget->setProperty(control_property, number_);
}

void QtControl::apply(const ControlSnapshot& state, const WindowSnapshot& window) {
    applying_ = true;
    if (widget_) {
        const ControlState& s = state.state;
        const ControlState& was = shown_.state;
        // shown_ starts default-built with control number 0, which marks the first apply(); it
        // then sets every property, not just the changed ones.
        bool first = shown_.state.number == 0;
        if (first || s.font != was.font) {
            if (s.font) {
                QFont f(QString::fromStdString(mapped_font_family(s.font->family)));
                // A font without a point size gets 8 points.
                f.setPointSize(s.font->points > 0 ? s.font->points : 8);
                f.setBold(s.font->bold());
                f.setItalic(s.font->italic());
                f.setUnderline((s.font->style & FontUnderline) != 0);
                f.setStrikeOut((s.font->style & FontStrikeOut) != 0);
                widget_->setFont(f);
            } else if (!first) {
                widget_->setFont(QFont());
            }
        }
        if (first || s.text_colour != was.text_colour || s.background != was.background) {
            // A fresh palette each time, so a colour set back to ColourNone returns to the default
            // rather than keeping the old one.
            QPalette p;
            if (s.text_colour != ColourNone) {
                p.setColor(QPalette::WindowText, qt_colour(s.text_colour));
                p.setColor(QPalette::Text, qt_colour(s.text_colour));
                p.setColor(QPalette::ButtonText, qt_colour(s.text_colour));
            }
            if (s.background != ColourNone) {
                p.setColor(QPalette::Window, qt_colour(s.background));
                p.setColor(QPalette::Base, qt_colour(s.background));
                widget_->setAutoFillBackground(true);
            }
            widget_->setPalette(p);
        }
        if (first || s.tip != was.tip) widget_->setToolTip(qt_text(s.tip));
        // Runs before the geometry step, so natural_size() measures the new text, and before
        // shown_ is replaced, so show_state() can compare with the previous snapshot through
        // shown().
        show_state(state, window);
        if (first || !(s.at == was.at) || s.text != was.text) {
            const DluScale& u = host_.scale();
            int w = u.x(s.at.width), h = u.y(s.at.height);
            // A declared width or height of zero gives a non-positive pixel size, and that side
            // takes the widget's natural size instead.
            if (w <= 0 || h <= 0) {
                int nw = 0, nh = 0;
                natural_size(nw, nh);
                if (w <= 0) w = nw;
                if (h <= 0) h = nh;
            }
            widget_->setGeometry(u.x(s.at.x), u.y(s.at.y), w, h);
        }
        widget_->setEnabled(state.enabled);
        widget_->setVisible(state.visible);
    } else {
        // A control without a widget (a tab) still gets show_state() and is still recorded as
        // shown.
        show_state(state, window);
    }
    shown_ = state;
    applying_ = false;
}

void QtControl::show_read_only(QWidget* edit, const ControlState& state) {
    // An own background wins over the read-only look.
    if (state.background != ColourNone) return;
    const QPalette normal = QApplication::palette(edit);
    QPalette p = edit->palette();
    // Group by group: a disabled entry keeps the disabled look (the window's grey), not the
    // white of an entry that takes typing.
    const QPalette::ColorRole role = state.read_only ? QPalette::Window : QPalette::Base;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::Base, normal.color(g, role));
    edit->setPalette(p);
}

void QtControl::limit_typing(QLineEdit* edit, std::string_view picture, const QString& shown) {
    // Qt resets selection and caret when the maximum length is set, so both are saved here and the
    // limit is set only when it differs.
    const int limit = typed_limit(picture, static_cast<int>(shown.size()));
    if (edit->maxLength() == limit) return;
    const int start = edit->selectionStart();
    const int length = edit->selectionLength();
    const int caret = edit->cursorPosition();
    edit->setMaxLength(limit);
    if (start >= 0 && start + length <= edit->text().size()) {
        // Selected from the caret's end: the caret goes back where it stood.
        if (caret == start)
            edit->setSelection(start + length, -length);
        else
            edit->setSelection(start, length);
    } else if (caret <= edit->text().size()) {
        edit->setCursorPosition(caret);
    }
}

// Selecting from the end back to 0 leaves the caret at the start.
void select_whole(QLineEdit* edit) {
    const int length = static_cast<int>(edit->text().size());
    edit->setSelection(length, -length);
}

bool QtControl::keeps_key(const QKeyEvent&, const ControlState&) const {
    return false;
}

bool QtControl::mouse_press(QMouseEvent&, QWidget*, bool) {
    return false;
}

bool QtControl::wheel(QWheelEvent&) {
    return false;
}

void QtControl::natural_size(int& width, int& height) const {
    QSize s = widget_ ? widget_->sizeHint() : QSize(0, 0);
    width = s.width();
    height = s.height();
}

void QtControl::press_position(const QMouseEvent& event, QWidget* child, int& x, int& y) const {
    QPoint p = event.position().toPoint();
    if (child && widget_ && child != widget_) p = child->mapTo(widget_, p);
    const DluScale& u = host_.scale();
    // The press's pixels are mapped to the control's widget, turned into dialog units and added to
    // the control's own origin: with the control at x 10 and a press 6 units in, x is 16.
    x = shown_.state.at.x + u.dlu_x(p.x());
    y = shown_.state.at.y + u.dlu_y(p.y());
}

} // namespace kov
