/*
 * Shows one file's records as a paged list: a ViewClass opened on the current order reads a page,
 * which is kept as BROWSEROW copies holding display values, whole record bytes and row id, and
 * RowSource hands these to the window's list. Set-up runs in order: INIT binds the window and
 * primary file, then each ADDSORTORDER opens an order that the following ADDLOCATOR, ADDRANGE and
 * SETFILTER calls attach to. Scrolls, sorts, locates and updates all build a Pending request and
 * pass it through fill and FETCH, which replace or extend rows_ and trim it to ITEMS rows.
 * after_fill then moves the scroll thumb and copies the selected row back into the primary buffer.
 * set_limits and set_thumb borrow that buffer, because key_field reads from it, and they restore
 * it afterwards.
 */
#include "platform/global/framework/BROWSECLASS.h"

#include "platform/global/ERRORCLASS.h"
#include "platform/global/Globals.h"
#include "platform/global/data/ViewClass.h"
#include "platform/global/framework/WINDOWMANAGER.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Window.h"

#include <algorithm>
#include <cstring>

using kov::Value;

namespace {
// The rows a list's height shows, as the page size of a browse that takes it from the list.
int rows_fitting(const kov::Window& window, int list) {
    // For example, a list 95 units tall gives 9 rows, and a list under 10 units still gives 1, so
    // a page is never empty.
    return std::max(1, window.control(list).at.height / 10);
}
} // namespace

// The list's rows, laid out as the list's format expects them: per column its value, then the
// colour, icon, style and tip fields it asks for; carried fields after the last column.
class BROWSECLASS::RowSource : public kov::ListSource {
public:
    // The browse builds this with *this and owns it through source_, so the reference never
    // outlives the browse.
    explicit RowSource(const BROWSECLASS& b) : b_(b) {}
    int row_count() const override { return static_cast<int>(b_.rows_.size()); }
    // Field numbers are 1-based and walk the format's columns: each column takes one number for
    // its value, four for colours if it has them, then one each for icon, style and tip. For
    // example, with two columns where the first has colours and a tip: f=1 is column 1's value, 2
    // to 5 its colours, 6 its tip, 7 column 2's value, and 8 the first carried field, FIELDS[2].
    Value field(int row, int f) const override {
        // Rows and field numbers out of range give an empty Value instead of reading past rows_.
        if (row < 1 || row > row_count() || f < 1) return Value();
        const BROWSEROW& r = b_.rows_[static_cast<std::size_t>(row - 1)];
        const auto& columns = b_.window_->control(b_.list_).format.columns;
        int n = 1;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const kov::ListColumn& col = columns[c];
            // A column beyond the fields the browse was given shows empty.
            if (f == n) return c < r.FIELDS.size() ? r.FIELDS[c] : Value();
            ++n;
            if (col.colours) {
                if (f >= n && f < n + 4) {
                    // build_row sizes COLOURS, ICONS, STYLES and TIPS to the list's column count,
                    // so c indexes them directly.
                    const BROWSECELLCOLOURS& k = r.COLOURS[c];
                    kov::Colour v[] = {k.NormalFG, k.NormalBG, k.SelectedFG, k.SelectedBG};
                    return Value(static_cast<long long>(v[f - n]));
                }
                n += 4;
            }
            if (col.icon) {
                if (f == n) return Value(static_cast<long long>(r.ICONS[c]));
                ++n;
            }
            if (col.style) {
                if (f == n) return Value(static_cast<long long>(r.STYLES[c]));
                ++n;
            }
            if (col.tip) {
                if (f == n) return Value(r.TIPS[c]);
                ++n;
            }
        }
        // After the loop, n is the first number past the last column's extras, so f - n counts
        // from 0 into the FIELDS that follow the column values.
        std::size_t carried = columns.size() + static_cast<std::size_t>(f - n);
        return carried < r.FIELDS.size() ? r.FIELDS[carried] : Value();
    }

private:
    const BROWSECLASS& b_;
};

// source_ is created here so that it exists before INIT binds it to the list.
BROWSECLASS::BROWSECLASS() : source_(std::make_unique<RowSource>(*this)) {}

BROWSECLASS::~BROWSECLASS() {
    // KILL unbinds the row source from the window in the destructor body, which runs before
    // source_ is destroyed, so the list stops reading from it first.
    KILL();
}

// ---- Set-up

void BROWSECLASS::INIT(kov::Window& window, int list, FILEMANAGER& primary, WINDOWMANAGER* manager) {
    window_ = &window;
    list_ = list;
    primary_ = &primary;
    if (manager) attach(*manager);
    // The page size comes from the list only when the procedure set none. derived_items_ remembers
    // that value so follow_list_height can later tell that ITEMS came from the list.
    if (ITEMS <= 0) ITEMS = derived_items_ = rows_fitting(window, list);
    // From here on, the window asks source_ for the rows it draws.
    window.bind_rows(list, source_.get());
}

void BROWSECLASS::KILL() {
    // A list_ of 0 means no list was bound, so there is nothing to unbind.
    if (window_ && list_) window_->bind_rows(list_, nullptr);
    window_ = nullptr;
    rows_.clear();
    // With loaded_ false, the next SETSORT reads again even for the order that is already current.
    loaded_ = false;
}

void BROWSECLASS::ADDFIELD(const kov::FieldRef& source) {
    fields_.push_back(source);
}

void BROWSECLASS::BIND(std::string_view name, const kov::FieldRef& variable) {
    bindings_.push_back({std::string(name), variable});
}

int BROWSECLASS::ADDSORTORDER(STEPCLASS* step, const kov::Key& key) {
    Order o;
    o.key = key;
    // Without a primary file the index is -1, and open_view refuses any order whose index is
    // negative.
    o.key_index = primary_ ? primary_->declaration().key_index(key.name) : -1;
    o.step = step;
    orders_.push_back(std::move(o));
    // The returned 1-based number is the one SETSORT takes.
    return static_cast<int>(orders_.size());
}

void BROWSECLASS::ADDLOCATOR(LOCATORCLASS* locator, int control, const kov::FieldRef& free, bool nocase) {
    // Locators, ranges and set-up filters attach to the last order added, so they must come after
    // its ADDSORTORDER. With no order yet, they are dropped without error.
    if (orders_.empty() || !locator) return;
    locator->Init(control, free, nocase, this);
    orders_.back().locator = locator;
    // The entry reports each change, so the list moves while the person types.
    if (window_ && control && window_->exists(control) && locator->FollowsTyping())
        window_->control(control).immediate = true;
}

void BROWSECLASS::ADDRANGE(std::string_view field, const kov::FieldRef& limit) {
    // One limit used as both low and high fixes the field to a single value, which free_part
    // counts as a fixed key part.
    ADDRANGE(field, limit, limit);
}

void BROWSECLASS::ADDRANGE(std::string_view field, const kov::FieldRef& low, const kov::FieldRef& high) {
    if (orders_.empty()) return;
    orders_.back().ranges.push_back({std::string(field), low, high});
}

int BROWSECLASS::SETFILTER(std::string_view expression) {
    // While the procedure sets the browse up, each filter belongs to the order it just added.
    Order* o = loaded_ ? order() : (orders_.empty() ? nullptr : &orders_.back());
    if (!o) return kov::ErrFileSystem;
    std::string text(expression);
    // A blank or all-space expression skips parsing and is stored, clearing the filter. A failed
    // parse returns ErrFileSystem and leaves the old filter in place.
    if (text.find_first_not_of(' ') != std::string::npos && !kov::parse_expression(text).ok)
        return kov::ErrFileSystem;
    o->filter = std::move(text);
    return 0;
}

BROWSECLASS::Order* BROWSECLASS::order() {
    if (orders_.empty()) return nullptr;
    // An out-of-range number falls back to order 1, but only the unset 0 is written back. For
    // example, 5 with three orders reads order 1 and current_order_ stays 5.
    int n = current_order_ >= 1 && current_order_ <= static_cast<int>(orders_.size()) ? current_order_ : 1;
    if (current_order_ == 0) current_order_ = n;
    return &orders_[static_cast<std::size_t>(n - 1)];
}

// ---- Reading

std::unique_ptr<ViewClass> BROWSECLASS::open_view(int& error) {
    // The view is built even on failure, so the caller always gets a non-null pointer and checks
    // error instead.
    auto v = std::make_unique<ViewClass>(*primary_);
    Order* o = order();
    error = 0;
    if (!o || o->key_index < 0) {
        error = kov::ErrFileSystem;
        return v;
    }
    v->SETORDER(o->key);
    for (const Binding& b : bindings_)
        v->BIND(b.name, b.variable);
    for (const Range& r : o->ranges)
        if (int e = v->ADDRANGE(r.field, r.low.get(), r.high.get())) error = e;
    if (!o->filter.empty())
        if (int e = v->SETFILTER(o->filter)) error = e;
    if (!error) error = v->OPEN();
    if (error) report_read_error(error, "browse: " + o->filter);
    return v;
}

void BROWSECLASS::report_read_error(int code, std::string_view detail) {
    if (!primary_->errors()) return;
    // When the file itself holds the same code together with a driver code, the driver's message
    // is passed on; otherwise the given detail is.
    if (primary_->ERRORCODE() == code && primary_->DRIVERCODE() != 0)
        primary_->errors()->THROWFILE(code, primary_->name(), primary_->ERROR(), primary_->DRIVERCODE());
    else
        primary_->errors()->THROWFILE(code, primary_->name(), detail);
}

std::vector<unsigned char> BROWSECLASS::buffer_bytes() const {
    const auto* b = static_cast<const unsigned char*>(primary_->buffer());
    // Copies record_size bytes, so each row keeps its own record while the buffer moves on to the
    // next one.
    return {b, b + primary_->declaration().record_size};
}

BROWSEROW BROWSECLASS::build_row() {
    std::size_t columns = window_ ? window_->control(list_).format.columns.size() : 0;
    // Q is the member the SETQUEUERECORD hook fills. It is reset for each row so colours, icons
    // and tips from the previous row do not carry over.
    Q = BROWSEROW{};
    Q.FIELDS.resize(fields_.size());
    Q.COLOURS.resize(columns);
    Q.ICONS.resize(columns);
    Q.STYLES.resize(columns);
    Q.TIPS.resize(columns);
    SETQUEUERECORD();
    Q.RECORD = buffer_bytes();
    // The row id is used to position after or before this row and to find it again on a refill.
    Q.POSITION = primary_->current_row();
    return Q;
}

std::vector<BROWSEROW> BROWSECLASS::read(const Pending& p) {
    std::vector<BROWSEROW> out;
    if (p.count <= 0 || !primary_) return out;
    int error = 0;
    std::unique_ptr<ViewClass> v = open_view(error);
    if (error) return out;
    bool forward =
        p.from == Pending::From::Start || p.from == Pending::From::After || p.from == Pending::From::Position;
    // Reading after (before) a row goes on from its key value and row id: the rows up to it never
    // come back from the database, whether it is still there or not.
    if (p.from == Pending::From::Position)
        v->position_at(p.record.data(), p.parts);
    else if (p.from == Pending::From::After || p.from == Pending::From::Before)
        v->position_after(p.record.data(), p.rid);
    // Reads End and Before go backwards with PREVIOUS; the others go forwards with NEXT.
    v->first_page(static_cast<std::size_t>(p.count));
    out.reserve(static_cast<std::size_t>(p.count));
    while (static_cast<int>(out.size()) < p.count) {
        int rc = forward ? v->NEXT() : v->PREVIOUS();
        if (rc != 0) {
            // ErrRecordNotAvailable is the normal end of the order. Other errors are reported, and
            // the rows read so far are kept.
            if (rc != kov::ErrRecordNotAvailable) report_read_error(rc);
            break;
        }
        out.push_back(build_row());
    }
    v->CLOSE();
    return out;
}

void BROWSECLASS::FETCH(int /*direction*/) {
    fetched_ = read(pending_);
    // fetched_count_ survives the clear below, so fill_around and ScrollPage can learn how many
    // rows actually came.
    fetched_count_ = static_cast<int>(fetched_.size());
    const std::size_t items = static_cast<std::size_t>(std::max(1, ITEMS));
    switch (pending_.from) {
    case Pending::From::Start:
    case Pending::From::Position:
        rows_ = std::move(fetched_);
        break;
    case Pending::From::End:
        // Rows read from the end arrive last-first, so they are reversed into order.
        std::reverse(fetched_.begin(), fetched_.end());
        rows_ = std::move(fetched_);
        break;
    case Pending::From::After:
        for (BROWSEROW& r : fetched_)
            rows_.push_back(std::move(r));
        // The page keeps its last ITEMS rows. For example, with ITEMS 10 and 3 new rows, the first
        // 3 old rows go.
        if (rows_.size() > items)
            rows_.erase(rows_.begin(), rows_.end() - static_cast<std::ptrdiff_t>(items));
        break;
    case Pending::From::Before:
        // Rows read before arrive nearest-first, so inserting each at the front leaves them in
        // order: 9, 8, 7 read in turn end up as 7, 8, 9 above the old first row.
        for (BROWSEROW& r : fetched_)
            rows_.insert(rows_.begin(), std::move(r));
        if (rows_.size() > items) rows_.resize(items);
        break;
    }
    fetched_.clear();
}

void BROWSECLASS::fill(const Pending& pending, int direction) {
    pending_ = pending;
    FETCH(direction);
}

// The page around a record: the record (or the first one after it in the order) at row
// `keep_at` when enough records come before it, the rows before it above, and the page full
// from the order's end when too few follow.
void BROWSECLASS::fill_around(const std::vector<unsigned char>& record, long long rid, std::size_t parts,
                              int keep_at) {
    const int items = std::max(1, ITEMS);
    // For example, keep_at 0 becomes 1, and keep_at 15 with 10 items becomes 10.
    keep_at = std::clamp(keep_at, 1, items);
    Pending p;
    p.from = Pending::From::Position;
    p.record = record;
    p.parts = parts;
    p.count = items;
    fill(p, kov::FillForward);
    // Nothing at or after the record: the last page is shown with its last row selected.
    if (rows_.empty()) {
        Pending e;
        e.from = Pending::From::End;
        e.count = items;
        fill(e, kov::FillBackward);
        SELECTROW(RECORDS());
        after_fill();
        return;
    }
    // The target: the record itself when it is on the page, else the first row at the position.
    int target = 1;
    // A rid of 0 matches no row, as in locating and dragging, so the target stays on the first row
    // at the position.
    for (int i = 0; i < RECORDS(); ++i)
        if (rid != 0 && rows_[static_cast<std::size_t>(i)].POSITION == rid) target = i + 1;
    // Rows before the target bring it down to `keep_at`; when the order ends within the page,
    // more come before so the page stays full.
    int want = std::max(keep_at - target, items - RECORDS());
    if (want > 0) {
        Pending b;
        b.from = Pending::From::Before;
        b.record = rows_.front().RECORD;
        b.rid = rows_.front().POSITION;
        b.count = want;
        // Reading before keeps the page at `items` rows by dropping from its end, which never
        // reaches the target: at most `want` rows come, and want <= items - target.
        fill(b, kov::FillBackward);
        // Near the order's start fewer rows than asked may come, so the target moves only by the
        // count actually read.
        target += fetched_count_;
        target = std::min(target, RECORDS());
    }
    SELECTROW(target);
    after_fill();
}

void BROWSECLASS::after_fill() {
    set_thumb();
    // Copies the selected row into the file buffer and the carried fields, so the procedure sees
    // the record the list shows.
    if (CURRENTCHOICE() > 0) {
        UpdateViewRecord();
        UpdateBuffer();
    }
    if (window_ && window_->is_open()) window_->display();
}

void BROWSECLASS::prime_ranges() {
    Order* o = order();
    if (!o) return;
    const kov::FileDecl& d = primary_->declaration();
    for (const Range& r : o->ranges) {
        std::string name = r.field;
        // Any prefix up to a colon is dropped, and the name is compared with the file's fields
        // without regard to case.
        if (auto colon = name.find(':'); colon != std::string::npos) name = name.substr(colon + 1);
        for (const kov::FieldDecl& f : d.fields) {
            if (f.bind && kov::upper(f.name) == kov::upper(name)) {
                // Writes the range's low value into the buffer, so a new record or a locate starts
                // inside the range.
                f.bind(primary_->buffer()).set(r.low.get());
                break;
            }
        }
    }
}

// The key components that ranges fix come first; the locator and the step work on the next one.
std::size_t BROWSECLASS::free_part() const {
    // current_order_ must already be a valid order number, and callers set it before this runs.
    const Order& o = orders_[static_cast<std::size_t>(current_order_ - 1)];
    const kov::KeyDecl& k = primary_->declaration().keys.at(static_cast<std::size_t>(o.key_index));
    std::size_t part = 0;
    while (part < k.parts.size()) {
        bool ranged = false;
        for (const Range& r : o.ranges) {
            std::string name = r.field;
            if (auto colon = name.find(':'); colon != std::string::npos) name = name.substr(colon + 1);
            // Only a range with equal low and high fixes a key part; a span leaves the part free.
            if (kov::upper(name) == kov::upper(k.parts[part].field) && r.low == r.high) ranged = true;
        }
        if (!ranged) break;
        ++part;
    }
    // The result never passes the last part. With a three-part key, two fixed parts give 2, and
    // three fixed parts still give 2.
    return std::min(part, k.parts.empty() ? 0 : k.parts.size() - 1);
}

kov::FieldRef BROWSECLASS::key_field(std::size_t part) const {
    const Order& o = orders_[static_cast<std::size_t>(current_order_ - 1)];
    const kov::FileDecl& d = primary_->declaration();
    const kov::KeyDecl& k = d.keys.at(static_cast<std::size_t>(o.key_index));
    const kov::FieldDecl* f = d.field(k.parts.at(part).field);
    return f && f->bind ? f->bind(primary_->buffer()) : kov::FieldRef();
}

void BROWSECLASS::set_limits() {
    Order* o = order();
    if (!o || !o->step) return;
    // The buffer is saved because each end's record is copied into it so key_field can read the
    // free part.
    std::vector<unsigned char> saved = buffer_bytes();
    Value first, last;
    for (int end = 0; end < 2; ++end) {
        Pending p;
        p.from = end == 0 ? Pending::From::Start : Pending::From::End;
        p.count = 1;
        std::vector<BROWSEROW> r = read(p);
        // An empty order leaves the step's limits unchanged.
        if (r.empty()) return;
        std::memcpy(primary_->buffer(), r.front().RECORD.data(), saved.size());
        (end == 0 ? first : last) = key_field(free_part()).get();
    }
    std::memcpy(primary_->buffer(), saved.data(), saved.size());
    o->step->SetLimits(first, last);
}

void BROWSECLASS::set_thumb() {
    Order* o = order();
    if (!o || !o->step || rows_.empty()) {
        thumb_ = 0;
    } else {
        std::vector<unsigned char> saved = buffer_bytes();
        std::memcpy(primary_->buffer(), rows_.front().RECORD.data(), saved.size());
        // The page's first row stands for the page, and its percentile is held to 0 to 100.
        thumb_ = std::clamp(o->step->GetPercentile(key_field(free_part()).get()), 0, 100);
        std::memcpy(primary_->buffer(), saved.data(), saved.size());
    }
    // The list's scroll bar shows where the page stands in the order.
    if (window_ && window_->exists(list_)) window_->control(list_).thumb = thumb_;
}

// ---- Orders and positioning

std::uint8_t BROWSECLASS::SETSORT(int n, bool force) {
    if (n < 1 || n > static_cast<int>(orders_.size()) || !primary_) return 0;
    follow_list_height(); // a window placed larger than declared before the first page
    bool changed = n != current_order_;
    // The same order already loaded reads nothing and returns 0; any call that reads returns 1.
    if (!changed && !force && loaded_) return 0;
    int sel = CURRENTCHOICE();
    std::vector<unsigned char> record;
    long long rid = 0;
    if (loaded_ && sel > 0) {
        // The selected row is copied while the old order's page is still in rows_.
        record = rows_[static_cast<std::size_t>(sel - 1)].RECORD;
        rid = rows_[static_cast<std::size_t>(sel - 1)].POSITION;
    }
    current_order_ = n;
    if (changed)
        for (Order& o : orders_)
            if (o.locator) o.locator->Set();
    // The limits are read under the new order, since current_order_ was set above.
    set_limits();
    loaded_ = true;
    if (!record.empty()) {
        // The same record stays selected; on another order it comes to the top.
        fill_around(record, rid, 0, changed ? 1 : sel);
    } else {
        Pending p;
        p.from = Pending::From::Start;
        p.count = std::max(1, ITEMS);
        fill(p, kov::FillForward);
        SELECTROW(RECORDS() > 0 ? 1 : 0);
        after_fill();
    }
    return 1;
}

std::uint8_t BROWSECLASS::RESETSORT(bool force) {
    return SETSORT(current_order_ ? current_order_ : 1, force);
}

void BROWSECLASS::ResetFromFile() {
    if (!primary_ || orders_.empty()) return;
    if (current_order_ == 0) current_order_ = 1;
    // The limits are read only on the first load.
    if (!loaded_) set_limits();
    loaded_ = true;
    int sel = std::max(1, CURRENTCHOICE());
    // The page is built around the record in the buffer, so its row id matches the listed copy and
    // that row is selected.
    fill_around(buffer_bytes(), primary_->current_row(), 0, sel);
}

void BROWSECLASS::ResetQueue() {
    if (!loaded_ || rows_.empty()) {
        RESETSORT(true);
        return;
    }
    int sel = std::max(1, CURRENTCHOICE());
    // This is a copy, not a reference, because fill_around replaces rows_.
    BROWSEROW at = rows_[static_cast<std::size_t>(sel - 1)];
    fill_around(at.RECORD, at.POSITION, 0, sel);
}

void BROWSECLASS::TAKELOCATE() {
    if (!primary_ || orders_.empty()) return;
    if (current_order_ == 0) current_order_ = 1;
    loaded_ = true;
    prime_ranges();
    // Positions by the key parts up to and including the free one, as a locator left them in the
    // buffer, and puts the first match on row 1.
    fill_around(buffer_bytes(), 0, free_part() + 1, 1);
}

void BROWSECLASS::ScrollOne(int direction) {
    if (rows_.empty()) return;
    bool down = direction == kov::FillForward;
    Pending p;
    p.from = down ? Pending::From::After : Pending::From::Before;
    // edge refers into rows_, so its record and id are copied into p before fill changes rows_.
    const BROWSEROW& edge = down ? rows_.back() : rows_.front();
    p.record = edge.RECORD;
    p.rid = edge.POSITION;
    p.count = 1;
    fill(p, direction);
    // The new row (or, at the order's end, the edge row) takes the selection.
    SELECTROW(down ? RECORDS() : 1);
    after_fill();
}

void BROWSECLASS::ScrollPage(int direction) {
    if (rows_.empty()) return;
    bool down = direction == kov::FillForward;
    int sel = std::max(1, CURRENTCHOICE());
    Pending p;
    p.from = down ? Pending::From::After : Pending::From::Before;
    const BROWSEROW& edge = down ? rows_.back() : rows_.front();
    p.record = edge.RECORD;
    p.rid = edge.POSITION;
    p.count = std::max(1, ITEMS);
    fill(p, direction);
    // Already at the order's end the selection goes to the last (first) row; otherwise it keeps
    // its place on the screen while the records move under it.
    SELECTROW(fetched_count_ == 0 ? (down ? RECORDS() : 1) : std::min(sel, RECORDS()));
    after_fill();
}

void BROWSECLASS::ScrollEnd(int direction) {
    Pending p;
    // Scrolling forward to the end reads the last page from End; backward reads the first page
    // from Start.
    p.from = direction == kov::FillForward ? Pending::From::End : Pending::From::Start;
    p.count = std::max(1, ITEMS);
    if (current_order_ == 0) current_order_ = 1;
    loaded_ = true;
    fill(p, direction);
    SELECTROW(direction == kov::FillForward ? RECORDS() : (RECORDS() > 0 ? 1 : 0));
    after_fill();
}

void BROWSECLASS::TakeScrollDrag(int percentile) {
    Order* o = order();
    if (!o) return;
    // With no step, or a drag to either extreme, the browse jumps to an end: 50 or more goes to
    // the bottom.
    if (!o->step || percentile <= 0 || percentile >= 100) {
        ScrollEnd(percentile >= 50 ? kov::FillForward : kov::FillBackward);
        return;
    }
    prime_ranges();
    // The step turns the percentile into a key value, written into the free part of the buffer for
    // fill_around to position on.
    key_field(free_part()).set(o->step->GetValue(percentile));
    fill_around(buffer_bytes(), 0, free_part() + 1, 1);
}

// ---- The page

int BROWSECLASS::CURRENTCHOICE() const {
    if (!window_ || rows_.empty()) return 0;
    int s = window_->selection(list_);
    // A selection outside the page counts as none.
    return s >= 1 && s <= RECORDS() ? s : 0;
}

void BROWSECLASS::SELECTROW(int row) {
    if (window_) window_->set_selection(list_, row);
}

void BROWSECLASS::BANDROW(BROWSEROW& row, int position, kov::Colour odd, kov::Colour even) const {
    for (BROWSECELLCOLOURS& c : row.COLOURS)
        c.NormalBG = position % 2 == 0 ? even : odd;
}

void BROWSECLASS::BANDROWS(kov::Colour odd, kov::Colour even) {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        BANDROW(rows_[i], static_cast<int>(i) + 1, odd, even);
}

// ---- Records of the selected row

int BROWSECLASS::UpdateViewRecord() {
    int sel = CURRENTCHOICE();
    if (!sel || !primary_) return kov::ErrRecordNotAvailable;
    const BROWSEROW& r = rows_[static_cast<std::size_t>(sel - 1)];
    const kov::FileDecl& d = primary_->declaration();
    // At most record_size bytes are copied into the buffer.
    std::memcpy(primary_->buffer(), r.RECORD.data(), std::min(r.RECORD.size(), d.record_size));
    for (const kov::KeyDecl& k : d.keys) {
        // Only the first unique key is tried, because the loop returns on it either way.
        if (!k.unique) continue;
        int rc = primary_->TRYFETCH(kov::Key{d.name.c_str(), k.name.c_str()});
        // Found with the same row id: the buffer now holds the stored version of the listed
        // record.
        if (rc == 0 && primary_->current_row() == r.POSITION) return 0;
        // Gone or changed beyond recognition: show what was listed; a write from it is refused
        // as a change by another station.
        primary_->take_record(r.POSITION, 0, r.RECORD.data(), r.RECORD.size());
        return rc ? rc : kov::ErrRecordNotAvailable;
    }
    // A file with no unique key takes the listed copy as it is.
    primary_->take_record(r.POSITION, 0, r.RECORD.data(), r.RECORD.size());
    return 0;
}

bool BROWSECLASS::in_primary(const kov::FieldRef& f) const {
    const auto* a = static_cast<const unsigned char*>(f.address());
    const auto* b = static_cast<const unsigned char*>(primary_->buffer());
    return a >= b && a < b + primary_->declaration().record_size;
}

void BROWSECLASS::UpdateBuffer() {
    int sel = CURRENTCHOICE();
    if (!sel) return;
    const BROWSEROW& r = rows_[static_cast<std::size_t>(sel - 1)];
    for (std::size_t i = 0; i < fields_.size() && i < r.FIELDS.size(); ++i)
        if (!in_primary(fields_[i])) fields_[i].set(r.FIELDS[i]);
}

void BROWSECLASS::TakeNewSelection() {
    UpdateViewRecord();
    UpdateBuffer();
    if (window_ && window_->is_open()) window_->display();
}

// ---- Requests

std::int32_t BROWSECLASS::ASK(std::int32_t request) {
    // The manager's request, when there is one, decides what the browse may do.
    std::int32_t called_for = manager_ ? manager_->REQUEST : REQUEST;
    if (called_for == kov::ViewRecord || !primary_) return kov::RequestCancelled;
    int sel = CURRENTCHOICE();
    // Only an insert works without a selected row.
    if (request != kov::InsertRecord && !sel) return kov::RequestCancelled;
    std::vector<unsigned char> record;
    long long rid = 0;
    if (sel) {
        record = rows_[static_cast<std::size_t>(sel - 1)].RECORD;
        rid = rows_[static_cast<std::size_t>(sel - 1)].POSITION;
    }
    if (request == kov::InsertRecord) {
        // An insert starts from a cleared record, fills in the ranges' low values, then runs the
        // PRIMERECORD hook.
        primary_->CLEAR();
        prime_ranges();
        PRIMERECORD();
    } else {
        UpdateViewRecord();
        UpdateBuffer();
    }
    std::int32_t response = RUNUPDATE(request);
    if (response == kov::RequestCompleted && request != kov::DeleteRecord) {
        // A completed insert or change shows the page around the record just written; a delete or
        // cancel rereads the old page, or the first page if nothing was selected.
        ResetFromFile(); // on the record just written
    } else if (!record.empty()) {
        // Deleted, or nothing written: the page is read again where it stood.
        fill_around(record, rid, 0, std::max(1, sel));
    } else {
        RESETSORT(true);
    }
    return response;
}

std::int32_t BROWSECLASS::RUNUPDATE(std::int32_t request) {
    // Without a manager and procedure, the request is cancelled and nothing is written.
    if (manager_ && ASKPROCEDURE) return manager_->RUN(ASKPROCEDURE, request);
    return kov::RequestCancelled;
}

void BROWSECLASS::TAKESELECT() {
    if (!CURRENTCHOICE()) return;
    UpdateViewRecord();
    UpdateBuffer();
    if (manager_) {
        manager_->SETRESPONSE(kov::RequestCompleted);
    } else {
        RESPONSE = kov::RequestCompleted;
        if (window_) window_->post(kov::event::CloseWindow);
    }
}

// ---- Hooks

void BROWSECLASS::SETQUEUERECORD() {
    // fields_ and Q.FIELDS have the same length, because build_row sizes Q.FIELDS before calling
    // this hook.
    for (std::size_t i = 0; i < fields_.size(); ++i)
        Q.FIELDS[i] = fields_[i].get();
}

std::uint8_t BROWSECLASS::TakeKey() {
    if (!window_) return 0;
    kov::KeyCode k = window_->keycode();
    std::int32_t called_for = manager_ ? manager_->REQUEST : REQUEST;
    bool updates = called_for != kov::ViewRecord;
    if (k == kov::InsertKey && InsertControl && updates) {
        ASK(kov::InsertRecord);
        return 1;
    }
    if (k == kov::DeleteKey && DeleteControl && updates) {
        ASK(kov::DeleteRecord);
        return 1;
    }
    if (k == (kov::EnterKey | kov::CtrlPressed) && ChangeControl && updates) {
        ASK(kov::ChangeRecord);
        return 1;
    }
    if (k == kov::MouseLeft2) {
        // A double-click on a row (the column sizer takes those on a header border first).
        if (called_for == kov::SelectRecord && SelectControl)
            TAKESELECT();
        else if (ChangeControl && updates)
            ASK(kov::ChangeRecord);
        return 1;
    }
    Order* o = order();
    if (o && o->locator && o->locator->TakeKey(k)) return 1;
    return 0;
}

bool BROWSECLASS::follow_list_height() {
    // Only a page size taken from the list itself follows it; one a procedure set stays.
    if (!window_ || ITEMS != derived_items_ || !window_->exists(list_)) return false;
    const int items = rows_fitting(*window_, list_);
    if (items == ITEMS) return false;
    ITEMS = derived_items_ = items;
    return true;
}

int BROWSECLASS::TAKEEVENT() {
    if (!window_) return 0;
    const int e = window_->event(), f = window_->field();
    if (f == 0 && (e == kov::event::Sized || e == kov::event::Maximized || e == kov::event::Restored)) {
        // The window's size changed, and with it the list's: a page fills the list again.
        if (follow_list_height() && loaded_) ResetQueue();
        return 0;
    }
    std::int32_t called_for = manager_ ? manager_->REQUEST : REQUEST;
    if (f != 0 && f == list_) {
        switch (e) {
        case kov::event::NewSelection:
            // With a manager, prepare_event handles the new selection instead.
            if (!manager_) TakeNewSelection();
            return 0;
        case kov::event::ScrollUp:
            ScrollOne(kov::FillBackward);
            return 5;
        case kov::event::ScrollDown:
            ScrollOne(kov::FillForward);
            return 5;
        case kov::event::PageUp:
            ScrollPage(kov::FillBackward);
            return 5;
        case kov::event::PageDown:
            ScrollPage(kov::FillForward);
            return 5;
        case kov::event::ScrollTop:
            ScrollEnd(kov::FillBackward);
            return 5;
        case kov::event::ScrollBottom:
            ScrollEnd(kov::FillForward);
            return 5;
        case kov::event::ScrollDrag:
            // The window's mouse_y() is passed on as the percentile.
            TakeScrollDrag(window_->mouse_y());
            return 5;
        case kov::event::AlertKey:
            return TakeKey() ? 5 : 0;
        case kov::event::Accepted: // a double-click on a row
            if (called_for == kov::SelectRecord && SelectControl)
                TAKESELECT();
            else if (ChangeControl && called_for != kov::ViewRecord)
                ASK(kov::ChangeRecord);
            return 5;
        default:
            return 0;
        }
    }
    if (e == kov::event::Accepted && f != 0) {
        bool updates = called_for != kov::ViewRecord;
        if (f == InsertControl && updates) {
            ASK(kov::InsertRecord);
            return 5;
        }
        if (f == ChangeControl && updates) {
            ASK(kov::ChangeRecord);
            return 5;
        }
        if (f == DeleteControl && updates) {
            ASK(kov::DeleteRecord);
            return 5;
        }
        if (f == SelectControl && called_for == kov::SelectRecord) {
            TAKESELECT();
            return 5;
        }
        Order* o = order();
        if (o && o->locator && o->locator->Control == f) {
            o->locator->TakeAccepted();
            return 5;
        }
    }
    if (e == kov::event::NewSelection && f != 0 && window_->type(f) != kov::ControlType::Sheet) {
        Order* o = order();
        // Typing in a locator's entry goes to that locator.
        if (o && o->locator && o->locator->Control == f) return o->locator->TakeTyped() ? 5 : 0;
    }
    // A sheet's tab chooses the order (RESETSORT decides which).
    if (e == kov::event::NewSelection && f != 0 && window_->type(f) == kov::ControlType::Sheet)
        RESETSORT(false);
    return 0;
}

void BROWSECLASS::UpdateWindow() {
    if (!window_) return;
    std::int32_t called_for = manager_ ? manager_->REQUEST : REQUEST;
    if (SelectControl && window_->exists(SelectControl))
        window_->hide(SelectControl, called_for != kov::SelectRecord);
    if (called_for == kov::ViewRecord)
        for (int c : {InsertControl, ChangeControl, DeleteControl})
            if (c && window_->exists(c)) window_->disable(c);
}

// ---- WindowComponent

void BROWSECLASS::attach(WINDOWMANAGER& manager) {
    manager_ = &manager;
    // REQUEST is copied once here, but event handling reads the manager's REQUEST again each time.
    REQUEST = manager.REQUEST;
}

void BROWSECLASS::prepare_event() {
    if (window_ && window_->field() == list_ && window_->event() == kov::event::NewSelection)
        TakeNewSelection();
}

int BROWSECLASS::take_event() {
    return TAKEEVENT();
}

void BROWSECLASS::set_alerts() {
    if (!window_) return;
    // Insert, delete and Ctrl+Enter, plus every order's locator keys, are alerted on the list,
    // each only once.
    std::vector<kov::KeyCode> keys = {kov::InsertKey, kov::DeleteKey, kov::EnterKey | kov::CtrlPressed};
    for (const Order& o : orders_)
        if (o.locator)
            for (kov::KeyCode k : o.locator->Keys())
                keys.push_back(k);
    for (kov::KeyCode k : keys)
        if (!window_->control(list_).alerted(k)) window_->alert(list_, k);
    UpdateWindow();
}

void BROWSECLASS::update() {
    if (CURRENTCHOICE()) {
        UpdateViewRecord();
        UpdateBuffer();
    }
}
