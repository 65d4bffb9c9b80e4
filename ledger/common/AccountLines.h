// The posted lines (GL01) of the accounts a report walks in account order, read in one pass.
//
// Reading each account's lines month by month walks a key range per account and month, and each
// line of it costs a read of the table at the row its index entry names. Here GL01 is read once,
// in account, post month, date and row order (kov::SortedScan), alongside the walk of the chart:
// the lines of the account asked for are kept by post month, so a fiscal year that does not end
// in month 12 still lists its months in its own order, and the lines of a month come in date and
// row order as a walk of the key gives them. What the scan gives is one reading of the ledger.
#pragma once

#include "platform/global/data/SortedScan.h"
#include "platform/global/data/files/GL01.h"

#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

namespace ledger {

class AccountLines {
public:
    AccountLines();

    // Starts the pass (GL01 must be open): one reading of the ledger until close(). `first` and
    // `last`, when given, keep it to that range of account numbers.
    void open(std::string_view first = {}, std::string_view last = {});
    void close();

    // Takes the lines of `account`: 0, or the code of the failed read of GL01 (ACCESS.GL01 keeps
    // its error). Accounts are asked for in ascending order; the lines of accounts passed over are
    // skipped. Asking for the same account again keeps its lines.
    int take(std::string_view account);
    // The taken account has lines (in any post month).
    bool any() const { return !months_.empty(); }
    // Each of the taken account's lines of `post_month`, in date and row order, put in DTL before
    // `each` is called.
    template <class Each>
    void each_of_month(int post_month, Each each) const {
        for (const Month& m : months_) {
            if (m.post_month != post_month) continue;
            for (std::size_t i = m.first; i < m.last; ++i) {
                std::memcpy(static_cast<void*>(&DTL), &records_[i], sizeof(GL01Record));
                each();
            }
            return;
        }
    }

private:
    int read_ahead(); // the next line of the pass into ahead_ (0, 33 past the last, or the error)

    struct Month {
        int post_month = 0;
        std::size_t first = 0, last = 0;
    };
    kov::SortedScan scan_;
    GL01Record ahead_{}; // the first line not taken yet
    bool have_ahead_ = false;
    bool ended_ = false;   // the pass gave its last line
    int error_ = 0;        // the pass failed: every account asked for after answers it
    kov::Str<15> account_; // the account taken
    bool taken_ = false;
    std::vector<GL01Record> records_;
    std::vector<Month> months_;
};

} // namespace ledger
