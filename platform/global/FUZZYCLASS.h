// A small fuzzy matcher: how well a query's words occur in a text, 0 (not at all) to 100.
// Each library sets one up at load; nothing in the libraries matches with it yet.
#pragma once

#include <string_view>

class FUZZYCLASS {
public:
    // Option numbers for SETOPTION.
    static constexpr int NoCase = 1;   // 1: letters match without regard to case
    static constexpr int WordOnly = 2; // 1: a query word matches only a whole word of the text

    void INIT();
    void KILL();
    void SETOPTION(int option, int value);
    int option(int option) const;

    // The share of the query's words found in `text`, in percent (an empty query: 0).
    int MATCH(std::string_view text, std::string_view query) const;

private:
    bool no_case_ = false;
    bool word_only_ = false;
};
