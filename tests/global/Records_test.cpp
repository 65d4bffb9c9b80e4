// Record layouts: sizes and offsets are checked at compile time next to each record; here the
// declarations behind them (field names a filter can use, keys over real fields), groups that
// share bytes with their fields, and the flat files of the spreadsheet export.
#include "platform/global/FaultInjection.h"
#include "platform/global/Files.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Expression.h"
#include "tests/global/DataFixture.h"

#include <cstring>
#include <functional>
#include <vector>

using namespace kov;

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
    struct {
        const char* file;
        std::size_t size;
    } documented[] = {{"PO03POHEADER", 505}, {"GLCSV", 52}, {"GLCSV2", 187}};
    for (auto& d : documented)
        EXPECT_EQ(find_file(d.file)->record_size, d.size) << d.file;
}

TEST(Records, GroupsAndSlicesAreTheBytesOfTheirFields) {
    POH.VENDCODE = "ACME";
    POH.ADDRESSCODE = "002";
    EXPECT_EQ(POH.VENDORADDR().str(), "ACME     002");
    POH.VENDORADDR() = "BETA     01";
    EXPECT_EQ(POH.VENDCODE, "BETA");
    EXPECT_EQ(POH.ADDRESSCODE, "01");
    // The vendor address key starts with the same 12 bytes.
    APVADD.VendCode = POH.VENDCODE;
    APVADD.AddressCode = POH.ADDRESSCODE;
    EXPECT_EQ(APVADD.VENDORADDR().str(), POH.VENDORADDR().str());

    POD.DESCRIPTION = std::string(50, 'a') + std::string(50, 'b') + std::string(50, 'c');
    EXPECT_EQ(POD.DESCRIPTION_1_50().str(), std::string(50, 'a'));
    EXPECT_EQ(POD.DESCRIPTION_51_100().str(), std::string(50, 'b'));
    EXPECT_EQ(POD.DESCRIPTION_101_150().str(), std::string(50, 'c'));

    // Bound by name, as filters and reports reach them.
    Bindings b;
    const FileDecl& d = files::PO03POHEADER();
    for (const FieldDecl& f : d.fields)
        b.bind("POH:" + f.name, f.bind(&POH));
    EXPECT_EQ(b.value_of("POH:VENDORADDR").text(), "BETA     01 ");
    EXPECT_EQ(b.value_of("POH:vendcode").text(), "BETA     ");
}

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
    };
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

class RecordRoundTrip : public test::DataFolderTest {
protected:
    // Adds the rows, then reads each back by every key of the file with only that key's fields
    // in the buffer (in row order when the file has no key), and compares every byte: unnamed
    // bytes, the bytes of other modules, are kept as written.
    template <class R>
    void expect_round_trip(FILEMANAGER& file, R& buffer, const std::vector<R>& rows) {
        const FileDecl& d = file.declaration();
        ASSERT_EQ(d.record_size, sizeof(R));
        ASSERT_EQ(file.OPEN(), 0) << d.name;
        for (const R& row : rows) {
            buffer = row;
            ASSERT_EQ(file.INSERT(), 0) << d.name;
        }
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
    PORQ = rows.back();
    ASSERT_EQ(ACCESS.PO05REQUISITIONS.INSERT(), 0); // a second requisition alike is taken
    ACCESS.PO05REQUISITIONS.CLOSE();
    // Location, vendor, then due date as a number; alike ones in the order they were added.
    EXPECT_EQ(walk(ACCESS.PO05REQUISITIONS, PORQ.AKLOCVENDORDUEDATE, [] { return PORQ.ItemNumber.clip(); }),
              "3 4 5 2 1 ");
}

TEST_F(RecordRoundTrip, ItemClasses) {
    std::vector<IN05CLASSRecord> rows(3);
    rows[0].Class = "B2";
    rows[1].Class = "A1";
    rows[2].Class = "a1"; // codes compare case and all
    rows[2].unnamed_2[47] = 0x33;
    expect_round_trip(ACCESS.IN05CLASS, INCL, rows);
    ASSERT_EQ(ACCESS.IN05CLASS.OPEN(), 0);
    INCL.Class = "A1";
    EXPECT_EQ(ACCESS.IN05CLASS.TRYINSERT(), ErrDuplicateKey); // one record per class
    ACCESS.IN05CLASS.CLOSE();
}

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
    inject_fault("GLCSV", FaultOperation::Insert, ErrFileSystem);
    EXPECT_EQ(ACCESS.GLCSV.TRYINSERT(), ErrFileSystem);
    EXPECT_EQ(ACCESS.GLCSV.TRYNEXT(), ErrRecordNotAvailable);
    ASSERT_EQ(RELATE.GLCSV.CLOSE(), 0);
    EXPECT_EQ(test::read_file(data_ / "GLSSFILE.CSV"),
              "\"1000-00\",\"Cash \"\"petty\"\"\",\"-1234.50\"\r\n\"2000\",\"\",\"0.00\"\r\n");

    // CREATE replaces; OPEN of a file that is not there answers 2.
    ASSERT_EQ(ACCESS.GLCSV.CREATE(), 0);
    EXPECT_EQ(test::read_file(data_ / "GLSSFILE.CSV"), "");
    GLO.CSV2NAME = "K:\\MISSING.CSV";
    EXPECT_EQ(ACCESS.GLCSV2.OPEN(), ErrFileNotFound);
    EXPECT_FALSE(ACCESS.GLCSV2.opened());
}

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
