// One reading of a database: while it is open, the thread's reads of every file of the database
// see it as it stood at the first read, whatever another station writes meanwhile; after its end
// they see the station's work. A reading inside a transaction leaves that transaction to its
// owner.
#include "platform/global/data/Database.h"
#include "platform/global/data/FILEMANAGER.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/Reading.h"
#include "tests/global/DataFixture.h"

#include <string>

using namespace kov;

namespace {

class ReadingTest : public test::DataFolderTest {
protected:
    ReadingTest() {
        EXPECT_EQ(RELATE.PO03POHEADER.OPEN(), 0);
        add("A", "00000001");
    }
    ~ReadingTest() override { RELATE.PO03POHEADER.CLOSE(); }

    static int add(const char* location, const char* po) {
        ACCESS.PO03POHEADER.CLEAR();
        POH.LOCATION = location;
        POH.PONUMBER = po;
        return ACCESS.PO03POHEADER.INSERT();
    }
    // Another station adds an order.
    static int other_station_adds(const char* po) {
        return test::as_other_station([po] {
            if (RELATE.PO03POHEADER.OPEN() != 0) return 1;
            return add("B", po);
        });
    }
    // The orders a walk of the file reads, by number.
    static std::string orders() {
        ACCESS.PO03POHEADER.SET(POH.AKPONUM);
        std::string s;
        while (ACCESS.PO03POHEADER.TRYNEXT() == 0)
            s += (s.empty() ? "" : " ") + POH.PONUMBER.clip().substr(7);
        return s;
    }
};

TEST_F(ReadingTest, WhileOpenTheWalksSeeTheFileAsItStoodAtTheFirstRead) {
    Reading reading(ACCESS.PO03POHEADER);
    EXPECT_EQ(orders(), "1");
    ASSERT_EQ(other_station_adds("00000002"), 0);
    EXPECT_EQ(orders(), "1");
    reading.end();
    EXPECT_EQ(orders(), "1 2");
    // Without a reading each walk sees what is there when it reads.
    ASSERT_EQ(other_station_adds("00000003"), 0);
    EXPECT_EQ(orders(), "1 2 3");
}

TEST_F(ReadingTest, ItsEndLeavesATransactionItDidNotBeginToItsOwner) {
    Connection& c = *ACCESS.PO03POHEADER.connection();
    ASSERT_EQ(c.exec("BEGIN"), 0);
    ASSERT_EQ(add("A", "00000002"), 0);
    {
        Reading reading(ACCESS.PO03POHEADER);
        EXPECT_EQ(orders(), "1 2");
    }
    EXPECT_TRUE(c.in_transaction());
    ASSERT_EQ(c.exec("ROLLBACK"), 0);
    EXPECT_EQ(orders(), "1");
}

TEST_F(ReadingTest, AClosedFileBeginsNone) {
    RELATE.PO03POHEADER.CLOSE();
    Reading reading(ACCESS.PO03POHEADER);
    ASSERT_EQ(RELATE.PO03POHEADER.OPEN(), 0);
    EXPECT_FALSE(ACCESS.PO03POHEADER.connection()->in_transaction());
}

} // namespace
