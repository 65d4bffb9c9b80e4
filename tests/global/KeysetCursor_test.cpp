// The keyset cursor under the walks: records sharing their order values come in row-id order and
// a walk continues exactly after any record, across page boundaries of every size, in both
// directions, over keys with descending parts and orders of the view's own; with a filter (in
// SQL, through a partial index, or per record) and a range; and after the record it continues
// from was deleted.
#include "platform/global/data/Database.h"
#include "platform/global/data/FILEMANAGER.h"
#include "platform/global/data/FileTable.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/KeysetCursor.h"
#include "platform/global/data/ViewClass.h"
#include "platform/runtime/ErrorCodes.h"
#include "tests/global/DataFixture.h"

#include <string>
#include <vector>

using namespace kov;

namespace {

struct Seen {
    std::string label; // location and the PO number's last digit: "D5"
    std::vector<unsigned char> record;
    long long rid = 0;
};

std::string labels(const std::vector<Seen>& rows, std::size_t from, std::size_t to, bool reversed) {
    std::string s;
    for (std::size_t n = 0; n < to - from; ++n) {
        const Seen& r = rows[reversed ? to - 1 - n : from + n];
        s += (s.empty() ? "" : " ") + r.label;
    }
    return s;
}

std::string label_of(const void* record) {
    const auto* r = static_cast<const PO03POHEADERRecord*>(record);
    return r->LOCATION.clip() + r->PONUMBER.clip().substr(7);
}

class KeysetCursorTest : public test::DataFolderTest {
protected:
    KeysetCursorTest() {
        EXPECT_EQ(RELATE.PO03POHEADER.OPEN(), 0);
        // Seven orders share PO number 5 (one per location) and three dates are shared too; row
        // ids follow this list, which is in no order of its own.
        const struct {
            const char *loc, *po, *status;
            int date;
        } rows[] = {
            {"D", "00000005", "N", 80003}, {"B", "00000005", "C", 80001}, {"F", "00000005", "N", 80003},
            {"A", "00000004", "O", 80002}, {"G", "00000005", "N", 80001}, {"C", "00000005", "V", 80003},
            {"E", "00000005", "O", 80002}, {"A", "00000006", "N", 80003}, {"A", "00000005", "O", 80001},
        };
        for (const auto& r : rows) {
            ACCESS.PO03POHEADER.CLEAR();
            POH.LOCATION = r.loc;
            POH.PONUMBER = r.po;
            POH.Status = r.status;
            POH.DATE = r.date;
            EXPECT_EQ(ACCESS.PO03POHEADER.INSERT(), 0);
        }
    }
    ~KeysetCursorTest() override { RELATE.PO03POHEADER.CLOSE(); }

    Connection& connection() { return *ACCESS.PO03POHEADER.connection(); }
    const FileTable& table() { return file_table(ACCESS.PO03POHEADER.declaration()); }

    std::vector<Seen> read(KeysetCursor& c, bool forward) {
        std::vector<Seen> out;
        CursorRow r;
        int e;
        while ((e = c.next(connection(), forward, r)) == 0)
            out.push_back({label_of(r.bytes), {r.bytes, r.bytes + r.size}, r.rid});
        EXPECT_EQ(e, ErrRecordNotAvailable);
        return out;
    }
};

TEST_F(KeysetCursorTest, RecordsSharingTheirOrderValuesComeByRowIdAndAWalkGoesOnAfterAnyOfThem) {
    const FileDecl& d = ACCESS.PO03POHEADER.declaration();
    struct Case {
        const char* key; // or the order's own columns
        std::vector<OrderColumn> order;
        const char* expected;
    } cases[] = {
        {"AKPONUM", {}, "A4 D5 B5 F5 G5 C5 E5 A5 A6"},
        {"AKDATELOCPONO", {}, "A6 C5 D5 F5 A4 E5 A5 B5 G5"}, // newest first, then location and PO
        {nullptr, {KeysetCursor::field_column(*d.field("DATE"), true)}, "D5 F5 C5 A6 A4 E5 B5 G5 A5"},
    };
    for (Case& c : cases) {
        for (std::size_t page : {1, 2, 3, 512}) {
            SCOPED_TRACE(std::string(c.key ? c.key : "-DATE") + ", pages of " + std::to_string(page));
            KeysetCursor cursor(table());
            if (c.key)
                cursor.order_by_key(d.key_index(c.key));
            else
                cursor.order_by(c.order);
            cursor.first_page(page);
            std::vector<Seen> all = read(cursor, true);
            ASSERT_EQ(labels(all, 0, all.size(), false), c.expected);
            cursor.from_end();
            EXPECT_EQ(labels(read(cursor, false), 0, all.size(), false), labels(all, 0, all.size(), true));
            for (std::size_t i = 0; i < all.size(); ++i) {
                cursor.after(all[i].record.data(), all[i].rid);
                EXPECT_EQ(labels(read(cursor, true), 0, all.size() - i - 1, false),
                          labels(all, i + 1, all.size(), false))
                    << "after " << all[i].label;
                cursor.after(all[i].record.data(), all[i].rid);
                EXPECT_EQ(labels(read(cursor, false), 0, i, false), labels(all, 0, i, true))
                    << "before " << all[i].label;
            }
            // Turning around goes back from the last record read, across the page just read.
            cursor.from_end();
            CursorRow r;
            for (int n = 0; n < 5; ++n)
                ASSERT_EQ(cursor.next(connection(), true, r), 0);
            EXPECT_EQ(labels(read(cursor, false), 0, 4, false), labels(all, 0, 4, true));
        }
    }
}

TEST_F(KeysetCursorTest, AWalkGoesOnAfterARecordDeletedSinceItWasRead) {
    const FileDecl& d = ACCESS.PO03POHEADER.declaration();
    KeysetCursor cursor(table());
    cursor.order_by_key(d.key_index("AKPONUM"));
    cursor.first_page(2);
    std::vector<Seen> all = read(cursor, true); // A4 D5 B5 F5 G5 C5 E5 A5 A6
    // B5 and the F5 that follows it go; the walk after B5 still knows where it stood.
    for (const char* loc : {"B", "F"}) {
        ACCESS.PO03POHEADER.CLEAR();
        POH.LOCATION = loc;
        POH.PONUMBER = "00000005";
        ASSERT_EQ(ACCESS.PO03POHEADER.FETCH(POH.PKLOCPONUM), 0);
        ASSERT_EQ(ACCESS.PO03POHEADER.DELETE(), 0);
    }
    cursor.after(all[2].record.data(), all[2].rid);
    EXPECT_EQ(labels(read(cursor, true), 0, 5, false), "G5 C5 E5 A5 A6");
    cursor.after(all[2].record.data(), all[2].rid);
    EXPECT_EQ(labels(read(cursor, false), 0, 2, false), "D5 A4");

    // The file manager's own walk: deleting the record just read, the next one follows.
    ACCESS.PO03POHEADER.SET(POH.AKPONUM);
    std::string seen;
    while (ACCESS.PO03POHEADER.NEXT() == 0) {
        seen += label_of(&POH) + " ";
        if (POH.Status == "N") {
            ASSERT_EQ(ACCESS.PO03POHEADER.DELETE(), 0);
        }
    }
    EXPECT_EQ(seen, "A4 D5 G5 C5 E5 A5 A6 ");
    ACCESS.PO03POHEADER.SET(POH.AKPONUM);
    seen.clear();
    while (ACCESS.PO03POHEADER.NEXT() == 0)
        seen += label_of(&POH) + " ";
    EXPECT_EQ(seen, "A4 C5 E5 A5 ");
}

TEST_F(KeysetCursorTest, AViewGoesOnAfterARowWithinItsRangeAndFilter) {
    struct Case {
        const char* filter;
        bool partial; // served by the index of the orders neither closed nor void
        bool in_sql;  // no part left for per-record evaluation
        const char* expected;
    } cases[] = {
        {"(POH:Status = 'N' OR POH:Status = 'O')", true, true, "A4 D5 E5 A5 A6"},
        {"POH:Status <> 'C' AND POH:Status <> 'V' AND POH:DATE * 1 >= 80002", false, false, "A4 D5 E5 A6"},
    };
    for (const Case& c : cases) {
        for (std::size_t page : {1, 2, 32}) {
            SCOPED_TRACE(std::string(c.filter) + ", pages of " + std::to_string(page));
            ViewClass v(ACCESS.PO03POHEADER);
            v.SETORDER(POH.AKPONUM);
            ASSERT_EQ(v.ADDRANGE("POH:LOCATION", Value("A"), Value("E")), 0);
            ASSERT_EQ(v.SETFILTER(c.filter), 0);
            ASSERT_EQ(v.OPEN(), 0);
            EXPECT_EQ(v.sql_where().find("p_LIVEBYPONUM = 1") != std::string::npos, c.partial)
                << v.sql_where();
            EXPECT_EQ(v.filter_in_sql(), c.in_sql);
            v.first_page(page);
            std::vector<Seen> all;
            while (v.NEXT() == 0)
                all.push_back({label_of(&POH), {}, ACCESS.PO03POHEADER.current_row()});
            // Each row as a browse keeps it; the walk restarts from that copy, not from the buffer.
            for (Seen& s : all) {
                ACCESS.PO03POHEADER.CLEAR();
                POH.LOCATION = s.label.substr(0, 1);
                POH.PONUMBER = "0000000" + s.label.substr(1);
                ASSERT_EQ(ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM), 0);
                const auto* b = static_cast<const unsigned char*>(ACCESS.PO03POHEADER.buffer());
                s.record.assign(b, b + ACCESS.PO03POHEADER.declaration().record_size);
            }
            ASSERT_EQ(labels(all, 0, all.size(), false), c.expected);
            for (std::size_t i = 0; i < all.size(); ++i) {
                ACCESS.PO03POHEADER.CLEAR();
                v.position_after(all[i].record.data(), all[i].rid);
                std::vector<Seen> on;
                while (v.NEXT() == 0)
                    on.push_back({label_of(&POH), {}, 0});
                EXPECT_EQ(labels(on, 0, on.size(), false), labels(all, i + 1, all.size(), false));
                ACCESS.PO03POHEADER.CLEAR();
                v.position_after(all[i].record.data(), all[i].rid);
                on.clear();
                while (v.PREVIOUS() == 0)
                    on.push_back({label_of(&POH), {}, 0});
                EXPECT_EQ(labels(on, 0, on.size(), false), labels(all, 0, i, true));
            }
        }
    }
}

} // namespace
