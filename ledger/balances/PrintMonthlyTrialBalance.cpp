// The monthly trial balance: the chart of accounts is the walk; each selected account's start
// balance (its beginning balance and the net changes of the fiscal months before the post
// month), the post month's debits and credits from its lines, and its ending balance; grand
// totals over the printed accounts.
//
// A read of GL13 or GL01 that fails ends the run as a failed read of the walk does: nothing is
// printed or written, no CSV, no mail, never totals over part of the chart.
#include "resources/ledger/PrintMonthlyTrialBalance.h"
#include "common/LibraryGlobals.h"
#include "common/ReportFrame.h"
#include "ledger/balances/TrialBalanceReport.h"
#include "ledger/balances/TrialBalanceRules.h"
#include "ledger/balances/TrialBalances.h"
#include "ledger/common/CsvOutput.h"
#include "ledger/common/StartOfMonthBalance.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Picture.h"

namespace balances {

namespace {

using ledger::csv_trimmed;
using ledger::CsvEscapeQuotes;

std::string csv_amount(const Money& m) {
    return csv_trimmed(kov::format(kov::Value(m.num()), "@n-18.2B"));
}

class MonthlyTrialBalanceReport : public TrialBalanceReport {
public:
    MonthlyTrialBalanceReport(module::ReportRunOptions options, TrialOptions trial, bool create_csv,
                              std::string csv_path)
        : TrialBalanceReport(std::move(options), std::move(trial)), create_csv_(create_csv),
          csv_path_(std::move(csv_path)) {
        csv_.target(create_csv_, csv_path_);
        csv_.header({"Account #", "Account Description", "Beginning Balance", "Current Debits",
                     "Current Credits", "Ending Balance"});
    }

protected:
    const kov::ReportDeclaration& declaration() const override { return PrintMonthlyTrialBalanceReport(); }

    void set_up_report(kov::Report& r) override { set_titles(r); }

    void print_record(kov::Report& r) override {
        if (read_failed()) return;
        const kov::Str<15> account = COA.AccountNumber;
        const kov::Str<30> name = COA.GLDESCRIPTION;
        // The start balance counts every journal; only the month's lines follow the selection.
        const ledger::StartBalance start =
            ledger::start_of_month_balance(account.view(), COA.BeginningBalance.num(), trial_.post_month,
                                           fiscal_end_, ledger::BalanceReading::Sequential);
        if (failed(start.error, "GL13")) return;
        const MonthActivity month = sum_month_lines(account.view(), trial_.post_month, trial_.journals);
        if (failed(month.error, month.file)) return;
        const Money ending = Money(start.balance.num() + month.debits.num() - month.credits.num());
        if (!worth_a_line(trial_.exclude_zero, start.balance, month.debits, month.credits)) return;
        // AddToReportTotals
        beg_total_ += start.balance.num();
        db_total_ += month.debits.num();
        cr_total_ += month.credits.num();
        end_total_ += ending.num();
        // The account's number and name show by their names (?COA:...) from the record read.
        r.show("?LOC:BEGBALANCE", start.balance);
        r.show("?LOC:DEBITTOTAL", month.debits);
        r.show("?LOC:CREDITTOTAL", month.credits);
        r.show("?LOC:ENDBALANCE", ending);
        r.print("DETAIL");
        csv_.add({CsvEscapeQuotes(account.view()), CsvEscapeQuotes(name.view()), csv_amount(start.balance),
                  csv_amount(month.debits), csv_amount(month.credits), csv_amount(ending)});
    }

    void print_end(kov::Report& r) override {
        if (read_failed()) return;
        r.show("?LOC:BEGGRANDTOTAL", beg_total_);
        r.show("?LOC:DBGRANDTOTAL", db_total_);
        r.show("?LOC:CRGRANDTOTAL", cr_total_);
        r.show("?LOC:ENDGRANDTOTAL", end_total_);
        r.print("TOTALS");
    }

    // A run that selected no account ("Nothing to Print.") writes the header alone.
    void finish(bool completed) override {
        csv_.write((completed && !read_failed()) || nothing_selected(), create_csv_, csv_path_);
    }

private:
    bool create_csv_;
    std::string csv_path_;
    Money beg_total_, db_total_, cr_total_, end_total_;
    ledger::CsvOutput csv_;
};

} // namespace

} // namespace balances

module::ReportOutcome PrintMonthlyTrialBalance(std::uint16_t post_month, std::string exclude_zero,
                                               std::string first_account, std::string last_account,
                                               std::string mask, std::string je, std::string cr,
                                               std::string cd, std::string in, std::string py, std::string sj,
                                               std::string pj, std::string jc, std::string user,
                                               std::uint16_t preview, std::uint16_t year,
                                               std::string pdf_file, std::string pdf,
                                               std::uint16_t create_csv, std::string csv_path) {
    if (!ledger::is_post_month(post_month)) {
        balances::show_post_month_not_valid(post_month);
        GLOBALRESPONSE = kov::RequestCancelled;
        return {};
    }
    module::ReportRunOptions r =
        balances::trial_run_options("PrintMonthlyTrialBalance", "MOTRIAL.TXT", preview, pdf_file, pdf);
    r.mail_after_pdf = module::GLO.EMAILPDF == "Y";
    return balances::MonthlyTrialBalanceReport(
               std::move(r),
               balances::make_trial_options(post_month, year, exclude_zero, first_account, last_account, mask,
                                            je, cr, cd, in, py, sj, pj, jc, user),
               create_csv == 1, csv_path)
        .run();
}
