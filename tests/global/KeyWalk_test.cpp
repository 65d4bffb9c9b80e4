// Walks over keys: ascending, descending components, partial positioning, both directions and
// the end-of-records contract.
#include "platform/global/data/FILEMANAGER.h"
#include "platform/global/data/files/PO03POHEADER.h"
#include "platform/runtime/ErrorCodes.h"
#include "tests/global/DataFixture.h"

using namespace kov;

namespace {

class KeyWalkTest : public test::DataFolderTest {
protected:
    // Six headers are inserted in an order that matches no key, so every walk shows its own order.
    // Dates repeat, so ties show the later key components.
    KeyWalkTest() {
        EXPECT_EQ(header.OPEN(), 0);
        // location, PO, vendor, date
        const struct {
            const char *loc, *po, *vendor;
            int date;
        } rows[] = {
            {"EAST", "00000003", "BETA", 80010}, {"MAIN", "00000001", "ACME", 80000},
            {"MAIN", "00000002", "BETA", 80020}, {"EAST", "00000004", "ACME", 80020},
            {"WEST", "00000005", "ACME", 80005}, {"MAIN", "00000006", "ZETA", 80010},
        };
        // Clearing before each row keeps the previous row's fields out of the inserted record.
        for (const auto& r : rows) {
            header.CLEAR();
            POH.LOCATION = r.loc;
            POH.PONUMBER = r.po;
            POH.VENDCODE = r.vendor;
            POH.DATE = r.date;
            EXPECT_EQ(header.INSERT(), 0);
        }
    }
    ~KeyWalkTest() override { header.CLOSE(); }

    // Collects the last digit of each PO number read, each followed by a space. The walk must end
    // with ErrRecordNotAvailable and no other error.
    std::string walk(bool forward = true) {
        std::string seen;
        int e;
        while ((e = forward ? header.NEXT() : header.PREVIOUS()) == 0)
            seen += POH.PONUMBER.clip().substr(7) + " ";
        EXPECT_EQ(e, ErrRecordNotAvailable);
        return seen;
    }

    // Bound to POH, so every read fills POH and every INSERT writes from it. As a member
    // initializer, it is set up before the constructor body opens it.
    FILEMANAGER header{files::PO03POHEADER(), &POH};
};

// On PKLOCPONUM, EAST holds 3 and 4, MAIN holds 1, 2 and 6, and WEST holds 5, which gives "3 4 1 2
// 6 5". AKVENDORLOCPONO groups ACME (4, 1, 5) ahead of BETA (3, 2) and ZETA (6).
TEST_F(KeyWalkTest, WholeKeysInBothDirections) {
    struct Case {
        Key key;
        const char* forward;
    } cases[] = {
        {POH.PKLOCPONUM, "3 4 1 2 6 5 "},
        {POH.AKPONUM, "1 2 3 4 5 6 "},
        {POH.AKVENDORLOCPONO, "4 1 5 3 2 6 "},
        // date descending, then location and PO ascending
        {POH.AKDATELOCPONO, "4 2 3 6 5 1 "},
        {POH.AKDATELOCPONUM, "1 5 3 6 4 2 "},
    };
    // The same key, walked backwards from a fresh SET, must give the forward tokens in reverse.
    for (const Case& c : cases) {
        header.SET(c.key);
        EXPECT_EQ(walk(), c.forward) << c.key.name;
        header.SET(c.key);
        std::string backward = walk(false);
        std::string expected;
        // Reverses the two-character tokens: for a 12-character string, i runs 12, 10, … 2 and
        // stops at 0, which the even length reaches before the unsigned value could wrap.
        for (std::size_t i = std::string(c.forward).size(); i >= 2; i -= 2)
            expected += std::string(c.forward).substr(i - 2, 2);
        EXPECT_EQ(backward, expected) << c.key.name;
    }
}

TEST_F(KeyWalkTest, PositioningOnBufferValuesAndOnALeadingPart) {
    // Full key from the buffer: at or after (MAIN, 00000002).
    POH.LOCATION = "MAIN";
    POH.PONUMBER = "00000002";
    // Passing the key again as the second argument starts the walk at the buffer's values rather
    // than at the first record.
    header.SET(POH.PKLOCPONUM, POH.PKLOCPONUM);
    EXPECT_EQ(walk(), "2 6 5 ");

    // A descending date: from 80010 down, newest first.
    header.CLEAR();
    POH.DATE = 80010;
    // With one component only the date counts. From 80010 downwards come 3 and 6 (80010, EAST
    // before MAIN), then 5 (80005) and 1 (80000).
    header.SET(POH.AKDATELOCPONO, POH.AKDATELOCPONO, 1);
    EXPECT_EQ(walk(), "3 6 5 1 ");

    // Only the location counts; the PO number left in the buffer is ignored.
    POH.LOCATION = "MAIN";
    POH.PONUMBER = "99999999";
    header.SET(POH.PKLOCPONUM, POH.PKLOCPONUM, 1);
    // Starting at MAIN with PO 99999999 would have skipped 1, 2 and 6, so reading them shows the
    // PO was ignored. Nothing stops the walk at MAIN, so 5 at WEST follows.
    EXPECT_EQ(walk(), "1 2 6 5 ");
}

TEST_F(KeyWalkTest, ARangeWalkEndsWithItsRangeAndLeavesTheNextWalkWhole) {
    struct Case {
        const char *vendor, *location;
        int date;
        Key key;
        std::size_t range, parts;
        bool forward;
        const char* seen;
    } cases[] = {
        {"ACME", "", 0, POH.AKVENDORLOCPONO, 1, 1, true, "4 1 5 "},
        // from inside the range: the location counts for the start, not for the range
        {"ACME", "MAIN", 0, POH.AKVENDORLOCPONO, 1, 2, true, "1 5 "},
        {"BETA", "ZZZZ", 0, POH.AKVENDORLOCPONO, 1, 2, false, "2 3 "},
        {"NONE", "", 0, POH.AKVENDORLOCPONO, 1, 1, true, ""},
        {"", "MAIN", 0, POH.PKLOCPONUM, 1, 1, true, "1 2 6 "},
        {"", "", 80020, POH.AKDATELOCPONO, 1, 1, true, "4 2 "}, // a descending component
        {"", "", 80020, POH.AKDATELOCPONO, 1, 1, false, "2 4 "},
    };
    for (const Case& c : cases) {
        header.CLEAR();
        POH.VENDCODE = c.vendor;
        POH.LOCATION = c.location;
        POH.DATE = c.date;
        // The third value is the number of components used for positioning, and the second the
        // number that bounds the range. In the second case ACME and MAIN fix the start but only
        // ACME bounds it, so 4 at EAST is skipped.
        header.SETRANGE(c.key, c.range, c.parts);
        EXPECT_EQ(walk(c.forward), c.seen) << c.vendor << c.location << c.date;
    }
    // The last record read stays in the buffer, and a plain walk afterwards has no range.
    header.CLEAR();
    POH.VENDCODE = "ZETA";
    // A range on one component, the vendor ZETA, holds only 6.
    header.SETRANGE(POH.AKVENDORLOCPONO, 1);
    EXPECT_EQ(walk(), "6 ");
    EXPECT_EQ(POH.PONUMBER, "00000006");
    header.SET(POH.AKVENDORLOCPONO);
    // The plain SET drops the range, so the walk covers all six again.
    EXPECT_EQ(walk(), "4 1 5 3 2 6 ");
}

TEST_F(KeyWalkTest, EndOfRecordsKeepsTheLastRecordRead) {
    header.SET(POH.AKPONUM);
    while (header.NEXT() == 0) {
    }
    EXPECT_EQ(header.ERRORCODE(), ErrRecordNotAvailable);
    EXPECT_EQ(POH.PONUMBER, "00000006");
    EXPECT_EQ(POH.LOCATION, "MAIN");
    // Turning back reads the record before the last.
    ASSERT_EQ(header.PREVIOUS(), 0);
    EXPECT_EQ(POH.PONUMBER, "00000005");
}

TEST_F(KeyWalkTest, NextWithoutSetAnswersNoRecord) {
    // Without a SET there is no position, so the first read reports end of records.
    EXPECT_EQ(header.TRYNEXT(), ErrRecordNotAvailable);
}

TEST_F(KeyWalkTest, DeletingWhileWalkingVisitsEveryRecordOnce) {
    header.SET(POH.AKPONUM);
    std::string deleted;
    while (header.NEXT() == 0) {
        if (POH.VENDCODE == "ACME") {
            deleted += POH.PONUMBER.clip().substr(7) + " ";
            // Deleting the current record does not disturb the walk: every ACME header (1, 4 and
            // 5) is reached and removed.
            ASSERT_EQ(header.DELETE(), 0);
        }
    }
    EXPECT_EQ(deleted, "1 4 5 ");
    header.SET(POH.AKPONUM);
    EXPECT_EQ(walk(), "2 3 6 ");
}

TEST_F(KeyWalkTest, WalksPastManyPagesInOrder) {
    // 1200 bulk headers with dates spread over 37 values from 90000, so all of them sort before
    // the original six on the descending date key.
    for (int i = 100; i < 1300; ++i) {
        header.CLEAR();
        POH.LOCATION = "BULK";
        POH.PONUMBER = std::to_string(10000000 + i);
        POH.DATE = 90000 + i % 37;
        ASSERT_EQ(header.INSERT(), 0);
    }
    header.SET(POH.AKDATELOCPONO);
    int count = 0;
    // 1 << 30 is above every date here, so the first record passes the descending check.
    long long last_date = 1 << 30;
    std::string last_po;
    while (header.NEXT() == 0) {
        long long d = POH.DATE.value();
        ASSERT_LE(d, last_date);
        if (d == last_date && POH.LOCATION == "BULK") {
            ASSERT_LT(last_po, POH.PONUMBER.str());
        }
        last_date = d;
        last_po = POH.PONUMBER.str();
        ++count;
    }
    // The 1200 bulk headers plus the six originals.
    EXPECT_EQ(count, 1206);

    // A range of more records than a page holds is read whole, in order, and ends with itself.
    header.CLEAR();
    POH.LOCATION = "BULK";
    header.SETRANGE(POH.PKLOCPONUM, 1);
    std::string last;
    count = 0;
    while (header.NEXT() == 0) {
        ASSERT_EQ(POH.LOCATION, "BULK");
        ASSERT_LT(last, POH.PONUMBER.str());
        last = POH.PONUMBER.str();
        ++count;
    }
    EXPECT_EQ(count, 1200);
    EXPECT_EQ(header.ERRORCODE(), ErrRecordNotAvailable);
}

TEST_F(KeyWalkTest, SaveAndRestoreKeepPositionAndBuffer) {
    header.SET(POH.AKPONUM);
    ASSERT_EQ(header.NEXT(), 0);
    ASSERT_EQ(header.NEXT(), 0);
    // After two reads on AKPONUM the buffer holds 00000002. SAVEFILE keeps that position and that
    // buffer under the returned handle.
    int saved = header.SAVEFILE();
    header.SET(POH.PKLOCPONUM);
    ASSERT_EQ(header.NEXT(), 0);
    // PKLOCPONUM starts at EAST, hence 3.
    EXPECT_EQ(POH.PONUMBER, "00000003");
    header.RESTOREFILE(saved);
    EXPECT_EQ(POH.PONUMBER, "00000002");
    // The restored walk goes on from 2 on AKPONUM, so it reads 3.
    ASSERT_EQ(header.NEXT(), 0);
    EXPECT_EQ(POH.PONUMBER, "00000003");
    EXPECT_EQ(header.SEND("QUICKSCAN=on"), "");
}

TEST_F(KeyWalkTest, RowOrderAndFirstRecord) {
    // SET without a key walks in insertion order, which begins with 3.
    header.SET();
    EXPECT_EQ(walk(), "3 1 2 4 5 6 ");
    header.CLEAR();
    ASSERT_EQ(header.FETCHFIRST(), 0);
    EXPECT_EQ(POH.PONUMBER, "00000003");
}

} // namespace
