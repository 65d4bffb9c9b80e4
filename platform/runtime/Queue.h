// Typed in-memory queues.
//
// A queue is its own record buffer: Queue<Row> derives from Row, so code fills the fields
// (CHQ.LOCATION = ...) and then adds the buffer; get() copies a row back into the buffer, and
// put() and remove() act on the row last read or added. Positions are 1-based, as the system
// counts them.
#pragma once

#include "platform/runtime/ErrorCodes.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace kov {

template <class Row>
class Queue : public Row {
public:
    Row& buffer() { return *this; }
    const Row& buffer() const { return *this; }

    std::size_t records() const { return rows_.size(); }
    // Position of the row last read, added or written; 0 when none.
    std::size_t pointer() const { return pointer_; }

    // Appends the buffer.
    void add() {
        rows_.push_back(buffer());
        pointer_ = rows_.size();
    }
    // Inserts the buffer at position `pos` (1-based; past the end appends).
    void add(std::size_t pos) {
        if (pos < 1) pos = 1;
        if (pos > rows_.size() + 1) pos = rows_.size() + 1;
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(pos - 1), buffer());
        pointer_ = pos;
    }
    // Inserts the buffer in the order `less` keeps (after equal rows).
    template <class Less>
    void add_sorted(Less less) {
        auto it = std::upper_bound(rows_.begin(), rows_.end(), buffer(), less);
        pointer_ = static_cast<std::size_t>(it - rows_.begin()) + 1;
        rows_.insert(it, buffer());
    }

    // Copies row `pos` into the buffer. 0, or ErrEntryNotFound when there is no such row.
    int get(std::size_t pos) {
        if (pos < 1 || pos > rows_.size()) return ErrEntryNotFound;
        buffer() = rows_[pos - 1];
        pointer_ = pos;
        return 0;
    }
    // Copies the first row that `match` accepts into the buffer.
    template <class Pred>
    int get_first(Pred match) {
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (match(static_cast<const Row&>(rows_[i]))) return get(i + 1);
        return ErrEntryNotFound;
    }
    // Writes the buffer over the current row.
    int put() {
        if (pointer_ < 1 || pointer_ > rows_.size()) return ErrEntryNotFound;
        rows_[pointer_ - 1] = buffer();
        return 0;
    }
    // Deletes the current row; the pointer stays on the position that followed it.
    int remove() {
        if (pointer_ < 1 || pointer_ > rows_.size()) return ErrEntryNotFound;
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(pointer_ - 1));
        if (pointer_ > rows_.size()) pointer_ = rows_.size();
        return 0;
    }
    void free() {
        rows_.clear();
        pointer_ = 0;
    }
    template <class Less>
    void sort(Less less) {
        std::stable_sort(rows_.begin(), rows_.end(), less);
    }

    const Row& row(std::size_t pos) const { return rows_.at(pos - 1); }
    Row& row(std::size_t pos) { return rows_.at(pos - 1); }
    auto begin() { return rows_.begin(); }
    auto end() { return rows_.end(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::vector<Row> rows_;
    std::size_t pointer_ = 0;
};

} // namespace kov
