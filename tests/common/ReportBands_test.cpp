// Where the frame's reports find their bands: a flowing band's run-time position shifts its
// contents within its slot (x across, y down) without changing how far the lines advance, and
// the page header and footer show their variables as they stand when the page starts or ends.
#include "platform/runtime/Report.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

kov::ReportDeclaration banded() {
    using kov::ReportControl;
    kov::ReportDeclaration r;
    r.name = "Bands";
    r.lines = {500, 1000, 7500, 600};
    kov::ReportBand header;
    header.id = "HEADER";
    header.kind = kov::BandKind::PageHeader;
    header.x = 500, header.y = 300, header.h = 300;
    header.controls = {ReportControl::Text("?HEAD", 0, 0)};
    kov::ReportBand line;
    line.id = "LINE";
    line.h = 200;
    line.controls = {ReportControl::Text("?TEXT", 100, 20)};
    kov::ReportBand footer;
    footer.id = "FOOTER";
    footer.kind = kov::BandKind::PageFooter;
    footer.x = 500, footer.y = 10000, footer.h = 300;
    footer.controls = {ReportControl::Text("?FOOT", 0, 0)};
    r.bands = {header, line, footer};
    return r;
}

struct Placed {
    std::string text;
    int x, y;
};

std::vector<Placed> texts(const std::string& page_file) {
    std::vector<Placed> out;
    const kov::PageImage page = kov::PageImage::load(page_file);
    for (const kov::PageItem& item : page.items())
        if (auto* t = std::get_if<kov::PageText>(&item)) out.push_back({t->text, t->x, t->y});
    return out;
}

TEST(ReportBands, RunTimePositionShiftsContentsNotTheFlow) {
    kov::test::TempFolder folder("bands");
    kov::Report report(banded(), folder.path());
    int printed = 0;
    report.on_page_header(
        [&](kov::Report& r) { r.show("?HEAD", "from " + std::to_string(printed + 1)); });
    report.on_page_footer([&](kov::Report& r) { r.show("?FOOT", "to " + std::to_string(printed)); });
    struct Row {
        int x, y;
    };
    // Three lines fit a page (600 of line area, 200 each); the second is shifted as a form
    // adjustment would shift it.
    for (Row r : {Row{0, 0}, Row{-90, 100}, Row{0, 0}, Row{80, 50}}) {
        report.band("LINE").x = r.x;
        report.band("LINE").y = r.y;
        report.show("?TEXT", "line " + std::to_string(printed + 1));
        report.print("LINE");
        ++printed;
    }
    report.end_page();
    ASSERT_EQ(report.pages().size(), 2u);

    std::vector<Placed> first = texts(report.pages()[0]);
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[0].text, "from 1");
    EXPECT_EQ(first[1].text, "line 1");
    EXPECT_EQ(first[1].x, 600);
    EXPECT_EQ(first[1].y, 1020);
    EXPECT_EQ(first[2].text, "line 2");
    EXPECT_EQ(first[2].x, 510);
    EXPECT_EQ(first[2].y, 1320) << "shifted down 100 within its slot";
    EXPECT_EQ(first[3].text, "line 3");
    EXPECT_EQ(first[3].y, 1420) << "the shift did not move the next line";
    EXPECT_EQ(first[4].text, "to 3");

    std::vector<Placed> second = texts(report.pages()[1]);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0].text, "from 4");
    EXPECT_EQ(second[1].x, 680);
    EXPECT_EQ(second[1].y, 1070);
    EXPECT_EQ(second[2].text, "to 4");
    kov::free_page_list(report.pages());
}

} // namespace
