// The progress of a report run: how much of the process file has been read against its whole
// (bytes in TAMBRILL, records in VORNEX), as the whole percentage the progress bar shows.
#pragma once

#include <string>
#include <string_view>

namespace module {

class ReportProgress {
public:
    // A new run over `total` (bytes or records; 0 or less when the file is empty or unknown).
    void start(long long total);
    // Adds what one read took. True when the shown percentage changed, so the window needs to be
    // redrawn; the bar never passes 100 and stays at 0 while the whole is 0.
    bool add(long long amount);

    long long total() const { return total_; }
    long long processed() const { return processed_; }
    int percent() const { return percent_; }
    int bar_value() const { return bar_; }
    // The percentage as three digits without leading zeros, then `suffix` (" 40% Completed").
    std::string percent_text(std::string_view suffix) const;

private:
    long long total_ = 0;
    long long processed_ = 0;
    int percent_ = 0;
    int bar_ = 0;
};

} // namespace module
