// The user-action log: who is named, when nothing is written, and the details text of each
// procedure that logs.
#include "purchasing/common/UserActionLog.h"

#include "platform/global/data/Files.h"
#include "platform/runtime/Date.h"
#include "tests/global/DataFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kov;

namespace {

// Each test runs in a data folder with the clock held at a fixed date and time. Two users exist,
// CLERK and BUYER, and LogUserAction identifies the user from the password left in
// GLO.SECUSERPASSWORD.
class UserActionLogTest : public test::DataFolderTest {
protected:
    UserActionLogTest() {
        set_fixed_now(date_of(3, 14, 2026), time_of(9, 30, 15, 42));
        add_user("CLERK", "secret-1");
        add_user("BUYER", "secret-2");
    }
    // Restores the real clock and blanks the password so that no later test starts with a
    // signed-in user.
    ~UserActionLogTest() override {
        clear_fixed_now();
        GLO.SECUSERPASSWORD = "";
    }
    // An ASSERT_* failure in this void helper returns only from add_user, and the constructor
    // carries on. The record is built in the KUSERS buffer after CLEAR and then inserted.
    static void add_user(const char* id, const char* password) {
        ASSERT_EQ(ACCESS.KOVUSERS.OPEN(), 0);
        ACCESS.KOVUSERS.CLEAR();
        KUSERS.UserID = id;
        KUSERS.Password = password;
        ASSERT_EQ(ACCESS.KOVUSERS.INSERT(), 0);
        ACCESS.KOVUSERS.CLOSE();
    }
    // Reads every row, copying the KACTS buffer after each TRYNEXT that returns 0. EXPECT_EQ is
    // used here because ASSERT_* cannot be used in a function that returns a value.
    static std::vector<KOVUSERACTIONSRecord> logged() {
        std::vector<KOVUSERACTIONSRecord> out;
        EXPECT_EQ(ACCESS.KOVUSERACTIONS.OPEN(), 0);
        ACCESS.KOVUSERACTIONS.SET();
        while (ACCESS.KOVUSERACTIONS.TRYNEXT() == 0)
            out.push_back(KACTS);
        ACCESS.KOVUSERACTIONS.CLOSE();
        return out;
    }
};

TEST_F(UserActionLogTest, RecordNamesTheSignedInUserWithCompanyModuleTimeAndDate) {
    // secret-2 was added for BUYER, so the row must name BUYER and not CLERK.
    GLO.SECUSERPASSWORD = "secret-2";
    EXPECT_EQ(purchasing::LogUserAction(purchasing::PurgePoAction, "LOCATION 01 PO NUMS 100 THRU 200"), 0);
    auto rows = logged();
    ASSERT_EQ(rows.size(), 1u);
    const KOVUSERACTIONSRecord& r = rows[0];
    EXPECT_EQ(r.CompanyCode.clip(), "01");
    EXPECT_EQ(r.UserID.clip(), "BUYER");
    EXPECT_EQ(r.Module.clip(), "PO");
    EXPECT_EQ(r.Action.clip(), "PURGE PO");
    // unnamed_56 is compared unclipped through view() and must be exactly eight spaces.
    EXPECT_EQ(std::string(r.unnamed_56.view()), std::string(8, ' '));
    EXPECT_EQ(r.Details.clip(), "LOCATION 01 PO NUMS 100 THRU 200");
    EXPECT_EQ(r.Time.value(), time_of(9, 30, 15, 42));
    EXPECT_EQ(r.Date.value(), date_of(3, 14, 2026));
}

TEST_F(UserActionLogTest, BlankPasswordWritesNothingAndAnUnknownOneWritesABlankUser) {
    GLO.SECUSERPASSWORD = "";
    EXPECT_EQ(purchasing::LogUserAction(purchasing::EmailPoAction, "x"), 0);
    EXPECT_TRUE(logged().empty());

    // The user buffer still holds someone from an earlier look-up; the failed one must not
    // name them.
    KUSERS.UserID = "CLERK";
    GLO.SECUSERPASSWORD = "no-such-password";
    purchasing::LogUserAction(purchasing::EmailPoAction, "x");
    auto rows = logged();
    ASSERT_EQ(rows.size(), 1u);
    // A password that matches nobody still writes one row, but with a blank UserID.
    EXPECT_TRUE(rows[0].UserID.blank());
}

TEST_F(UserActionLogTest, DetailsAreCutAtOneHundredCharacters) {
    GLO.SECUSERPASSWORD = "secret-1";
    // Passes 101 characters: 99 A, then B and C. The stored Details keep the first 100, ending in
    // B.
    purchasing::LogUserAction(purchasing::GeneratePoAction, std::string(99, 'A') + "BC");
    auto rows = logged();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Details.clip(), std::string(99, 'A') + "B");
}

// Location and vendor inputs lose their trailing spaces, and dates print as MM/DD/YY. A class
// range from blank to ZZ adds nothing. An email range with no vendors starts with a space before
// PO'S. receipt_close_details pads "123" to eight characters and leaves "00000123" as it is.
TEST(UserActionDetails, EachProcedureBuildsItsTextFromItsCriteria) {
    const DayNumber jan2 = date_of(1, 2, 2026), feb3 = date_of(2, 3, 2026);
    struct Case {
        std::string got, want;
    } cases[] = {
        {purchasing::generation_details("01  ", true, "", "", "", "", NoDate, NoDate),
         "LOCATION 01 ONE/VENDOR"},
        {purchasing::generation_details("01", false, "A1", "B2", "", "", NoDate, NoDate),
         "LOCATION 01 ONE/DUE DATE CLASS A1 THRU B2"},
        {purchasing::generation_details("01", true, "", "ZZ", "ACME ", "BOLT", jan2, feb3),
         "LOCATION 01 ONE/VENDOR VENDOR ACME THRU BOLT DATE 01/02/26 THRU 02/03/26"},
        {purchasing::email_range_details("ACME", "BOLT", "", "", NoDate, NoDate), "VENDORS ACME THRU BOLT"},
        {purchasing::email_range_details("ACME", "BOLT", "100", "200", jan2, feb3),
         "VENDORS ACME THRU BOLT PO'S 100 THRU 200 DATE 01/02/26 THRU 02/03/26"},
        {purchasing::email_range_details("", "", "100", "200", NoDate, NoDate), " PO'S 100 THRU 200"},
        {purchasing::purge_details("01  ", "100     ", "200"), "LOCATION 01 PO NUMS 100 THRU 200"},
        {purchasing::receipt_close_details(true, "123"), "FULL CLOSE 123     "},
        {purchasing::receipt_close_details(false, "00000123"), "PARTIAL CLOSE 00000123"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

} // namespace
