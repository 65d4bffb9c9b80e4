/*
 * Keeps per-form queues of net on-order changes and writes them, or a whole order's lines, into
 * the items' quantity on order. Each queue joins a process-wide registry when built and leaves it
 * when destroyed, so open_on_order_changes can gather every open form's entries under the registry
 * mutex. Entries stay sorted by trimmed location then item, with one entry per pair. change_item
 * and on_order_refusal keep the caller's item buffer with a RecordGuard.
 */
#include "purchasing/entry/OnOrder.h"

#include "platform/global/data/Files.h"
#include "platform/global/data/RecordGuard.h"
#include "platform/runtime/ErrorCodes.h"
#include "purchasing/common/Overflow.h"

#include <algorithm>

namespace entry {

namespace {

std::mutex& registry_mutex() {
    static std::mutex m;
    return m;
}
std::vector<OnOrderQueue*>& registry() {
    static std::vector<OnOrderQueue*> queues;
    return queues;
}

// Both keys are trimmed, so trailing padding does not change the order.
bool before(const OnOrderChange& a, const OnOrderChange& b) {
    const std::string la = a.LOCATION.clip(), lb = b.LOCATION.clip();
    return la != lb ? la < lb : a.ITEM.clip() < b.ITEM.clip();
}

// Adds `change` to the item's quantity on order; with `floor`, a result below 0 becomes 0.
// Items not on file are left alone. The caller's buffer of the item file is kept.
int change_item(const std::string& location, const std::string& item, const kov::Num& change, bool floor) {
    const kov::RecordGuard kept(INI);
    INI.Location = location;
    INI.ItemNumber = item;
    int rc = 0;
    // An item not on file is skipped and counts as success (rc stays 0).
    if (ACCESS.IN02INVITEM.TRYFETCH(INI.UKLOCATIONITEM) == 0) {
        kov::Num qty = INI.QtyOnOrder.num() + change;
        // With the floor, 3 on order and a change of -5 give -2, stored as 0.
        if (floor && qty < kov::Num(0)) qty = kov::Num(0);
        INI.QtyOnOrder = qty;
        rc = ACCESS.IN02INVITEM.UPDATE();
    }
    return rc;
}

} // namespace

kov::Num open_quantity(const kov::Num& ordered, const kov::Num& received) {
    const kov::Num open = ordered - received;
    return open < kov::Num(0) ? kov::Num(0) : open;
}

OnOrderQueue::OnOrderQueue() {
    std::lock_guard lock(registry_mutex());
    registry().push_back(this);
}

OnOrderQueue::~OnOrderQueue() {
    std::lock_guard lock(registry_mutex());
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void OnOrderQueue::add(const std::string& location, const std::string& item, const kov::Num& change) {
    kov::Str<4> loc;
    kov::Str<25> it;
    loc = location;
    it = item;
    // The keys are stored in the fixed-width fields first, so the blank check and the duplicate
    // match use the stored forms.
    if (it.clip().empty() || change == kov::Num(0)) return;
    std::lock_guard lock(mutex_);
    for (OnOrderChange& e : entries_) {
        if (e.LOCATION == loc && e.ITEM == it) {
            // A second change to the same pair merges: +4 then -1 leave one entry of 3. An entry
            // that nets to 0 stays in the queue; apply skips it.
            e.QUANTITYCHG = e.QUANTITYCHG.num() + change;
            return;
        }
    }
    OnOrderChange e;
    e.LOCATION = loc;
    e.ITEM = it;
    e.QUANTITYCHG = change;
    // upper_bound keeps the vector sorted without a full re-sort.
    entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), e, before), e);
}

std::vector<OnOrderChange> OnOrderQueue::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool OnOrderQueue::empty() const {
    std::lock_guard lock(mutex_);
    return entries_.empty();
}

void OnOrderQueue::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

int OnOrderQueue::apply() const {
    // entries() returns a copy taken under the lock, so the item writes run without holding
    // mutex_.
    for (const OnOrderChange& e : entries()) {
        if (e.LOCATION.clip().empty() || e.ITEM.clip().empty() || e.QUANTITYCHG.num() == kov::Num(0))
            continue;
        // The first failing write stops the loop; earlier items are already written, within the
        // caller's transaction.
        if (int rc = change_item(e.LOCATION.clip(), e.ITEM.clip(), e.QUANTITYCHG.num(), true)) return rc;
    }
    return 0;
}

std::string OnOrderQueue::refusal() const {
    for (const OnOrderChange& e : entries())
        if (std::string why = on_order_refusal(e.LOCATION.clip(), e.ITEM.clip(), e.QUANTITYCHG.num());
            !why.empty())
            return why;
    return {};
}

std::string on_order_refusal(const std::string& location, const std::string& item, const kov::Num& change) {
    const std::string name = "The quantity on order of item " + item;
    // First the change itself must fit a queue entry's field, then the item's new total must fit
    // QtyOnOrder.
    if (std::string why = purchasing::check_fits<decltype(OnOrderChange::QUANTITYCHG)>(name, change);
        !why.empty())
        return why;
    const kov::RecordGuard kept(INI);
    INI.Location = location;
    INI.ItemNumber = item;
    std::string why;
    if (ACCESS.IN02INVITEM.TRYFETCH(INI.UKLOCATIONITEM) == 0)
        why = purchasing::check_fits<decltype(INI.QtyOnOrder)>(name, INI.QtyOnOrder.num() + change);
    return why;
}

std::vector<OnOrderChange> open_on_order_changes() {
    std::lock_guard lock(registry_mutex());
    std::vector<OnOrderChange> all;
    // The registry lock stays held while each queue is read, so no queue can unregister in the
    // middle. The locks are taken registry first, then queue.
    for (const OnOrderQueue* q : registry()) {
        auto e = q->entries();
        all.insert(all.end(), e.begin(), e.end());
    }
    return all;
}

int reduce_on_order_for_lines(const std::string& location, const std::string& ponumber) {
    const kov::RecordGuard kept(POD);
    ACCESS.PO04PODetail.CLEAR();
    POD.Location = location;
    POD.PONumber = ponumber;
    POD.LINE = 1;
    ACCESS.PO04PODetail.SET(POD.PKLOCPOLINE, POD.PKLOCPOLINE);
    struct Line {
        std::string item;
        kov::Num open;
    };
    std::vector<Line> lines;
    int rc = 0;
    while ((rc = ACCESS.PO04PODetail.TRYNEXT()) == 0) {
        if (POD.Location.clip() != location || POD.PONumber.clip() != ponumber) break;
        // Ordered 10 with 4 received counts 6; with 12 received it counts 0.
        lines.push_back({POD.ITEMNUMBER.clip(), open_quantity(POD.QTYORDER.num(), POD.QTYRECEIVED.num())});
    }
    // End of file ends the scan normally. Any other code is returned before any item is touched.
    if (rc != 0 && rc != kov::ErrRecordNotAvailable) return rc;
    for (const Line& l : lines) {
        if (l.item.empty() || l.open == kov::Num(0)) continue;
        // There is no floor here: 2 on order with an open quantity of 5 leave -3.
        if (int e = change_item(location, l.item, -l.open, false)) return e;
    }
    return 0;
}

} // namespace entry
