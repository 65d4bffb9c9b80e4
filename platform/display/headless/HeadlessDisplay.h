// The headless display: windows answered by a script instead of a person. No screen and no
// sleeping: a window that waits for input takes the next step addressed to it, at once.
//
//   kov::HeadlessDisplay screen;
//   kov::ScopedDisplay use(screen);
//   screen.on("UpdatePO04DetailForm").type("?POD:UOM", "EA").click("?OK");
//   screen.expect_message("PO item not on file for this vendor.").answer("&OK");
//   UpdatePO04DetailForm();
//   EXPECT_EQ(screen.window("UpdatePO04DetailForm")->find("?POD:UOM")->state.text, "EA");
//   EXPECT_TRUE(screen.failures().empty());
//
// Steps for windows are addressed by procedure name or caption; a waiting window takes the
// first step not yet used that is addressed to it. Message boxes take the message steps in
// order. What the script did not foresee is answered safely (a message with its default
// button, a window without steps with a close request) and listed in failures(). A window with
// a timer gets Timer events while the script has no step for it (a report's progress window runs
// to its end); idle(n) asks for n of them before the next step.
#pragma once

#include "platform/runtime/Display.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/WindowSnapshot.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kov {

class HeadlessDisplay;

// Steps for one window; each call appends one step and returns the chain.
class HeadlessSteps {
public:
    HeadlessSteps& type(std::string control, std::string text); // focus it, then set its text (UTF-8)
    HeadlessSteps& press(KeyCode key);                          // on the focused control
    HeadlessSteps& press(std::string control, KeyCode key);     // focus it first
    HeadlessSteps& click(std::string control);                  // buttons, checks, radios, ...
    HeadlessSteps& click_at(std::string control, int x, int y, KeyCode mouse = MouseLeft);
    HeadlessSteps& pick_row(std::string list, int row); // lists, drop lists (1-based)
    HeadlessSteps& double_click_row(std::string list, int row);
    HeadlessSteps& select_tab(std::string sheet, int tab);
    HeadlessSteps& focus(std::string control);
    HeadlessSteps& close(); // the close box
    // A button of the suite frame's toolbar, standing for a key (CtrlHome: first record).
    HeadlessSteps& toolbar(KeyCode stands_for);
    HeadlessSteps& idle(int timer_events);
    // Runs `check` on the live window when this step is reached (read state mid-run).
    HeadlessSteps& inspect(std::function<void(Window&)> check);

private:
    friend class HeadlessDisplay;
    HeadlessSteps(HeadlessDisplay& display, std::string target)
        : display_(display), target_(std::move(target)) {}
    HeadlessDisplay& display_;
    std::string target_;
};

struct ShownMessage {
    MessageRequest request;
    int answer = 0;
};

class HeadlessDisplay : public Display {
public:
    HeadlessDisplay();
    ~HeadlessDisplay() override;

    // The script.
    HeadlessSteps on(std::string window);
    // The next message box must show this text (Windows-1252, "|" as given); chain answer().
    HeadlessDisplay& expect_message(std::string text);
    // Answers the next message box with the button of this label ("&Yes") or number (1-based).
    HeadlessDisplay& answer(std::string button);
    HeadlessDisplay& answer(int button);
    // Answers the next file selector with these names, or cancels it.
    HeadlessDisplay& choose_files(std::vector<std::string> names);
    HeadlessDisplay& choose_folder(std::string folder);
    HeadlessDisplay& cancel_selector();
    void set_printer_name(std::string name);

    // Reading back.
    // The latest state of the newest window with this procedure name or caption (open or
    // closed); nullptr when no such window was shown.
    const WindowSnapshot* window(std::string_view target) const;
    std::vector<std::string> windows_shown() const;
    std::vector<ShownMessage> messages() const;
    // What went differently from the script, including steps never used.
    std::vector<std::string> failures() const;
    int busy_depth() const;
    int busy_raised() const; // how often the busy cursor was put up so far

    // Display.
    void open_window(Window& window, const WindowSnapshot& state) override;
    void update_window(Window& window, const WindowSnapshot& state) override;
    void close_window(Window& window, const WindowSnapshot& last_state) override;
    WaitResult wait_for_input(Window& window, int timer_hundredths) override;
    int show_message(const MessageRequest& request) override;
    std::optional<std::vector<std::string>> select_files(const FileRequest& request) override;
    std::optional<std::string> select_folder(const std::string& title, const std::string& start) override;
    std::string printer_name() override;
    void set_busy(bool busy) override;

private:
    friend class HeadlessSteps;
    struct Step;
    struct State;
    void add_step(Step step);
    HeadlessDisplay& answer_next_message(std::optional<std::string> label, int index);
    std::unique_ptr<State> state_;
};

} // namespace kov
