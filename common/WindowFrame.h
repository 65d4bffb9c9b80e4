// The frame every window procedure of the library follows, written once.
//
// A procedure derives its `Window` object from WindowFrame, fills a WindowSetup, and overrides
// only the hooks its window needs; INIT and KILL run the frame's steps in their fixed order and
// call the hooks at their places:
//
//   INIT:  name the procedure to ModuleErrors; take GLOBALREQUEST; the manager's INIT; first
//          field, VCRREQUEST and ModuleErrors; set_up() (bind filter names, register history,
//          update file, line list ...); the toolbar; clear GLOBALREQUEST and GLOBALRESPONSE;
//          the close button; open_files(); set_up_browse(); before_open() (forms prime the
//          record here: non-zero ends INIT with that answer); OPEN; init_hook() (true ends INIT
//          with 0); after_open() (orders, locators, filters, a form's own opening steps); the
//          stored position from ModuleINI; styling; toolbar targets and SETALERTS; list sizing;
//          help ("kov.chm"); key navigation with every command button excluded but the ones
//          the setup keeps.
//   KILL:  the manager's KILL; close_files() when the files were opened; list sizing; the
//          position into ModuleINI when the window was opened; clear the procedure name; help.
//
// The procedure body is then:
//   Window w(UpdatePO03PurOrdersWindow()); ...bind...;  UpdateForm ThisWindow(w);
//   GLOBALRESPONSE = ThisWindow.RUN();
#pragma once

#include "common/KeyNavigationClass.h"
#include "platform/global/framework/TOOLBARCLASS.h"
#include "platform/global/framework/TOOLBARUPDATECLASS.h"
#include "platform/global/framework/WINDOWMANAGER.h"
#include "platform/help/tagHTMLHelp.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace module {

class AutoSizeListBoxClass;

// The window kinds the styling object tells apart.
enum WindowKind : int { BrowseWindowKind = 1, LineFormWindowKind = 2, OtherWindowKind = 4 };

struct WindowSetup {
    std::string procedure;      // "UpdatePO03PurOrders": error handler and INI position
    int kind = OtherWindowKind; // for ThisMakeover
    std::string help_topic;     // "EnterModifyPOs.htm"; empty: none
    std::string help_button = "?Help";
    std::string close_button;                   // "?Cancel" (answers 2) or a browse's "?Close"
    std::string first_field;                    // selected when the window opens; empty: the first tab stop
    std::string sheet;                          // the sheet whose tab the styling object follows
    bool menu_level = false;                    // listed in TCB_WINDOWOPENQUE while open
    std::vector<std::string> navigable_buttons; // command buttons left in key navigation
    std::string sized_list; // the list whose columns the person may fit to their text; empty: none
};

// Something every window of one library does besides the frame (VORNEX's field highlight):
// the library points LibraryWindowHooks at its own object; TAMBRILL leaves it null.
class LibraryWindowHook {
public:
    virtual ~LibraryWindowHook() = default;
    virtual void init(WINDOWMANAGER& /*window*/) {}
    // True when the event was the hook's alone (the window then answers Level.Notify).
    virtual bool take_event(WINDOWMANAGER& /*window*/) { return false; }
    virtual void kill(WINDOWMANAGER& /*window*/) {}
};
extern LibraryWindowHook* LibraryWindowHooks;

class WindowFrame : public WINDOWMANAGER {
public:
    WindowFrame(kov::Window& window, WindowSetup setup);
    ~WindowFrame() override;

    const WindowSetup& setup() const { return setup_; }

    // Is `control` (an event's field, FIELD() or a selection) the control named `id`? Never true
    // for control 0 or a name the window does not have. The one way a window asks this.
    bool is(int control, std::string_view id) const;

    int INIT() override;
    int KILL() override;
    int TAKEEVENT() override;
    int TAKEACCEPTED() override;
    int TAKENEWSELECTION() override;
    int TAKEWINDOWEVENT() override;

    // ---- The numbered run table
    // Entry n is called by RUN(n, request). A table of one entry answers every number (a browse
    // runs its one form for insert, change and delete alike). An entry that takes an argument
    // reads it when called, so it is always fresh from the buffers.
    void SETRUNTABLE(std::vector<std::function<void()>> table) { runs_ = std::move(table); }
    using WINDOWMANAGER::RUN;
    std::int32_t RUN(int number, std::int32_t request) override;

    // ---- Sibling procedures on their own thread (the window does not wait for them)
    void STARTSIBLING(std::function<void()> procedure);
    void STARTSIBLING(std::function<void(std::string)> procedure, std::string argument);
    static constexpr std::size_t SiblingStack = 25000;

    // ---- Objects every window owns
    KeyNavigationClass KeyNav;
    TOOLBARCLASS Toolbar;
    TOOLBARUPDATECLASS UpdateTarget; // the toolbar's target on windows with an update file
    std::unique_ptr<tagHTMLHelp> Help;
    int tab_value = 0; // the styling object's tab value
    int kept1 = 0;     // the two values its TAKEEVENT keeps
    int kept2 = 0;

protected:
    // Hooks at the frame's places (see the file head). Defaults do nothing.
    virtual void set_up() {}
    virtual void open_files() {}
    virtual void close_files() {}
    virtual void set_up_browse() {}
    virtual int before_open() { return 0; }
    virtual bool init_hook() { return false; }
    virtual void after_open() {}
    // Default: a window with an update file (a form) gets the previous/next record keys.
    virtual void add_toolbar_targets();

private:
    int control(const std::string& id) const;
    void list_open_window();
    void unlist_open_window();

    WindowSetup setup_;
    std::unique_ptr<AutoSizeListBoxClass> list_sizing_; // for setup_.sized_list
    std::vector<std::function<void()>> runs_;
    bool listed_ = false;
};

} // namespace module
