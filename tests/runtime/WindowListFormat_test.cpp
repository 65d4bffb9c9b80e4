// List formats as the declarations write them, and the press on a column's right border that
// the column sizing listens for.
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/runtime/ControlList.h"
#include "platform/runtime/Window.h"

#include <gtest/gtest.h>

using namespace kov;

TEST(ListFormat, TwoLineRowsWithColoursHeadingsAndPictures) {
    // The receipt form's line list: every row takes two lines, "Serial No" and "Ext Cost" on
    // the second.
    ListFormat f = parse_list_format(
        "42R(2)|_FM*~Qty Open~L(1)@n-10.2@E(,,,09F5000H)50R(2)|_FM*~Qty Received~L(1)@n-10.2@E(,,,09F5000H)"
        "42R(3)|_FM*~Date Rec'd~L(1)@d1B@E(,,,09F5000H)55R(1)|_FM*~Unit Cost~L(1)@n-12.03@E(,,,09F5000H)"
        "93L(1)|_FM*~Item #~@s20@E(,,,09F5000H)140L(2)|_FM*~Description~@s150@E(,,,09F5000H)/"
        "80L(2)|_FM*~Serial No~@s20@E(,,,09F5000H)64D(2)|_FM*~Ext Cost~L(2)@n-16.4@E(,,,09F5000H)/");
    ASSERT_EQ(f.columns.size(), 8u);
    struct Expect {
        const char* heading;
        int width;
        Align align;
        int offset;
        const char* picture;
        bool new_line;
    };
    const Expect table[] = {
        {"Qty Open", 42, Align::Right, 2, "n-10.2", false},
        {"Qty Received", 50, Align::Right, 2, "n-10.2", false},
        {"Date Rec'd", 42, Align::Right, 3, "d1B", false},
        {"Unit Cost", 55, Align::Right, 1, "n-12.03", false},
        {"Item #", 93, Align::Left, 1, "s20", false},
        {"Description", 140, Align::Left, 2, "s150", false},
        {"Serial No", 80, Align::Left, 2, "s20", true},
        {"Ext Cost", 64, Align::Decimal, 2, "n-16.4", false},
    };
    for (std::size_t i = 0; i < 8; ++i) {
        const ListColumn& c = f.columns[i];
        EXPECT_EQ(c.heading, table[i].heading);
        EXPECT_EQ(c.width, table[i].width) << c.heading;
        EXPECT_EQ(c.align, table[i].align) << c.heading;
        EXPECT_EQ(c.offset, table[i].offset) << c.heading;
        EXPECT_EQ(c.picture, table[i].picture) << c.heading;
        EXPECT_EQ(c.new_line, table[i].new_line) << c.heading;
        EXPECT_TRUE(c.colours && c.resizable && c.fixed && c.right_border && c.underline) << c.heading;
    }
    EXPECT_EQ(f.columns[0].heading_align, Align::Left);
    EXPECT_EQ(f.columns[0].heading_offset, 1);
    EXPECT_EQ(f.columns[4].heading_align, Align::Left);
    // Each column takes its value and four colours: the Qty Received value is field 6, and the
    // carried fields start after 40.
    EXPECT_EQ(f.value_field(2), 6);
    EXPECT_EQ(f.shown_fields(), 40);
}

TEST(ListFormat, GroupsAndRefusals) {
    ListFormat f = parse_list_format("[30L~A~40R~B~](70)|~Both~20C~C~");
    ASSERT_EQ(f.columns.size(), 3u);
    EXPECT_EQ(f.columns[0].group, 1);
    EXPECT_EQ(f.columns[1].group_heading, "Both");
    EXPECT_EQ(f.columns[2].group, 0);
    EXPECT_EQ(f.columns[2].align, Align::Centre);
    EXPECT_THROW(parse_list_format("30~No alignment~"), std::invalid_argument);
    EXPECT_THROW(parse_list_format("30L~Unclosed"), std::invalid_argument);
}

TEST(ListFormat, ADoublePressOnAColumnBorderNamesTheColumnAndItsResizeZone) {
    HeadlessDisplay screen;
    ScopedDisplay use(screen);
    WindowDecl d;
    d.name = "Browse";
    d.add(ctl::list("?List", {4, 20, 200, 100}, parse_list_format("40L|M~Code~@s4@60R|~Amount~@n12.2@")))
        .add(ctl::button("?Close", {}, "Close"));
    Window w(d);
    w.alert(w.number("?List"), MouseLeft2);
    // x counts from the window: the list starts at 4, its first column ends at 44.
    screen.on("Browse")
        .click_at("?List", 43, 22, MouseLeft2)
        .click_at("?List", 20, 22, MouseLeft2)
        .click("?Close");
    std::vector<EventRecord> presses;
    w.open("Browse");
    while (w.accept()) {
        if (w.event() == event::AlertKey) presses.push_back(w.current_event());
        if (w.event() == event::Accepted && w.field() == w.number("?Close")) w.close();
    }
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].column, 1);
    EXPECT_EQ(presses[0].zone, 1);
    EXPECT_EQ(presses[1].column, 1);
    EXPECT_EQ(presses[1].zone, 0);
}
