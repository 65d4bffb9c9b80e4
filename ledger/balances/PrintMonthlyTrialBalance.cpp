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
#include "ledger/activity/CsvOutput.h"
#include "ledger/activity/StartOfMonthBalance.h"
#include "ledger/balances/TrialBalanceReport.h"
#include "ledger/balances/TrialBalanceRules.h"
#include "ledger/balances/TrialBalances.h"
#include "platform/global/Files.h"
#include "platform/global/Globals.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Picture.h"

namespace balances {

namespace {

using activity::CsvEscapeQuotes;
using activity::CsvTrimmed;

std::string csv_amount(const Money& m) {
    return CsvTrimmed(kov::format(kov::Value(m.num()), "@n-18.2B"));
}

struct MonthlyOptions {
    int post_month = 0;
    int year = 0;
    std::string exclude_zero;
    activity::AccountSelection accounts;
    activity::JournalSelection journals;
    bool create_csv = false;
    std::string csv_path;
};

class MonthlyTrialBalanceReport : public TrialBalanceReport {
public:
    MonthlyTrialBalanceReport(module::ReportRunOptions options, MonthlyOptions o)
        : TrialBalanceReport(std::move(options), o.accounts), o_(std::move(o)) {}

protected:
    const kov::ReportDeclaration& declaration() const override { return PrintMonthlyTrialBalanceReport(); }

    void set_up_report(kov::Report& r) override {
        const TrialTitles t =
            MakeTitles(o_.accounts, kov::clip(o_.exclude_zero) == "Y", o_.post_month, o_.year, o_.journals);
        r.set_text("?COM:COMPANYNAME", company_);
        r.set_text("?ReportDate", std::to_string(run_date_));
        r.set_text("?ReportTime", std::to_string(run_time_));
        r.set_text("?LOC:TITLE1", t.selection);
        r.set_text("?LOC:TITLE2", t.zero1);
        r.set_text("?LOC:TITLE3", t.zero2);
        r.set_text("?LOC:TITLE4", t.month);
        r.set_text("?LOC:TITLE5", t.journals);
        csv_.Add({"Account #", "Account Description", "Beginning Balance", "Current Debits",
                  "Current Credits", "Ending Balance"});
    }

    void print_record(kov::Report& r) override {
        if (ReadFailed()) return;
        const kov::Str<15> account = COA.AccountNumber;
        const kov::Str<30> name = COA.GLDESCRIPTION;
        // The start balance counts every journal; only the month's lines follow the selection.
        const activity::StartBalance start =
            activity::StartOfMonthBalance(account.view(), COA.BeginningBalance.num(), o_.post_month,
                                          fiscal_end_, activity::BalanceReading::Sequential);
        if (Failed(start.error)) return;
        const MonthActivity month = SumMonthLines(account.view(), o_.post_month, o_.journals);
        if (Failed(month.error)) return;
        const Money ending = Money(start.balance.num() + month.debits.num() - month.credits.num());
        if (!WorthALine(o_.exclude_zero, start.balance, month.debits, month.credits)) return;
        // AddToReportTotals
        beg_total_ += start.balance.num();
        db_total_ += month.debits.num();
        cr_total_ += month.credits.num();
        end_total_ += ending.num();
        r.set_text("?COA:AccountNumber", account.clip());
        r.set_text("?COA:GLDESCRIPTION", name.clip());
        r.set_text("?LOC:BEGBALANCE", start.balance.num().to_string(2));
        r.set_text("?LOC:DEBITTOTAL", month.debits.num().to_string(2));
        r.set_text("?LOC:CREDITTOTAL", month.credits.num().to_string(2));
        r.set_text("?LOC:ENDBALANCE", ending.num().to_string(2));
        r.print("DETAIL");
        csv_.Add({CsvEscapeQuotes(account.view()), CsvEscapeQuotes(name.view()), csv_amount(start.balance),
                  csv_amount(month.debits), csv_amount(month.credits), csv_amount(ending)});
    }

    void print_end(kov::Report& r) override {
        if (ReadFailed()) return;
        r.set_text("?LOC:BEGGRANDTOTAL", beg_total_.num().to_string(2));
        r.set_text("?LOC:DBGRANDTOTAL", db_total_.num().to_string(2));
        r.set_text("?LOC:CRGRANDTOTAL", cr_total_.num().to_string(2));
        r.set_text("?LOC:ENDGRANDTOTAL", end_total_.num().to_string(2));
        r.print("TOTALS");
    }

    void finish(bool completed) override {
        csv_.Write(completed && !ReadFailed(), o_.create_csv, o_.csv_path);
    }

private:
    MonthlyOptions o_;
    Money beg_total_, db_total_, cr_total_, end_total_;
    activity::CsvOutput csv_;
};

} // namespace

} // namespace balances

void PrintMonthlyTrialBalance(std::uint16_t post_month, std::string exclude_zero, std::string first_account,
                              std::string last_account, std::string mask, std::string je, std::string cr,
                              std::string cd, std::string in, std::string py, std::string sj, std::string pj,
                              std::string jc, std::string user, std::uint16_t preview, std::uint16_t year,
                              std::string pdf_file, std::string pdf, std::uint16_t create_csv,
                              std::string csv_path) {
    if (!balances::PostMonthValid(post_month)) {
        balances::ShowPostMonthNotValid(post_month);
        GLOBALRESPONSE = kov::RequestCancelled;
        return;
    }
    balances::MonthlyOptions o;
    o.post_month = post_month;
    o.year = year;
    o.exclude_zero = exclude_zero;
    o.accounts.first = first_account;
    o.accounts.last = last_account;
    o.accounts.mask = mask;
    // The flags travel by name: this order is not the journal selection's.
    o.journals = activity::JournalSelection::FromFlags(je, cr, cd, jc, sj, pj, py, in, user);
    o.create_csv = create_csv == 1;
    o.csv_path = csv_path;
    module::ReportRunOptions r;
    r.procedure = "PrintMonthlyTrialBalance";
    r.previewer_ini = "CPCSRPTS.INI";
    r.text_output = "MOTRIAL.TXT";
    r.preview = preview != 0;
    r.pdf = kov::clip(pdf) == "Y";
    r.pdf_file = pdf_file;
    r.mail_after_pdf = module::GLO.EMAILPDF == "Y";
    balances::MonthlyTrialBalanceReport(std::move(r), std::move(o)).Run();
}
