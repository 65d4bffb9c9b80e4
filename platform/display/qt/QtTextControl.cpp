/*
 * Shows a model text in a plain-text editor and sends each edit back to the host as a type input.
 * create builds the editor and tags its viewport with the control's number, show_state pushes the
 * model's text in, and the textChanged handler stays silent while a snapshot is being applied.
 * keeps_key decides which keys the editor handles itself instead of the window.
 */
#include "platform/display/qt/QtTextControl.h"

#include "platform/display/qt/QtControlHost.h"
#include "platform/display/qt/QtKeys.h"
#include "platform/display/qt/QtText.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace kov {

namespace {
QString editor_text(const std::string& model) {
    QString t = qt_text(model);
    // Converting here lets show_state compare this text with toPlainText; left as "\r\n", the
    // comparison would differ on every snapshot and reset the text.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}
std::string model_text(QString editor) {
    // Every editor break becomes a pair: "a\nb" is sent as "a\r\nb".
    editor.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return utf8_text(editor);
}
} // namespace

void QtTextControl::create(QWidget* canvas, const ControlSnapshot&) {
    edit_ = new QPlainTextEdit(canvas);
    edit_->setFocusPolicy(Qt::StrongFocus);
    edit_->setTabChangesFocus(false);
    set_widget(edit_);
    edit_->viewport()->setProperty(control_property, number());
    QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] {
        // Without the applying() check, setPlainText in show_state would send the model's own text
        // back as typing.
        if (!applying()) host_.deliver(WindowInput::type(number(), model_text(edit_->toPlainText())));
    });
}

bool QtTextControl::keeps_key(const QKeyEvent& event, const ControlState& state) const {
    KeyCode k = key_code(event);
    // A key the window claims is never left to the editor.
    if (state.alerted(k)) return false;
    bool multi_line = !state.single_line;
    // Enter breaks the line where the caret is, unless the window took Enter for itself.
    if (multi_line && (k == EnterKey || k == ShiftEnter)) return !state.read_only;
    return is_edit_key(event, multi_line);
}

bool QtTextControl::mouse_press(QMouseEvent&, QWidget*, bool) {
    // Returns false so Qt still handles the click and places the caret.
    if (host_.model_focus() != number()) host_.deliver(WindowInput::focus(number()));
    return false;
}

void QtTextControl::show_state(const ControlSnapshot& c, const WindowSnapshot&) {
    const ControlState& s = c.state;
    QString text = editor_text(s.text);
    if (edit_->toPlainText() != text) {
        int caret = edit_->textCursor().position();
        edit_->setPlainText(text);
        QTextCursor cursor = edit_->textCursor();
        // The caret is kept but clamped: at 12 in a text now 5 long, it goes to 5.
        cursor.setPosition(std::min<int>(caret, static_cast<int>(text.size())));
        edit_->setTextCursor(cursor);
    }
    edit_->setReadOnly(s.read_only);
    show_read_only(edit_, s);
}

} // namespace kov
