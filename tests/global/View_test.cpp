// Views: orders, ranges, positioning, outer joins, and filters that run in SQL agreeing with
// the same filters evaluated per record.
#include "platform/global/data/DataFolder.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/TRANSACTIONMANAGER.h"
#include "platform/global/data/ViewClass.h"
#include "platform/runtime/ErrorCodes.h"
#include "tests/global/DataFixture.h"
#include "tests/support/DamagedDatabase.h"

#include <algorithm>
#include <functional>
#include <random>
#include <tuple>
#include <vector>

using namespace kov;

namespace {

class ViewTest : public test::DataFolderTest {
protected:
    ViewTest() {
        EXPECT_EQ(RELATE.PO03POHEADER.OPEN(), 0);
        EXPECT_EQ(RELATE.PO04PODetail.OPEN(), 0);
        const char* statuses[] = {"N", "O", "Q", "P", "C", "V"};
        const char* vendors[] = {"ACME", "BETA", "acme", "ZETA", "B"};
        for (int i = 1; i <= 60; ++i) {
            ACCESS.PO03POHEADER.CLEAR();
            POH.LOCATION = i % 3 == 0 ? "EAST" : "MAIN";
            POH.PONUMBER = std::to_string(10000000 + i);
            POH.Status = statuses[i % 6];
            POH.VENDCODE = vendors[i % 5];
            POH.DATE = 80000 + i % 25;
            POH.TOTALCOST = Num::from_scaled(i * 1000 + (i % 4) * 5, 3).rounded(2); // 1.00 .. 60.02
            POH.FREIGHTAMT = i % 7 == 0 ? POH.TOTALCOST.num() : Num(0);
            POH.BUYER = i % 4 == 0 ? "" : "PAT";
            EXPECT_EQ(ACCESS.PO03POHEADER.INSERT(), 0);
            if (i % 2 == 0) {
                for (int l = 1; l <= 2; ++l) {
                    ACCESS.PO04PODetail.CLEAR();
                    POD.Location = POH.LOCATION;
                    POD.PONumber = POH.PONUMBER;
                    POD.LINE = static_cast<std::uint16_t>(l);
                    POD.ITEMNUMBER = "ITEM" + std::to_string(l);
                    EXPECT_EQ(ACCESS.PO04PODetail.INSERT(), 0);
                }
            }
        }
    }
    ~ViewTest() override {
        clear_faults();
        RELATE.PO03POHEADER.CLOSE();
        RELATE.PO04PODetail.CLOSE();
    }

    std::string read_all(ViewClass& v, bool forward = true) {
        std::string seen;
        while ((forward ? v.NEXT() : v.PREVIOUS()) == 0)
            seen += POH.PONUMBER.clip().substr(6) + " ";
        return seen;
    }
};

TEST_F(ViewTest, FiltersInSqlAgreeWithPerRecordEvaluation) {
    Str<1> status("O");
    Decimal<11, 2> limit = Decimal<11, 2>::parse("30.50");
    struct Case {
        const char* filter;
        bool all_sql;
    } cases[] = {
        {"(POH:Status = 'N' OR POH:Status = 'O' )", true},
        {"(POH:Status <> 'C' AND POH:Status <> 'V')", true},
        {"POH:TOTALCOST > 30", true},
        {"POH:TOTALCOST >= 10.005", true},
        {"POH:TOTALCOST <= 10.01", true},
        {"POH:DATE >= 80010 AND POH:DATE <= 80020", true},
        {"NOT (POH:VENDCODE = 'ACME')", true},
        {"POH:VENDCODE < 'B'", true},
        {"POH:VENDCODE = 'B   '", true},
        {"POH:BUYER = ''", true},
        {"POH:VENDCODE = 'acme'", true},
        {"POH:Status = MOD:Status", true},
        {"POH:TOTALCOST > LOC:Limit OR POH:Status = 'V'", true},
        {"POH:TOTALCOST = POH:FREIGHTAMT", true},
        {"POH:LOCATION = 'EAST' AND POH:VENDCODE <> POH:LOCATION", true},
        {"UPPER(POH:VENDCODE) = 'ACME'", false},
        {"POH:TOTALCOST * 2 > 60", false},
        {"POH:PONUMBER = 10000007", false},
        {"POH:Status = 'N' AND LEN(CLIP(POH:BUYER)) > 2", false},
        {"POH:VENDCODE", false},
    };
    for (const Case& c : cases) {
        std::string results[2];
        for (int per_record = 0; per_record < 2; ++per_record) {
            ViewClass v(ACCESS.PO03POHEADER);
            v.SETORDER(POH.AKPONUM);
            v.BIND("MOD:Status", FieldRef(status));
            v.BIND("LOC:Limit", FieldRef(limit));
            v.SETSQLFILTERS(per_record == 0);
            ASSERT_EQ(v.SETFILTER(c.filter), 0) << c.filter;
            ASSERT_EQ(v.OPEN(), 0) << c.filter;
            if (per_record == 0) {
                EXPECT_EQ(v.filter_in_sql(), c.all_sql) << c.filter << " / " << v.sql_where();
            }
            results[per_record] = read_all(v);
        }
        EXPECT_EQ(results[0], results[1]) << c.filter;
        EXPECT_FALSE(results[1].empty()) << c.filter;
    }
}

TEST_F(ViewTest, TheOpenOrdersFilterUsesItsPartialIndexAndFollowsBoundVariables) {
    ViewClass v(ACCESS.PO03POHEADER);
    v.SETORDER(POH.AKPONUM);
    ASSERT_EQ(v.SETFILTER("(POH:Status = 'N' OR POH:Status = 'O' )"), 0);
    ASSERT_EQ(v.OPEN(), 0);
    EXPECT_NE(v.sql_where().find("p_LIVEBYPONUM = 1"), std::string::npos) << v.sql_where();
    EXPECT_EQ(read_all(v), "01 06 07 12 13 18 19 24 25 30 31 36 37 42 43 48 49 54 55 60 ");

    // A bound variable is read each time the view reads, not when it was opened.
    Str<1> status("C");
    ViewClass w(ACCESS.PO03POHEADER);
    w.SETORDER(POH.AKPONUM);
    w.BIND("MOD:Status", FieldRef(status));
    ASSERT_EQ(w.SETFILTER("POH:Status = MOD:Status AND POH:PONUMBER < '10000020'"), 0);
    ASSERT_EQ(w.OPEN(), 0);
    EXPECT_EQ(read_all(w), "04 10 16 ");
    status = "V";
    ASSERT_EQ(w.OPEN(), 0);
    EXPECT_EQ(read_all(w), "05 11 17 ");
}

TEST_F(ViewTest, AFilterTheIndexesAnswerFollowsEveryWrite) {
    // The status the key indexes carry is written with the record: an update and a delete are
    // seen by the next read, as an insert is.
    ViewClass v(ACCESS.PO03POHEADER);
    v.SETORDER(POH.AKVENDORLOCPONO);
    ASSERT_EQ(v.SETFILTER("POH:Status = 'X' OR POH:Status = 'Y '"), 0);
    ASSERT_EQ(v.OPEN(), 0);
    EXPECT_NE(v.sql_where().find("f_Status"), std::string::npos) << v.sql_where();
    EXPECT_EQ(read_all(v), "");
    for (const char* po : {"10000007", "10000002"}) {
        ACCESS.PO03POHEADER.CLEAR();
        POH.PONUMBER = po;
        POH.LOCATION = "MAIN";
        ASSERT_EQ(ACCESS.PO03POHEADER.FETCH(POH.PKLOCPONUM), 0);
        POH.Status = po[7] == '7' ? "X" : "Y";
        ASSERT_EQ(ACCESS.PO03POHEADER.UPDATE(), 0);
    }
    ASSERT_EQ(v.OPEN(), 0);
    EXPECT_EQ(read_all(v), "02 07 ");           // one vendor, then by PO number
    ASSERT_EQ(ACCESS.PO03POHEADER.DELETE(), 0); // PO 7, the last one the view read
    ACCESS.PO03POHEADER.CLEAR();
    POH.LOCATION = "EAST";
    POH.PONUMBER = "10000099";
    POH.Status = "Y";
    ASSERT_EQ(ACCESS.PO03POHEADER.INSERT(), 0);
    ASSERT_EQ(v.OPEN(), 0);
    EXPECT_EQ(read_all(v), "99 02 "); // a blank vendor first
}

TEST_F(ViewTest, TheNotClosedOrVoidFilterUsesItsExcludingIndexOnEachReceiptOrder) {
    ACCESS.PO03POHEADER.CLEAR();
    POH.LOCATION = "MAIN";
    POH.PONUMBER = "10000061"; // a status outside every set still passes "not C and not V"
    ASSERT_EQ(ACCESS.PO03POHEADER.INSERT(), 0);
    const struct {
        const Key* key;
        const char* index;
    } orders[] = {{&POH.AKPONUM, "p_LIVEBYPONUM = 1"},
                  {&POH.AKVENDLOCPONUM, "p_LIVEBYVENDOR = 1"},
                  {&POH.AKDATELOCPONUM, "p_LIVEBYDATEASC = 1"}};
    for (const auto& o : orders) {
        std::string results[2];
        for (int per_record = 0; per_record < 2; ++per_record) {
            ViewClass v(ACCESS.PO03POHEADER);
            v.SETORDER(*o.key);
            v.SETSQLFILTERS(per_record == 0);
            ASSERT_EQ(v.SETFILTER("(POH:Status <> 'C' AND POH:Status <> 'V')"), 0);
            ASSERT_EQ(v.OPEN(), 0);
            if (per_record == 0) {
                EXPECT_NE(v.sql_where().find(o.index), std::string::npos) << v.sql_where();
            }
            results[per_record] = read_all(v);
        }
        EXPECT_EQ(results[0], results[1]) << o.index;
        EXPECT_NE(results[0].find("61 "), std::string::npos) << o.index;
        EXPECT_EQ(results[0].find("04 "), std::string::npos) << o.index;
    }
    // A header that closes leaves the index; one that is reopened comes back.
    POH.LOCATION = "MAIN";
    POH.PONUMBER = "10000061";
    ASSERT_EQ(ACCESS.PO03POHEADER.FETCH(POH.PKLOCPONUM), 0);
    POH.Status = "C";
    ASSERT_EQ(ACCESS.PO03POHEADER.UPDATE(), 0);
    ViewClass v(ACCESS.PO03POHEADER);
    v.SETORDER(POH.AKPONUM);
    ASSERT_EQ(v.SETFILTER("(POH:Status <> 'C' AND POH:Status <> 'V')"), 0);
    ASSERT_EQ(v.OPEN(), 0);
    EXPECT_EQ(read_all(v).find("61 "), std::string::npos);
}

TEST_F(ViewTest, EachStatusSetIsServedByAnIndexHoldingEveryRecordItLetsThrough) {
    ACCESS.PO03POHEADER.CLEAR();
    POH.LOCATION = "MAIN";
    POH.PONUMBER = "10000061"; // a status outside every set the browses name
    POH.Status = "X";
    ASSERT_EQ(ACCESS.PO03POHEADER.INSERT(), 0);
    const struct {
        const Key* key;
        const char* filter;
        const char* index; // "" when no partial index may serve the filter
    } cases[] = {
        {&POH.AKPONUM, "(POH:Status = 'N' OR POH:Status = 'O')", "p_LIVEBYPONUM = 1"},
        {&POH.AKVENDORLOCPONO, "(POH:Status = 'P') OR (POH:Status = 'Q')", "p_LIVEBYVENDOR = 1"},
        {&POH.AKDATELOCPONO, "(POH:Status = 'N') OR (POH:Status = 'Q')", "p_LIVEBYDATE = 1"},
        {&POH.PKLOCPONUM, "POH:Status = 'X'", "p_LIVEBYLOCATION = 1"},
        {&POH.AKPONUM, "POH:Status <> 'C' AND POH:Status <> 'V' AND POH:Status <> 'N'", "p_LIVEBYPONUM = 1"},
        // Sets reaching outside the index: a closed or a void order would be missed.
        {&POH.AKPONUM, "POH:Status = 'N' OR POH:Status = 'C'", ""},
        {&POH.AKVENDORLOCPONO, "(POH:Status = 'V')", ""},
        {&POH.AKPONUM, "POH:Status <> 'C'", ""},
    };
    for (const auto& c : cases) {
        std::string results[2];
        for (int per_record = 0; per_record < 2; ++per_record) {
            ViewClass v(ACCESS.PO03POHEADER);
            v.SETORDER(*c.key);
            v.SETSQLFILTERS(per_record == 0);
            ASSERT_EQ(v.SETFILTER(c.filter), 0) << c.filter;
            ASSERT_EQ(v.OPEN(), 0) << c.filter;
            if (per_record == 0) {
                if (*c.index)
                    EXPECT_NE(v.sql_where().find(c.index), std::string::npos)
                        << c.filter << ": " << v.sql_where();
                else
                    EXPECT_EQ(v.sql_where().find("p_"), std::string::npos)
                        << c.filter << ": " << v.sql_where();
            }
            results[per_record] = read_all(v);
        }
        EXPECT_EQ(results[0], results[1]) << c.filter;
        EXPECT_FALSE(results[0].empty()) << c.filter;
    }
}

TEST_F(ViewTest, RandomFiltersOverMixedStatusesAgreeInSqlAndPerRecord) {
    // Statuses outside every set the browses name, in lower case and blank, beside the six.
    const char* odd[] = {"X", "c", "v", " ", "n", "X"};
    for (int i = 0; i < 6; ++i) {
        ACCESS.PO03POHEADER.CLEAR();
        POH.LOCATION = i % 2 ? "EAST" : "MAIN";
        POH.PONUMBER = std::to_string(10000070 + i);
        POH.Status = odd[i];
        POH.VENDCODE = i % 3 ? "ACME" : "ZETA";
        POH.TOTALCOST = Num(i * 11);
        ASSERT_EQ(ACCESS.PO03POHEADER.INSERT(), 0);
    }
    Str<1> status("V");
    const std::vector<std::string> atoms = {
        "POH:LOCATION = 'MAIN'", "POH:LOCATION <> 'EAST'", "1 = 1", "1 = 0", "POH:VENDCODE = 'ACME'",
        "POH:TOTALCOST > 30",    "POH:Status = MOD:Status"};
    const char* statuses[] = {"N", "O", "Q", "P", "C", "V", "X", "c", "v", " ", ""};
    const Key* keys[] = {&POH.PKLOCPONUM,    &POH.AKPONUM,        &POH.AKVENDORLOCPONO,
                         &POH.AKDATELOCPONO, &POH.AKVENDLOCPONUM, &POH.AKDATELOCPONUM};
    std::mt19937 random(24);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    // A status test most of the time (the shape the partial indexes are chosen by), else another
    // comparison; joined into chains and trees with AND, OR and NOT.
    std::function<std::string(int)> filter = [&](int depth) -> std::string {
        if (depth == 0 || pick(3) == 0) {
            if (pick(3) == 0) return atoms[pick(atoms.size())];
            return std::string("POH:Status ") + (pick(2) ? "=" : "<>") + " '" +
                   statuses[pick(std::size(statuses))] + "'";
        }
        switch (pick(4)) {
        case 0:
            return "NOT (" + filter(depth - 1) + ")";
        case 1:
            return "(" + filter(depth - 1) + " OR " + filter(depth - 1) + ")";
        default:
            return filter(depth - 1) + " AND " + filter(depth - 1);
        }
    };
    int compared = 0, through_partial = 0;
    for (int n = 0; n < 3000; ++n) {
        const std::string f = filter(static_cast<int>(pick(4)));
        const Key& key = *keys[pick(std::size(keys))];
        std::string results[2];
        for (int per_record = 0; per_record < 2; ++per_record) {
            ViewClass v(ACCESS.PO03POHEADER);
            v.SETORDER(key);
            v.BIND("MOD:Status", FieldRef(status));
            v.SETSQLFILTERS(per_record == 0);
            ASSERT_EQ(v.SETFILTER(f), 0) << f;
            ASSERT_EQ(v.OPEN(), 0) << f;
            if (per_record == 0 && v.sql_where().find("p_") != std::string::npos) ++through_partial;
            results[per_record] = read_all(v);
        }
        ASSERT_EQ(results[0], results[1]) << f << " by " << key.name;
        ++compared;
    }
    EXPECT_EQ(compared, 3000);
    EXPECT_GT(through_partial, 100); // the partial indexes were put to the test
}

TEST_F(ViewTest, RangesPositionsAndAdHocOrders) {
    ViewClass v(ACCESS.PO03POHEADER);
    v.SETORDER(POH.PKLOCPONUM);
    ASSERT_EQ(v.ADDRANGE("POH:LOCATION", Value("EAST")), 0);
    ASSERT_EQ(v.OPEN(), 0);
    EXPECT_TRUE(v.filter_in_sql()) << v.sql_where(); // the database reads the range alone
    EXPECT_EQ(read_all(v), "03 06 09 12 15 18 21 24 27 30 33 36 39 42 45 48 51 54 57 60 ");
    POH.LOCATION = "EAST";
    POH.PONUMBER = "10000050";
    v.SETPOSITION();
    EXPECT_EQ(read_all(v), "51 54 57 60 ");
    POH.LOCATION = "EAST"; // the walk left the last record in the buffer
    POH.PONUMBER = "10000050";
    v.SETPOSITION();
    EXPECT_EQ(read_all(v, false), "48 45 42 39 36 33 30 27 24 21 18 15 12 09 06 03 ");

    // Newest date first, then PO number descending, over a date range.
    ViewClass w(ACCESS.PO03POHEADER);
    ASSERT_EQ(w.SETORDER("-POH:DATE, -POH:PONUMBER"), 0);
    ASSERT_EQ(w.ADDRANGE("POH:DATE", Value(80022), Value(80024)), 0);
    ASSERT_EQ(w.OPEN(), 0);
    EXPECT_TRUE(w.filter_in_sql()) << w.sql_where();
    EXPECT_EQ(read_all(w), "49 24 48 23 47 22 ");
    EXPECT_NE(w.SETORDER("POH:NOSUCHFIELD"), 0);
}

TEST_F(ViewTest, OuterJoinReadsTheSecondFileOrClearsIt) {
    // Each header with its first line (a partial key), filtered on the joined file per record.
    ViewClass v(ACCESS.PO03POHEADER);
    v.SETORDER(POH.AKPONUM);
    v.JOIN(ACCESS.PO04PODetail, POD.PKLOCPOLINE, {"POH:LOCATION", "POH:PONUMBER"});
    ASSERT_EQ(v.ADDRANGE("POH:PONUMBER", Value("10000001"), Value("10000004")), 0);
    ASSERT_EQ(v.OPEN(), 0);
    std::string seen;
    while (v.NEXT() == 0)
        seen += POH.PONUMBER.clip().substr(6) + ":" + POD.ITEMNUMBER.clip() + "/" + std::to_string(POD.LINE) +
                " ";
    EXPECT_EQ(seen, "01:/0 02:ITEM1/1 03:/0 04:ITEM1/1 ");

    ViewClass w(ACCESS.PO04PODetail);
    w.SETORDER(POD.PKLOCPOLINE);
    w.JOIN(ACCESS.PO03POHEADER, POH.PKLOCPONUM, {"POD:Location", "POD:PONumber"});
    ASSERT_EQ(w.SETFILTER("POH:Status = 'N' AND POD:LINE = 2"), 0);
    ASSERT_EQ(w.OPEN(), 0);
    EXPECT_FALSE(w.filter_in_sql());
    std::string lines;
    while (w.NEXT() == 0)
        lines += POD.PONumber.clip().substr(6) + " ";
    EXPECT_EQ(lines, "06 12 18 24 30 36 42 48 54 60 ");
}

// A report's walk joins each line to its header through the whole key: every line reads the
// header as a keyed read would (found, or cleared with 35), however often the same header comes,
// and sees a change this station made to it during the walk.
TEST_F(ViewTest, AJoinByTheWholeKeyAnswersEachRecordAsAKeyedRead) {
    auto add_line = [](const char* po, std::uint16_t line) {
        ACCESS.PO04PODetail.CLEAR();
        POD.Location = "MAIN";
        POD.PONumber = po;
        POD.LINE = line;
        ASSERT_EQ(ACCESS.PO04PODetail.INSERT(), 0);
    };
    add_line("10000004", 3);
    add_line("10000099", 1); // no such header
    add_line("10000099", 2);
    for (bool quick : {false, true}) {
        ACCESS.PO04PODetail.SEND(quick ? "QUICKSCAN=on" : "QUICKSCAN=off");
        ViewClass v(ACCESS.PO04PODetail);
        v.SETORDER(POD.PKLOCPOLINE);
        v.JOIN(ACCESS.PO03POHEADER, POH.PKLOCPONUM, {"POD:Location", "POD:PONumber"});
        ASSERT_EQ(v.SETFILTER("POD:PONumber <= '10000004' OR POD:PONumber = '10000099'"), 0);
        ASSERT_EQ(v.OPEN(), 0);
        std::string seen;
        while (v.NEXT() == 0) {
            const int e = ACCESS.PO03POHEADER.ERRORCODE();
            seen += POD.PONumber.clip().substr(6) + ":" + POH.PONUMBER.clip() + "/" + POH.VENDCODE.clip() +
                    (e == 0 ? "" : "/" + std::to_string(e)) + " ";
            if (POD.PONumber == "10000004" && POD.LINE == 2) {
                POH.VENDCODE = "NEWV"; // the header the join left current
                EXPECT_EQ(ACCESS.PO03POHEADER.UPDATE(), 0);
            }
        }
        v.CLOSE();
        ACCESS.PO04PODetail.SEND("QUICKSCAN=off");
        const std::string none = "://" + std::to_string(ErrRecordNotFound) + " ";
        EXPECT_EQ(seen, "02:10000002/acme 02:10000002/acme 04:10000004/B 04:10000004/B 04:10000004/NEWV 99" +
                            none + "99" + none)
            << (quick ? "quick scan" : "paged");
        POH.LOCATION = "MAIN";
        POH.PONUMBER = "10000004";
        ASSERT_EQ(ACCESS.PO03POHEADER.FETCH(POH.PKLOCPONUM), 0);
        POH.VENDCODE = "B";
        ASSERT_EQ(ACCESS.PO03POHEADER.UPDATE(), 0);
    }
}

TEST_F(ViewTest, OpenFailsForAnInjectedFaultABadFilterOrAnUnboundName) {
    ViewClass v(ACCESS.PO03POHEADER);
    v.SETORDER(POH.AKPONUM);
    inject_fault("PO03POHEADER", FaultOperation::ViewOpen, ErrFileSystem);
    EXPECT_EQ(v.OPEN(), ErrFileSystem);
    EXPECT_EQ(v.OPEN(), 0);
    EXPECT_NE(v.SETFILTER("POH:Status = "), 0);
    ASSERT_EQ(v.SETFILTER("POH:Status = MOD:Unbound"), 0);
    EXPECT_NE(v.OPEN(), 0);
    ASSERT_EQ(v.SETFILTER(""), 0);
    ASSERT_EQ(v.OPEN(), 0);
    int n = 0;
    while (v.NEXT() == 0)
        ++n;
    EXPECT_EQ(n, 60);
}

// A file in quick-scan mode (a report reading it from end to end) is walked through one query
// held open: the same records in the same order as the paged walk, also when the walk turns back
// and after a failed read.
TEST_F(ViewTest, AQuickScanWalkReadsWhatThePagedWalkReads) {
    struct Case {
        const char* order; // "" for the key AKPONUM
        const char* filter;
        bool join;
    } cases[] = {
        {"-POH:DATE, -POH:PONUMBER", "", false},
        {"", "POH:Status = 'N' OR POH:Status = 'O'", false},
        {"POH:VENDCODE, POH:PONUMBER", "UPPER(POH:VENDCODE) = 'ACME'", false},
        {"POH:DATE, POH:PONUMBER", "POD:LINE = 1", true},
        {"POH:LOCATION, -POH:DATE", "", false}, // led by a key's first column
    };
    auto walk = [&](const Case& c, bool quick, int turn_after) {
        ACCESS.PO03POHEADER.SEND(quick ? "QUICKSCAN=on" : "QUICKSCAN=off");
        ViewClass v(ACCESS.PO03POHEADER);
        if (*c.order)
            EXPECT_EQ(v.SETORDER(c.order), 0);
        else
            v.SETORDER(POH.AKPONUM);
        if (c.join) v.JOIN(ACCESS.PO04PODetail, POD.PKLOCPOLINE, {"POH:LOCATION", "POH:PONUMBER"});
        EXPECT_EQ(v.SETFILTER(c.filter), 0);
        EXPECT_EQ(v.OPEN(), 0);
        std::string seen;
        for (int i = 0; i < turn_after && v.NEXT() == 0; ++i)
            seen += POH.PONUMBER.clip().substr(6) + " ";
        seen += "| " + read_all(v, turn_after == 1000) + "| " + read_all(v);
        v.CLOSE();
        ACCESS.PO03POHEADER.SEND("QUICKSCAN=off");
        return seen;
    };
    for (const Case& c : cases)
        for (int turn_after : {1000, 5}) {
            const std::string paged = walk(c, false, turn_after);
            EXPECT_GT(paged.size(), 10u) << c.order << " " << c.filter;
            EXPECT_EQ(walk(c, true, turn_after), paged) << c.order << " " << c.filter << " " << turn_after;
        }

    // An order led by a key's column walks that key's index: still the fields' order throughout.
    ViewClass led(ACCESS.PO03POHEADER);
    ASSERT_EQ(led.SETORDER("POH:LOCATION, -POH:DATE, POH:PONUMBER"), 0);
    ASSERT_EQ(led.OPEN(), 0);
    std::vector<std::tuple<std::string, int, std::string>> rows, sorted;
    while (led.NEXT() == 0)
        rows.emplace_back(POH.LOCATION.clip(), -static_cast<int>(POH.DATE), POH.PONUMBER.clip());
    sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(rows.size(), 60u);
    EXPECT_EQ(rows, sorted);
    POH.LOCATION = "MAIN";
    POH.DATE = 80010;
    POH.PONUMBER = "";
    led.SETPOSITION(2);
    ASSERT_EQ(led.NEXT(), 0);
    EXPECT_EQ(POH.LOCATION.clip(), "MAIN");
    EXPECT_LE(static_cast<int>(POH.DATE), 80010);

    // A read that fails ends the walk with its code; the next starts again from the start.
    ACCESS.PO03POHEADER.SEND("QUICKSCAN=on");
    ViewClass v(ACCESS.PO03POHEADER);
    v.SETORDER(POH.AKPONUM);
    ASSERT_EQ(v.OPEN(), 0);
    ASSERT_EQ(v.NEXT(), 0);
    inject_fault("PO03POHEADER", FaultOperation::Next, ErrFileSystem);
    EXPECT_EQ(v.NEXT(), ErrFileSystem);
    ASSERT_EQ(v.OPEN(), 0);
    EXPECT_EQ(read_all(v).size(), 60u * 3);
    ACCESS.PO03POHEADER.SEND("QUICKSCAN=off");
}

// A company file cut short while a view walks it (a disk that stops giving pages back): the
// walk ends on error 90 in the driver's own words, whether the view streams the file (a report's
// quick scan) or reads it page by page. Run by the test below in a process of its own, so a
// signal ends only that process.
class ViewCutTest : public ViewTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ViewCutTest, DISABLED_AWalkOverACutFileEndsOnError90) {
    const bool quick_scan = GetParam();
    // Enough orders that most of the file lies beyond the pages the walk has read when it is cut.
    STRAN::TRANSACTIONMANAGER t;
    t.ADDFILE(ACCESS.PO03POHEADER);
    ASSERT_EQ(t.BEGINLOGOUT(), 0);
    for (int i = 100; i < 2100; ++i) {
        ACCESS.PO03POHEADER.CLEAR();
        POH.LOCATION = "MAIN";
        POH.PONUMBER = std::to_string(10000000 + i);
        POH.Status = "N";
        ASSERT_EQ(ACCESS.PO03POHEADER.INSERT(), 0);
    }
    ASSERT_EQ(t.COMMIT(), 0);
    RELATE.PO03POHEADER.CLOSE();
    RELATE.PO04PODetail.CLOSE();
    release_thread_connections(); // the log goes into the file: every page is read from it
    ASSERT_EQ(RELATE.PO03POHEADER.OPEN(), 0);
    ASSERT_EQ(RELATE.PO04PODetail.OPEN(), 0);
    test::cut_database_at_next(company_database().database, "PO03POHEADER", 40);
    if (quick_scan) ACCESS.PO03POHEADER.SEND("QUICKSCAN=on");
    ViewClass v(ACCESS.PO03POHEADER);
    v.SETORDER(POH.AKPONUM);
    ASSERT_EQ(v.OPEN(), 0);
    int read = 0, rc = 0;
    while ((rc = v.NEXT()) == 0)
        ++read;
    EXPECT_EQ(rc, ErrFileSystem) << "after " << read << " records";
    EXPECT_LT(read, 2060);
    EXPECT_NE(ACCESS.PO03POHEADER.DRIVERCODE(), 0);
    EXPECT_NE(ACCESS.PO03POHEADER.ERROR().find("malformed"), std::string::npos)
        << ACCESS.PO03POHEADER.ERROR();
}

INSTANTIATE_TEST_SUITE_P(Walks, ViewCutTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "QuickScan" : "Paged"; });

TEST(ViewCut, AWalkOverACutFileEndsOnError90AndNeverOnASignal) {
    for (const char* walk : {"QuickScan", "Paged"}) {
        const int status = test::run_test_in_child(
            std::string("Walks/ViewCutTest.DISABLED_AWalkOverACutFileEndsOnError90/") + walk);
        EXPECT_TRUE(test::passed(status))
            << walk
            << (WIFSIGNALED(status) ? ": ended on signal " + std::to_string(WTERMSIG(status))
                                    : std::string(": failed"));
    }
}

} // namespace
