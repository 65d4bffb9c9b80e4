// Group breaks and totals followed record by record: which group bands print, in what order,
// and what the totals and keys show in them.
#include "platform/runtime/ReportGroups.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace kov {
namespace {

// A flowing band 100 high; every band here is built this way, so only the controls differ.
ReportBand band(std::string id, std::vector<ReportControl> controls) {
    ReportBand b;
    b.id = std::move(id);
    b.h = 100;
    b.controls = std::move(controls);
    return b;
}

// An outer break with a header and a footer (sum of AMT), an inner break with a footer only
// (count), a running total in the detail band and a grand total in the end band.
ReportDeclaration grouped() {
    ReportDeclaration r;
    r.name = "Groups";
    r.lines = {500, 500, 7500, 10000};
    r.bands = {band("H1", {ReportControl::Text("?H1", 0, 0)}),
               band("F1", {ReportControl::Text("?F1", 0, 0), ReportControl::Text("?T1", 3000, 0)}),
               band("F2", {ReportControl::Text("?F2", 0, 0), ReportControl::Text("?T2", 3000, 0)}),
               band("D", {ReportControl::Text("", 0, 0, "D"), ReportControl::Text("?RUN", 3000, 0)}),
               band("END", {ReportControl::Text("", 0, 0, "END"), ReportControl::Text("?ALL", 3000, 0)})};
    // Breaks are listed outer first: OUTER keys on K1 with H1 as header and F1 as footer, INNER
    // keys on K2 with F2 as footer and no header, given as an empty band id.
    r.breaks = {{"OUTER", "K1", "H1", "F1"}, {"INNER", "K2", "", "F2"}};
    // Each total names its control, the field it adds up (none for a count), its kind and the
    // break that resets it; ?RUN resets only at OUTER, so it keeps growing across inner groups,
    // and ?ALL, with no break, runs over the whole report.
    r.totals = {{"?T1", "AMT", TotalKind::Sum, "OUTER"},
                {"?T2", "", TotalKind::Count, "INNER"},
                {"?RUN", "AMT", TotalKind::Sum, "OUTER"},
                {"?ALL", "AMT", TotalKind::Sum, ""}};
    return r;
}

struct Row {
    std::string k1;
    long long k2;
    std::string amount;
};

// Runs the rows through the groups and answers the report's texts, in printing order.
std::string run(const std::vector<Row>& rows) {
    test::TempFolder folder("groups");
    Report report(grouped(), folder.path());
    std::string k1, amount;
    // The bindings refer to these locals, so assigning them before next_record is how each row's
    // values reach both the groups and the report.
    long long k2 = 0;
    Bindings names;
    names.bind("K1", FieldRef(k1));
    names.bind("K2", FieldRef(k2));
    names.bind("AMT", FieldRef(amount));
    ReportGroups groups(report, names);
    // Called for each group band about to print: it fills that band's key control with the break's
    // current key, prefixed by the band id so the expected strings show which band printed.
    groups.on_band([&](Report& r, const ReportBreak& b, bool header) {
        const std::string key = groups.key(b.id).text();
        if (b.id == "OUTER")
            r.show(header ? "?H1" : "?F1", (header ? "H1:" : "F1:") + key);
        else
            r.show("?F2", "F2:" + key);
    });
    for (const Row& row : rows) {
        k1 = row.k1, k2 = row.k2, amount = row.amount;
        // next_record comes before the detail band, so footers and headers of a break print ahead
        // of the row that caused it, and the running total already includes this row, as in "D 5 D
        // 7.5".
        groups.next_record();
        report.print("D");
    }
    groups.finish();
    // With no rows nothing printed, so END is skipped too and the empty case gives "".
    if (!rows.empty()) report.print("END");
    report.end_page();
    std::ostringstream out;
    for (const std::string& file : report.pages()) {
        const PageImage page = PageImage::load(file);
        for (const PageItem& item : page.items())
            if (auto* t = std::get_if<PageText>(&item)) out << (out.tellp() > 0 ? " " : "") << t->text;
    }
    free_page_list(report.pages());
    return out.str();
}

TEST(ReportGroups, BandsAndTotalsFollowTheKeys) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        const char* printed;
    };
    // For the inner change, K2 going from 1 to 2 on the third row prints "F2:1 2" before its D,
    // and the running sum reaches 5 + 2.5 + 7 = 14.5.
    const Case cases[] = {
        {"no records: no group band", {}, ""},
        {"one record opens and closes every group", {{"A", 1, "5"}}, "H1:A D 5 F2:1 1 F1:A 5 END 5"},
        {"an inner change ends the inner group only; the running total goes on",
         {{"A", 1, "5"}, {"A", 1, "2.50"}, {"A", 2, "7"}},
         "H1:A D 5 D 7.5 F2:1 2 D 14.5 F2:2 1 F1:A 14.5 END 14.5"},
        {"an outer change ends the inner group too, though its key stays",
         {{"A", 1, "5"}, {"B", 1, "7"}},
         "H1:A D 5 F2:1 1 F1:A 5 H1:B D 7 F2:1 1 F1:B 7 END 12"},
        {"trailing blanks do not start a group",
         {{"A  ", 1, "1"}, {"A", 1, "1"}},
         "H1:A D 1 D 2 F2:1 2 F1:A 2 END 2"},
        {"a key coming back after a change starts a new group",
         {{"A", 1, "1"}, {"B", 1, "1"}, {"A", 1, "1"}},
         "H1:A D 1 F2:1 1 F1:A 1 H1:B D 1 F2:1 1 F1:B 1 H1:A D 1 F2:1 1 F1:A 1 END 3"},
        {"exact sums of amounts",
         {{"A", 1, "0.10"}, {"A", 1, "0.20"}},
         "H1:A D 0.1 D 0.3 F2:1 2 F1:A 0.3 END 0.3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.rows), c.printed) << c.what;
}

// Each case spoils one part of the valid declaration from grouped(); the ReportGroups constructor
// must throw before any record is read.
TEST(ReportGroups, DeclarationsThatCannotRunAreRefusedUpFront) {
    struct Case {
        const char* what;
        void (*spoil)(ReportDeclaration&);
    };
    const Case cases[] = {
        {"a key using an unbound name", [](ReportDeclaration& r) { r.breaks[0].key = "NOSUCH"; }},
        {"a key that does not parse", [](ReportDeclaration& r) { r.breaks[1].key = "K2 +"; }},
        {"a footer band not declared", [](ReportDeclaration& r) { r.breaks[0].footer = "NOSUCH"; }},
        {"a total resetting at no break", [](ReportDeclaration& r) { r.totals[0].reset = "NOSUCH"; }},
        {"a total shown by no control", [](ReportDeclaration& r) { r.totals[1].control = "?NOSUCH"; }},
    };
    for (const Case& c : cases) {
        test::TempFolder folder("groups");
        ReportDeclaration decl = grouped();
        c.spoil(decl);
        Report report(decl, folder.path());
        std::string k1, amount;
        long long k2 = 0;
        Bindings names;
        names.bind("K1", FieldRef(k1));
        names.bind("K2", FieldRef(k2));
        names.bind("AMT", FieldRef(amount));
        // The names are bound exactly as in run, so only the spoiled part can make the constructor
        // throw.
        EXPECT_ANY_THROW(ReportGroups(report, names)) << c.what;
    }
}

} // namespace
} // namespace kov
