/*
 * Runs every window procedure through one fixed order of setup and teardown around WINDOWMANAGER,
 * calling the derived window's hooks at set places. INIT turns the setup's control names into
 * numbers and opens the files, the window, its stored placement, help and key navigation; KILL
 * undoes these, guarded by FILESOPENED, OPENED and the owned pointers. Menu-level windows list
 * themselves in TCB_WINDOWOPENQUE, per thread, while they are open. RUN calls numbered run-table
 * entries through GLOBALREQUEST and GLOBALRESPONSE, and STARTSIBLING starts procedures on their
 * own thread.
 */
#include "common/WindowFrame.h"

#include "common/AutoSizeListBoxClass.h"

#include "common/ModuleServices.h"
#include "platform/global/Globals.h"
#include "platform/runtime/ControlType.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Threads.h"
#include "platform/runtime/Window.h"

#include <algorithm>

namespace module {

// Null unless a library installs its hook; INIT, KILL and TAKEEVENT each check it before calling.
LibraryWindowHook* LibraryWindowHooks = nullptr;

WindowFrame::WindowFrame(kov::Window& window, WindowSetup setup)
    : WINDOWMANAGER(window, setup.procedure), setup_(std::move(setup)) {}

WindowFrame::~WindowFrame() {
    // Takes out the window's queue entry even when KILL never ran; unlisting does nothing for a
    // window that is not listed.
    unlist_open_window();
}

bool WindowFrame::is(int control, std::string_view id) const {
    return window().is(control, id);
}

int WindowFrame::control(const std::string& id) const {
    // An empty id answers 0, so a setup name left empty turns off its step (the close button, list
    // sizing, the help button).
    return id.empty() ? 0 : window().number(id);
}

int WindowFrame::INIT() {
    if (ModuleErrors) ModuleErrors->SETPROCEDURENAME(setup_.procedure);
    // REQUEST is taken before GLOBALREQUEST is cleared below, so the request the caller set stays
    // with the window.
    REQUEST = GLOBALREQUEST;
    if (int rc = WINDOWMANAGER::INIT()) return rc;

    FIRSTFIELD = control(setup_.first_field);
    VCRREQUESTREF = &::VCRREQUEST;
    ERRORS = ModuleErrors;
    set_up();

    ADDITEM(Toolbar);
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;

    if (int close = control(setup_.close_button)) {
        // A browse's close button answers completed unless the browse was opened to select a
        // record; on every other window it answers cancelled.
        const bool browse = setup_.kind == BrowseWindowKind;
        ADDITEM(close,
                browse && REQUEST != kov::SelectRecord ? kov::RequestCompleted : kov::RequestCancelled);
    }

    open_files();
    // Set right after open_files, so KILL closes files only when they were opened.
    FILESOPENED = true;

    set_up_browse();
    if (int rc = before_open()) return rc;
    OPEN();

    // True ends INIT with 0 and skips all that follows: after_open, the stored placement, styling,
    // toolbar targets, list sizing, help and key navigation.
    if (init_hook()) return 0;
    after_open();

    if (ModuleINI) {
        kov::WindowPlacement at = window().placement();
        // The placement is applied only when FETCH answers true for this procedure's name.
        if (ModuleINI->FETCH(setup_.procedure, at)) window().set_placement(at);
    }

    ThisMakeover.STYLEWINDOW(setup_.kind);
    tab_value = ThisMakeover.TAKESHEETSELECTION(setup_.kind, tab_value, control(setup_.sheet));

    add_toolbar_targets();
    SETALERTS();
    ThisMakeover.REFRESHWINDOW(setup_.kind);

    if (int list = control(setup_.sized_list)) {
        list_sizing_ = std::make_unique<AutoSizeListBoxClass>();
        list_sizing_->use_window(&window());
        list_sizing_->AddListBox(list);
    }

    Help = std::make_unique<tagHTMLHelp>();
    Help->Init("kov.chm", 123);
    // Help is read with a refused value still in the field: it does not wait for the field's check.
    if (int help = control(setup_.help_button)) window().control(help).skips_field_check = true;
    if (!setup_.help_topic.empty()) Help->SetTopic(setup_.help_topic);

    KeyNav.use_window(&window());
    for (int c : window().numbers()) {
        // Controls numbered 1000 or more, and controls that are not buttons, are left in
        // navigation; every other button is excluded unless its id is in navigable_buttons.
        if (c >= 1000 || window().type(c) != kov::ControlType::Button) continue;
        const std::string& id = window().control(c).id;
        if (std::find(setup_.navigable_buttons.begin(), setup_.navigable_buttons.end(), id) !=
            setup_.navigable_buttons.end())
            continue;
        KeyNav.AddExcludedControl(c);
    }
    KeyNav.SetAlerts(0);
    if (LibraryWindowHooks) LibraryWindowHooks->init(*this);
    return 0;
}

int WindowFrame::KILL() {
    if (int rc = WINDOWMANAGER::KILL()) return rc;
    if (LibraryWindowHooks) LibraryWindowHooks->kill(*this);
    if (FILESOPENED) {
        close_files();
        FILESOPENED = false;
    }
    if (list_sizing_) {
        list_sizing_->Kill();
        list_sizing_.reset();
    }
    // The placement is stored only for a window that was opened, under the same procedure name
    // INIT fetched it by.
    if (OPENED && ModuleINI) ModuleINI->UPDATE(setup_.procedure, window().placement());
    if (ModuleErrors) ModuleErrors->SETPROCEDURENAME();
    if (Help) {
        Help->Kill();
        Help.reset();
    }
    unlist_open_window();
    return 0;
}

int WindowFrame::TAKEEVENT() {
    // The library hook sees each event first; an event it takes skips key navigation, list sizing,
    // styling and the manager.
    if (LibraryWindowHooks && LibraryWindowHooks->take_event(*this)) return Level.Notify;
    if (KeyNav.TakeEvent() || (list_sizing_ && list_sizing_->TakeEvent() != 0)) return Level.Notify;
    ThisMakeover.TAKEEVENT(setup_.kind, kept1, kept2);
    int rc = WINDOWMANAGER::TAKEEVENT();
    if (EVENT() == kov::event::Refresh) ThisMakeover.REFRESHWINDOW(setup_.kind);
    return rc;
}

int WindowFrame::TAKEACCEPTED() {
    int rc = WINDOWMANAGER::TAKEACCEPTED();
    // Help takes nothing from the screen: the focused field keeps its text and its mark, so a
    // value it refused is checked again by the next control the person uses (Cancel, the close
    // box and Help aside).
    if (rc == Level.Benign && is(FIELD(), setup_.help_button) && Help) Help->ShowTopic();
    return rc;
}

int WindowFrame::TAKENEWSELECTION() {
    int rc = WINDOWMANAGER::TAKENEWSELECTION();
    // A new tab on the setup's sheet passes through the styling object, which gives back the new
    // tab value.
    if (is(FIELD(), setup_.sheet))
        tab_value = ThisMakeover.TAKESHEETSELECTION(setup_.kind, tab_value, FIELD());
    return rc;
}

int WindowFrame::TAKEWINDOWEVENT() {
    // Only menu-level windows are listed: the open event adds this window's entry and the close
    // event removes it.
    if (setup_.menu_level) {
        if (EVENT() == kov::event::OpenWindow) list_open_window();
        if (EVENT() == kov::event::CloseWindow) unlist_open_window();
    }
    return WINDOWMANAGER::TAKEWINDOWEVENT();
}

// Each window takes out its own entry: with two menu-level windows open, closing one must not
// take the other's entry away.
void WindowFrame::list_open_window() {
    // listed_ keeps a repeated open event from adding a second entry.
    if (listed_) return;
    TCB_WINDOWOPENQUE.WINDOWNAME = setup_.procedure;
    TCB_WINDOWOPENQUE.THREADID = kov::THREAD();
    TCB_WINDOWOPENQUE.add();
    listed_ = true;
}

void WindowFrame::unlist_open_window() {
    if (!listed_) return;
    listed_ = false;
    const std::string name = setup_.procedure;
    const std::int64_t thread = kov::THREAD();
    // Only the first row matching both this thread and this procedure is removed, so the same
    // procedure open on another thread keeps its row.
    if (TCB_WINDOWOPENQUE.get_first(
            [&](const WINDOWOPENROW& r) { return r.THREADID == thread && r.WINDOWNAME.clip() == name; }) == 0)
        TCB_WINDOWOPENQUE.remove();
}

void WindowFrame::add_toolbar_targets() {
    if (!primary_file()) return;
    UpdateTarget.INIT(*this);
    Toolbar.ADDTARGET(UpdateTarget);
    Toolbar.SETTARGET(-1);
}

std::int32_t WindowFrame::RUN(int number, std::int32_t request) {
    WINDOWMANAGER::RUN(number, request);
    // A window opened to view a record runs nothing and answers cancelled.
    if (ORIGINALREQUEST == kov::ViewRecord) return kov::RequestCancelled;
    // With one entry every number maps to it: RUN(3, ...) calls entry 1. With three entries,
    // RUN(3, ...) calls the third, while RUN(0, ...), RUN(4, ...) or an empty entry answers
    // cancelled.
    std::size_t entry = runs_.size() == 1 ? 1 : static_cast<std::size_t>(number);
    if (number < 1 || entry > runs_.size() || !runs_[entry - 1]) return kov::RequestCancelled;
    // The called procedure reads the request from GLOBALREQUEST, and what it leaves in
    // GLOBALRESPONSE is the answer.
    GLOBALREQUEST = request;
    runs_[entry - 1]();
    return GLOBALRESPONSE;
}

void WindowFrame::STARTSIBLING(std::function<void()> procedure) {
    // UPDATE runs before the sibling starts on its own thread with SiblingStack as its stack;
    // RESET(false) follows at once, without waiting for the sibling.
    UPDATE();
    kov::START(std::move(procedure), SiblingStack);
    RESET(false);
}

void WindowFrame::STARTSIBLING(std::function<void(std::string)> procedure, std::string argument) {
    UPDATE();
    kov::START(std::move(procedure), SiblingStack, std::move(argument));
    RESET(false);
}

} // namespace module
