// A report declared as data: page size, the line area the flowing bands fill, the report font
// and the bands with their controls. Built once as const data in resources/<module>/; a run
// changes its own copy (Report), never the declaration.
#pragma once

#include "platform/runtime/FontMetrics.h"
#include "platform/runtime/ReportBand.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kov {

struct ReportArea {
    int x = 0, y = 0, w = 0, h = 0;
};

// A group break. The records of a run come in groups that share the value of `key`, an
// expression over the names the report binds ("GLT:ACCOUNT", "LOC:MONTH"). When the key
// changes from one record to the next, the group ends (its footer band prints) and the next one
// starts (its header band prints). Breaks are listed outermost first: when an outer key changes,
// every inner group ends with it, even where the inner key stays the same.
struct ReportBreak {
    std::string id;     // "ACCOUNT": named by totals and by ReportGroups::key()
    std::string key;    // expression compared record by record
    std::string header; // band printed as a group starts; empty: none
    std::string footer; // band printed as a group ends; empty: none
};

enum class TotalKind : std::uint8_t {
    Sum,   // the sum of `value` over the group's records
    Count, // the number of the group's records
};

// A total shown by a text control. It runs from the start of its break's group: a detail band
// that shows it shows the running total up to and with the record being printed, the group's
// footer shows the group's total. Without a break it runs over the whole report (a grand
// total, shown by the report's end band).
struct ReportTotal {
    std::string control; // the text control that shows it, e.g. "?ACCT:DEBIT"; its picture applies
    std::string value;   // expression added per record (Sum); unused by Count
    TotalKind kind = TotalKind::Sum;
    std::string reset; // the id of the break whose groups it totals; empty: the whole report
};

struct ReportDeclaration {
    std::string name;                           // report title; page-image files are named after it
    int page_width = 8500, page_height = 11000; // 1/1000 inch (US letter)
    ReportArea lines{500, 500, 7500, 10000};    // where flowing bands go, page coordinates
    FontSpec font;                              // the report font, for texts without their own
    std::vector<ReportBand> bands;
    std::vector<ReportBreak> breaks; // outermost first
    std::vector<ReportTotal> totals;
};

} // namespace kov
