/*
 * Runs a browse of PO03POHEADER whose sort orders, locators, filter, status legend and buttons all
 * come from a HeaderBrowseSpec. StatusBrowseWindow adds the file handling, list sizing and setup
 * of the shared window frame. StatusBrowse sets each row's status text from the legend, bands the
 * rows and maps the current tab to a sort order. RunHeaderStatusBrowse binds the POH fields to the
 * window's controls before the frame is built.
 */
#include "purchasing/inquiry/HeaderStatusBrowse.h"

#include "common/AutoSizeListBoxClass.h"
#include "common/WindowFrame.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/framework/BROWSECLASS.h"
#include "platform/global/framework/INCREMENTALLOCATORCLASS.h"
#include "platform/global/framework/STEPLONGCLASS.h"
#include "platform/global/framework/STEPSTRINGCLASS.h"
#include "platform/runtime/Window.h"
#include "purchasing/common/HeaderBrowseRow.h"

#include <memory>

namespace receipts {

namespace {

using entry::Band;

class StatusBrowse : public BROWSECLASS {
public:
    explicit StatusBrowse(const HeaderBrowseSpec& spec) : spec_(spec) {}
    int sheet = 0;

    // The status text is set from this record's code before the base call builds the queue entry;
    // the entry just queued is then banded.
    void SETQUEUERECORD() override {
        *spec_.status_text = spec_.legend(POH.Status.clip());
        BROWSECLASS::SETQUEUERECORD();
        BANDROW(Q, CURRENTCHOICE(), kov::ColourNone, Band);
    }
    // Every fetch can replace the visible page, so all rows are banded again afterwards.
    void FETCH(int direction) override {
        BROWSECLASS::FETCH(direction);
        BANDROWS(kov::ColourNone, Band);
    }
    // Tab n picks order_of_tab[n-1]; with {2,1,3}, tab 1 sorts by order 2. Tab 0, a tab past the
    // table or an empty table falls to orders.size(), so with three orders it gives 3. A negative
    // tab turns into a huge size_t and falls to that default too.
    std::uint8_t RESETSORT(bool force) override {
        const int tab = window()->control(sheet).tab;
        const std::size_t t = static_cast<std::size_t>(tab);
        const int order = t >= 1 && t <= spec_.order_of_tab.size() ? spec_.order_of_tab[t - 1]
                                                                   : static_cast<int>(spec_.orders.size());
        return SETSORT(order, force);
    }
    void UpdateWindow() override {
        BROWSECLASS::UpdateWindow();
        entry::FollowSelectWithToolbarTwin(*window(), SelectControl);
    }

private:
    // Held by reference, so the spec must outlive the browse and its window.
    const HeaderBrowseSpec& spec_;
};

class StatusBrowseWindow : public module::WindowFrame {
public:
    StatusBrowseWindow(kov::Window& w, const HeaderBrowseSpec& spec)
        : WindowFrame(w, Setup(spec)), Browse(spec), spec_(spec) {}

    StatusBrowse Browse;

protected:
    // Static, because it runs in the base initialiser, before Browse and spec_ exist.
    static module::WindowSetup Setup(const HeaderBrowseSpec& spec) {
        module::WindowSetup s;
        s.procedure = spec.procedure;
        s.kind = module::BrowseWindowKind;
        s.help_topic = spec.help_topic;
        s.close_button = "?Close";
        s.sheet = "?CurrentTab";
        s.menu_level = true;
        return s;
    }
    void set_up() override {
        // The update procedure is registered only when the spec has one.
        if (spec_.update) SETRUNTABLE({spec_.update});
    }
    void open_files() override { RELATE.PO03POHEADER.OPEN(); }
    void close_files() override { RELATE.PO03POHEADER.CLOSE(); }

    void set_up_browse() override {
        kov::Window& w = window();
        Browse.sheet = w.number("?CurrentTab");
        Browse.INIT(w, w.number("?Browse:1"), ACCESS.PO03POHEADER, this);
        entry::AddHeaderBrowseRow(Browse, *spec_.status_text, spec_.status_name);
        for (const HeaderBrowseOrder& o : spec_.orders) {
            // The browse is given raw step pointers, while steps_ owns the objects; they live as
            // long as the window, and moving the unique_ptr into the vector keeps each address.
            STEPCLASS* step = nullptr;
            if (o.by_date) {
                auto s = std::make_unique<STEPLONGCLASS>();
                // Given controls win. Otherwise a date step gets only its direction (Descending or
                // 0).
                s->Init(o.step_controls >= 0 ? static_cast<std::uint8_t>(o.step_controls)
                        : o.descending       ? ScrollSort::Descending
                                             : 0);
                step = s.get();
                steps_.push_back(std::move(s));
            } else {
                auto s = std::make_unique<STEPSTRINGCLASS>();
                // Given controls win. Otherwise a text step allows letters and digits and scrolls
                // by runtime.
                s->Init(o.step_controls >= 0 ? static_cast<std::uint8_t>(o.step_controls)
                                             : ScrollSort::AllowAlpha | ScrollSort::AllowNumeric,
                        ScrollBy::Runtime);
                step = s.get();
                steps_.push_back(std::move(s));
            }
            Browse.ADDSORTORDER(step, *o.key);
            locators_.push_back(std::make_unique<INCREMENTALLOCATORCLASS>());
            // A date order locates on POH.DATE. A text order uses POH.VENDCODE only when its
            // locator control is "?POH:VENDCODE"; every other text order uses POH.PONUMBER.
            const kov::FieldRef free = o.by_date ? kov::FieldRef(POH.DATE)
                                       : std::string_view(o.locator) == "?POH:VENDCODE"
                                           ? kov::FieldRef(POH.VENDCODE)
                                           : kov::FieldRef(POH.PONUMBER);
            Browse.ADDLOCATOR(locators_.back().get(), w.number(o.locator), free);
            // It runs once per order, so each order added gets the spec's one filter.
            Browse.SETFILTER(spec_.filter);
        }
        // With a change button, ASKPROCEDURE is set to 1 so the browse may call its update
        // procedure.
        if (!spec_.change_button.empty()) {
            Browse.ChangeControl = w.number(spec_.change_button);
            Browse.ASKPROCEDURE = 1;
        }
        if (!spec_.select_button.empty()) Browse.SelectControl = w.number(spec_.select_button);
        ADDITEM(Browse);
    }
    void after_open() override { RESET(true); }

    void init_list_sizing() override {
        ListSizing.UseWindow(&window());
        ListSizing.AddListBox(window().number("?Browse:1"));
    }
    bool take_list_sizing_event() override { return ListSizing.TakeEvent() != 0; }
    void kill_list_sizing() override { ListSizing.Kill(); }

private:
    const HeaderBrowseSpec& spec_;
    std::vector<std::unique_ptr<STEPCLASS>> steps_;
    std::vector<std::unique_ptr<INCREMENTALLOCATORCLASS>> locators_;
    module::AutoSizeListBoxClass ListSizing;
};

} // namespace

// The frame lives in its own scope, so it is destroyed before the response is published. If RUN
// never answers, the response stays RequestCancelled.
std::int32_t RunHeaderStatusBrowse(const kov::WindowDecl& decl, const HeaderBrowseSpec& spec) {
    kov::Window w(decl);
    w.bind("?POH:PONUMBER", kov::FieldRef(POH.PONUMBER));
    w.bind("?POH:VENDCODE", kov::FieldRef(POH.VENDCODE));
    w.bind("?POH:DATE", kov::FieldRef(POH.DATE));
    std::int32_t response = kov::RequestCancelled;
    {
        StatusBrowseWindow window(w, spec);
        response = window.RUN();
    }
    GLOBALRESPONSE = response;
    return response;
}

} // namespace receipts
