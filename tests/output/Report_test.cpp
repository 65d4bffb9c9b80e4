/*
 * Checks how Report lays printed bands down a page's line area, draws page headers and footers,
 * and streams each finished page to a page file that PageImage loads back. The helpers texts and
 * find read those files so each test can check a text and its position; each test owns its
 * temporary folder through ReportRun. Covered are page breaks, run-time band offsets, absolute and
 * hidden bands, page-of-pages stamping, pictures and bindings read at print time, controls named
 * after record fields, image sizes and bands taller than the line area.
 */
#include "platform/global/data/RecordFields.h"
#include "platform/global/data/files/PO04PODetail.h"
#include "platform/output/ASSGNPGOFPG.h"
#include "platform/output/PageOutput.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Report.h"
#include "platform/runtime/ReportImage.h"
#include "tests/output/OutputTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QImage>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace kov {
namespace {

// The texts of a page with where they start, in drawing order.
std::vector<PageText> texts(const std::string& page_file) {
    // Loads the page file and keeps only its text items, in the order they were stored.
    std::vector<PageText> out;
    PageImage page = PageImage::load(page_file);
    for (const PageItem& item : page.items())
        if (auto* t = std::get_if<PageText>(&item)) out.push_back(*t);
    return out;
}

// Answers the first exact match; the pointer is into `all` and is good only while that vector
// lives.
const PageText* find(const std::vector<PageText>& all, const std::string& text) {
    for (const auto& t : all)
        if (t.text == text) return &t;
    return nullptr;
}

class ReportRun : public ::testing::Test {
protected:
    test::TempFolder folder{"report"};
};

TEST_F(ReportRun, FlowsBandsDownTheLineAreaAndBreaksPages) {
    Report report(test::small_report(), folder.path());
    for (int i = 1; i <= 100; ++i) {
        report.show("?NAME", "line " + std::to_string(i));
        report.print("DETAIL");
    }
    report.end_page();
    ASSERT_EQ(report.pages().size(), 3u); // 8000 / 200 = 40 bands a page: 40, 40, 20
    struct Case {
        int page;
        const char* text;
        int y;
    } cases[] = {
        {1, "line 1", 1000},
        {1, "line 40", 8800},
        {2, "line 41", 1000},
        {3, "line 100", 1000 + 19 * 200},
    };
    for (const auto& c : cases) {
        auto all = texts(report.pages()[c.page - 1]);
        const PageText* t = find(all, c.text);
        ASSERT_NE(t, nullptr) << c.text;
        EXPECT_EQ(t->y, c.y) << c.text;
        EXPECT_EQ(t->x, 500) << c.text;
        // Header and footer on every page, the header with that page's number.
        EXPECT_NE(find(all, std::to_string(c.page)), nullptr);
        EXPECT_NE(find(all, "end of page"), nullptr);
        EXPECT_NE(find(all, "Small Report"), nullptr);
    }
    EXPECT_EQ(find(texts(report.pages()[2]), "line 40"), nullptr);
}

TEST_F(ReportRun, StreamsFinishedPagesToFiles) {
    Report report(test::small_report(), folder.path());
    EXPECT_TRUE(report.fits("DETAIL")); // nothing printed yet: a fresh page
    for (int i = 0; i < 40; ++i)
        report.print("DETAIL");
    // Forty bands of 200 from 1000 reach 1000 + 40 * 200 = 9000, the end of the line area, so a
    // 41st no longer fits.
    EXPECT_EQ(report.current_y(), 9000);
    EXPECT_FALSE(report.fits("DETAIL"));
    EXPECT_TRUE(report.pages().empty()); // page 1 still open
    // The band that does not fit closes page 1 into its file, opens page 2 and lands at 1000,
    // leaving y at 1200.
    report.print("DETAIL");
    ASSERT_EQ(report.pages().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(page_entry_file(report.pages()[0])));
    EXPECT_EQ(PageImage::load(report.pages()[0]).items().empty(), false);
    EXPECT_EQ(report.page_number(), 2);
    EXPECT_EQ(report.current_y(), 1200);
    report.end_page();
    report.end_page(); // nothing open: nothing written
    EXPECT_EQ(report.pages().size(), 2u);
    // Freeing the list removes every page file, so the folder ends empty.
    free_page_list(report.pages());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(ReportRun, RunTimePositionOffsetsContentsWithoutChangingTheFlow) {
    Report report(test::small_report(), folder.path());
    report.show("?NAME", "plain");
    report.print("DETAIL");
    // The offset moves only the band's contents: x 500 - 90 = 410 and y 1200 + 100 = 1300, while
    // the flow still advances 200, putting the next band at 1400.
    report.band("DETAIL").x = -90; // a column adjustment of one character to the left, less 10
    report.band("DETAIL").y = 100; // two half lines down
    report.show("?NAME", "moved");
    report.print("DETAIL");
    report.band("DETAIL").x = report.band("DETAIL").y = 0;
    report.show("?NAME", "after");
    report.print("DETAIL");
    report.end_page();
    auto all = texts(report.pages()[0]);
    EXPECT_EQ(find(all, "moved")->x, 410);
    EXPECT_EQ(find(all, "moved")->y, 1300);
    EXPECT_EQ(find(all, "after")->y, 1400); // the moved band still took 200
}

TEST_F(ReportRun, AbsoluteBandsHiddenThingsAndBadCalls) {
    ReportDeclaration decl = test::small_report();
    ReportBand totals;
    totals.id = "TOTALS";
    totals.absolute = true;
    totals.x = 10, totals.y = 9188, totals.w = 8490, totals.h = 1563;
    totals.controls.push_back(ReportControl::Text("?TOTAL", 7396, 490, "100.00"));
    totals.controls.push_back(ReportControl::Text("?SECRET", 100, 100, "hidden").hide());
    decl.bands.push_back(totals);
    Report report(decl, folder.path());
    report.print("DETAIL");
    report.print("TOTALS");
    // An absolute band is drawn at its own x and y, so its text lands at 10 + 7396 and 9188 + 490
    // and the line area keeps its place.
    EXPECT_EQ(report.current_y(), 1200); // took no room from the line area
    report.band("DETAIL").hidden = true;
    report.show("?NAME", "not shown");
    report.print("DETAIL");
    EXPECT_EQ(report.current_y(), 1200);
    // Printing the page header band by name is refused with invalid_argument; an unknown band or
    // control name gives out_of_range.
    EXPECT_THROW(report.print("HEADER"), std::invalid_argument);
    EXPECT_THROW(report.print("NO SUCH BAND"), std::out_of_range);
    EXPECT_THROW(report.show("?NOPE", "x"), std::out_of_range);
    report.end_page();
    auto all = texts(report.pages()[0]);
    ASSERT_NE(find(all, "100.00"), nullptr);
    EXPECT_EQ(find(all, "100.00")->x, 10 + 7396);
    EXPECT_EQ(find(all, "100.00")->y, 9188 + 490);
    EXPECT_EQ(find(all, "hidden"), nullptr);
    EXPECT_EQ(find(all, "not shown"), nullptr);
}

TEST_F(ReportRun, HeaderShowsValuesOfTheMomentAndPageOfPagesIsStampedAtTheEnd) {
    ReportDeclaration decl = test::small_report();
    decl.bands[0].controls.push_back(ReportControl::Text("?CONTINUED", 0, 250));
    decl.bands[0].controls.push_back(
        ReportControl::Text("?PAGEOF", 3000, 0, "Page {page} of {pages}").with_role(TextRole::PageOfPages));
    Report report(decl, folder.path());
    std::string account;
    report.on_page_header(
        [&](Report& r) { r.show("?CONTINUED", account.empty() ? "" : account + " (Continued)"); });
    int footers = 0;
    report.on_page_footer([&](Report&) { ++footers; });
    // At 40 bands a page, 90 bands make 3 pages and 3 footers; band 41 has i = 40, so the account
    // it sees is "1000-" + 40 / 40, that is "1000-1".
    for (int i = 0; i < 90; ++i) {
        account = "1000-" + std::to_string(i / 40);
        report.print("DETAIL");
    }
    report.end_page();
    EXPECT_EQ(footers, 3);
    // Stamping answers the page count and rewrites each page's "{page} of {pages}" text.
    ASSERT_EQ(stamp_page_of_pages(report.pages()), 3);
    EXPECT_NE(find(texts(report.pages()[0]), "Page 1 of 3"), nullptr);
    EXPECT_NE(find(texts(report.pages()[2]), "Page 3 of 3"), nullptr);
    // The header of page 2 is drawn when band 41 starts it, with the account of that moment.
    EXPECT_NE(find(texts(report.pages()[1]), "1000-1 (Continued)"), nullptr);
}

// Only a run whose pages wait for the page count is read back to stamp it after its last page;
// the pages of any other run stay exactly as the run wrote them.
TEST_F(ReportRun, OnlyARunThatShowsThePageCountIsStampedAfterItsLastPage) {
    struct Case {
        const char* text;
        bool awaits_count;
        const char* on_page_two;
    } cases[] = {
        {"Page {page} of {pages}", true, "Page 2 of 3"},
        {"Page {page}", false, "Page 2"},
    };
    for (const auto& c : cases) {
        ReportDeclaration decl = test::small_report();
        decl.bands[0].controls.push_back(
            ReportControl::Text("?PAGEOF", 3000, 0, c.text).with_role(TextRole::PageOfPages));
        Report report(decl, folder.path() / (c.awaits_count ? "count" : "plain"));
        for (int i = 0; i < 90; ++i)
            report.print("DETAIL");
        // A copy of the file list taken before prepare_pages closes page 3; the entries change
        // only when the run waits for the page count and its pages are stamped.
        const PageList written = report.pages(); // pages 1 and 2; page 3 is still open
        prepare_pages(report);
        ASSERT_EQ(report.pages().size(), 3u) << c.text;
        EXPECT_EQ(report.awaits_page_count(), c.awaits_count) << c.text;
        EXPECT_NE(find(texts(report.pages()[1]), c.on_page_two), nullptr) << c.text;
        EXPECT_EQ(report.pages()[0] == written[0] && report.pages()[1] == written[1], !c.awaits_count)
            << c.text;
    }
}

TEST_F(ReportRun, PicturesGoThroughTheFormatHookAndBindingsAreReadAtPrintTime) {
    ReportDeclaration decl = test::small_report();
    decl.bands[1].controls.push_back(ReportControl::Text("?AMOUNT", 6000, 0).with_picture("n-14.2"));
    Report report(decl, folder.path());
    // The hook returns both the value and the picture it was given, so the test sees what the
    // report passed it.
    report.set_format_hook([](std::string_view v, std::string_view p) {
        return "<" + std::string(v) + "|" + std::string(p) + ">";
    });
    int value = 1;
    // Binding keeps a reference to `value`, so each print reads it afresh: 1 for the first band, 2
    // for the second.
    report.bind("?AMOUNT", value);
    report.print("DETAIL");
    value = 2;
    report.print("DETAIL");
    report.end_page();
    auto all = texts(report.pages()[0]);
    EXPECT_NE(find(all, "<1|n-14.2>"), nullptr);
    EXPECT_NE(find(all, "<2|n-14.2>"), nullptr);
}

TEST_F(ReportRun, PicturesUseTheRuntimesFormatByDefault) {
    ReportDeclaration decl = test::small_report();
    decl.bands[1].controls.push_back(ReportControl::Text("?AMOUNT", 6000, 0)
                                         .with_picture("n-14.2")
                                         .at_size(1200, 0)
                                         .aligned(TextAlign::Right));
    decl.bands[1].controls.push_back(ReportControl::Text("?TAX", 4000, 0).with_picture("n-15.2B"));
    Report report(decl, folder.path());
    // With the runtime's format, n-14.2 turns -1234.5 into a 14-wide "     -1,234.50";
    // right-aligned in 1200 from x 6500, its text starts at 7700 less its width.
    report.show("?AMOUNT", "-1234.5");
    report.show("?TAX", "0");
    report.print("DETAIL");
    report.end_page();
    auto all = texts(report.pages()[0]);
    const PageText* amount = nullptr;
    for (const auto& t : all)
        if (t.x == 6500) amount = &t;
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text, "     -1,234.50");
    EXPECT_EQ(amount->text_x, 7700 - FontMetrics::text_width(amount->font, amount->text));
    // The B picture leaves a zero blank, so no text is drawn at 4500, where ?TAX would start.
    for (const auto& t : all)
        EXPECT_NE(t.x, 4500) << "a blank-when-zero amount shows nothing: '" << t.text << "'";
}

TEST_F(ReportRun, TypedValuesAreFormattedByTheControlsPicture) {
    struct Case {
        std::string picture;
        std::function<void(Report&)> show;
        std::string shown;
    };
    // from_scaled takes an integer and a count of decimals: -123450 with 2 is -1234.50 and 12345
    // with 4 is 1.2345, which n9.2 rounds to 1.23.
    const Decimal<11, 2> amount(Num::from_scaled(-123450, 2));
    const PDec<9, 4> cost(Num::from_scaled(12345, 4));
    const Str<10> code("AB12");
    const std::vector<Case> cases = {
        {"n-14.2", [&](Report& r) { r.show("?V", amount); }, "     -1,234.50"},
        {"n12.4", [&](Report& r) { r.show("?V", cost); }, "      1.2345"},
        {"n9.2", [&](Report& r) { r.show("?V", cost); }, "     1.23"},
        {"d1", [](Report& r) { r.show("?V", DayNumber(date_of(1, 5, 2026))); }, " 1/05/26"},
        {"d2", [](Report& r) { r.show("?V", DayNumber(0)); }, ""},
        {"n_5", [](Report& r) { r.show("?V", 42); }, "   42"},
        {"", [](Report& r) { r.show("?V", Num::from_scaled(1250, 2)); }, "12.5"},
        {"", [&](Report& r) { r.show("?V", code); }, "AB12"},
        {"s6", [](Report& r) { r.show("?V", "text"); }, "text"},
    };
    for (const Case& c : cases) {
        ReportDeclaration decl = test::small_report();
        decl.bands[1].controls.push_back(ReportControl::Text("?V", 6000, 0).with_picture(c.picture));
        // Each case writes into its own subfolder, named by its index in `cases`.
        Report report(decl, folder.path() / ("case" + std::to_string(&c - cases.data())));
        c.show(report);
        report.print("DETAIL");
        report.end_page();
        std::string shown;
        // The value control is the only text at x 6500 on the first detail line, y 1000.
        for (const auto& t : texts(report.pages()[0]))
            if (t.x == 6500 && t.y == 1000) shown = t.text;
        EXPECT_EQ(shown, c.shown) << c.picture;
    }
}

TEST_F(ReportRun, BoundVariablesAndGettersAreReadAtEachPrint) {
    ReportDeclaration decl = test::small_report();
    decl.bands[1].controls.push_back(ReportControl::Text("?AMOUNT", 6000, 0).with_picture("n-8.2"));
    decl.bands[1].controls.push_back(ReportControl::Text("?DAY", 8000, 0).with_picture("d2"));
    Report report(decl, folder.path());
    Decimal<11, 2> amount(Num(1));
    DayNumber day = date_of(3, 1, 2026);
    report.bind("?AMOUNT", amount);
    // A getter is called at each print, so the two bands show the day after 3/01 and after 4/01: "
    // 3/02/2026" and " 4/02/2026".
    report.bind("?DAY", [&] { return day + 1; });
    report.print("DETAIL");
    amount = Num(-2);
    day = date_of(4, 1, 2026);
    report.print("DETAIL");
    report.end_page();
    auto all = texts(report.pages()[0]);
    for (const char* shown : {"    1.00", "   -2.00", " 3/02/2026", " 4/02/2026"})
        EXPECT_NE(find(all, shown), nullptr) << shown;
}

// A control named after a field of a file ("?POD:QTYORDER") shows that field of the bound buffer
// through its picture, read as each band prints, in every band that has one; what the report
// shows or binds itself in such a control stays the report's.
TEST_F(ReportRun, ControlsNamedAfterRecordFieldsShowTheBufferAtEachPrint) {
    ReportDeclaration decl = test::small_report();
    using C = ReportControl;
    decl.bands[1].controls = {C::Text("?POD:ITEMNUMBER", 0, 0),
                              C::Text("?POD:QTYORDER", 2000, 0).with_picture("n-10.2"),
                              C::Text("?POD:DATE", 3000, 0).with_picture("d2"),
                              C::Text("?POD:LINE", 4000, 0).with_picture("n03"),
                              C::Text("?POD:UOM", 5000, 0),
                              C::Text("?POD:COST", 6000, 0).with_picture("n9.2"),
                              C::Text("?POD:NOSUCHFIELD", 7000, 0, "kept")};
    ReportBand total;
    total.id = "TOTAL";
    total.h = 200;
    total.controls = {C::Text("?POD:ITEMNUMBER", 1000, 0)};
    decl.bands.push_back(total);
    Report report(decl, folder.path());
    PO04PODetailRecord line{};
    // Binds the controls named after fields of PO04PODetail to the buffer `line`; ?POD:UOM, shown
    // by the report, and ?POD:COST, bound by it, stay the report's, so "own" and "7.00" print
    // instead of "EACH" and "99.00".
    bind_record_fields(report, files::PO04PODetail(), &line);
    report.show("?POD:UOM", "own");
    Decimal<11, 2> cost(Num(7));
    report.bind("?POD:COST", cost);
    struct Line {
        const char* item;
        long long qty_hundredths;
        DayNumber date;
        int number;
    } lines[] = {{"WIDGET", 150, date_of(3, 1, 2026), 1}, {"GADGET", -225, NoDate, 12}};
    for (const Line& l : lines) {
        line.ITEMNUMBER = l.item;
        line.QTYORDER = Num::from_scaled(l.qty_hundredths, 2);
        line.DATE = l.date;
        line.LINE = static_cast<std::uint16_t>(l.number);
        line.UOM = "EACH";
        line.COST = Num(99);
        report.print("DETAIL");
    }
    report.print("TOTAL");
    report.end_page();
    const auto all = texts(report.pages()[0]);
    struct Case {
        const char* text;
        int x, y;
    } cases[] = {
        {"WIDGET", 500, 1000}, {"1.50", 2500, 1000},  {"3/01/2026", 3500, 1000}, {"001", 4500, 1000},
        {"GADGET", 500, 1200}, {"-2.25", 2500, 1200}, {"012", 4500, 1200},       {"own", 5500, 1200},
        {"7.00", 6500, 1200},  {"kept", 7500, 1200},  {"GADGET", 1500, 1400},
    };
    for (const Case& c : cases) {
        bool found = false;
        for (const PageText& t : all)
            found = found || (t.text.find(c.text) != std::string::npos && t.x == c.x && t.y == c.y);
        EXPECT_TRUE(found) << c.text << " at " << c.x << "," << c.y;
    }
    for (const PageText& t : all) {
        EXPECT_NE(t.text, "EACH") << "a control the report shows itself";
        EXPECT_NE(t.text, "99.00") << "a control the report binds itself";
        EXPECT_FALSE(t.x == 3500 && t.y == 1200) << "no date: " << t.text;
    }
}

TEST_F(ReportRun, ImagesTakeTheirNaturalSizeUnlessSized) {
    // At 3780 dots per metre (about 96 dpi) 192 x 96 pixels is 2 x 1 inches, which
    // image_natural_size gives as about 2000 x 1000, the thousandths of an inch the pages are
    // measured in.
    QImage logo(192, 96, QImage::Format_RGB32); // 2 x 1 inch at 96 dpi
    logo.fill(Qt::blue);
    logo.setDotsPerMeterX(3780), logo.setDotsPerMeterY(3780);
    std::string path = (folder / "logo.png").string();
    ASSERT_TRUE(logo.save(QString::fromStdString(path)));
    auto natural = image_natural_size(path);
    ASSERT_TRUE(natural);
    EXPECT_NEAR(natural->w, 2000, 2);
    EXPECT_NEAR(natural->h, 1000, 2);
    EXPECT_FALSE(image_natural_size(folder / "missing.png"));

    ReportDeclaration decl = test::small_report();
    // A width and height of 0 ask for the image's natural size.
    decl.bands[1].controls.push_back(ReportControl::Image("?NATURAL", 0, 0, 0, 0, path));
    decl.bands[1].controls.push_back(ReportControl::Image("?SCALED", 3000, 0, 1000, 500, path));
    decl.bands[1].controls.push_back(
        ReportControl::Image("?MISSING", 5000, 0, 0, 0, (folder / "gone.png").string()));
    Report report(decl, folder.path() / "pages");
    report.print("DETAIL");
    report.end_page();
    std::vector<PagePicture> pictures;
    PageImage page = PageImage::load(report.pages()[0]);
    for (const PageItem& item : page.items())
        if (auto* p = std::get_if<PagePicture>(&item)) pictures.push_back(*p);
    ASSERT_EQ(pictures.size(), 2u); // the missing one leaves its place empty
    EXPECT_NEAR(pictures[0].w, 2000, 2);
    EXPECT_EQ(pictures[1].w, 1000);
    // The sized image keeps its declared 1000 width and starts at 3000 + 500.
    EXPECT_EQ(pictures[1].x, 3500);
}

TEST_F(ReportRun, BandTallerThanTheLineAreaGetsItsOwnPage) {
    ReportDeclaration decl = test::small_report();
    // A 9000 band is taller than the 8000 line area, so each print of it takes a page of its own:
    // two prints, two pages.
    decl.bands[1].h = 9000;
    Report report(decl, folder.path());
    report.print("DETAIL");
    report.print("DETAIL");
    report.end_page();
    EXPECT_EQ(report.pages().size(), 2u);
}

} // namespace
} // namespace kov
