#include "platform/display/qt/QtChoiceControl.h"

#include "platform/display/qt/QtControlHost.h"
#include "platform/display/qt/QtKeys.h"
#include "platform/display/qt/QtText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace kov {

void QtChoiceControl::create(QWidget* canvas, const ControlSnapshot&) {
    box_ = new QComboBox(canvas);
    box_->setFocusPolicy(Qt::StrongFocus);
    bool editable = type() != ControlType::DropList;
    box_->setEditable(editable);
    box_->setInsertPolicy(QComboBox::NoInsert);
    set_widget(box_);
    if (editable) {
        box_->lineEdit()->setProperty(control_property, number());
        QObject::connect(box_->lineEdit(), &QLineEdit::textEdited, box_, [this](const QString& text) {
            if (!applying()) host_.deliver(WindowInput::type(number(), utf8_text(text)));
        });
    }
    QObject::connect(box_, &QComboBox::activated, box_, [this](int index) {
        if (!applying() && index >= 0) host_.deliver(WindowInput::pick_row(number(), index + 1));
    });
}

bool QtChoiceControl::keeps_key(const QKeyEvent& event, const ControlState& state) const {
    KeyCode k = key_code(event);
    if (state.alerted(k)) return false;
    // F4 and Alt+Down open the list, as on Windows; choosing in it comes back as a pick.
    if (k == F4Key || k == (DownKey | AltPressed) || k == (UpKey | AltPressed)) return true;
    return type() != ControlType::DropList && is_edit_key(event, false);
}

bool QtChoiceControl::mouse_press(QMouseEvent&, QWidget*, bool) {
    if (host_.model_focus() != number()) host_.deliver(WindowInput::focus(number()));
    return false; // the box opens its list itself
}

void QtChoiceControl::show_state(const ControlSnapshot& c, const WindowSnapshot&) {
    const ControlState& s = c.state;
    keep_list_look();
    if (s.choices != shown().state.choices || box_->count() != static_cast<int>(s.choices.size())) {
        box_->clear();
        for (const std::string& choice : s.choices)
            box_->addItem(qt_text(choice));
    }
    int index = s.selection - 1;
    if (index < 0) index = box_->findText(qt_text(s.text).trimmed());
    box_->setCurrentIndex(index);
    if (box_->isEditable()) {
        QString text = entry_text(s.text, s.picture);
        limit_typing(box_->lineEdit(), s.picture, text);
        if (box_->currentText() != text) box_->setEditText(text);
        box_->lineEdit()->setReadOnly(s.read_only);
    }
}

void QtChoiceControl::keep_list_look() {
    // A control's colour and bold style are its entry part's: the box hands them on to its open
    // list, which keeps the window's colours and a regular weight instead. Every role is set, so
    // nothing of the box's palette shows through.
    QAbstractItemView* list = box_->view();
    const QPalette window_palette = box_->parentWidget() ? box_->parentWidget()->palette() : QPalette();
    QPalette own;
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = static_cast<QPalette::ColorGroup>(g);
            const auto role = static_cast<QPalette::ColorRole>(r);
            own.setColor(group, role, window_palette.color(group, role));
        }
    list->setPalette(own);
    QFont font = box_->font();
    font.setBold(false);
    list->setFont(font);
}

} // namespace kov
