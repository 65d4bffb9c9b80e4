// Record layouts: sizes and offsets are checked at compile time next to each record; here the
// declarations behind them (field names a filter can use, keys over real fields), groups that
// share bytes with their fields, and the flat files of the spreadsheet export.
#include "platform/global/FaultInjection.h"
#include "platform/global/Files.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Expression.h"
#include "tests/global/DataFixture.h"

#include <cstring>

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
