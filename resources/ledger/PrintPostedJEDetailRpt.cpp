/*
 * Builds the posted journal-entry detail report's declaration for a given sort order and keeps one
 * prebuilt declaration for each of orders 1 to 4. make lays out the same header, detail,
 * group-total and report-total bands every time. Orders 1 to 3 also add a group break keyed by
 * that order's field and a per-group sum of DTL:TransAmount, and every order sums it over the
 * whole report. The hidden controls ?GroupTotal and ?ReportTotal are the targets those sums name.
 */
#include "resources/ledger/PrintPostedJEDetailRpt.h"

#include "resources/ledger/LedgerPageHeader.h"

#include <array>

namespace activity {

namespace {

using kov::ReportControl;

kov::ReportDeclaration make(int order) {
    // Indexed by order - 1 for orders 1 to 3 (account number, batch, post month); the fourth entry
    // is not read, because only orders 1 to 3 take a break.
    static constexpr std::array<const char*, 4> keys{"DTL:AccountNumber", "DTL:BatchID", "DTL:PostMonth", ""};
    const kov::FontSpec regular{"Arial", 8, kov::FontRegular};
    kov::ReportDeclaration r;
    r.name = "Posted Journal Entry Detail Report";
    r.page_width = 8500;
    r.page_height = 11000;
    // 1500 is the header's top, 250, plus its 1250 height.
    r.lines = {375, 1500, 7750, 9250};
    r.font = regular;

    // Each title line, at 420, 590 and 760, pairs a left text with a right-aligned one that ends
    // at 7750 (5250 + 2500 and 4250 + 3500). The order title is centred in 2500..5250.
    std::vector<ReportControl> more{
        ledger::centred("?LOC:RPTORDERTITLE", 2500, 420, 2750),
        ReportControl::Text("?LOC:RPTTITLE6", 0, 420),
        ledger::right_aligned("?LOC:RPTTITLE3", 5250, 420, 2500),
        ReportControl::Text("?LOC:RPTTITLE1", 0, 590),
        ledger::right_aligned("?LOC:RPTTITLE2", 4250, 590, 3500),
        ReportControl::Text("?LOC:RPTTITLE4", 0, 760),
        ledger::right_aligned("?LOC:RPTTITLE5", 4250, 760, 3500),
        ReportControl::Line("", 0, 960, 7750, 0),
    };
    ledger::add_column_heads(more, 1010,
                             {{42, "Account #"},
                              {1010, "Account Name"},
                              {2781, "Date"},
                              {3313, "Description"},
                              {5115, "Check"},
                              {5719, "Batch"},
                              {6365, "Jrnl"},
                              {6604, "PM"},
                              {7050, "Amount"}});
    // The title line has the id ?Title and a fixed text, with no subtitle under it.
    const kov::ReportBand header =
        ledger::page_header(ledger::page_header_places(7750, 1250),
                            {"?Title", "Posted Journal Entry Detail Report", ""}, std::move(more));

    kov::ReportBand detail;
    detail.id = "DETAIL";
    detail.h = 167;
    detail.controls = {
        ReportControl::Text("?DTL:AccountNumber", 42, 0),
        ReportControl::Text("?COA:GLDESCRIPTION", 1010, 0).with_picture("@s30"),
        ReportControl::Text("?DTL:TransactionDate", 2781, 0).with_picture("@d1"),
        ReportControl::Text("?DTL:Description", 3313, 0).with_picture("@s40"),
        ReportControl::Text("?DTL:CHECKNUMBER", 5115, 0), // nine digits with leading zeros, blank when 0
        ReportControl::Text("?DTL:BatchID", 5719, 0),
        ReportControl::Text("?DTL:JESource", 6365, 0),
        ReportControl::Text("?DTL:PostMonth", 6604, 0).with_picture("@n02"),
        ledger::right_aligned("?LOC:TRANSAMT", 6729, 0, 840, "@n14.2"),
        ReportControl::Text("?LOC:CRSIGN", 7594, 0),
    };

    kov::ReportBand total;
    total.id = "TOTAL";
    // The break added below refers to this band by its id, TOTAL.
    total.kind = kov::BandKind::GroupFooter;
    total.h = 260;
    total.controls = {
        ReportControl::Line("", 6573, 20, 1000, 0),
        ReportControl::Text("", 5896, 60, "TOTAL"),
        ledger::right_aligned("?LOC:SUBTOTAL", 6573, 60, 996, "@n17.2"),
        ReportControl::Text("?TOTAL:CRSIGN", 7594, 60),
        ReportControl::Text("?GroupTotal", 0, 60).hide(),
    };

    kov::ReportBand end;
    end.id = "REPORTTOTAL";
    end.h = 300;
    end.controls = {
        ReportControl::Line("", 0, 40, 7750, 0),
        ReportControl::Text("", 5427, 90, "REPORT TOTAL"),
        ledger::right_aligned("?LOC:GRANDTOTAL", 6573, 90, 996, "@n17.2"),
        ReportControl::Text("?GRAND:CRSIGN", 7594, 90),
        ReportControl::Text("?ReportTotal", 0, 90).hide(),
    };

    r.bands = {header, detail, total, end};
    // An order outside 1..3 gets no break and no group sum; the report-wide sum is appended for
    // every order.
    if (order >= 1 && order <= 3) {
        r.breaks = {{"GROUP", keys[order - 1], "", "TOTAL"}};
        r.totals = {{"?GroupTotal", "DTL:TransAmount", kov::TotalKind::Sum, "GROUP"}};
    }
    r.totals.push_back({"?ReportTotal", "DTL:TransAmount", kov::TotalKind::Sum, ""});
    return r;
}

} // namespace

const kov::ReportDeclaration& PrintPostedJEDetailRptReport(int order) {
    static const std::array<kov::ReportDeclaration, 4> decls{make(1), make(2), make(3), make(4)};
    // Any order outside 1..4, such as 0 or 7, falls back to order 1's declaration. All four
    // declarations are built together on the first call.
    return decls[(order >= 1 && order <= 4 ? order : 1) - 1];
}

} // namespace activity
