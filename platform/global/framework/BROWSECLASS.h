// A browse: a list control showing one page of a data file's records in one of several sort
// orders, kept in step with the file as the person scrolls, types and updates.
//
//     BROWSECLASS Browse;
//     Browse.INIT(window, window.number("?Browse:1"), ACCESS.PO03POHEADER, &Window);
//     Browse.ADDFIELD(POH.LOCATION); ... Browse.ADDFIELD(MOD.Status); Browse.ADDFIELD(POH.Status);
//     Browse.ADDSORTORDER(&StepPonum, POH.AKPONUM);                    // order 1
//     Browse.ADDLOCATOR(&LocPonum, window.number("?POH:PONUMBER"), POH.PONUMBER);
//     Browse.SETFILTER("(POH:Status = 'N' OR POH:Status = 'O')");
//     Window.ADDITEM(Browse);                                            // driven by the manager
//
// Paging. The list holds one page (ITEMS rows). Every read starts from the key position of a row
// on the page (or from an end of the order) through a data-library view, so the database does a
// keyset seek: opening, scrolling, paging and locating cost the same on a file of ten thousand
// records as on one of ten million, and nothing counts or loads the whole order.
//
// Rows. The i-th ADDFIELD fills the i-th column of the list; fields added after the list's last
// column are carried in the row without being shown (a status code). Each row also keeps its
// record's bytes, so a row is found again by its key. Per-cell colours, icons, styles and tips
// are kept for the columns whose format asks for them.
//
// Hooks a procedure overrides:
//   SETQUEUERECORD()  builds the row `Q` from the record buffer and variables (call the base,
//                     then set colours; set variables such as MOD:Status before the base).
//   FETCH(direction)  reads the records the browse asked for into the page; after the base
//                     returns the page is complete, so a procedure recolours rows there.
//   RESETSORT(force)  chooses the order (e.g. from the sheet's tab) and calls SETSORT.
//   RUNUPDATE(request) runs the update procedure (by default the window manager's run table entry
//                     ASKPROCEDURE).
//
// Requests. With InsertControl/ChangeControl/DeleteControl set, those buttons (and the Insert,
// Delete and Ctrl+Enter keys on the list) prime the record buffer and run the update procedure
// with requests 1, 2 and 3; afterwards the list is reloaded and positioned on the record written.
// A browse of a window called to view (6) runs none of them, and its update buttons are disabled.
// SelectControl (and a double-click on a row) answers the selected record when the window was
// called to select (4); otherwise the Select button is hidden and a double-click changes.
#pragma once

#include "platform/global/data/FILEMANAGER.h"
#include "platform/global/framework/LOCATORCLASS.h"
#include "platform/global/framework/STEPCLASS.h"
#include "platform/global/framework/WindowComponent.h"
#include "platform/runtime/ControlList.h"
#include "platform/runtime/FieldRef.h"
#include "platform/runtime/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ViewClass;
class WINDOWMANAGER;

namespace kov {
class Window;
}

// The colours of one cell (ColourNone: the list's default).
struct BROWSECELLCOLOURS {
    kov::Colour NormalFG = kov::ColourNone;
    kov::Colour NormalBG = kov::ColourNone;
    kov::Colour SelectedFG = kov::ColourNone;
    kov::Colour SelectedBG = kov::ColourNone;
};

// One row of the list.
struct BROWSEROW {
    std::vector<kov::Value> FIELDS;         // one per ADDFIELD
    std::vector<BROWSECELLCOLOURS> COLOURS; // one per list column
    std::vector<int> ICONS;                 // one per list column
    std::vector<int> STYLES;                // one per list column
    std::vector<std::string> TIPS;          // one per list column
    std::vector<unsigned char> RECORD;      // the record's bytes, as read
    long long POSITION = 0;                 // the record's row id in its file
};

namespace kov {
inline constexpr int FillForward = 1;
inline constexpr int FillBackward = 2;
} // namespace kov

class BROWSECLASS : public WindowComponent {
public:
    BROWSECLASS();
    ~BROWSECLASS() override;
    BROWSECLASS(const BROWSECLASS&) = delete;
    BROWSECLASS& operator=(const BROWSECLASS&) = delete;

    // ---- Set-up
    // `list`: the list control (declared immediate, so it reports moves past its page);
    // `manager`: the window's manager, or none when a procedure drives TAKEEVENT itself.
    void INIT(kov::Window& window, int list, FILEMANAGER& primary, WINDOWMANAGER* manager = nullptr);
    void KILL();
    // A column's value (or a carried value): a field of the primary record or a variable.
    void ADDFIELD(const kov::FieldRef& source);
    template <class T>
    void ADDFIELD(T& source) {
        ADDFIELD(kov::FieldRef(source));
    }
    // A name the filters may use besides the file's fields ("MOD:Status").
    void BIND(std::string_view name, const kov::FieldRef& variable);
    // A new sort order over `key` (its number is answered, 1 for the first); `step` may be null.
    int ADDSORTORDER(STEPCLASS* step, const kov::Key& key);
    // The locator of the last order added; `control` is its entry (0: none).
    void ADDLOCATOR(LOCATORCLASS* locator, int control, const kov::FieldRef& free, bool nocase = true);
    // Limits the last order added to records whose `field` ("POH:LOCATION") equals the limit
    // variable's value at each reset, or lies between the low and high variables' values.
    void ADDRANGE(std::string_view field, const kov::FieldRef& limit);
    void ADDRANGE(std::string_view field, const kov::FieldRef& low, const kov::FieldRef& high);
    // The filter of the current order, or before the first reset of the last order added (an
    // expression over bound names; "" removes it). Takes effect at the next reset. 0, or an error code when
    // the expression does not parse.
    int SETFILTER(std::string_view expression);
    // Controls: the update buttons, Select, and the run-table entry of the update procedure.
    int InsertControl = 0;
    int ChangeControl = 0;
    int DeleteControl = 0;
    int SelectControl = 0;
    int ASKPROCEDURE = 0;
    // Rows a page holds (from the list's height at INIT; a procedure may change it before the
    // first reset).
    int ITEMS = 0;
    // The request the window works for (taken from the manager at INIT; 0 otherwise).
    std::int32_t REQUEST = 0;
    // A browse reset always rereads (as when a procedure asks for a forced reset).
    bool ALWAYSRESET = false;

    // ---- Orders and positioning
    // Chooses order n (1-based); reloads when it changed or `force`. 1 when it reloaded.
    std::uint8_t SETSORT(int order, bool force = false);
    virtual std::uint8_t RESETSORT(bool force);
    int CURRENTORDER() const { return current_order_; }
    // Reloads the page around the record in the primary buffer and selects it (after a form
    // wrote it, or when a procedure fetched a record to show).
    void ResetFromFile();
    // Rereads the page from its present top row, keeping the selection's place.
    void ResetQueue();
    // Positions on the free component's value in the buffer (what a locator asks for).
    void TAKELOCATE();
    // Scrolling, as the list's events ask: one row, one page, or to an end.
    void ScrollOne(int direction);
    void ScrollPage(int direction);
    void ScrollEnd(int direction);
    // The scroll thumb was dragged to `percentile` (0..100).
    void TakeScrollDrag(int percentile);
    int THUMB() const { return thumb_; }

    // ---- The page
    BROWSEROW Q; // the row being built by SETQUEUERECORD
    const std::vector<BROWSEROW>& ROWS() const { return rows_; }
    int RECORDS() const { return static_cast<int>(rows_.size()); }
    int CURRENTCHOICE() const; // the selected row, 0 when none
    void SELECTROW(int row);
    // Recolours the normal background of every column of every row by the row's position:
    // odd rows `odd`, even rows `even` (ColourNone: the list's default).
    void BANDROWS(kov::Colour odd, kov::Colour even);
    void BANDROW(BROWSEROW& row, int position, kov::Colour odd, kov::Colour even) const;

    // ---- Records of the selected row
    // Loads the selected row's record into the primary buffer, read again from the file (the
    // listed bytes when it is gone). 0, or the file's error code.
    int UpdateViewRecord();
    // Copies the selected row's values back into the variables it was built from (fields of the
    // primary record come from UpdateViewRecord).
    void UpdateBuffer();
    // The selection moved: UpdateViewRecord and UpdateBuffer, then the window shows the buffers.
    virtual void TakeNewSelection();

    // ---- Requests
    // Primes the buffer for the request, runs the update procedure, then reloads and positions.
    // Answers the update procedure's response (RequestCancelled when nothing ran).
    virtual std::int32_t ASK(std::int32_t request);
    virtual std::int32_t RUNUPDATE(std::int32_t request);
    // Insert: the buffer was cleared and the range fields set; fill defaults here.
    virtual void PRIMERECORD() {}
    // Select: the selected record is answered and the window closes with RequestCompleted.
    virtual void TAKESELECT();
    std::int32_t RESPONSE = 0; // without a manager: what Select answered

    // ---- Hooks
    virtual void SETQUEUERECORD();
    virtual void FETCH(int direction);
    // The whole event handling, for procedures that drive the browse without a manager. 5 when
    // the event was the browse's and has been handled, else 0.
    virtual int TAKEEVENT();
    // Keys on the list (locators, Insert, Delete, Ctrl+Enter). 1 when taken.
    virtual std::uint8_t TakeKey();
    // Puts the selection and locator text on screen, hides Select unless selecting.
    virtual void UpdateWindow();

    // ---- WindowComponent
    void attach(WINDOWMANAGER& manager) override;
    void prepare_event() override;
    int take_event() override;
    void set_alerts() override;
    void reset(bool force) override { RESETSORT(force || ALWAYSRESET); }
    void update() override;
    void update_window() override { UpdateWindow(); }
    void kill() override { KILL(); }

    kov::Window* window() const { return window_; }
    int list() const { return list_; }
    FILEMANAGER* primary() const { return primary_; }

private:
    struct Range {
        std::string field;
        kov::FieldRef low, high;
    };
    struct Order {
        kov::Key key;
        int key_index = -1;
        STEPCLASS* step = nullptr;
        LOCATORCLASS* locator = nullptr;
        std::string filter;
        std::vector<Range> ranges;
    };
    struct Binding {
        std::string name;
        kov::FieldRef variable;
    };
    struct Pending {
        enum class From { Start, End, After, Before, Position } from = From::Start;
        int count = 0;
        std::size_t parts = 0;             // Position: the key components positioned on
        std::vector<unsigned char> record; // After, Before, Position: where reads start
        long long rid = 0;                 // After, Before: the row at the start
    };
    class RowSource;

    Order* order();
    std::unique_ptr<ViewClass> open_view(int& error);
    // Reports a read of the file that failed with `code`, in the driver's own words and code
    // when the driver failed (a damaged page), else with the runtime's text and `detail`.
    void report_read_error(int code, std::string_view detail = {});
    // Reads up to `count` records of the current order into rows, as `pending` says.
    std::vector<BROWSEROW> read(const Pending& pending);
    BROWSEROW build_row();
    void fill(const Pending& pending, int direction);
    void fill_around(const std::vector<unsigned char>& record, long long rid, std::size_t parts, int keep_at);
    void after_fill();
    void set_thumb();
    // ITEMS follows the list's height when it was taken from it; true when it changed.
    bool follow_list_height();
    void set_limits();
    void prime_ranges();
    bool in_primary(const kov::FieldRef& f) const;
    std::size_t free_part() const;
    kov::FieldRef key_field(std::size_t part) const;
    std::vector<unsigned char> buffer_bytes() const;

    kov::Window* window_ = nullptr;
    WINDOWMANAGER* manager_ = nullptr;
    FILEMANAGER* primary_ = nullptr;
    int list_ = 0;
    std::vector<kov::FieldRef> fields_;
    std::vector<Binding> bindings_;
    std::vector<Order> orders_;
    int current_order_ = 0;
    bool loaded_ = false;
    std::vector<BROWSEROW> rows_;
    std::vector<BROWSEROW> fetched_; // what the last read brought, for FETCH
    int fetched_count_ = 0;
    Pending pending_;
    int thumb_ = 0;
    int derived_items_ = 0; // ITEMS as INIT took it from the list's height
    std::unique_ptr<RowSource> source_;
};
