/*
 * Tests for the record manager over the purchase-order header and detail files. The fixture opens
 * one manager on each file, bound to the shared record buffers POH and POD, and closes both when
 * the test ends. Each test sets key fields in the buffer, calls FETCH, INSERT, UPDATE or DELETE,
 * and then checks the result by reading the buffer or walking a key. Together they require that
 * records come back byte for byte, that a failed read empties the buffer, that duplicate keys are
 * refused, that updates reorder the keys, and that stale updates are refused after another manager
 * or process has changed the record.
 */
#include "platform/global/data/FILEMANAGER.h"
#include "platform/global/data/files/PO03POHEADER.h"
#include "platform/global/data/files/PO04PODetail.h"
#include "platform/runtime/ErrorCodes.h"
#include "tests/global/DataFixture.h"

#include <cstring>

using namespace kov;

namespace {

class FileManagerTest : public test::DataFolderTest {
protected:
    FileManagerTest() {
        EXPECT_EQ(header.OPEN(), 0);
        EXPECT_EQ(lines.OPEN(), 0);
    }
    ~FileManagerTest() override {
        header.CLOSE();
        lines.CLOSE();
    }
    // CLEAR runs first so that fields this helper does not set carry nothing over from the
    // previous record. The ASSERT returns only from this void helper, not from the calling test.
    void add_header(const char* loc, const char* po, const char* vendor, int date, const char* status = "N") {
        header.CLEAR();
        POH.LOCATION = loc;
        POH.PONUMBER = po;
        POH.VENDCODE = vendor;
        POH.DATE = date;
        POH.Status = status;
        ASSERT_EQ(header.INSERT(), 0) << loc << "/" << po;
    }
    // Steps with NEXT or PREVIOUS until either returns nonzero, and adds "LOCATION/PONUMBER " for
    // each record, with a trailing space. The caller must SET a key first. With three records in
    // vendor order it gives "MAIN/00000001 MAIN/00000003 MAIN/00000002 ".
    std::string walk(FILEMANAGER& m, bool forward = true) {
        std::string seen;
        while ((forward ? m.NEXT() : m.PREVIOUS()) == 0)
            seen += POH.LOCATION.clip() + "/" + POH.PONUMBER.clip() + " ";
        return seen;
    }

    // Both members are built before the constructor body runs, so OPEN there has a manager to act
    // on.
    FILEMANAGER header{files::PO03POHEADER(), &POH};
    FILEMANAGER lines{files::PO04PODetail(), &POD};
};

// The copy taken just before INSERT is compared whole after FETCH. The unnamed bytes at 0 and 165,
// and the signed decimal, must therefore come back unchanged.
TEST_F(FileManagerTest, RecordRoundTripsWholeIncludingUnnamedBytes) {
    header.CLEAR();
    POH.LOCATION = "MAIN";
    POH.PONUMBER = "00001234";
    // The test then reads "ACME" back as VENDCODE and "002" as ADDRESSCODE, so it expects
    // VENDORADDR to span both fields.
    POH.VENDORADDR() = "ACME     002";
    POH.TOTALCOST = Decimal<11, 2>::parse("-1234.56");
    POH.SALESTAXRATE = Decimal<7, 4>::parse("8.2500");
    POH.unnamed_339[0] = 0xAB;
    POH.unnamed_339[165] = 0x01;
    unsigned char written[sizeof(POH)];
    std::memcpy(written, &POH, sizeof(POH));
    ASSERT_EQ(header.INSERT(), 0);

    // Only the primary-key fields are set after CLEAR, and FETCH must fill in the rest.
    header.CLEAR();
    POH.LOCATION = "MAIN";
    POH.PONUMBER = "00001234";
    ASSERT_EQ(header.FETCH(POH.PKLOCPONUM), 0);
    EXPECT_EQ(std::memcmp(written, &POH, sizeof(POH)), 0);
    EXPECT_EQ(POH.VENDCODE, "ACME");
    EXPECT_EQ(POH.ADDRESSCODE, "002");
    EXPECT_EQ(POH.TOTALCOST.num().to_string(2), "-1234.56");
}

TEST_F(FileManagerTest, FailedKeyedReadClearsTheBufferAndAnswersTheCode) {
    add_header("MAIN", "00000001", "ACME", 80000);
    POH.LOCATION = "MAIN";
    POH.PONUMBER = "00000002";
    // The read is expected to answer the not-found code instead of 0, and ERRORCODE must report
    // the same code afterwards.
    EXPECT_EQ(header.TRYFETCH(POH.PKLOCPONUM), ErrRecordNotFound);
    // The key fields no longer hold the values asked for.
    EXPECT_TRUE(POH.LOCATION.blank());
    EXPECT_TRUE(POH.PONUMBER.blank());
    EXPECT_EQ(POH.DATE.value(), 0);
    EXPECT_EQ(header.ERRORCODE(), ErrRecordNotFound);
}

TEST_F(FileManagerTest, DuplicateOfAUniqueKeyIsRefusedAndNothingIsWritten) {
    add_header("MAIN", "00000001", "ACME", 80000);
    header.CLEAR();
    POH.LOCATION = "MAIN";
    POH.PONUMBER = "00000001";
    POH.VENDCODE = "OTHER";
    EXPECT_EQ(header.TRYINSERT(), ErrDuplicateKey);
    EXPECT_EQ(header.RECORDS(), 1);
    // One record's worth of bytes is still the file size, so the refused insert wrote nothing.
    EXPECT_EQ(header.BYTES(), 505);
}

TEST_F(FileManagerTest, UpdateAndDeleteActOnTheRecordRead) {
    add_header("MAIN", "00000001", "ACME", 80000);
    add_header("MAIN", "00000002", "ACME", 80001);
    POH.LOCATION = "MAIN";
    POH.PONUMBER = "00000001";
    ASSERT_EQ(header.FETCH(POH.PKLOCPONUM), 0);
    POH.Status = "V";
    ASSERT_EQ(header.UPDATE(), 0);
    POH.BUYER = "SECOND UPDATE";
    // No FETCH runs between the two updates, yet the second one must still be accepted.
    ASSERT_EQ(header.UPDATE(), 0); // the manager follows its own change
    POH.PONUMBER = "00000002";
    ASSERT_EQ(header.FETCH(POH.PKLOCPONUM), 0);
    // DELETE acts on PO 2, the record just fetched, which leaves only PO 1.
    ASSERT_EQ(header.DELETE(), 0);
    EXPECT_EQ(header.RECORDS(), 1);
    POH.LOCATION = "MAIN";
    POH.PONUMBER = "00000001";
    ASSERT_EQ(header.FETCH(POH.PKLOCPONUM), 0);
    EXPECT_EQ(POH.Status, "V");
    EXPECT_EQ(POH.BUYER, "SECOND UPDATE");
}

// Each row updates PO 2 with a new vendor and status, then walks both vendor keys. With ZED, PO 2
// sorts after CARL's PO 3. Rows two and three keep ZED, so the order must stay the same. AARON
// then sorts PO 2 first.
TEST_F(FileManagerTest, AnUpdateMovesTheRecordInEachKeyWhoseFieldsChangedAndNowhereElse) {
    add_header("MAIN", "00000001", "ACME", 80000);
    add_header("MAIN", "00000002", "BETA", 80001);
    add_header("MAIN", "00000003", "CARL", 80002);
    struct {
        const char* vendor; // PO 2 after the update
        const char* status;
        const char* by_vendor;
    } cases[] = {
        {"ZED", "N", "MAIN/00000001 MAIN/00000003 MAIN/00000002 "}, // a key field changed
        {"ZED", "C", "MAIN/00000001 MAIN/00000003 MAIN/00000002 "}, // only the status
        {"ZED", "C", "MAIN/00000001 MAIN/00000003 MAIN/00000002 "}, // nothing the keys hold
        {"AARON", "O", "MAIN/00000002 MAIN/00000001 MAIN/00000003 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.vendor) + "/" + c.status);
        POH.LOCATION = "MAIN";
        POH.PONUMBER = "00000002";
        ASSERT_EQ(header.FETCH(POH.PKLOCPONUM), 0);
        POH.VENDCODE = c.vendor;
        POH.Status = c.status;
        POH.BUYER = std::string("BUYER ") + c.vendor + c.status;
        ASSERT_EQ(header.UPDATE(), 0);
        // Both alternate keys are expected to yield the same order for these records.
        for (const Key* key : {&POH.AKVENDORLOCPONO, &POH.AKVENDLOCPONUM}) {
            header.SET(*key);
            EXPECT_EQ(walk(header), c.by_vendor);
        }
        // Sets vendor, location and PO number so that the alternate key can find PO 2 under its
        // new vendor.
        header.CLEAR();
        POH.VENDCODE = c.vendor;
        POH.LOCATION = "MAIN";
        POH.PONUMBER = "00000002";
        ASSERT_EQ(header.FETCH(POH.AKVENDLOCPONUM), 0);
        EXPECT_EQ(POH.BUYER.clip(), std::string("BUYER ") + c.vendor + c.status);
        EXPECT_EQ(POH.Status, c.status);
    }
}

TEST_F(FileManagerTest, UpdateIsRefusedAfterAnotherStationChangedTheRecord) {
    add_header("MAIN", "00000001", "ACME", 80000);
    // A second manager on the same file stands for another station.
    PO03POHEADERRecord other_buffer;
    // A second manager with its own buffer on the same file.
    FILEMANAGER other(files::PO03POHEADER(), &other_buffer);
    ASSERT_EQ(other.OPEN(), 0);

    POH.LOCATION = "MAIN";
    POH.PONUMBER = "00000001";
    ASSERT_EQ(header.FETCH(POH.PKLOCPONUM), 0);
    other_buffer.LOCATION = "MAIN";
    other_buffer.PONUMBER = "00000001";
    ASSERT_EQ(other.FETCH(POH.PKLOCPONUM), 0);
    other_buffer.BUYER = "STATION TWO";
    ASSERT_EQ(other.UPDATE(), 0);

    POH.BUYER = "STATION ONE";
    // The first manager's record is now stale. Both the update and the delete answer
    // ErrRecordChanged, and the re-read shows the other manager's BUYER kept.
    EXPECT_EQ(header.TRYUPDATE(), ErrRecordChanged);
    EXPECT_EQ(header.TRYDELETE(), ErrRecordChanged);
    ASSERT_EQ(header.FETCH(POH.PKLOCPONUM), 0);
    EXPECT_EQ(POH.BUYER, "STATION TWO");
    other.CLOSE();
}

TEST_F(FileManagerTest, AStationHoldingADeletedRecordNeverReachesTheNewRecordThatFollows) {
    // Station A reads PO 1, the file's last record. Station B, another process, deletes it and
    // inserts PO 2: a new record must never take over the deleted one's identity, or A's stale
    // update would overwrite PO 2 and its delete remove it.
    add_header("MAIN", "00000001", "ACME", 80000);
    POH.LOCATION = "MAIN";
    POH.PONUMBER = "00000001";
    ASSERT_EQ(header.FETCH(POH.PKLOCPONUM), 0);

    // The lambda's return value tells which step failed: 1 for open, 2 for read or delete, 3 for
    // insert, and 0 for success.
    int b = test::as_other_station([] {
        PO03POHEADERRecord buffer;
        FILEMANAGER m(files::PO03POHEADER(), &buffer);
        if (m.OPEN() != 0) return 1;
        buffer.LOCATION = "MAIN";
        buffer.PONUMBER = "00000001";
        if (m.FETCH(POH.PKLOCPONUM) != 0 || m.DELETE() != 0) return 2;
        m.CLEAR();
        buffer.LOCATION = "MAIN";
        buffer.PONUMBER = "00000002";
        buffer.BUYER = "STATION B";
        return m.INSERT() == 0 ? 0 : 3;
    });
    ASSERT_EQ(b, 0);

    POH.BUYER = "STATION A";
    EXPECT_EQ(header.TRYUPDATE(), ErrRecordChanged);
    EXPECT_EQ(header.TRYDELETE(), ErrRecordChanged);
    // The one record left is B's PO 2, so A's refused delete removed nothing.
    EXPECT_EQ(header.RECORDS(), 1);
    POH.LOCATION = "MAIN";
    POH.PONUMBER = "00000002";
    ASSERT_EQ(header.FETCH(POH.PKLOCPONUM), 0);
    EXPECT_EQ(POH.BUYER, "STATION B");
}

// This manager is never opened, so reads, inserts and even CLOSE answer ErrFileNotOpen.
TEST_F(FileManagerTest, ReadsOnAFileNotOpenAnswerNotOpen) {
    PO03POHEADERRecord buffer;
    FILEMANAGER closed(files::PO03POHEADER(), &buffer);
    EXPECT_EQ(closed.TRYFETCH(POH.PKLOCPONUM), ErrFileNotOpen);
    EXPECT_EQ(closed.TRYINSERT(), ErrFileNotOpen);
    EXPECT_EQ(closed.CLOSE(), ErrFileNotOpen);
}

TEST_F(FileManagerTest, AFileWithAnotherKeyIsRefused) {
    POD.Location = "MAIN";
    // A detail-file key is passed to the header's manager, and the test expects a nonzero answer.
    EXPECT_NE(header.TRYFETCH(POD.PKLOCPOLINE), 0);
}

} // namespace
