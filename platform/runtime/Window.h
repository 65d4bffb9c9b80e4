// A window at run time: the model every display draws and every window procedure drives.
//
//   Window w(UpdatePO04DetailFormWindow());       // a const WindowDecl from resources/
//   w.bind("?POD:UOM", FieldRef(POD.UOM));
//   w.open("UpdatePO04DetailForm");
//   while (w.accept()) {
//       if (w.event() == event::Accepted && w.is(w.field(), "?OK")) w.close();
//   }
//
// The accept loop runs on the procedure's thread and hands it one event at a time. Posted and
// generated events come first; then the window applies the next input a display pushed (keys,
// typed text, clicks), which may generate events; when nothing is left it sends the display a
// snapshot and waits, with the procedure lock released. A window with a timer gets a Timer
// event whenever it would otherwise wait, so Esc and Cancel always come through.
//
// Typed controls keep a screen text apart from their use variable: the text is taken into the
// variable (through the control's picture) when the focus leaves the control, when a button is
// pressed or by update(); text the picture rejects raises Rejected and stays on screen, so bad
// input never reaches the record and is never lost.
#pragma once

#include "platform/runtime/ControlState.h"
#include "platform/runtime/Display.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/FieldRef.h"
#include "platform/runtime/NamedControls.h"
#include "platform/runtime/Threads.h"
#include "platform/runtime/WindowDecl.h"
#include "platform/runtime/WindowInput.h"
#include "platform/runtime/WindowPlacement.h"
#include "platform/runtime/WindowSnapshot.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kov {

class Window : public NamedControls {
public:
    explicit Window(const WindowDecl& declaration);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const WindowDecl& declaration() const { return decl_; }

    // Use variables and row sources (not owned; they must outlive the window).
    void bind(std::string_view id, const FieldRef& use);
    void bind(int control, const FieldRef& use);
    // The control of that name, when the window has one (record fields bound by name).
    bool bind_named(std::string_view id, const FieldRef& use) override;
    void bind_rows(std::string_view id, const ListSource* rows);
    void bind_rows(int control, const ListSource* rows);
    FieldRef use(int control) const;
    const ListSource* rows(int control) const;

    // Life. open() shows the window (display, then the OpenWindow event); accept() answers the
    // next event, false once the window has closed. After CloseWindow the window closes at the
    // next accept() unless the procedure called cancel_close() meanwhile.
    void open(std::string_view procedure = {});
    bool is_open() const { return open_; }
    bool accept();
    void close();
    void cancel_close();
    const std::string& procedure() const { return procedure_; }
    int thread() const { return thread_; }

    // The event accept() answered last.
    const EventRecord& current_event() const { return current_; }
    int event() const { return current_.number; }
    int field() const { return current_.control; }
    KeyCode keycode() const { return current_.key; }
    int mouse_x() const { return current_.mouse_x; }
    int mouse_y() const { return current_.mouse_y; }
    const std::string& drop_text() const { return drop_text_; }

    // Control numbers: 1, 2, ... in declaration order; toolbar twins 1000 above their twin.
    int number(std::string_view id) const; // 0 when unknown
    // Is `control` the control named `id`? Never for control 0, an empty name or one the window lacks.
    bool is(int control, std::string_view id) const {
        return control != 0 && !id.empty() && control == number(id);
    }
    bool exists(int control) const;
    int first_control() const; // of the window's own controls (not the toolbar)
    int last_control() const;
    std::vector<int> numbers() const;  // every control, declaration order
    ControlState& control(int number); // throws std::out_of_range for an unknown control
    const ControlState& control(int number) const;
    ControlState& control(std::string_view id);
    const ControlState& control(std::string_view id) const;
    ControlType type(int control) const;

    // Shown on screen: not hidden, its parents shown, and on the current tab of its sheet.
    bool visible(int control) const;
    // Enabled, with every parent enabled.
    bool enabled(int control) const;
    bool can_focus(int control) const;

    // Focus and tab order.
    int focus() const { return focus_; }
    // SELECT: moves the focus (0: the first tab stop) without taking the old control's text;
    // a Selected event follows. A control that cannot take the focus passes it to the next.
    void select(int control = 0);
    void select(std::string_view id) { select(number(id)); }
    int next_tab_stop(int from) const; // wraps round; `from` itself when it is the only one
    int previous_tab_stop(int from) const;

    // Screen and use variables.
    void display(int control = 0); // DISPLAY: screen := formatted use variable
    bool update(int control = 0);  // UPDATE: use variable := screen; false if a text was rejected
    void change(int control, const Value& value); // CHANGE: use variable := value, then display
    std::string screen_text(int control) const { return control_ref(control).state.text; }
    // Refuses what the control holds: shows `message` (the field's name and what it takes), keeps
    // the focus on the control and selects its text, so the next keystroke replaces it.
    void refuse(int control, std::string_view message);
    // What the control takes, in the person's terms, for a text its picture or its variable
    // refused: "Quantity takes a number of up to 6 digits before the point and 2 after it.",
    // "Date Due takes a date as mm/dd/yy."
    std::string refusal(int control) const;
    // The field's name as the person reads it: the control's name when set, else the prompt
    // declared right before it (a range's "through" names the field before it).
    std::string field_name(int control) const;
    // Why the last typed text was rejected ("not a valid date"); empty after a success.
    const std::string& rejected_reason() const { return rejected_reason_; }

    // Properties with side effects (plain ones are set through control()).
    void hide(int control, bool hidden = true);
    void unhide(int control) { hide(control, false); }
    void disable(int control, bool disabled = true);
    void enable(int control) { disable(control, false); }
    void set_read_only(int control, bool read_only);
    void set_selection(int list, int row);
    int selection(int list) const { return control_ref(list).state.selection; }
    void set_column_width(int list, int column, int width);
    int column_width(int list, int column) const;
    void set_tab(int sheet, int tab);
    void set_progress(int control, int value);
    std::string caption() const { return caption_; }
    void set_caption(std::string caption) { caption_ = std::move(caption); }
    int timer() const { return timer_; }
    void set_timer(int hundredths) { timer_ = hundredths < 0 ? 0 : hundredths; }
    const FontSpec& font() const { return font_; }
    void set_font(FontSpec font) { font_ = std::move(font); }
    WindowPlacement placement() const { return placement_; }
    // Places the window (a stored position restored); a resizable window's controls follow its size.
    void set_placement(const WindowPlacement& p) {
        placement_ = p;
        fit_controls();
    }

    // Drawing on the window's own surface, behind its controls (BOX, SHOW and BLANK). A box's
    // border takes the pen colour and a text the font colour as they stand when it is drawn;
    // erase() takes away every drawing that lies in the area (a text by its corner).
    Colour pen_colour() const { return pen_colour_; }
    void set_pen_colour(Colour colour) { pen_colour_ = colour; }
    Colour font_colour() const { return font_colour_; }
    void set_font_colour(Colour colour) { font_colour_ = colour; }
    void draw_box(DluRect at, Colour fill);
    void draw_text(int x, int y, std::string text);
    void erase(DluRect area);
    const std::vector<WindowDrawing>& drawings() const { return drawings_; }

    // Alerts: keys a control (or the window) reports as AlertKey events instead of handling.
    void alert(int control, KeyCode key);           // into the first free slot
    void alert(int control, int slot, KeyCode key); // slot 1..255; key 0 frees the slot
    KeyCode alert_key(int control, int slot) const;
    void alert_window(KeyCode key);
    void unalert_window(KeyCode key);
    bool window_alerted(KeyCode key) const;

    // POST: queues an event for this window (control 0: a window event).
    void post(int event, int control = 0);
    // PRESSKEY: the key is handled next, as if the person had pressed it.
    void press_key(KeyCode key);
    // Any input handled next, before what the person typed ahead (press_key for other inputs).
    void press_input(WindowInput input);

    // Lists.
    int row_count(int list) const;
    Value list_field(int list, int row, int field) const;
    std::vector<ListCell> list_row(int list, int row) const;

    // The width of a text in dialog units, in the control's font (0: the window's font).
    int text_width(std::string_view cp1252, int control = 0) const;

    // For displays. push_input may be called from any thread.
    void push_input(WindowInput input);
    bool has_input() const;
    // Blocks until input was pushed (true) or `timeout_ms` passed (false; < 0 waits for ever).
    bool wait_input(int timeout_ms);
    WindowSnapshot snapshot() const;
    // The snapshot taken when the window closed (or the latest one sent while open).
    const WindowSnapshot& last_snapshot() const { return last_snapshot_; }

private:
    struct Slot {
        ControlState state;
        FieldRef use;
        const ListSource* source = nullptr;
    };
    struct Pending {
        WindowInput input;
        bool settled = false;    // the old control was already left: do not take its text again
        bool press_only = false; // press the button without moving the focus (Enter on a default)
    };

    Slot& control_ref(int number);
    const Slot& control_ref(int number) const;
    int tab_stop(int from, int direction) const;
    void enqueue(int event, int control, KeyCode key = 0);
    void apply(const Pending& pending);
    void apply_key(KeyCode key, int control, int x, int y);
    bool default_key(KeyCode key, int control);
    void list_key(KeyCode key, int list);
    bool leave_focus(bool& accepted);
    void move_focus(int to, std::vector<Pending> then, bool settled);
    void defer_front(std::vector<Pending> items);
    void set_focus(int to);
    void press_button(int button);
    void toggle_check(int check);
    void choose_radio(int radio);
    void pick_row(int control, int row, KeyCode key);
    void choose_tab(int sheet, int tab);
    void refresh_from_variables();
    void show_value(Slot& slot);
    bool take_value(Slot& slot);
    bool store_typed(const FieldRef& use, const Value& value);
    void normalise_focus();
    // A resizable window larger than declared gives the room to its largest list: the list and
    // the frames around it grow, and what lies below or right of it moves along.
    void fit_controls();
    // Access keys: the controls whose "&" letter is `c`, in declaration order; whether the focus
    // is on (or, for a prompt or tab, behind) a control; which claimant a repeated key reaches
    // next; and moving the focus there without pressing it.
    std::vector<int> access_key_targets(char c) const;
    bool holds_focus(int control) const;
    // Does `control` lie on `ancestor` (a sheet, a tab's page, a group), at any depth?
    bool lies_on(int control, int ancestor) const;
    int next_access_target(const std::vector<int>& claimants) const;
    void reach_access_target(int control);
    void finish_close();
    friend void close_thread_windows();
    ListCell cell(const Slot& slot, int row, int column) const;

    WindowDecl decl_;
    std::vector<Slot> slots_;
    std::unordered_map<std::string, int> by_id_;
    std::unordered_map<int, std::size_t> by_number_;

    std::string procedure_;
    std::string caption_;
    FontSpec font_;
    WindowPlacement placement_;
    struct Size {
        int width = 0;
        int height = 0;
    } maximized_size_;
    Size fitted_;            // the room fit_controls gave the list last
    Colour pen_colour_ = 0;  // black
    Colour font_colour_ = 0; // black
    std::vector<WindowDrawing> drawings_;
    int timer_ = 0;
    int thread_ = 0;
    bool open_ = false;
    bool closing_ = false; // close() was called
    bool close_cancelled_ = false;
    bool selected_in_handler_ = false;
    bool initial_focus_pending_ = false;
    int focus_ = 0;
    unsigned selects_ = 0;        // see WindowSnapshot::selects
    unsigned close_refusals_ = 0; // see WindowSnapshot::close_refusals
    std::vector<KeyCode> window_alerts_;
    std::string drop_text_;
    std::string rejected_reason_;
    int last_mouse_x_ = 0;
    int last_mouse_y_ = 0;

    EventRecord current_;
    std::deque<EventRecord> events_;
    std::deque<Pending> deferred_;
    std::deque<WindowInput> pressed_;
    int idle_without_timer_ = 0;

    mutable std::mutex input_mutex_;
    std::condition_variable input_ready_;
    std::deque<WindowInput> inputs_;

    WindowSnapshot last_snapshot_;
    // An open window's thread runs system code: it holds the procedure lock from open to close
    // (given up only while it waits), even when its caller did not take it.
    std::unique_ptr<ProcedureLock::Hold> hold_;
};

// The calling thread's newest open window (what the system's code addresses without naming a
// window), nullptr when it has none.
Window* current_window();

// After an error ended a procedure thread: the procedure of the innermost window the error
// closed on its way out ("" when it closed none), and the reading clears it.
std::string take_failed_procedure();
// Closes every window the calling thread still has open (after an error ended its procedure,
// so none stays on screen without a thread to answer it).
void close_thread_windows();

} // namespace kov
