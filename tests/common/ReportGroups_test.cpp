// Group breaks declared with a report, printed by the frame: per purchase order a header, the
// lines, and a footer with the order's line count and quantity, then the report's end band.
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "tests/common/ReportTestReport.h"

#include <gmock/gmock.h>

using namespace module;
using namespace module::test;

namespace {

// A report that keeps the base declaration and adds group bands, a break and per-group totals, so
// the frame prints headers, footers and totals by purchase order.
class GroupedLineReport : public TestLineReport {
public:
    explicit GroupedLineReport(ReportRunOptions options) : TestLineReport(std::move(options)) {
        using kov::ReportControl;
        decl_ = TestLineReport::declaration();
        kov::ReportBand head;
        head.id = "POHEAD";
        head.h = 200;
        head.controls = {ReportControl::Text("?POHEAD", 0, 0)};
        // The footer copies the header band, keeping its height of 200, then gets its own id and
        // controls.
        kov::ReportBand foot = head;
        foot.id = "POFOOT";
        foot.controls = {ReportControl::Text("?POFOOT", 0, 0), ReportControl::Text("?POLINES", 3000, 0),
                         ReportControl::Text("?POQTY", 4500, 0).with_picture("n9.2")};
        decl_.bands.push_back(head);
        decl_.bands.push_back(foot);
        // The break named PO fires when POD:PONumber changes: POHEAD prints before a group and
        // POFOOT after it.
        decl_.breaks = {{"PO", "POD:PONumber", "POHEAD", "POFOOT"}};
        // Both totals reset per PO group: ?POLINES counts the group's lines, and ?POQTY sums
        // QTYORDER, shown with picture n9.2.
        decl_.totals = {{"?POLINES", "", kov::TotalKind::Count, "PO"},
                        {"?POQTY", "POD:QTYORDER", kov::TotalKind::Sum, "PO"}};
    }

protected:
    const kov::ReportDeclaration& declaration() const override { return decl_; }
    // The header and footer text take the current value of the PO break key just before their band
    // prints.
    void before_group_header(kov::Report& r, const kov::ReportBreak&) override {
        r.show("?POHEAD", "Order " + group_key("PO").text());
    }
    void before_group_footer(kov::Report& r, const kov::ReportBreak&) override {
        r.show("?POFOOT", "End of order " + group_key("PO").text());
    }

private:
    kov::ReportDeclaration decl_;
};

TEST_F(ReportFrameTest, DeclaredBreaksPrintTheirBandsAndTotalsInOrder) {
    struct Line {
        const char* po;
        int line;
        const char* qty;
    };
    // Order 00000001 has lines of 2.5 and 1, so its footer shows 2 lines and 3.50; order 00000002
    // has one line of 4, so 1 and 4.00.
    for (Line l : {Line{"00000001", 1, "2.5"}, Line{"00000001", 2, "1"}, Line{"00000002", 1, "4"}}) {
        // The record is cleared before each insert so no field carries over from the previous
        // line.
        ACCESS.PO04PODetail.CLEAR();
        POD.Location = "MAIN";
        POD.PONumber = l.po;
        POD.LINE = l.line;
        POD.ITEMNUMBER = "ITEM-" + std::to_string(l.line);
        POD.QTYORDER = kov::Decimal<11, 4>::parse(l.qty);
        ASSERT_EQ(ACCESS.PO04PODetail.INSERT(), 0);
    }
    ReportRunOptions o = options(false);
    o.pdf = true;
    o.mail_after_pdf = true; // no note to answer
    GroupedLineReport report(o);
    report.run();
    ASSERT_EQ(GLOBALRESPONSE, 1);
    const std::string text = pdf_text(pdf_path(), 1);
    // Each expected text is searched for after the end of the previous match, so the test checks
    // their order and not just their presence.
    std::size_t at = 0;
    for (const char* expected :
         {"Order 00000001", "ITEM-1", "ITEM-2", "End of order 00000001", "2", "3.50", "Order 00000002",
          "ITEM-1", "End of order 00000002", "1", "4.00", "3 lines"}) {
        std::size_t found = text.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << " after offset " << at << " in:\n" << text;
        at = found + std::string(expected).size();
    }
}

} // namespace
