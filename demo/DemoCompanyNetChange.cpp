/*
 * Adds an escrow account to the ledger already written for the year: its chart record, eighteen
 * net-change records, and four detail lines that move 500.00 out of cash in April and back in
 * September. Cash's April and September net-change records are then read and lowered or raised by
 * the same amounts. Memo figures are written into three accounts' months 1 to 12. All of it is one
 * transaction, and a missing net-change record throws.
 */
#include "demo/DemoCompanyNetChange.h"

#include "demo/DemoCompanyCatalog.h"
#include "demo/DemoCompanyGroup.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Date.h"

#include <stdexcept>
#include <string>

namespace kov::demo {

namespace {

constexpr const char* Escrow = "1960-00";
constexpr const char* Cash = "1000-00";
constexpr long long Deposit = 50000; // 500.00
constexpr int DepositMonth = 4, ReturnMonth = 9;

// Memo figures: units shipped on the two sales accounts, hours worked on wages.
long long memo_cents(const std::string& account, int post_month) {
    // Extra periods carry no memo figure; month 4 of 4000-00 gives (1800 + 140) * 100 = 194000.
    if (post_month > 12) return 0;
    if (account == "4000-00") return (1800 + post_month * 35) * 100;
    if (account == "4100-00") return (240 + (post_month % 4) * 15) * 100;
    if (account == "6000-00") return (2080 + (post_month >= 7 ? 160 : 0)) * 100;
    return 0;
}

void line(DemoCompanyGroup& group, int year, const char* account, int month, long long cents,
          const char* description) {
    ACCESS.GL01.CLEAR();
    DTL.AccountNumber = account;
    // The batch is ESC4 or ESC9, dated the 16th of the month.
    DTL.BatchID = "ESC" + std::to_string(month);
    DTL.JESource = "JE";
    DTL.TransactionDate = date_of(month, 16, year);
    DTL.TransAmount = demo_cents(cents);
    DTL.Description = description;
    DTL.PostMonth = static_cast<std::uint16_t>(month);
    group.insert(ACCESS.GL01);
}

// The net-change record of an account and month, read for an update.
void fetch(const std::string& account, int post_month) {
    ACCESS.GL13.CLEAR();
    BAL.AccountNumber = account;
    BAL.PostMonth = static_cast<std::uint16_t>(post_month);
    ACCESS.GL13.SET(GL13Record::BYACCOUNTNUMBERPOSTMONTH, GL13Record::BYACCOUNTNUMBERPOSTMONTH);
    // The record read must match both key fields; otherwise the ledger has no record for that
    // account and month.
    if (ACCESS.GL13.TRYNEXT() != 0 || BAL.AccountNumber != account || BAL.PostMonth != post_month)
        throw std::runtime_error("the demo ledger has no net change for " + account + " in month " +
                                 std::to_string(post_month));
}

void update(FILEMANAGER& file) {
    if (int e = file.TRYUPDATE())
        throw std::runtime_error("cannot update the demo company's " + file.name() + ", error " +
                                 std::to_string(e));
}

} // namespace

void write_demo_net_change_extras(int year) {
    DemoCompanyGroup group("net changes", {&ACCESS.GL02, &ACCESS.GL01, &ACCESS.GL13});
    ACCESS.GL02.CLEAR();
    COA.AccountNumber = Escrow;
    COA.GLDESCRIPTION = "Escrow Deposit Held";
    COA.BeginningBalance = 0;
    COA.PriorYearBeginningBalance = 0;
    group.insert(ACCESS.GL02);
    for (int pm = 1; pm <= 18; ++pm) {
        ACCESS.GL13.CLEAR();
        BAL.AccountNumber = Escrow;
        BAL.PostMonth = static_cast<std::uint16_t>(pm);
        BAL.SortMonth = static_cast<std::uint16_t>(pm); // the demo's fiscal year ends in December
        // +500.00 in April and -500.00 in September, so the escrow nets to zero over the year.
        BAL.CurrentAmount = demo_cents(pm == DepositMonth ? Deposit : pm == ReturnMonth ? -Deposit : 0);
        group.insert(ACCESS.GL13);
    }
    line(group, year, Escrow, DepositMonth, Deposit, "Escrow deposit, lease");
    line(group, year, Cash, DepositMonth, -Deposit, "Escrow deposit, lease");
    line(group, year, Escrow, ReturnMonth, -Deposit, "Escrow returned");
    line(group, year, Cash, ReturnMonth, Deposit, "Escrow returned");
    // Cash's net changes take in the cash lines just written: -500.00 in April, +500.00 in
    // September.
    for (auto [month, cents] : {std::pair{DepositMonth, -Deposit}, std::pair{ReturnMonth, Deposit}}) {
        fetch(Cash, month);
        BAL.CurrentAmount = BAL.CurrentAmount.num() + demo_cents(cents);
        update(ACCESS.GL13);
    }
    for (const char* account : {"4000-00", "4100-00", "6000-00"})
        for (int pm = 1; pm <= 12; ++pm) {
            fetch(account, pm);
            // Only MemoAmount is changed in the buffer before the update.
            BAL.MemoAmount = demo_cents(memo_cents(account, pm));
            update(ACCESS.GL13);
        }
    group.commit();
}

} // namespace kov::demo
