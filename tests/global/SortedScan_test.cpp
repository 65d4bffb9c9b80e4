// The sorted scan: a file's records in the order of a key, read through one statement that sorts
// the table rather than following the index: records sharing their key values come by row id as
// a walk of the key gives them, a range keeps to its bounds, and a failed read (an injected
// fault, a damaged page, temporary storage that cannot be written) is the driver's failure (90)
// in its own words, kept by the file manager.
#include "platform/global/data/DataFolder.h"
#include "platform/global/data/Database.h"
#include "platform/global/data/FILEMANAGER.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/SortedScan.h"
#include "platform/runtime/ErrorCodes.h"
#include "tests/global/DataFixture.h"
#include "tests/support/DamagedDatabase.h"

#include <csignal>
#include <string>
#include <sys/resource.h>

using namespace kov;

namespace {

std::string label_of(const PO03POHEADERRecord& r) {
    return r.LOCATION.clip() + r.PONUMBER.clip().substr(7);
}

class SortedScanTest : public test::DataFolderTest {
protected:
    SortedScanTest() {
        EXPECT_EQ(RELATE.PO03POHEADER.OPEN(), 0);
        // Seven orders share PO number 5 (one per location) and three dates are shared too; row
        // ids follow this list, which is in no order of its own.
        const struct {
            const char *loc, *po;
            int date;
        } rows[] = {
            {"D", "00000005", 80003}, {"B", "00000005", 80001}, {"F", "00000005", 80003},
            {"A", "00000004", 80002}, {"G", "00000005", 80001}, {"C", "00000005", 80003},
            {"E", "00000005", 80002}, {"A", "00000006", 80003}, {"A", "00000005", 80001},
        };
        for (const auto& r : rows) {
            ACCESS.PO03POHEADER.CLEAR();
            POH.LOCATION = r.loc;
            POH.PONUMBER = r.po;
            POH.DATE = r.date;
            EXPECT_EQ(ACCESS.PO03POHEADER.INSERT(), 0);
        }
    }
    ~SortedScanTest() override { RELATE.PO03POHEADER.CLOSE(); }

    // Every record the scan gives, labelled; the code it ended on last.
    static std::string read(SortedScan& scan, int& end) {
        std::string s;
        while ((end = scan.NEXT()) == 0)
            s += (s.empty() ? "" : " ") + label_of(POH);
        return s;
    }
    // The same key walked through its index, as every other walk reads it.
    static std::string walk(const Key& key) {
        ACCESS.PO03POHEADER.SET(key);
        std::string s;
        while (ACCESS.PO03POHEADER.TRYNEXT() == 0)
            s += (s.empty() ? "" : " ") + label_of(POH);
        return s;
    }
};

TEST_F(SortedScanTest, RecordsComeInKeyOrderThoseSharingTheirValuesByRowIdAsAWalkGivesThem) {
    const struct {
        Key key;
        const char* expected;
    } cases[] = {
        {POH.AKPONUM, "A4 D5 B5 F5 G5 C5 E5 A5 A6"},
        {POH.AKDATELOCPONO, "A6 C5 D5 F5 A4 E5 A5 B5 G5"}, // newest first, then location and PO
        {POH.AKDATELOCPONUM, "A5 B5 G5 A4 E5 A6 C5 D5 F5"},
        {POH.PKLOCPONUM, "A4 A5 A6 B5 C5 D5 E5 F5 G5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.name);
        SortedScan scan(ACCESS.PO03POHEADER);
        scan.SET(c.key);
        int end = 0;
        EXPECT_EQ(read(scan, end), c.expected);
        EXPECT_EQ(end, ErrRecordNotAvailable);
        EXPECT_EQ(scan.NEXT(), ErrRecordNotAvailable); // and stays at its end
        EXPECT_EQ(walk(c.key), c.expected);
    }
}

TEST_F(SortedScanTest, ARangeKeepsToItsBoundsOnTheKeysFirstComponents) {
    PO03POHEADERRecord low{}, high{};
    const struct {
        const char *from_loc, *from_po, *thru_loc, *thru_po;
        std::size_t parts;
        const char* expected;
    } cases[] = {
        {"B", "", "E", "", 1, "B5 C5 D5 E5"},    {"A", "00000005", "D", "00000005", 2, "A5 A6 B5 C5 D5"},
        {"F", "", nullptr, nullptr, 1, "F5 G5"}, {nullptr, nullptr, "A", "00000005", 2, "A4 A5"},
        {"H", "", nullptr, nullptr, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        SortedScan scan(ACCESS.PO03POHEADER);
        scan.SET(POH.PKLOCPONUM);
        if (c.from_loc) {
            low.LOCATION = c.from_loc;
            low.PONUMBER = c.from_po;
            scan.FROM(&low, c.parts);
        }
        if (c.thru_loc) {
            high.LOCATION = c.thru_loc;
            high.PONUMBER = c.thru_po;
            scan.THRU(&high, c.parts);
        }
        int end = 0;
        EXPECT_EQ(read(scan, end), c.expected);
        EXPECT_EQ(end, ErrRecordNotAvailable);
    }
}

TEST_F(SortedScanTest, AnInjectedFailureEndsTheReadWithItsCode) {
    SortedScan scan(ACCESS.PO03POHEADER);
    scan.SET(POH.AKPONUM);
    ASSERT_EQ(scan.NEXT(), 0);
    inject_fault("PO03POHEADER", FaultOperation::Next, ErrFileSystem);
    EXPECT_EQ(scan.NEXT(), ErrFileSystem);
    EXPECT_EQ(ACCESS.PO03POHEADER.ERRORCODE(), ErrFileSystem);
    clear_faults();
}

TEST_F(SortedScanTest, ADamagedPageIsTheDriversFailureInItsOwnWords) {
    RELATE.PO03POHEADER.CLOSE();
    release_thread_connections();
    test::damage_database_page(company_database().database, "PO03POHEADER", test::DamagedPage::Root);
    ASSERT_EQ(RELATE.PO03POHEADER.OPEN(), 0);
    SortedScan scan(ACCESS.PO03POHEADER);
    scan.SET(POH.AKPONUM);
    EXPECT_EQ(scan.NEXT(), ErrFileSystem);
    EXPECT_EQ(ACCESS.PO03POHEADER.ERRORCODE(), ErrFileSystem);
    EXPECT_EQ(ACCESS.PO03POHEADER.ERROR(), "database disk image is malformed");
    EXPECT_EQ(ACCESS.PO03POHEADER.DRIVERCODE() & 0xFF, 11); // SQLITE_CORRUPT
}

// The sort spills what it cannot hold in memory to temporary files; a disk that takes no more
// (here: a file size limit below what the spill needs) fails the read as the driver's failure.
TEST_F(SortedScanTest, TemporaryStorageThatCannotBeWrittenIsAFailedRead) {
    ACCESS.PO03POHEADER.connection()->exec("BEGIN");
    for (int n = 0; n < 3000; ++n) {
        ACCESS.PO03POHEADER.CLEAR();
        POH.LOCATION = "Z";
        POH.PONUMBER = std::to_string(10000000 + n);
        POH.DATE = 80000 + n % 7;
        ASSERT_EQ(ACCESS.PO03POHEADER.INSERT(), 0);
    }
    ASSERT_EQ(ACCESS.PO03POHEADER.connection()->exec("COMMIT"), 0);
    RELATE.PO03POHEADER.CLOSE();
    release_thread_connections();
    const int answer = test::as_other_station([] {
        std::signal(SIGXFSZ, SIG_IGN);
        if (RELATE.PO03POHEADER.OPEN() != 0) return 1;
        // The least memory a sort may hold, and files no longer than 16 KB from here on.
        ACCESS.PO03POHEADER.connection()->exec("PRAGMA cache_size=10");
        rlimit limit{16 * 1024, 16 * 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        SortedScan scan(ACCESS.PO03POHEADER);
        scan.SET(POH.AKDATELOCPONUM);
        const int e = scan.NEXT();
        if (e != ErrFileSystem) return 10 + e % 100;
        return ACCESS.PO03POHEADER.ERROR() == "disk I/O error" ? 0 : 3;
    });
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(RELATE.PO03POHEADER.OPEN(), 0);
}

} // namespace
