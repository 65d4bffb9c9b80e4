/*
 * Runs a purchase-order header browse described by a HeaderBrowseSpec. run_header_browse builds
 * the window, binds each order's locator field and the choice control, then runs a
 * HeaderBrowseWindow. That window opens the spec's files and builds a HeaderList over PO03POHEADER
 * with one sort order, step and incremental locator per spec order; it also wires whichever
 * insert, change, delete and select buttons the spec names. HeaderList maps the current tab to a
 * sort order and reapplies the choice's filter only when it has changed. It also fills each row's
 * status text from the spec's legend and bands the rows. Both objects keep the spec by reference,
 * so it must outlive the run.
 */
#include "purchasing/common/HeaderBrowse.h"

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

namespace purchasing {

namespace {

using purchasing::Band;

// The row every header browse shows: location, number, vendor, address, date, total, the status
// text and the status code, with the status text bound under the name the filter may use.
void add_header_row(BROWSECLASS& browse, kov::Str<40>& status_text, const std::string& status_name) {
    browse.ADDFIELD(POH.LOCATION);
    browse.ADDFIELD(POH.PONUMBER);
    browse.ADDFIELD(POH.VENDCODE);
    browse.ADDFIELD(POH.ADDRESSCODE);
    browse.ADDFIELD(POH.DATE);
    browse.ADDFIELD(POH.TOTALCOST);
    browse.ADDFIELD(status_text);
    browse.ADDFIELD(POH.Status);
    browse.BIND(status_name, kov::FieldRef(status_text));
}

// The toolbar's Select twin (numbered 1000 above it) shows and hides with the window's Select
// button; no-op when the browse has no Select button or the window no twin.
void follow_select_with_toolbar_twin(kov::Window& w, int select_control) {
    // For example, Select control 12 has its twin at 1012; hide is called only when the two
    // controls' hidden states differ.
    const int twin = select_control + 1000;
    if (select_control && w.exists(twin) && w.control(twin).hidden != w.control(select_control).hidden)
        w.hide(twin, w.control(select_control).hidden);
}

// The browse's own object: the status text and banding of each row, the order from the tab
// (with the choice's filter when there is one) and the form's run wrapped as the browse asks.
class HeaderList : public BROWSECLASS {
public:
    // applied_ holds one filter per order, indexed by order - 1, so order numbers run from 1 to
    // orders.size(). Each starts as an empty string.
    explicit HeaderList(const HeaderBrowseSpec& plan) : plan_(plan), applied_(plan.orders.size()) {}
    int sheet = 0;

    // sheet must be set, as set_up_browse does, before the first call.
    int tab() const { return window()->control(sheet).tab; }

    void SETQUEUERECORD() override {
        // status_text is set before the base call fills the row. A status code with no legend
        // leaves the previous row's text in place.
        if (const std::optional<std::string_view> text = plan_.legend(POH.Status.clip()))
            *plan_.status_text = *text;
        BROWSECLASS::SETQUEUERECORD();
        BANDROW(Q, CURRENTCHOICE(), kov::ColourNone, Band);
    }
    void FETCH(int direction) override {
        BROWSECLASS::FETCH(direction);
        BANDROWS(kov::ColourNone, Band);
    }
    // If the choice's filter equals the one this order last applied, only the sort is set.
    // Otherwise it switches to the order, applies and records the filter, and forces a reset. For
    // example, tab 2 mapped to order 3 with the filter changed from X to Y gives SETSORT(3),
    // SETFILTER(Y), applied_[2] = Y, SETSORT(3, true).
    std::uint8_t RESETSORT(bool force) override {
        const int order = order_of_tab(tab());
        if (!plan_.choice) return SETSORT(order, force);
        const std::string filter = plan_.choice->filter();
        std::string& applied = applied_[static_cast<std::size_t>(order - 1)];
        if (applied == filter) return SETSORT(order, force);
        // SETFILTER acts on the current order, so the switch to the new order must come first.
        if (order != CURRENTORDER()) SETSORT(order);
        SETFILTER(filter);
        applied = filter;
        return SETSORT(order, true);
    }
    // before_form sees the tab before the form runs. Afterwards, when shown_last answers true and
    // the header keyed by PKLOCPONUM can still be fetched, the list is reset onto it. Focus
    // returns to the list if the window is still open.
    std::int32_t ASK(std::int32_t request) override {
        if (plan_.before_form) plan_.before_form(tab());
        const std::int32_t response = BROWSECLASS::ASK(request);
        if (plan_.shown_last) {
            if (plan_.shown_last() && ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM) == 0) ResetFromFile();
            if (window() && window()->is_open()) window()->select(list());
        }
        return response;
    }
    void UpdateWindow() override {
        BROWSECLASS::UpdateWindow();
        // The toolbar's Select twin follows the window's Select button.
        follow_select_with_toolbar_twin(*window(), SelectControl);
    }

private:
    // Tabs 1 to order_of_tab.size() map through the table, while tab 0, a negative tab (huge once
    // cast) or one past the end falls back to the last order. For example, with table {1,2} and 3
    // orders, tab 2 gives 2 and tab 5 gives 3.
    int order_of_tab(int tab) const {
        const std::size_t t = static_cast<std::size_t>(tab);
        return t >= 1 && t <= plan_.order_of_tab.size() ? plan_.order_of_tab[t - 1]
                                                        : static_cast<int>(plan_.orders.size());
    }

    const HeaderBrowseSpec& plan_;
    std::vector<std::string> applied_; // the choice's filter each order lists with
};

class HeaderBrowseWindow : public module::WindowFrame {
public:
    HeaderBrowseWindow(kov::Window& w, const HeaderBrowseSpec& plan)
        : WindowFrame(w, setup(plan)), list_(plan), plan_(plan) {}

    // Each action whose control was accepted runs first, and one that answers false stops the
    // event with Level.Notify before the frame's own handling. Accepting the choice control
    // reapplies its filter, refreshes the list and puts focus back on it.
    int TAKEACCEPTED() override {
        for (const HeaderBrowseAction& a : plan_.actions)
            if (is(FIELD(), a.control) && !a.run(*this, list_)) return Level.Notify;
        const int rc = WindowFrame::TAKEACCEPTED();
        if (plan_.choice && is(FIELD(), plan_.choice->control)) {
            list_.RESETSORT(true);
            RESET(true);
            window().select(window().number("?Browse:1"));
        }
        return rc;
    }

protected:
    static module::WindowSetup setup(const HeaderBrowseSpec& plan) {
        module::WindowSetup s;
        s.sized_list = "?Browse:1";
        s.procedure = plan.procedure;
        s.kind = module::BrowseWindowKind;
        s.help_topic = plan.help_topic;
        s.close_button = "?Close";
        s.sheet = "?CurrentTab";
        s.menu_level = true;
        return s;
    }
    void set_up() override {
        if (plan_.update) SETRUNTABLE({[this] { plan_.update(list_.tab()); }});
    }
    // Files open in spec order, with related ones marked before opening, and close_files closes
    // them in reverse.
    void open_files() override {
        for (const HeaderBrowseFile& f : plan_.files) {
            if (f.related) f.file->SETOPENRELATED();
            f.file->OPEN();
        }
    }
    void close_files() override {
        for (auto f = plan_.files.rbegin(); f != plan_.files.rend(); ++f)
            f->file->CLOSE();
    }

    void set_up_browse() override {
        kov::Window& w = window();
        if (plan_.choice) plan_.choice->prime();
        list_.sheet = w.number("?CurrentTab");
        list_.INIT(w, w.number("?Browse:1"), ACCESS.PO03POHEADER, this);
        add_header_row(list_, *plan_.status_text, plan_.status_name);
        // Orders are numbered by their position here, from 1, matching applied_ and order_of_tab.
        // Steps and locators are owned by steps_ and locators_, because the list is given only raw
        // pointers.
        for (const HeaderBrowseOrder& o : plan_.orders) {
            list_.ADDSORTORDER(make_step(o), o.key);
            locators_.push_back(std::make_unique<INCREMENTALLOCATORCLASS>());
            list_.ADDLOCATOR(locators_.back().get(), w.number(o.locator), o.field);
            // A fixed filter is set right after its own ADDSORTORDER, so it applies to that order.
            if (!o.filter.empty()) list_.SETFILTER(o.filter);
        }
        // An empty control id maps to 0, which leaves that button unassigned.
        const auto control = [&w](const std::string& id) { return id.empty() ? 0 : w.number(id); };
        list_.InsertControl = control(plan_.insert_button);
        list_.ChangeControl = control(plan_.change_button);
        list_.DeleteControl = control(plan_.delete_button);
        list_.SelectControl = control(plan_.select_button);
        // ASKPROCEDURE is set only when at least one of the insert, change or delete buttons
        // exists.
        if (list_.InsertControl || list_.ChangeControl || list_.DeleteControl) list_.ASKPROCEDURE = 1;
        ADDITEM(list_);
    }
    void after_open() override { RESET(true); }

private:
    // HeaderStep::None gives no step (nullptr). Text steps scroll by ScrollBy::Runtime, and each
    // step made is kept in steps_.
    STEPCLASS* make_step(const HeaderBrowseOrder& o) {
        switch (o.step) {
        case HeaderStep::Text: {
            auto s = std::make_unique<STEPSTRINGCLASS>();
            s->Init(o.step_controls, ScrollBy::Runtime);
            steps_.push_back(std::move(s));
            return steps_.back().get();
        }
        case HeaderStep::Date: {
            auto s = std::make_unique<STEPLONGCLASS>();
            s->Init(o.step_controls);
            steps_.push_back(std::move(s));
            return steps_.back().get();
        }
        case HeaderStep::None:
            break;
        }
        return nullptr;
    }

    // list_ is declared before plan_, so the constructor builds it from the plan parameter rather
    // than from the not-yet-set plan_.
    HeaderList list_;
    const HeaderBrowseSpec& plan_;
    std::vector<std::unique_ptr<STEPCLASS>> steps_;
    std::vector<std::unique_ptr<INCREMENTALLOCATORCLASS>> locators_;
};

} // namespace

// Locator fields and the choice field are bound to the window before the frame runs.
std::int32_t run_header_browse(const kov::WindowDecl& decl, const HeaderBrowseSpec& plan) {
    kov::Window w(decl);
    for (const HeaderBrowseOrder& o : plan.orders)
        w.bind(o.locator, o.field);
    if (plan.choice) w.bind(plan.choice->control, plan.choice->field);
    std::int32_t response = kov::RequestCancelled;
    {
        // The block ends the window object's life before the response is stored in GLOBALRESPONSE.
        HeaderBrowseWindow window(w, plan);
        response = window.RUN();
    }
    GLOBALRESPONSE = response;
    return response;
}

} // namespace purchasing
