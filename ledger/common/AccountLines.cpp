#include "ledger/common/AccountLines.h"

#include "platform/global/data/Files.h"
#include "platform/runtime/ErrorCodes.h"

namespace ledger {

namespace {
// Account numbers in the order of the key: their bytes, blanks included.
int compare(const kov::Str<15>& a, const kov::Str<15>& b) {
    return std::memcmp(a.view().data(), b.view().data(), a.view().size());
}
} // namespace

AccountLines::AccountLines() : scan_(ACCESS.GL01) {}

void AccountLines::open(std::string_view first, std::string_view last) {
    scan_.SET(GL01Record::BYACCTPOSTDATE);
    GL01Record bound{};
    if (!first.empty()) {
        bound.AccountNumber = first;
        scan_.FROM(&bound, 1);
    }
    if (!last.empty()) {
        bound.AccountNumber = last;
        scan_.THRU(&bound, 1);
    }
    have_ahead_ = ended_ = taken_ = false;
    records_.clear();
    months_.clear();
    // The pass starts at once: the walk of the chart and the net changes read meanwhile see the
    // ledger as these lines do. A failure waits for the first account to ask.
    error_ = read_ahead();
}

void AccountLines::close() {
    scan_.CLOSE();
    records_.clear();
    months_.clear();
    have_ahead_ = false;
    ended_ = true;
    error_ = 0;
}

int AccountLines::read_ahead() {
    const int e = scan_.NEXT();
    if (e == kov::ErrRecordNotAvailable) {
        ended_ = true;
        return 0;
    }
    if (e) return e;
    std::memcpy(static_cast<void*>(&ahead_), &DTL, sizeof ahead_);
    have_ahead_ = true;
    return 0;
}

int AccountLines::take(std::string_view account) {
    if (error_) return error_;
    kov::Str<15> wanted;
    wanted = account;
    if (taken_ && compare(wanted, account_) == 0) return 0;
    account_ = wanted;
    taken_ = true;
    records_.clear();
    months_.clear();
    for (;;) {
        if (!have_ahead_) {
            if (ended_) return 0;
            if ((error_ = read_ahead())) return error_;
            if (!have_ahead_) return 0;
        }
        const int order = compare(ahead_.AccountNumber, wanted);
        if (order > 0) return 0; // a later account's line: kept for it
        have_ahead_ = false;
        if (order < 0) continue; // an account not asked for
        const int month = ahead_.PostMonth;
        if (months_.empty() || months_.back().post_month != month)
            months_.push_back({month, records_.size(), records_.size()});
        records_.push_back(ahead_);
        months_.back().last = records_.size();
    }
}

} // namespace ledger
