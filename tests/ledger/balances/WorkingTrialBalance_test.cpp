// The working trial balance over the small ledger (fiscal year July to June): each account's
// ending balance in its debit or credit column and the two totals, worked out by hand and read
// back from the PDF's layout; the journals of the fiscal year up to the post month; exclusion,
// range and mask; post months outside 1-18 and read errors print nothing.
#include "ledger/balances/TrialBalances.h"
#include "platform/global/data/FaultInjection.h"
#include "tests/ledger/balances/TrialLedger.h"

namespace {

// Holds the arguments of one report run. By default the run uses post month 8, keeps zero-balance
// accounts, has no range, uses an all-'?' mask and selects no journals, which means it works from
// net changes.
struct WTB {
    std::uint16_t pm = 8;
    std::string exclude = "N", acct1, acct2, mask = "???????????????";
    // JE, CR, CD, IN, PY, SJ, PJ, JC, User
    std::string flags = "000000000";
};

class WorkingTrialBalanceTest : public balances::test::TrialLedgerTest {
protected:
    // The old PDF is removed first so that pdf_written reflects only this run. Each flag character
    // is passed as its own one-character string, in the order of the flags comment.
    void run(const WTB& m) {
        std::filesystem::remove(pdf_path());
        const auto f = [&m](int i) { return std::string(1, m.flags[i]); };
        PrintWorkingTrialBalance(m.pm, m.exclude, m.acct1, m.acct2, m.mask, f(0), f(1), f(2), f(3), f(4),
                                 f(5), f(6), f(7), f(8), 0, 2025, "K:\\REPORTS\\GL\\WTB.PDF", "Y");
    }
    std::filesystem::path pdf_path() const { return data_.path() / "REPORTS" / "GL" / "WTB.PDF"; }
    // A PDF counts as written only when it exists and is not empty; an empty file counts as
    // nothing printed.
    bool pdf_written() const {
        return std::filesystem::exists(pdf_path()) && std::filesystem::file_size(pdf_path()) > 0;
    }

    // The printed lines as "account:debit|credit", then "total:debit|credit".
    std::string rows() const {
        // An empty string here is exactly what the "no account" case expects.
        if (!pdf_written()) return "";
        std::string out;
        for (const PrintedRow& r : working_rows(pdf_path()))
            out += (out.empty() ? "" : " ") + r.account + ":" + r.debit + "|" + r.credit;
        return out;
    }
};

// Cases built with this helper exclude zero-balance accounts before their own change is applied.
// The range and mask cases build a WTB directly and so keep "N".
WTB with(void (*change)(WTB&)) {
    WTB m;
    m.exclude = "Y";
    change(m);
    return m;
}

} // namespace

TEST_F(WorkingTrialBalanceTest, BalancesTotalsAndSelections) {
    // Lines of March (sort month 9) are after August in this fiscal year: with journals they never
    // count at post month 8, except for an account without net-change records (months 1-8 by number).
    line("1000", 3, 2, "500.00", "CD");
    line("5000", 3, 2, "-500.00", "CD");
    line("2500", 3, 2, "10.00", "CD");
    // Worked check for the first case. Account 1000 is 1000 + 200 - 80 = 1,120, and 4000 is -200 -
    // 40, printed as 240 credit. Debits are 1,120 + 75 + 120 = 1,315 and credits are 300 + 775 +
    // 240 = 1,315.
    struct Case {
        const char* what;
        WTB m;
        const char* rows;
        const char* title; // a title line the page carries
    } cases[] = {
        {"every account: the start balance moved by August's lines", WTB{},
         "1000:1,120.00| 2000:|300.00 2500:75.00| 3000:|775.00 4000:|240.00 4500:| 5000:120.00| 6000:| "
         "total:1,315.00|1,315.00",
         "August 2025"},
        {"exclude zero: the idle account goes, the clearing account stays", with([](WTB&) {}),
         "1000:1,120.00| 2000:|300.00 2500:75.00| 3000:|775.00 4000:|240.00 4500:| 5000:120.00| "
         "total:1,315.00|1,315.00",
         "Zero-balance accounts with"},
        {"first fiscal month", with([](WTB& m) { m.pm = 7; }),
         "1000:1,200.00| 2000:|300.00 2500:75.00| 3000:|775.00 4000:|200.00 total:1,275.00|1,275.00",
         "July 2025"},
        {"month 13", with([](WTB& m) { m.pm = 13; }),
         "1000:1,170.00| 2000:|300.00 2500:75.00| 3000:|775.00 4000:|290.00 5000:120.00| "
         "total:1,365.00|1,365.00",
         "13th Month 2025"},
        {"a journal without lines: kept by the start balance, printed from the beginning balance",
         with([](WTB& m) { m.flags = "000010000"; }),
         "1000:1,000.00| 2000:|300.00 2500:75.00| 3000:|775.00 4000:| total:1,075.00|1,075.00",
         "Source Journals: PY"},
        {"JE and CD over July and August; months 1-8 for the account without net changes",
         with([](WTB& m) { m.flags = "101000000"; }),
         "1000:1,100.00| 2000:|300.00 2500:85.00| 3000:|775.00 4000:|200.00 4500:| 5000:100.00| "
         "total:1,285.00|1,275.00",
         "Source Journals: JE CD"},
        {"User: J1-J9, not J0 nor X9", with([](WTB& m) { m.flags = "000000001"; }),
         "1000:1,040.00| 2000:|300.00 2500:75.00| 3000:|775.00 4000:|40.00 total:1,115.00|1,115.00",
         "Source Journals: User"},
        {"range",
         [] {
             WTB m;
             m.acct1 = "2000", m.acct2 = "4000";
             return m;
         }(),
         "2000:|300.00 2500:75.00| 3000:|775.00 4000:|240.00 total:75.00|1,315.00",
         "Accounts from 2000 thru 4000"},
        {"mask",
         [] {
             WTB m;
             m.mask = "?5?????????????";
             return m;
         }(),
         "2500:75.00| 4500:| total:75.00|0.00", "Accounts selected using mask:"},
        {"no account: nothing printed", with([](WTB& m) { m.acct1 = "7000", m.acct2 = "7999"; }), "",
         nullptr},
    };
    // Cases run in sequence on the same ledger. A failure message shows the whole layout text when
    // a PDF exists.
    for (const Case& c : cases) {
        run(c.m);
        EXPECT_EQ(rows(), c.rows) << c.what << "\n" << (pdf_written() ? pdf_layout(pdf_path()) : "");
        if (c.title) {
            EXPECT_NE(pdf_words(pdf_path()).find(c.title), std::string::npos) << c.what;
        }
    }
}

TEST_F(WorkingTrialBalanceTest, PageAsPrinted) {
    run(WTB{});
    ExpectGolden(pdf_path(), "WorkingTrialBalance.golden.txt");
}

// Both ends of the refused range are tried. The scripted answer closes the "Invalid Entry"
// message, after which the run must be cancelled and no PDF left.
TEST_F(WorkingTrialBalanceTest, PostMonthOutsideOneToEighteenIsRefusedBeforeAnyRead) {
    for (int pm : {0, 19}) {
        screen_.expect_message("Post Month " + std::to_string(pm) + " is Not Valid.").answer(1);
        WTB m;
        m.pm = static_cast<std::uint16_t>(pm);
        run(m);
        EXPECT_EQ(GLOBALRESPONSE, kov::RequestCancelled) << pm;
        EXPECT_FALSE(pdf_written()) << pm;
        ASSERT_FALSE(screen_.messages().empty());
        EXPECT_EQ(screen_.messages().back().request.caption, "Invalid Entry");
    }
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

TEST_F(WorkingTrialBalanceTest, ReadErrorPrintsNothing) {
    for (const char* file : {"GL02", "GL13", "GL01"})
        for (const char* flags : {"000000000", "101000000"}) {
            // Each of the three files is made to fail on reading the next record, once in
            // net-change mode and once in journal mode. The last message must name the file that
            // failed.
            kov::inject_fault(file, kov::FaultOperation::Next, 90);
            WTB m;
            m.flags = flags;
            run(m);
            kov::clear_faults();
            EXPECT_EQ(GLOBALRESPONSE, kov::RequestCancelled) << file << " " << flags;
            EXPECT_FALSE(pdf_written()) << file << " " << flags;
            ASSERT_FALSE(screen_.messages().empty());
            EXPECT_NE(screen_.messages().back().request.text.find(std::string("from the ") + file + " file"),
                      std::string::npos)
                << flags << ": " << screen_.messages().back().request.text;
        }
}
