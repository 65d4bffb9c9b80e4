/*
 * Builds a year of journal lines in memory, month by month through Journal, adds a 13th-period
 * depreciation adjustment, and nets the lines by account and post month. Then, in one transaction,
 * it writes the company record, each chart account with its beginning balances, eighteen
 * net-change records per account from those nets, and every line as a detail record. Retained
 * earnings' beginning balance is derived so the chart sums to zero.
 */
#include "demo/DemoCompanyLedger.h"

#include "demo/DemoCompanyCatalog.h"
#include "demo/DemoCompanyGroup.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Date.h"

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kov::demo {

namespace {

// The month the fiscal year ends in: stored on the company record and used by sort_month.
constexpr int FiscalYearEndMonth = 12;

// A chart account: beginning_cents is the current-year opening balance, and the prior year's is
// derived as nine tenths of it.
struct Account {
    const char* number;
    const char* description;
    const char* level;         // the subtotal level printed after the account, "" for none
    long long beginning_cents; // signed: debit positive
};

// Beginning balances: assets less liabilities less stock; retained earnings is whatever makes
// the chart balance (worked out below, so editing a figure keeps it so).
constexpr Account Chart[] = {
    {"1000-00", "Cash - Operating", "", 15000000},
    {"1010-00", "Cash - Payroll", "", 2000000},
    {"1050-00", "Petty Cash", "1", 50000},
    {"1100-00", "Accounts Receivable", "", 8500000},
    {"1150-00", "Allowance for Doubtful Accts", "1", -250000},
    {"1200-00", "Inventory - Main", "", 6000000},
    {"1210-00", "Inventory - East", "", 3500000},
    {"1220-00", "Inventory - West", "1", 2500000},
    {"1300-00", "Prepaid Insurance", "1", 600000},
    {"1500-00", "Furniture and Equipment", "", 4800000},
    {"1510-00", "Accum Depreciation - Equip", "", -1800000},
    {"1600-00", "Vehicles", "", 6500000},
    {"1610-00", "Accum Depreciation - Vehicles", "2", -2600000},
    {"1950-00", "Clearing, \"Deposits\" in Trans.", "", 0}, // clears within March: balance 0
    {"2000-00", "Accounts Payable", "", -5400000},
    {"2100-00", "Payroll Taxes Payable", "", -820000},
    {"2200-00", "Sales Tax Payable", "", -380000},
    {"2300-00", "Accrued Expenses", "1", -600000},
    {"2500-00", "Note Payable - Bank", "2", -9000000},
    {"3000-00", "Common Stock", "", -10000000},
    {"3100-00", "Retained Earnings", "3", 0},
    {"4000-00", "Sales - Office Supplies", "", 0},
    {"4100-00", "Sales - Furniture", "", 0},
    {"4900-00", "Sales Discounts", "2", 0},
    {"5000-00", "Cost of Goods Sold", "", 0},
    {"5100-00", "Freight In", "2", 0},
    {"6000-00", "Wages", "", 0},
    {"6100-00", "Rent", "", 0},
    {"6200-00", "Utilities", "", 0},
    {"6300-00", "Office Expense", "", 0},
    {"6400-00", "Insurance", "", 0},
    {"6500-00", "Depreciation Expense", "", 0},
    {"6600-00", "Bank Charges", "2", 0},
    {"7000-00", "Interest Expense", "4", 0},
    {"8000-00", "Suspense - Unused", "", 0}, // a zero-balance account without activity
};
constexpr const char* RetainedEarnings = "3100-00";

// One posting of an entry; batch and check carry over to the detail record.
struct Line {
    std::string account;
    std::string batch;
    std::string source;
    DayNumber date;
    long long cents;
    std::string description;
    int post_month;
    unsigned check;
};

// Posts balanced entries: each entry's lines sum to zero.
class Journal {
public:
    Journal(int year, int month) : year_(year), month_(month) {}

    // Batch IDs join the source, the year's last two digits and the month: source "SJ" with a year
    // ending in 24 and month 3 gives "SJ2403". Every posting becomes a line dated on `day` of the
    // journal's month.
    void entry(const char* source, int day, const char* description,
               std::initializer_list<std::pair<const char*, long long>> postings, unsigned check = 0) {
        char batch[16];
        std::snprintf(batch, sizeof batch, "%s%02d%02d", source, year_ % 100, month_);
        long long sum = 0;
        for (auto [account, cents] : postings) {
            lines_.push_back(
                {account, batch, source, date_of(month_, day, year_), cents, description, month_, check});
            sum += cents;
        }
        // The check runs after the lines are pushed, but all lines are built before any file is
        // opened, so an unbalanced entry throws before anything is written.
        if (sum != 0) throw std::logic_error(std::string("unbalanced demo entry: ") + description);
    }
    std::vector<Line>& lines() { return lines_; }

private:
    int year_, month_;
    std::vector<Line> lines_;
};

// A month of business: sales, receipts, purchases into the three stores, payments, payroll,
// cost of sales, depreciation and the user journal's insurance write-off. The figures move
// with the month so the reports show a season.
void post_month(std::vector<Line>& all, int year, int m) {
    Journal j(year, m);
    // Month 1: 4200000 + 137525 + 41050 = 4378575 cents of sales; tax at 7.25 percent truncates to
    // 317446.
    const long long sales = 4200000 + m * 137525 + (m % 3) * 41050;
    // Furniture is the remainder, so the two sales credits add up to sales exactly despite the
    // truncation.
    const long long supplies = sales * 70 / 100, furniture = sales - supplies;
    const long long tax = sales * 725 / 10000;
    j.entry("SJ", 5, "Sales for the month",
            {{"1100-00", sales + tax}, {"4000-00", -supplies}, {"4100-00", -furniture}, {"2200-00", -tax}});
    // Customers pay 96 percent and take a 1 percent discount. Both clear receivables, so about 3
    // percent of each month's billing stays open.
    const long long receipts = (sales + tax) * 96 / 100, discount = (sales + tax) / 100;
    j.entry("CR", 15, "Customer receipts",
            {{"1000-00", receipts}, {"4900-00", discount}, {"1100-00", -(receipts + discount)}});
    const long long main = 1450000 + m * 23075, east = 820000 + m * 11010, west = 610000 + (m % 4) * 27500;
    const long long freight = 45000 + m * 1250;
    j.entry("PJ", 8, "Vendor invoices",
            {{"1200-00", main},
             {"1210-00", east},
             {"1220-00", west},
             {"5100-00", freight},
             {"2000-00", -(main + east + west + freight)}});
    // Vendors are paid 98 percent of the month's invoices, leaving the rest in payables.
    const long long paid = (main + east + west + freight) * 98 / 100;
    // Check numbers step by ten a month, so the four payments of month 1 take 5010 to 5013 and no
    // two months collide.
    j.entry("CD", 20, "Vendor payments", {{"2000-00", paid}, {"1000-00", -paid}}, 5000 + m * 10);
    j.entry("CD", 1, "Rent - Harbor Way", {{"6100-00", 450000}, {"1000-00", -450000}}, 5001 + m * 10);
    const long long power = 61000 + ((m + 5) % 12) * 4250;
    j.entry("CD", 12, "Utilities", {{"6200-00", power}, {"1000-00", -power}}, 5002 + m * 10);
    j.entry("CD", 18, "Office expense", {{"6300-00", 38550 + m * 990}, {"1000-00", -(38550 + m * 990)}},
            5003 + m * 10);
    // Wages rise by 95000 cents from July; 22 percent is withheld as payroll taxes, and the rest
    // is funded from operating cash.
    const long long wages = 2850000 + (m >= 7 ? 95000 : 0), withheld = wages * 22 / 100;
    j.entry("JE", 27, "Fund payroll account",
            {{"1010-00", wages - withheld}, {"1000-00", -(wages - withheld)}});
    j.entry("PY", 28, "Payroll",
            {{"6000-00", wages}, {"1010-00", -(wages - withheld)}, {"2100-00", -withheld}});
    const long long cost = supplies * 62 / 100 + furniture * 55 / 100;
    // The west store takes the remainder, so the three inventory credits equal the cost debit.
    const long long cost_main = cost / 2, cost_east = cost * 3 / 10, cost_west = cost - cost_main - cost_east;
    j.entry("IN", 28, "Cost of goods sold",
            {{"5000-00", cost}, {"1200-00", -cost_main}, {"1210-00", -cost_east}, {"1220-00", -cost_west}});
    j.entry("JE", 28, "Depreciation", {{"6500-00", 188000}, {"1510-00", -80000}, {"1610-00", -108000}});
    j.entry("JE", 28, "Bank charges and interest",
            {{"6600-00", 4500}, {"7000-00", 67500}, {"1000-00", -4500}, {"2300-00", -67500}});
    j.entry("J1", 28, "Insurance written off", {{"6400-00", 50000}, {"1300-00", -50000}});
    // Job cost, and the other user journals J2 to J9 in turn.
    const long long job = 125000 + m * 500;
    j.entry("JC", 22, "Job 1042, \"Harbor\" fit-out", {{"5000-00", job}, {"1200-00", -job}});
    // The user journal cycles through J2 to J9 by month: month 1 gives J3, and month 8 gives J2.
    const char user[] = {'J', static_cast<char>('2' + m % 8), '\0'};
    j.entry(user, 24, "Coupon reclass", {{"4900-00", 1500}, {"4000-00", -1500}});
    // Only in March: the deposit enters and leaves the clearing account in the same month, so
    // 1950-00 nets to zero.
    if (m == 3) {
        j.entry("JE", 10, "Deposit in transit", {{"1950-00", 125000}, {"1000-00", -125000}});
        j.entry("JE", 14, "Deposit cleared", {{"1000-00", 125000}, {"1950-00", -125000}});
    }
    // June gets an entry whose two lines are both zero; it still balances and is written as
    // detail.
    if (m == 6) j.entry("JE", 29, "Zero-amount correction", {{"6300-00", 0}, {"1000-00", 0}});
    for (Line& line : j.lines())
        all.push_back(std::move(line));
}

// Position of a post month in the fiscal year: the month after the year-end month is 1; the
// extra periods follow month twelve of the fiscal year.
int sort_month(int post_month) {
    if (post_month > 12) return post_month;
    // With December as year-end, post month 1 sorts as 1 and 12 as 12; a June year-end would sort
    // July as (7 - 6 + 11) % 12 + 1 = 1.
    return (post_month - FiscalYearEndMonth + 11) % 12 + 1;
}

} // namespace

void write_demo_ledger(int year) {
    std::vector<Line> lines;
    for (int m = 1; m <= 12; ++m)
        post_month(lines, year, m);
    // A year-end adjustment in the 13th period.
    for (auto [account, cents] : {std::pair{"6500-00", 25000LL}, std::pair{"1510-00", -25000LL}})
        lines.push_back(
            {account, "JE13", "JE", date_of(12, 31, year), cents, "Year-end depreciation adj", 13, 0});
    // Sums every line by account and post month; these nets become the net-change records.
    std::map<std::pair<std::string, int>, long long> net; // (account, post month) -> cents
    for (const Line& line : lines)
        net[{line.account, line.post_month}] += line.cents;

    // others is the sum of every listed opening balance, with retained earnings counting as 0, so
    // giving retained earnings -others brings the chart to zero. The prior year does the same,
    // with each balance truncated to nine tenths first.
    long long others = 0, others_prior = 0;
    for (const Account& a : Chart) {
        others += a.beginning_cents;
        others_prior += a.beginning_cents * 9 / 10;
    }

    DemoCompanyGroup group("ledger", {&ACCESS.GL04, &ACCESS.GL02, &ACCESS.GL01, &ACCESS.GL13});
    ACCESS.GL04.CLEAR();
    COM.COMPANYNAME = "Kestrel Office Supply";
    COM.FiscalYearEndMonth = static_cast<std::uint16_t>(FiscalYearEndMonth);
    COM.GLReportFlag = "N";
    group.insert(ACCESS.GL04);

    for (const Account& a : Chart) {
        const bool retained = std::string(a.number) == RetainedEarnings;
        ACCESS.GL02.CLEAR();
        COA.AccountNumber = a.number;
        COA.GLDESCRIPTION = a.description;
        COA.BeginningBalance = demo_cents(retained ? -others : a.beginning_cents);
        COA.PriorYearBeginningBalance = demo_cents(retained ? -others_prior : a.beginning_cents * 9 / 10);
        COA.LevelCode = a.level;
        group.insert(ACCESS.GL02);

        // One net-change record for every post month, the extra periods included.
        for (int pm = 1; pm <= 18; ++pm) {
            auto found = net.find({a.number, pm});
            // A month without lines gets a record holding zero; month 13 holds the adjustment, and
            // 14 to 18 stay zero.
            const long long current = found == net.end() ? 0 : found->second;
            ACCESS.GL13.CLEAR();
            BAL.AccountNumber = a.number;
            BAL.PostMonth = static_cast<std::uint16_t>(pm);
            BAL.SortMonth = static_cast<std::uint16_t>(sort_month(pm));
            BAL.CurrentAmount = demo_cents(current);
            // The prior year is 93 percent of the current net, truncated toward zero.
            BAL.PriorYearAmount = demo_cents(current * 93 / 100);
            // The budget rounds to the nearest 10000 cents, with halves away from zero: 137525
            // gives 140000, and -4500 gives 0.
            BAL.BudgetAmount = demo_cents((current + (current < 0 ? -5000 : 5000)) / 10000 * 10000);
            BAL.MemoAmount = 0;
            group.insert(ACCESS.GL13);
        }
    }

    // Detail records follow in posting order, month by month, with the 13th-period lines last.
    for (const Line& line : lines) {
        ACCESS.GL01.CLEAR();
        DTL.AccountNumber = line.account;
        DTL.BatchID = line.batch;
        DTL.JESource = line.source;
        DTL.TransactionDate = line.date;
        DTL.TransAmount = demo_cents(line.cents);
        DTL.Description = line.description;
        DTL.PostMonth = static_cast<std::uint16_t>(line.post_month);
        DTL.CHECKNUMBER = line.check;
        group.insert(ACCESS.GL01);
    }
    group.commit();
}

} // namespace kov::demo
