// One control of a window on screen: a Qt widget drawn from the control's snapshot. The model
// is the truth: a control never changes what the model holds by itself, it reports what the
// person did (through its host) and shows whatever the next snapshot says.
//
// Subclasses exist per family of control kinds (labels, typed controls, buttons, choices,
// lists, sheets, frames); QtControlFactory picks one for a ControlType.
#pragma once

#include "platform/runtime/WindowSnapshot.h"

#include <QString>

#include <string_view>

class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QWheelEvent;
class QWidget;

namespace kov {

class QtControlHost;

class QtControl {
public:
    QtControl(QtControlHost& host, const ControlSnapshot& first);
    virtual ~QtControl();
    QtControl(const QtControl&) = delete;
    QtControl& operator=(const QtControl&) = delete;

    int number() const { return number_; }
    ControlType type() const { return type_; }
    QWidget* widget() const { return widget_; }
    // The widget that takes the keyboard focus when the model focuses the control.
    virtual QWidget* focus_widget() const { return widget_; }
    // Containers (sheets, groups, boxes) are stacked below the controls they hold.
    virtual bool is_container() const { return false; }

    // Builds the widget on the window's canvas.
    virtual void create(QWidget* canvas, const ControlSnapshot& state) = 0;
    // Shows a new snapshot of the control (the whole window's for controls that draw others' state).
    void apply(const ControlSnapshot& state, const WindowSnapshot& window);

    // True when the widget handles this key itself (typing into a typed control).
    virtual bool keeps_key(const QKeyEvent& event, const ControlState& state) const;
    // A mouse press on the widget or one of its children: true when the control turned it into
    // input for the model and Qt must not handle it as well.
    virtual bool mouse_press(QMouseEvent& event, QWidget* child, bool double_press);
    // A turn of the mouse wheel: true when the control turned it into input for the model.
    virtual bool wheel(QWheelEvent& event);

    const ControlSnapshot& shown() const { return shown_; }

protected:
    // Sets the widget and marks it (and its children) as this control's.
    void set_widget(QWidget* widget);
    // What the subclass shows of the state; geometry, visibility, enablement, tip, font and
    // colours are done for every kind by apply().
    virtual void show_state(const ControlSnapshot& state, const WindowSnapshot& window) = 0;
    // The natural size of the widget when the declaration gives none, in pixels.
    virtual void natural_size(int& width, int& height) const;
    // Position of a press in dialog units from the window's client origin.
    void press_position(const QMouseEvent& event, QWidget* child, int& x, int& y) const;
    // A typed control that cannot be typed into looks it: its field takes the window's colour
    // (as on Windows) unless the control has a background of its own.
    static void show_read_only(QWidget* edit, const ControlState& state);
    // How many characters the entry takes (typed_limit of its picture and `shown`, the entry_text
    // its caller already made). Qt resets the selection and caret whenever the limit is set, so it
    // is set only when it changes, and what the person had selected is kept even then: a redraw
    // never undoes a selection.
    static void limit_typing(QLineEdit* edit, std::string_view picture, const QString& shown);
    // True while apply() runs: widget signals raised by it are not the person's doing.
    bool applying() const { return applying_; }

    QtControlHost& host_;
    const int number_;
    const ControlType type_;

private:
    QWidget* widget_ = nullptr;
    ControlSnapshot shown_;
    bool applying_ = false;
};

// Name of the widget property that holds the control number of a widget (children included).
inline constexpr const char* control_property = "kov_control";

// The whole text selected, the caret at its start: what is typed next replaces it, and a text
// longer than the entry shows its beginning, not its tail.
void select_whole(QLineEdit* edit);

} // namespace kov
