#include "common/ReportProgress.h"

#include <cstdio>

namespace module {

void ReportProgress::start(long long total) {
    total_ = total > 0 ? total : 0;
    processed_ = 0;
    percent_ = 0;
    bar_ = 0;
}

bool ReportProgress::add(long long amount) {
    if (amount > 0) processed_ += amount;
    if (percent_ < 100 && total_ > 0) {
        // Records added after the file size was taken may carry the count past the whole.
        long long p = processed_ >= total_ ? 100 : processed_ * 100 / total_;
        percent_ = static_cast<int>(p > 100 ? 100 : p);
    }
    if (percent_ == bar_) return false;
    bar_ = percent_;
    return true;
}

std::string ReportProgress::percent_text(std::string_view suffix) const {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%3d", percent_);
    return std::string(digits) + std::string(suffix);
}

} // namespace module
