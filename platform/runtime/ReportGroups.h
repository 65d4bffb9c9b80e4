// The group breaks and totals of one report run (ReportDeclaration::breaks and ::totals),
// followed while the records stream past: each accepted record's keys are compared with the
// keys of the groups being printed; nothing is read ahead and nothing is kept per record.
//
// For every accepted record, before its detail band prints, next_record():
//   1. evaluates every break's key;
//   2. finds the outermost break whose key differs from its group's (none on the first record:
//      every group starts);
//   3. ends the groups from the innermost to that one: the footer band of each prints while
//      key() still answers the ended group's key and its totals still hold the group's figures;
//   4. starts the groups from that one to the innermost: their totals go back to zero, key()
//      answers the new key, and their header bands print, outermost first;
//   5. adds the record to every total (Sum adds its value, Count adds one).
// finish(), when the records are done, ends every open group, innermost first.
//
// A group band is printed when the next group's first record already fills the record buffers:
// a footer shows the ended group through key() and the totals, or through what the report kept
// itself; the band hook runs just before each group band so the report can set its texts.
#pragma once

#include "platform/runtime/Decimal.h"
#include "platform/runtime/Expression.h"
#include "platform/runtime/Report.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kov {

class ReportGroups {
public:
    // Called just before a group's header (header true) or footer band prints.
    using BandHook = std::function<void(Report&, const ReportBreak&, bool header)>;

    // Reads the breaks and totals of the report's declaration and binds each total's control
    // to its figure. Throws std::invalid_argument naming the report when a key or value does not
    // parse or uses a name `names` does not bind, a band or control is not declared, or a total
    // resets at a break that is not declared. `names` must outlive this object.
    ReportGroups(Report& report, const Bindings& names);
    ReportGroups(const ReportGroups&) = delete;
    ReportGroups& operator=(const ReportGroups&) = delete;

    void on_band(BandHook hook) { hook_ = std::move(hook); }

    // Whether the report declares any break or total (when not, there is nothing to follow).
    static bool declared(const ReportDeclaration& declaration) {
        return !declaration.breaks.empty() || !declaration.totals.empty();
    }

    // A record was accepted and is about to print (steps 1 to 5 above).
    void next_record();
    // The records are done: every open group ends.
    void finish();

    // The key of the break's current group (the ended group's while its footer prints). Throws
    // std::out_of_range for a break that is not declared.
    const Value& key(std::string_view break_id) const;
    // The figure of the total shown by `control`. Throws std::out_of_range when there is none.
    Num total(std::string_view control) const;

private:
    struct Break {
        const ReportBreak* declared;
        Expr key;
        Value current;
    };
    struct Total {
        const ReportTotal* declared;
        Expr value;
        int reset; // index of its break, or -1 for the whole report
        Num figure;
    };

    void print_band(const Break& b, bool header);

    Report& report_;
    const Bindings& names_;
    std::vector<Break> breaks_;
    std::vector<Total> totals_;
    std::vector<Value> keys_; // scratch: the keys of the record being looked at
    bool started_ = false;
    BandHook hook_;
};

} // namespace kov
