// Quantities on order of the inventory items (INI:QtyOnOrder), as purchase-order entry moves them.
//
// A line counts on order with its open quantity: ordered less received, never below 0. The form
// collects the net changes its line edits make in its own queue (one per open form, so one form's
// edits never reach the items through another's save) and applies them inside the transaction
// that saves the purchase order, with IN02INVITEM among the transaction's files: the items are
// read and written under that file's lock, so no station's change is lost between the read and
// the write. What the form did not save is dropped with the form.
#pragma once

#include "platform/runtime/Decimal.h"
#include "platform/runtime/Str.h"

#include <mutex>
#include <string>
#include <vector>

namespace entry {

// One entry of an on-order change queue (CHQ).
struct OnOrderChange {
    kov::Str<4> LOCATION;
    kov::Str<25> ITEM;
    kov::Decimal<11, 4> QUANTITYCHG;
};

// max(ordered - received, 0).
kov::Num open_quantity(const kov::Num& ordered, const kov::Num& received);

class OnOrderQueue {
public:
    OnOrderQueue();
    ~OnOrderQueue();
    OnOrderQueue(const OnOrderQueue&) = delete;
    OnOrderQueue& operator=(const OnOrderQueue&) = delete;

    // Adds `change` to the entry of (location, item); nothing for a blank item or a zero change.
    void add(const std::string& location, const std::string& item, const kov::Num& change);
    // Entries by location and item.
    std::vector<OnOrderChange> entries() const;
    bool empty() const;
    void clear();

    // ApplyOnOrderChanges: each entry's item at its location gets its change, set to 0 when the
    // result would be below 0. Runs inside the caller's transaction. 0, or the first write's code.
    int apply() const;
    // "" when every entry's item can take its change; otherwise the refusal naming the item
    // whose quantity on order would not fit. Reads the items; the caller's buffer is kept.
    std::string refusal() const;

private:
    mutable std::mutex mutex_;
    std::vector<OnOrderChange> entries_;
};

// "" when the item at the location can take `change` on its quantity on order (an item not on
// file takes any), and the change fits an entry of a change queue; otherwise the refusal naming
// the item. Reads the item; the caller's buffer is kept.
std::string on_order_refusal(const std::string& location, const std::string& item, const kov::Num& change);

// The queues of the forms open now, for the queue viewer.
std::vector<OnOrderChange> open_on_order_changes();

// Lowers the quantity on order of every line of the purchase order on file by the line's open
// quantity (voiding and deleting a purchase order). No floor at 0: a void may leave a negative
// quantity. Runs inside the caller's transaction; 0 or the first failing code.
int reduce_on_order_for_lines(const std::string& location, const std::string& ponumber);

} // namespace entry
