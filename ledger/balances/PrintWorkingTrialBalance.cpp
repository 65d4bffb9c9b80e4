// The working trial balance: each selected account's balance at the end of the post month in a
// debit or a credit column, with ruled blank columns for the adjustments worked out by hand, and
// the totals of both columns.
//
// Without journals the balance is the start balance moved by the month's lines. With journals it
// is the beginning balance moved by the selected journals' lines of the fiscal year up to the
// post month; which accounts are worth a line is still judged on the start balance.
#include "resources/ledger/PrintWorkingTrialBalance.h"
#include "common/ReportFrame.h"
#include "ledger/balances/TrialBalanceReport.h"
#include "ledger/balances/TrialBalanceRules.h"
#include "ledger/balances/TrialBalances.h"
#include "ledger/common/StartOfMonthBalance.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"

namespace balances {

namespace {

class WorkingTrialBalanceReport : public TrialBalanceReport {
public:
    using TrialBalanceReport::TrialBalanceReport;

protected:
    const kov::ReportDeclaration& declaration() const override { return PrintWorkingTrialBalanceReport(); }

    void set_up_report(kov::Report& r) override { set_titles(r); }

    void print_record(kov::Report& r) override {
        if (read_failed()) return;
        const kov::Str<15> account = COA.AccountNumber;
        const kov::Num beginning = COA.BeginningBalance.num();
        const ledger::StartBalance start = ledger::start_of_month_balance(
            account.view(), beginning, trial_.post_month, fiscal_end_, ledger::BalanceReading::Sequential);
        if (failed(start.error, "GL13")) return;
        const bool journals = trial_.journals.any();
        const MonthActivity lines =
            journals ? SumSelectedJournals(account.view(), trial_.post_month, start.sort_month,
                                           !start.missing, trial_.journals)
                     : sum_month_lines(account.view(), trial_.post_month, trial_.journals);
        if (failed(lines.error, lines.file)) return;
        if (!worth_a_line(trial_.exclude_zero, start.balance, lines.debits, lines.credits)) return;
        const kov::Num base = journals ? beginning : start.balance.num();
        const Money ending(base + lines.debits.num() - lines.credits.num());
        Money debit, credit;
        // AddToReportTotals
        if (ending.num().sign() < 0) {
            credit = Money(-ending.num());
            credit_total_ += ending.num();
        } else {
            debit = ending;
            debit_total_ += ending.num();
        }
        // The account's number and name show by their names (?COA:...) from the record read.
        r.show("?LOC:TRIALDEBITBAL", debit);
        r.show("?LOC:TRIALCREDITBAL", credit);
        r.print("DETAIL");
    }

    void print_end(kov::Report& r) override {
        if (read_failed()) return;
        r.show("?LOC:ENDDBBAL", debit_total_);
        r.show("?LOC:ENDCRBAL", Money(-credit_total_.num()));
        r.print("TOTALS");
    }

private:
    Money debit_total_, credit_total_; // ENDDBBAL, ENDCRBAL (negative until printed)
};

} // namespace

} // namespace balances

void PrintWorkingTrialBalance(std::uint16_t post_month, std::string exclude_zero, std::string first_account,
                              std::string last_account, std::string mask, std::string je, std::string cr,
                              std::string cd, std::string in, std::string py, std::string sj, std::string pj,
                              std::string jc, std::string user, std::uint16_t preview, std::uint16_t year,
                              std::string pdf_file, std::string pdf) {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    if (!ledger::is_post_month(post_month)) {
        balances::show_post_month_not_valid(post_month);
        GLOBALRESPONSE = kov::RequestCancelled;
        return;
    }
    balances::WorkingTrialBalanceReport(
        balances::trial_run_options("PrintWorkingTrialBalance", "WORKINGTRIAL.TXT", preview, pdf_file, pdf),
        balances::make_trial_options(post_month, year, exclude_zero, first_account, last_account, mask, je,
                                     cr, cd, in, py, sj, pj, jc, user))
        .run();
}
