// The demo company of `suite --demo`: built once into a temporary folder and read back through
// the data library, so what the windows and reports will find is checked record by record;
// then the folder rules (refusal, rebuild, nothing half-built after a failure).
#include "demo/DemoCompany.h"
#include "demo/DemoCompanyInquiry.h"
#include "demo/DemoCompanyReceipts.h"
#include "platform/global/Globals.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/global/data/Files.h"
#include "platform/host/DemoCompany.h"
#include "platform/host/DemoCompanyLogo.h"
#include "platform/host/SignOn.h"
#include "platform/runtime/Settings.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

using namespace kov;
namespace fs = std::filesystem;

namespace {

class DemoCompanyBuilt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = std::make_unique<test::TempFolder>("demo");
        ASSERT_TRUE(
            demo::build_demo_company(*root_ / "company", {host::write_demo_logo, host::password_form}));
    }
    static void TearDownTestSuite() { root_.reset(); }

    // Reads the built company: K: leads to it, the globals name it.
    DemoCompanyBuilt() : settings_("[Drives]\nK=" + (*root_ / "company").string() + "\n") {
        GLO.DATADRV = demo::DemoDataFolder;
        GLO.CURRENTCODE = demo::DemoCompanyCode;
    }
    ~DemoCompanyBuilt() override { release_thread_connections(); }

    static fs::path dir() { return *root_ / "company"; }

    static std::unique_ptr<test::TempFolder> root_;
    test::ScopedSuiteSettings settings_;
};
std::unique_ptr<test::TempFolder> DemoCompanyBuilt::root_;

// Opens a file for the life of the object.
struct Opened {
    explicit Opened(FILEMANAGER& f) : file(f) { EXPECT_EQ(file.OPEN(), 0) << file.name(); }
    ~Opened() { file.CLOSE(); }
    FILEMANAGER& file;
};

TEST_F(DemoCompanyBuilt, HoldsTheRecordsOfEveryFileItWrites) {
    const std::pair<FILEMANAGER*, long long> expected[] = {
        {&ACCESS.PO01POCompany, 1},
        {&ACCESS.IN01COMPANY, 1},
        {&ACCESS.IN03LOCATION, 3},
        {&ACCESS.STATES, 10},
        {&ACCESS.AP11TERMSCODE, 4},
        {&ACCESS.AP02VENDOR, 7}, // with the range run's vendor without an address
        {&ACCESS.AP02VENDORADDRESS, 2},
        {&ACCESS.IN02INVITEM, 62},
        {&ACCESS.PO02POITEM, 128},
        {&ACCESS.PO03POHEADER, 8 + 12 + 7}, // the range run's 12, the receipt run's 7
        {&ACCESS.SMTPSETTINGS, 1},
        {&ACCESS.GL04, 1},
        {&ACCESS.PO05REQUISITIONS, 12},
        {&ACCESS.IN05CLASS, 6},
        {&ACCESS.KOVUSERS, 1},
        {&ACCESS.GL02, 36},
        {&ACCESS.GL13, 36 * 18},
    };
    for (auto [file, count] : expected) {
        Opened open(*file);
        EXPECT_EQ(file->RECORDS(), count) << file->name();
    }
    Opened detail(ACCESS.GL01);
    EXPECT_GT(ACCESS.GL01.RECORDS(), 12 * 20); // a year of entries

    Opened company(ACCESS.PO01POCompany);
    ASSERT_EQ(ACCESS.PO01POCompany.TRYFETCHFIRST(), 0);
    EXPECT_EQ(POCO.NextPONumber.clip(), "99999998"); // near the end: entry shows the run-over
    EXPECT_EQ(POCO.FormType.clip(), "A");
    EXPECT_EQ(POCO.Copies.value(), 2);
    EXPECT_EQ(POCO.CopyLabel1.clip(), "ORIGINAL");
    EXPECT_EQ(POCO.CopyLabel2.clip(), "VENDOR COPY");
    // The form finds the logo at GLO.DATADRV + LogoFile: a PNG file.
    const std::string logo = test::read_file(dir() / "KOVT7DAT" / POCO.LogoFile.clip());
    EXPECT_EQ(logo.substr(0, 8), "\x89PNG\r\n\x1a\n");

    Opened users(ACCESS.KOVUSERS);
    ASSERT_EQ(ACCESS.KOVUSERS.TRYFETCHFIRST(), 0);
    // The one-way form of a password made for this folder (no built-in password).
    EXPECT_EQ(KUSERS.Password.clip().size(), 20u);

    Opened ledger_company(ACCESS.GL04);
    ASSERT_EQ(ACCESS.GL04.TRYFETCHFIRST(), 0);
    EXPECT_EQ(COM.FiscalYearEndMonth.value(), 12);
}

// Every order: 2-6 lines, each an item its vendor has a PO item for at that location, totals
// as the PO form makes them; the items' quantity on order is what the open orders still await.
TEST_F(DemoCompanyBuilt, OrdersAreConsistentWithTheirLinesVendorsAndItems) {
    Opened headers(ACCESS.PO03POHEADER), lines(ACCESS.PO04PODetail), vendors(ACCESS.AP02VENDOR),
        poitems(ACCESS.PO02POITEM), items(ACCESS.IN02INVITEM);
    std::set<std::string> statuses;
    std::map<std::pair<std::string, std::string>, Num> awaited; // (location, item) -> quantity
    ACCESS.PO03POHEADER.SET(POH.PKLOCPONUM);
    while (ACCESS.PO03POHEADER.TRYNEXT() == 0) {
        const PO03POHEADERRecord header = POH;
        const std::string po = header.PONUMBER.clip(), status = header.Status.clip();
        statuses.insert(status);
        APVEN.VendCode = header.VENDCODE;
        EXPECT_EQ(ACCESS.AP02VENDOR.TRYFETCH(APVEN.UKVENDCODE), 0) << po;
        // Every vendor has an address but the one the range run is to find without.
        if (header.VENDCODE.clip() != kov::demo::DemoQuietVendor) {
            EXPECT_NE(APVEN.EmailAddress.clip(), "") << po;
        }

        int count = 0;
        Num total = 0;
        POD.Location = header.LOCATION;
        POD.PONumber = header.PONUMBER;
        POD.LINE = 0;
        ACCESS.PO04PODetail.SET(POD.PKLOCPOLINE, POD.PKLOCPOLINE, 2);
        while (ACCESS.PO04PODetail.TRYNEXT() == 0 && POD.PONumber == header.PONUMBER &&
               POD.Location == header.LOCATION) {
            ++count;
            EXPECT_EQ(POD.EXTCOST.num(), POD.QTYORDER.num() * POD.COST.num()) << po;
            EXPECT_EQ(POD.VendCode, header.VENDCODE) << po;
            total = total + POD.EXTCOST.num();
            if (status == "N" || status == "O" || status == "Q" || status == "P")
                awaited[{POD.Location.clip(), POD.ITEMNUMBER.clip()}] =
                    awaited[{POD.Location.clip(), POD.ITEMNUMBER.clip()}] + POD.QTYORDER.num() -
                    POD.QTYRECEIVED.num();
            // The vendor has a PO item for it at this location.
            bool found = false;
            POIT.Location = POD.Location;
            POIT.ItemNumber = POD.ITEMNUMBER;
            POIT.Sequence = 0;
            const PO04PODetailRecord line = POD;
            ACCESS.PO02POITEM.SET(POIT.PKLOCITEMSEQ, POIT.PKLOCITEMSEQ, 2);
            while (ACCESS.PO02POITEM.TRYNEXT() == 0 && POIT.ItemNumber == line.ITEMNUMBER &&
                   POIT.Location == line.Location)
                found = found || (POIT.VendCode == line.VendCode && POIT.VendorItem == line.VENDORITEM);
            EXPECT_TRUE(found) << po << " " << line.ITEMNUMBER.clip();
            POD = line;
        }
        EXPECT_GE(count, 2) << po;
        EXPECT_LE(count, 6) << po;
        EXPECT_EQ(header.SALESTAXAMOUNT.num(), (header.SALESTAXRATE.num() / 100 * total).rounded(2)) << po;
        EXPECT_EQ(header.TOTALCOST.num(), total + header.SALESTAXAMOUNT.num() + header.FREIGHTAMT.num())
            << po;
        EXPECT_GT(header.TOTALCOST.num(), Num(0)) << po;
        POH = header;
    }
    EXPECT_EQ(statuses, (std::set<std::string>{"C", "N", "O", "P", "Q", "V"}));

    long long with_orders = 0;
    ACCESS.IN02INVITEM.SET(INI.UKLOCATIONITEM);
    while (ACCESS.IN02INVITEM.TRYNEXT() == 0) {
        auto it = awaited.find({INI.Location.clip(), INI.ItemNumber.clip()});
        const Num expected = it == awaited.end() ? Num(0) : it->second;
        EXPECT_EQ(INI.QtyOnOrder.num(), expected) << INI.Location.clip() << " " << INI.ItemNumber.clip();
        if (!expected.is_zero()) ++with_orders;
    }
    EXPECT_GT(with_orders, 5);
}

// Each requisition is for an item its vendor supplies at that location, at the vendor's cost.
// Receiving a serialised item, the purge's run of closed and void orders, the audit accounts.
TEST_F(DemoCompanyBuilt, ReceiptsAndThePurgeHaveWhatToShow) {
    Opened headers(ACCESS.PO03POHEADER), serials(ACCESS.IN04SERIAL), company(ACCESS.IN01COMPANY);
    POH.LOCATION = "MAIN";
    POH.PONUMBER = demo::DemoSerialPONumber;
    ASSERT_EQ(ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM), 0);
    EXPECT_EQ(POH.Status.clip(), "O");
    INSER.Location = "MAIN";
    INSER.ItemNumber = "DRILL-18V";
    INSER.SerialNo = demo::DemoSerialOnFile;
    EXPECT_EQ(ACCESS.IN04SERIAL.TRYFETCH(INSER.AKLOCITEMSERIAL), 0);

    std::string statuses;
    POH.PONUMBER = demo::DemoFirstPurgePONumber;
    ACCESS.PO03POHEADER.SET(POH.PKLOCPONUM, POH.PKLOCPONUM);
    while (ACCESS.PO03POHEADER.TRYNEXT() == 0 && POH.LOCATION == "MAIN" &&
           !(POH.PONUMBER > kov::Str<8>(demo::DemoLastPurgePONumber)))
        statuses += POH.Status.clip();
    EXPECT_EQ(statuses, "CVCOVC");

    ASSERT_EQ(ACCESS.IN01COMPANY.TRYFETCHFIRST(), 0);
    EXPECT_NE(INCO.GLAccount1.clip(), "");
    EXPECT_NE(INCO.GLAccount2.clip(), "");
}

TEST_F(DemoCompanyBuilt, RequisitionsNameItemsTheirVendorsSupply) {
    Opened requisitions(ACCESS.PO05REQUISITIONS), poitems(ACCESS.PO02POITEM);
    int count = 0;
    ACCESS.PO05REQUISITIONS.SET(PORQ.AKLOCVENDORDUEDATE);
    while (ACCESS.PO05REQUISITIONS.TRYNEXT() == 0) {
        ++count;
        bool found = false;
        POIT.Location = PORQ.Location;
        POIT.ItemNumber = PORQ.ItemNumber;
        POIT.Sequence = 0;
        ACCESS.PO02POITEM.SET(POIT.PKLOCITEMSEQ, POIT.PKLOCITEMSEQ, 2);
        while (ACCESS.PO02POITEM.TRYNEXT() == 0 && POIT.ItemNumber == PORQ.ItemNumber &&
               POIT.Location == PORQ.Location)
            found = found || (POIT.VendCode == PORQ.VendCode && POIT.VendorItem == PORQ.VendorItem &&
                              POIT.Cost1.num() == PORQ.Cost.num());
        EXPECT_TRUE(found) << PORQ.Location.clip() << " " << PORQ.ItemNumber.clip();
        EXPECT_GT(PORQ.Quantity.num(), Num(0));
    }
    EXPECT_EQ(count, 12);
}

// The ledger balances, and each net-change record is the sum of its account's lines that month.
TEST_F(DemoCompanyBuilt, LedgerDetailSumsToTheNetChangesAndBalances) {
    Opened chart(ACCESS.GL02), detail(ACCESS.GL01), net(ACCESS.GL13);
    Num beginning = 0;
    std::set<std::string> levels;
    ACCESS.GL02.SET(COA.BYACCOUNTNUMBER);
    while (ACCESS.GL02.TRYNEXT() == 0) {
        beginning = beginning + COA.BeginningBalance.num();
        levels.insert(COA.LevelCode.clip());
    }
    EXPECT_TRUE(beginning.is_zero()) << beginning.to_string();
    EXPECT_EQ(levels, (std::set<std::string>{"", "1", "2", "3", "4"}));

    std::map<std::pair<std::string, int>, Num> sums;
    std::set<std::string> sources;
    Num all = 0;
    ACCESS.GL01.SET(DTL.BYACCTPOSTDATE);
    while (ACCESS.GL01.TRYNEXT() == 0) {
        auto& sum = sums[{DTL.AccountNumber.clip(), DTL.PostMonth.value()}];
        sum = sum + DTL.TransAmount.num();
        all = all + DTL.TransAmount.num();
        sources.insert(DTL.JESource.clip());
    }
    EXPECT_TRUE(all.is_zero()) << all.to_string();
    EXPECT_GE(sources.size(), 6u);

    int months_with_activity = 0;
    ACCESS.GL13.SET(BAL.BYACCOUNTNUMBERPOSTMONTH);
    while (ACCESS.GL13.TRYNEXT() == 0) {
        auto it = sums.find({BAL.AccountNumber.clip(), BAL.PostMonth.value()});
        const Num expected = it == sums.end() ? Num(0) : it->second;
        EXPECT_EQ(BAL.CurrentAmount.num(), expected)
            << BAL.AccountNumber.clip() << " " << BAL.PostMonth.value();
        EXPECT_EQ(BAL.SortMonth.value(), BAL.PostMonth.value()); // the fiscal year ends in December
        if (!expected.is_zero()) ++months_with_activity;
        if (it != sums.end()) sums.erase(it);
    }
    EXPECT_TRUE(sums.empty()) << "detail posted to an account or month without a net-change record";
    EXPECT_GT(months_with_activity, 12 * 20);
}

TEST_F(DemoCompanyBuilt, IniFilesAndFoldersAreWhereTheLibrariesLook) {
    EXPECT_EQ(test::read_file(dir() / "DATADRV.INI"), "[KOVT7DRIVE]\r\nPROGDRV=K:\r\n");
    EXPECT_EQ(test::read_file(dir() / "CSVGL.INI"), "[GLCSV]\r\nLOCATION01=K:\\KOVT7DAT\\CSV\r\n");
    for (const char* folder : {"REPORTS/PO", "REPORTS/GL", "REPORTS/RPTINI", "CSV"})
        EXPECT_TRUE(fs::is_directory(dir() / "KOVT7DAT" / folder)) << folder;
    EXPECT_FALSE(fs::exists(dir() / ".building"));

    // A second build finds the company and leaves it alone.
    const auto stamp = fs::last_write_time(dir() / "KOVT7DAT" / "LOGO.PNG");
    EXPECT_FALSE(demo::build_demo_company(dir(), {host::write_demo_logo, host::password_form}));
    EXPECT_EQ(fs::last_write_time(dir() / "KOVT7DAT" / "LOGO.PNG"), stamp);

    auto parsed = parse_suite_settings(demo::demo_company_settings_text(), dir() / "suite.ini");
    EXPECT_EQ(parsed.company_data_folder, "K:\\KOVT7DAT\\");
    EXPECT_EQ(parsed.company_code, "01");
}

TEST(DemoCompany, RefusesAFolderHoldingSomeoneElsesFiles) {
    test::TempFolder root("demo");
    test::write_file(root / "notes.txt", "mine");
    EXPECT_THROW(demo::build_demo_company(root.path(), {host::write_demo_logo, host::password_form}),
                 std::runtime_error);
    EXPECT_EQ(test::read_file(root / "notes.txt"), "mine");
    EXPECT_FALSE(fs::exists(root / "KOVT7DAT"));
    EXPECT_FALSE(fs::exists(root / ".building"));

    test::write_file(root / "plain-file", "x");
    EXPECT_THROW(demo::build_demo_company(root / "plain-file", {host::write_demo_logo, host::password_form}),
                 std::runtime_error);
}

// A write that fails part-way leaves no data folder and no building folder, puts the settings
// and the globals back, and the next build starts over and succeeds.
TEST(DemoCompany, AFailedBuildLeavesNothingAndTheNextOneSucceeds) {
    test::TempFolder root("demo");
    test::write_file(root / "suite.ini", "[Drives]\nK=.\n"); // what suite --demo writes first
    ::setenv("KOV_SUITE_SETTINGS", "/nowhere/suite.ini", 1);
    GLO.DATADRV = "C:\\ELSE\\";
    GLO.CURRENTCODE = "77";

    inject_fault("GL01", FaultOperation::Insert, 90);
    EXPECT_THROW(demo::build_demo_company(root.path(), {host::write_demo_logo, host::password_form}),
                 std::runtime_error);
    clear_faults();
    EXPECT_FALSE(fs::exists(root / "KOVT7DAT"));
    EXPECT_FALSE(fs::exists(root / ".building"));
    EXPECT_STREQ(std::getenv("KOV_SUITE_SETTINGS"), "/nowhere/suite.ini");
    EXPECT_EQ(GLO.DATADRV.clip(), "C:\\ELSE\\");
    EXPECT_EQ(GLO.CURRENTCODE.clip(), "77");

    EXPECT_TRUE(demo::build_demo_company(root.path(), {host::write_demo_logo, host::password_form}));
    EXPECT_TRUE(fs::exists(root / "KOVT7DAT" / "KOVDATA-01.sqlite"));
    EXPECT_EQ(test::read_file(root / "suite.ini"), "[Drives]\nK=.\n");
    ::unsetenv("KOV_SUITE_SETTINGS");
    reload_suite_settings();
}

// `suite --demo` on a new folder: the company is built and the settings name it.
TEST(DemoCompany, SuiteDemoBuildsTheCompanyItsSettingsName) {
    test::TempFolder root("demo");
    std::optional<std::string> previous;
    if (const char* old = std::getenv("KOV_SUITE_SETTINGS")) previous = old;
    host::prepare_demo_company(root / "fresh");
    auto settings = suite_settings();
    EXPECT_EQ(settings->company_data_folder, demo::DemoDataFolder);
    EXPECT_EQ(settings->company_code, demo::DemoCompanyCode);
    EXPECT_TRUE(fs::exists(root / "fresh" / "KOVT7DAT" / "KOVDATA-01.sqlite"));
    EXPECT_TRUE(fs::is_directory(root / "fresh" / "tmp"));
    if (previous)
        ::setenv("KOV_SUITE_SETTINGS", previous->c_str(), 1);
    else
        ::unsetenv("KOV_SUITE_SETTINGS");
    reload_suite_settings();
}

} // namespace
