// Record layouts: sizes and offsets are checked at compile time next to each record; here the
// declarations behind them (field names a filter can use, keys over real fields), groups that
// share bytes with their fields, and the flat files of the spreadsheet export.
#include "platform/global/data/FaultInjection.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/RecordGuard.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Expression.h"
#include "tests/global/DataFixture.h"

#include <cstring>
#include <functional>
#include <stdexcept>
#include <vector>

using namespace kov;

// Checks every declared file for consistency. Each file needs a clear function. Each field must
// fit in the record: offset plus size may not pass record_size, so a 5-byte field at offset 500 of
// a 505-byte record ends just at the limit. Each field needs a bind function, each key part must
// name a field that field() finds, and each flat-driver file needs a flat_name.
TEST(Records, EveryKeyNamesDeclaredFieldsAndEveryFieldLiesInsideItsRecord) {
    for (const FileDecl* d : all_files()) {
        ASSERT_NE(d->clear, nullptr) << d->name;
        for (const FieldDecl& f : d->fields) {
            EXPECT_LE(f.offset + f.size, d->record_size) << d->name << ":" << f.name;
            EXPECT_NE(f.bind, nullptr) << d->name << ":" << f.name;
        }
        for (const KeyDecl& k : d->keys)
            for (const KeyPart& p : k.parts)
                EXPECT_NE(d->field(p.field), nullptr) << d->name << ":" << k.name << " " << p.field;
        if (d->driver == FileDriver::Flat) {
            EXPECT_NE(d->flat_name, nullptr) << d->name;
        }
    }
    // These sizes are pinned by number. find_file is dereferenced here with no null check, so each
    // name in this table must be a declared file.
    struct {
        const char* file;
        std::size_t size;
    } documented[] = {{"PO03POHEADER", 505}, {"GLCSV", 52}, {"GLCSV2", 187}};
    for (auto& d : documented)
        EXPECT_EQ(find_file(d.file)->record_size, d.size) << d.file;
}

// The guard must put POH back both when side_read returns and when it throws. The first call
// returns the changed "00000099", yet afterwards POH again holds 00000042/ACME.
TEST(Records, AGuardPutsTheBufferBackHoweverItsScopeEnds) {
    POH = PO03POHEADERRecord{};
    POH.PONUMBER = "00000042";
    POH.VENDCODE = "ACME";
    auto side_read = [](bool fails) {
        // Made before any change, so what it holds is the buffer as it stood on entry to the
        // lambda.
        const RecordGuard kept(POH);
        POH.PONUMBER = "00000099";
        POH.VENDCODE = "OTHER";
        if (fails) throw std::runtime_error("read failed");
        // Read while the changed values are still in the buffer, before the guard's scope ends.
        return POH.PONUMBER.clip();
    };
    EXPECT_EQ(side_read(false), "00000099");
    EXPECT_EQ(POH.PONUMBER, "00000042");
    EXPECT_EQ(POH.VENDCODE, "ACME");
    // Set between the calls, so the checks after the throw prove the guard restores the buffer as
    // it stood when the guard was made (BETA), not the one set at the start of the test (ACME).
    POH.VENDCODE = "BETA";
    EXPECT_THROW(side_read(true), std::runtime_error);
    EXPECT_EQ(POH.PONUMBER, "00000042");
    EXPECT_EQ(POH.VENDCODE, "BETA");
}

// Groups and slices are views over their fields' bytes, so a write through either side shows on
// the other.
TEST(Records, GroupsAndSlicesAreTheBytesOfTheirFields) {
    POH.VENDCODE = "ACME";
    POH.ADDRESSCODE = "002";
    EXPECT_EQ(POH.VENDORADDR().str(), "ACME     002");
    // A write to the group lands in both fields: the first 9 bytes go to VENDCODE and the rest to
    // ADDRESSCODE, so "BETA     01" leaves ADDRESSCODE as "01".
    POH.VENDORADDR() = "BETA     01";
    EXPECT_EQ(POH.VENDCODE, "BETA");
    EXPECT_EQ(POH.ADDRESSCODE, "01");
    // The vendor address key starts with the same 12 bytes.
    APVADD.VendCode = POH.VENDCODE;
    APVADD.AddressCode = POH.ADDRESSCODE;
    EXPECT_EQ(APVADD.VENDORADDR().str(), POH.VENDORADDR().str());

    // 150 bytes in three runs of 50, so each slice can be checked against its own letter.
    POD.DESCRIPTION = std::string(50, 'a') + std::string(50, 'b') + std::string(50, 'c');
    EXPECT_EQ(POD.DESCRIPTION_1_50().str(), std::string(50, 'a'));
    EXPECT_EQ(POD.DESCRIPTION_51_100().str(), std::string(50, 'b'));
    EXPECT_EQ(POD.DESCRIPTION_101_150().str(), std::string(50, 'c'));

    // Bound by name, as filters and reports reach them.
    Bindings b;
    // Every field of the header is bound under "POH:" and its declared name, including groups such
    // as VENDORADDR.
    const FileDecl& d = files::PO03POHEADER();
    for (const FieldDecl& f : d.fields)
        b.bind("POH:" + f.name, f.bind(&POH));
    // Bound text keeps every byte: the 12 bytes of the group end with the blank third byte of
    // ADDRESSCODE. The lookup of "POH:vendcode" in lower case below still finds VENDCODE, and
    // gives all 9 of its padded bytes.
    EXPECT_EQ(b.value_of("POH:VENDORADDR").text(), "BETA     01 ");
    EXPECT_EQ(b.value_of("POH:vendcode").text(), "BETA     ");
}

// Offsets need not follow one another. In KOVUSERACTIONS, Action runs from 26 to 56 but Details
// starts at 64. In IN04SERIAL, Status ends at 255 and Cost starts at 432. The bytes between are
// not named in this table.
TEST(Records, FieldsLieAtTheirDocumentedOffsets) {
    struct Case {
        const char* file;
        const char* field;
        std::size_t offset, size;
    } cases[] = {
        {"PO05REQUISITIONS", "VendCode", 4, 9},
        {"PO05REQUISITIONS", "DueDate", 13, 4},
        {"PO05REQUISITIONS", "Location", 17, 4},
        {"PO05REQUISITIONS", "ItemNumber", 21, 25},
        {"PO05REQUISITIONS", "VendorItem", 46, 25},
        {"PO05REQUISITIONS", "Description", 71, 200},
        {"PO05REQUISITIONS", "Quantity", 271, 6},
        {"PO05REQUISITIONS", "Cost", 277, 6},
        {"IN05CLASS", "Class", 0, 2},
        {"KOVUSERS", "UserID", 0, 20},
        {"KOVUSERS", "Password", 20, 20},
        {"KOVUSERACTIONS", "CompanyCode", 0, 4},
        {"KOVUSERACTIONS", "UserID", 4, 20},
        {"KOVUSERACTIONS", "Module", 24, 2},
        {"KOVUSERACTIONS", "Action", 26, 30},
        {"KOVUSERACTIONS", "Details", 64, 100},
        {"KOVUSERACTIONS", "Date", 168, 4},
        {"IN04SERIAL", "Location", 0, 4},
        {"IN04SERIAL", "ItemNumber", 4, 25},
        {"IN04SERIAL", "SerialNo", 29, 25},
        {"IN04SERIAL", "Description", 54, 200},
        {"IN04SERIAL", "Status", 254, 1},
        {"IN04SERIAL", "Cost", 432, 7},
        {"IN06DAILYAUDIT", "Location", 4, 4},
        {"IN06DAILYAUDIT", "PostMonth", 8, 2},
        {"IN06DAILYAUDIT", "Date", 10, 4},
        {"IN06DAILYAUDIT", "ItemNumber", 14, 25},
        {"IN06DAILYAUDIT", "Quantity", 39, 6},
        {"IN06DAILYAUDIT", "Cost", 45, 6},
        {"IN06DAILYAUDIT", "Type", 51, 1},
        {"IN06DAILYAUDIT", "Account1", 52, 15},
        {"IN06DAILYAUDIT", "Account2", 67, 15},
        {"IN09TRANSHISTORY", "Location", 4, 4},
        {"IN09TRANSHISTORY", "ItemNumber", 8, 25},
        {"IN09TRANSHISTORY", "Date", 33, 4},
        {"IN09TRANSHISTORY", "VendCode", 73, 9},
        {"IN09TRANSHISTORY", "Reference", 82, 9},
        {"IN09TRANSHISTORY", "TransType", 91, 1},
        {"IN09TRANSHISTORY", "Source", 92, 2},
        {"IN09TRANSHISTORY", "QtyOnHand", 94, 6},
        {"IN09TRANSHISTORY", "Quantity2", 100, 6},
        {"IN09TRANSHISTORY", "Quantity", 106, 6},
        {"IN09TRANSHISTORY", "ExtCost", 112, 7},
        {"IN09TRANSHISTORY", "Amount2", 119, 7},
        {"IN09TRANSHISTORY", "PostMonth", 126, 2},
        {"IN09TRANSHISTORY", "Status", 128, 1},
    };
    // ASSERT, not EXPECT, stops the case at the first missing file or field, so the checks below
    // never dereference a null declaration.
    for (const Case& c : cases) {
        const FileDecl* d = find_file(c.file);
        ASSERT_NE(d, nullptr) << c.file;
        const FieldDecl* f = d->field(c.field);
        ASSERT_NE(f, nullptr) << c.file << ":" << c.field;
        EXPECT_EQ(f->offset, c.offset) << c.file << ":" << c.field;
        EXPECT_EQ(f->size, c.size) << c.file << ":" << c.field;
    }
}

namespace {

// Writes typed rows through a file manager and reads them back, so stored records can be compared
// byte for byte with the structs that were written.
class RecordRoundTrip : public test::DataFolderTest {
protected:
    // Adds the rows, then reads each back by every key of the file with only that key's fields
    // in the buffer (in row order when the file has no key), and compares every byte: unnamed
    // bytes, the bytes of other modules, are kept as written.
    template <class R>
    void expect_round_trip(FILEMANAGER& file, R& buffer, const std::vector<R>& rows) {
        const FileDecl& d = file.declaration();
        // memcpy and memcmp below work over sizeof(R). If R differed from the declared record
        // size, they would cover a different span than the file stores.
        ASSERT_EQ(d.record_size, sizeof(R));
        ASSERT_EQ(file.OPEN(), 0) << d.name;
        for (const R& row : rows) {
            buffer = row;
            ASSERT_EQ(file.INSERT(), 0) << d.name;
        }
        // For each key and each row, CLEAR wipes the buffer and only that key's field bytes are
        // copied in from the row at their declared offsets. FETCH must then fill in every other
        // byte, and memcmp compares the whole record, unnamed bytes included.
        for (const KeyDecl& k : d.keys) {
            const Key key{d.name.c_str(), k.name.c_str()};
            for (const R& row : rows) {
                file.CLEAR();
                for (const KeyPart& p : k.parts) {
                    const FieldDecl* f = d.field(p.field);
                    std::memcpy(reinterpret_cast<char*>(&buffer) + f->offset,
                                reinterpret_cast<const char*>(&row) + f->offset, f->size);
                }
                ASSERT_EQ(file.FETCH(key), 0) << d.name << ":" << k.name;
                EXPECT_EQ(std::memcmp(&buffer, &row, sizeof(R)), 0) << d.name << ":" << k.name;
            }
        }
        // A file with no key is walked from its start. Each NEXT must give the next row in insert
        // order, and one more NEXT must answer ErrRecordNotAvailable.
        if (d.keys.empty()) {
            file.SET();
            for (const R& row : rows) {
                ASSERT_EQ(file.NEXT(), 0) << d.name;
                EXPECT_EQ(std::memcmp(&buffer, &row, sizeof(R)), 0) << d.name;
            }
            EXPECT_EQ(file.NEXT(), ErrRecordNotAvailable) << d.name;
        }
        EXPECT_EQ(file.CLOSE(), 0) << d.name;
    }

    // The order a walk over a whole key meets the records, as a text of one field's values.
    std::string walk(FILEMANAGER& file, const Key& key, const std::function<std::string()>& seen) {
        // Each value is followed by one space, so three records give text such as "3 4 5 " with a
        // trailing blank. The file is opened and closed here, so the caller need not hold it open.
        std::string out;
        EXPECT_EQ(file.OPEN(), 0);
        file.SET(key);
        while (file.NEXT() == 0)
            out += seen() + " ";
        file.CLOSE();
        return out;
    }
};

} // namespace

// Each row carries marker bytes in its unnamed runs, 0x11 at the start and 0x22 further on. The
// round trip therefore proves that those bytes are stored, not just the named fields.
TEST_F(RecordRoundTrip, Requisitions) {
    std::vector<PO05REQUISITIONSRecord> rows;
    const struct {
        const char *location, *vendor;
        int due;
        const char* item;
    } cases[] = {
        {"MAIN", "BETA", 80010, "1"}, {"MAIN", "ACME", 80010, "2"}, {"EAST", "ZETA", 80001, "3"},
        {"MAIN", "ACME", 80009, "4"}, {"MAIN", "ACME", 80009, "5"},
    };
    for (const auto& c : cases) {
        PO05REQUISITIONSRecord r;
        r.unnamed_0[0] = 0x11;
        r.Location = c.location;
        r.VendCode = c.vendor;
        r.DueDate = c.due;
        r.ItemNumber = c.item;
        r.VendorItem = std::string("V-") + c.item;
        r.Description = std::string(200, 'd');
        r.Quantity = Decimal<11, 4>::parse("-1234567.1234");
        r.Cost = Decimal<11, 4>::parse("12.5");
        r.unnamed_283[16] = 0x22;
        rows.push_back(r);
    }
    // Keyed reads of a key that is not unique take the first in key order: item 4 of the two
    // alike. The round trip below reads each row by its own values, so leave item 5 out of it.
    std::vector<PO05REQUISITIONSRecord> distinct(rows.begin(), rows.end() - 1);
    expect_round_trip(ACCESS.PO05REQUISITIONS, PORQ, distinct);
    ASSERT_EQ(ACCESS.PO05REQUISITIONS.OPEN(), 0);
    // Inserted last, so it follows item 4 among the equal MAIN/ACME/80009 pair. The walk below
    // then gives EAST 3, then for MAIN: ACME 80009 items 4 and 5, ACME 80010 item 2, and BETA
    // 80010 item 1.
    PORQ = rows.back();
    ASSERT_EQ(ACCESS.PO05REQUISITIONS.INSERT(), 0); // a second requisition alike is taken
    ACCESS.PO05REQUISITIONS.CLOSE();
    // Location, vendor, then due date as a number; alike ones in the order they were added.
    EXPECT_EQ(walk(ACCESS.PO05REQUISITIONS, PORQ.AKLOCVENDORDUEDATE, [] { return PORQ.ItemNumber.clip(); }),
              "3 4 5 2 1 ");
}

// "A1" and "a1" are both kept as separate records, so the class key tells them apart by case. Then
// a second "A1" is turned away.
TEST_F(RecordRoundTrip, ItemClasses) {
    std::vector<IN05CLASSRecord> rows(3);
    rows[0].Class = "B2";
    rows[1].Class = "A1";
    rows[2].Class = "a1"; // codes compare case and all
    rows[2].unnamed_2[47] = 0x33;
    expect_round_trip(ACCESS.IN05CLASS, INCL, rows);
    // Reopened because expect_round_trip closes the file when it ends.
    ASSERT_EQ(ACCESS.IN05CLASS.OPEN(), 0);
    INCL.Class = "A1";
    EXPECT_EQ(ACCESS.IN05CLASS.TRYINSERT(), ErrDuplicateKey); // one record per class
    ACCESS.IN05CLASS.CLOSE();
}

TEST_F(RecordRoundTrip, UsersAndTheirActions) {
    std::vector<KOVUSERSRecord> users(3);
    users[0].UserID = "ANNA";
    users[0].Password = "Secret";
    users[1].UserID = "BEN";
    users[1].Password = "secret"; // passwords compare case and all
    users[2].UserID = "CAROL";
    users[2].Password = "other";
    // The marker in the unnamed tail must survive the round trip like the fields.
    users[2].unnamed_40[59] = 0x44;
    expect_round_trip(ACCESS.KOVUSERS, KUSERS, users);

    // The action log is kept in the order actions were logged; the time is stored as hundredths,
    // seconds, minutes and hours, one byte each.
    std::vector<KOVUSERACTIONSRecord> actions(2);
    actions[0].CompanyCode = "01";
    actions[0].UserID = "ANNA";
    actions[0].Module = "PO";
    actions[0].Action = "PURGE PO";
    actions[0].Details = std::string(100, 'x');
    actions[0].Time = time_of(13, 45, 30, 7);
    actions[0].Date = 80000;
    // The second action leaves every other field at its default, so a mostly blank record must
    // round-trip too.
    actions[1].Action = "EMAIL PO";
    actions[1].Time = time_of(0, 0, 0, 1);
    expect_round_trip(ACCESS.KOVUSERACTIONS, KACTS, actions);
    // Traced byte by byte: time_of(13, 45, 30, 7) is stored as 7, 30, 45, 13, hundredths first and
    // hours last.
    const unsigned char expected[4] = {7, 30, 45, 13};
    EXPECT_EQ(std::memcmp(actions[0].Time.bytes, expected, 4), 0);
    EXPECT_EQ(actions[0].Time.value(), time_of(13, 45, 30, 7));
    EXPECT_EQ(actions[1].Time.value(), time_of(0, 0, 0, 1));
    // A record built with no values reads its time as NoTime, and its unnamed run compares equal
    // to an empty text.
    EXPECT_EQ(KOVUSERACTIONSRecord().Time.value(), NoTime);
    EXPECT_EQ(KOVUSERACTIONSRecord().unnamed_56, "");
}

// "SN-1" and "sn-1" differ only by case, and the third row also has another item number. Each row
// carries markers in two unnamed runs.
TEST_F(RecordRoundTrip, ReceiptPostingRecords) {
    std::vector<IN04SERIALRecord> serials(3);
    const char* numbers[] = {"SN-2", "SN-1", "sn-1"};
    for (int i = 0; i < 3; ++i) {
        serials[i].Location = "MAIN";
        serials[i].ItemNumber = i == 2 ? "WIDGET" : "BOLT";
        serials[i].SerialNo = numbers[i];
        serials[i].Status = "O";
        serials[i].Cost = Decimal<13, 4>::parse("-123456789.1234");
        serials[i].unnamed_259[1] = 0x55;
        serials[i].unnamed_512 = -1;
    }
    expect_round_trip(ACCESS.IN04SERIAL, INSER, serials);

    // The two audit rows carry markers at different unnamed runs, one near the front and one near
    // the back, so both ends of the record are covered.
    std::vector<IN06DAILYAUDITRecord> audit(2);
    audit[0].unnamed_0[0] = 0x66;
    audit[0].Location = "MAIN";
    audit[0].PostMonth = 12;
    audit[0].Date = 80001;
    audit[0].Quantity = Decimal<11, 4>::parse("4.5");
    audit[0].Type = "R";
    audit[0].Account2 = "1200-00";
    audit[1].unnamed_82[17] = 0x77;
    expect_round_trip(ACCESS.IN06DAILYAUDIT, INDA, audit);

    std::vector<IN09TRANSHISTORYRecord> history(2);
    history[0].Location = "MAIN";
    history[0].ItemNumber = "BOLT";
    history[0].Reference = "00000042";
    history[0].ExtCost = Decimal<13, 4>::parse("0.0001");
    history[0].PostMonth = 7;
    history[0].Status = "R";
    history[1].unnamed_0[3] = 0x88;
    history[1].unnamed_129[20] = 0x99;
    expect_round_trip(ACCESS.IN09TRANSHISTORY, INTH, history);
}

// Fixture for the flat export files, which are written as text lines, not stored as database
// records.
class FlatFileTest : public test::DataFolderTest {};

TEST_F(FlatFileTest, ExportLinesAreWrittenToThePathTheNameVariableHolds) {
    GLO.CSVNAME = "K:\\GLSSFILE.CSV";
    ASSERT_EQ(ACCESS.GLCSV.CREATE(), 0);
    ASSERT_EQ(RELATE.GLCSV.OPEN(), 0);
    ACCESS.GLCSV.CLEAR();
    CSV.AccountNumber = "1000-00";
    CSV.Description = "Cash \"petty\"";
    CSV.Balance = Decimal<13, 2>::parse("-1234.5");
    ASSERT_EQ(ACCESS.GLCSV.ADD(), 0);
    ACCESS.GLCSV.CLEAR();
    CSV.AccountNumber = "2000";
    ASSERT_EQ(ACCESS.GLCSV.ADD(), 0);
    // The injected insert failure adds no line: the file still holds only the two lines checked
    // below. No record can be read back through the export.
    inject_fault("GLCSV", FaultOperation::Insert, ErrFileSystem);
    EXPECT_EQ(ACCESS.GLCSV.TRYINSERT(), ErrFileSystem);
    EXPECT_EQ(ACCESS.GLCSV.TRYNEXT(), ErrRecordNotAvailable);
    ASSERT_EQ(RELATE.GLCSV.CLOSE(), 0);
    EXPECT_EQ(test::read_file(data_ / "GLSSFILE.CSV"),
              "\"1000-00\",\"Cash \"\"petty\"\"\",\"-1234.50\"\r\n\"2000\",\"\",\"0.00\"\r\n");

    // CREATE replaces; OPEN of a file that is not there answers 2.
    ASSERT_EQ(ACCESS.GLCSV.CREATE(), 0);
    // CREATE on a file that already exists leaves it empty.
    EXPECT_EQ(test::read_file(data_ / "GLSSFILE.CSV"), "");
    GLO.CSV2NAME = "K:\\MISSING.CSV";
    // A missing file answers ErrFileNotFound and leaves the file manager not opened.
    EXPECT_EQ(ACCESS.GLCSV2.OPEN(), ErrFileNotFound);
    EXPECT_FALSE(ACCESS.GLCSV2.opened());
}

// The description is cut to its first 20 characters. Fields come in the order account,
// description, beginning balance, then periods 1 to 18. The 16 periods left at zero are each
// written as "0.00".
TEST_F(FlatFileTest, EighteenPeriodLinesKeepTheirFieldOrder) {
    GLO.CSV2NAME = "K:\\B.CSV";
    ASSERT_EQ(ACCESS.GLCSV2.CREATE(), 0);
    ASSERT_EQ(ACCESS.GLCSV2.OPEN(), 0);
    ACCESS.GLCSV2.CLEAR();
    CSV2.AccountNumber = "1000";
    CSV2.Description = "A description of thirty chars";
    CSV2.BeginningBalance = 5;
    CSV2.Period1 = 1;
    CSV2.Period18 = -18;
    ASSERT_EQ(ACCESS.GLCSV2.ADD(), 0);
    ASSERT_EQ(ACCESS.GLCSV2.CLOSE(), 0);
    std::string expected = "\"1000\",\"A description of thi\",\"5.00\",\"1.00\"";
    for (int k = 2; k <= 17; ++k)
        expected += ",\"0.00\"";
    expected += ",\"-18.00\"\r\n";
    EXPECT_EQ(test::read_file(data_ / "B.CSV"), expected);
}
