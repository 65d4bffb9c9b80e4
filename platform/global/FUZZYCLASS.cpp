/*
 * Scores what share of a query's words occur in a text. MATCH upper-cases both strings when NoCase
 * is set and splits them into runs of letters and digits. A query word counts as found anywhere in
 * the text, or, with WordOnly set, only where it equals a whole text word.
 */
#include "platform/global/FUZZYCLASS.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

// The cast to unsigned char keeps bytes above 127 within the range std::isalnum accepts.
bool word_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && !word_char(s[i]))
            ++i;
        std::size_t start = i;
        while (i < s.size() && word_char(s[i]))
            ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

std::string folded(std::string_view s, bool no_case) {
    std::string out(s);
    if (no_case)
        for (char& c : out)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

void FUZZYCLASS::INIT() {
    no_case_ = false;
    word_only_ = false;
}

void FUZZYCLASS::KILL() {
    INIT();
}

void FUZZYCLASS::SETOPTION(int option, int value) {
    if (option == NoCase) no_case_ = value != 0;
    if (option == WordOnly) word_only_ = value != 0;
}

int FUZZYCLASS::option(int option) const {
    if (option == NoCase) return no_case_;
    if (option == WordOnly) return word_only_;
    return 0;
}

int FUZZYCLASS::MATCH(std::string_view text, std::string_view query) const {
    const std::string t = folded(text, no_case_);
    const std::string q = folded(query, no_case_);
    const auto query_words = words(q);
    if (query_words.empty()) return 0;
    const auto text_words = words(t);
    std::size_t found = 0;
    for (auto w : query_words) {
        bool hit = false;
        if (word_only_) {
            for (auto tw : text_words)
                hit = hit || tw == w;
        } else {
            // Without WordOnly the search covers the whole folded text, so query word CAT counts
            // as found in "CATALOG".
            hit = t.find(w) != std::string::npos;
        }
        found += hit;
    }
    // A repeated query word counts each time it appears. Three query words with two found give 200
    // / 3 = 66, rounded down.
    return static_cast<int>(found * 100 / query_words.size());
}
