// The report behind PrintNetChgRpt and PrintRunningBalanceRpt: the chart of accounts walked in
// account order through a view (the range is its filter over the instance's bound names), each
// account's month amounts loaded from GL13 as it is read, the mask and the zero exclusion
// deciding whether it is listed, the columns rotated into fiscal order.
//
// Loading reads post months 1 to 12 only. A month without its record counts 0 and the later
// months still load; the run says so once for the account ("Net Change record missing for:")
// and goes on. A read of GL02 or GL13 that fails shows warning 35 naming that file and ends the
// run as a failed read of the walk does: nothing printed, no PDF, no CSV.
#include "ledger/balances/MonthColumnsReport.h"
#include "ledger/balances/MonthColumns.h"
#include "ledger/common/AccountReport.h"
#include "ledger/common/AccountSelection.h"
#include "ledger/common/CsvOutput.h"
#include "ledger/common/ReportRoute.h"
#include "ledger/common/StartOfMonthBalance.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/ViewClass.h"
#include "platform/runtime/Picture.h"

#include <memory>

namespace balances {

namespace {

using ledger::csv_trimmed;
using ledger::CsvEscapeQuotes;

// The controls of the twelve columns, named once.
const std::array<std::string, 12> ColumnIds{"?LOC:ONE",  "?LOC:TWO", "?LOC:THREE",  "?LOC:FOUR",
                                            "?LOC:FIVE", "?LOC:SIX", "?LOC:SEVEN",  "?LOC:EIGHT",
                                            "?LOC:NINE", "?LOC:TEN", "?LOC:ELEVEN", "?LOC:TWELVE"};

std::string cut(std::string s, std::size_t n) {
    if (s.size() > n) s.resize(n);
    return s;
}

std::string csv_amount(const Money& m) {
    return csv_trimmed(kov::format(kov::Value(m.num()), "@n-15.2"));
}

class MonthColumnsReport : public ledger::AccountReport {
public:
    MonthColumnsReport(const MonthColumnsInstance& instance, module::ReportRunOptions options,
                       MonthColumnsRequest request)
        : ledger::AccountReport(std::move(options)), instance_(instance), request_(std::move(request)),
          kind_(kind_of(request_.kind)), months_(kind_) {
        first_ = request_.first_account;
        last_ = request_.last_account;
        mask_ = request_.mask;
        std::vector<std::string> header{"Account Number", "Account Description"};
        for (int k = 1; k <= 12; ++k)
            header.push_back("Month " + std::to_string(k));
        csv_.header(std::move(header));
        csv_.target(request_.create_csv == 1, request_.csv_path);
    }

protected:
    const kov::ReportDeclaration& declaration() const override { return instance_.layout(); }

    void open_files() override {
        AccountReport::open_files();
        // The record as it stands: a year-end month outside 1-12 leaves the columns blank.
        fiscal_year_end_ = COM.FiscalYearEndMonth;
    }

    int set_filter() override {
        view_ = std::make_unique<ViewClass>(ACCESS.GL02);
        view_->SETORDER(GL02Record::BYACCOUNTNUMBER);
        if (first_.blank()) return 0;
        view_->BIND(instance_.first_name, kov::FieldRef(first_));
        view_->BIND(instance_.last_name, kov::FieldRef(last_));
        return view_->SETFILTER(std::string("(COA:AccountNumber >= ") + instance_.first_name +
                                " and COA:AccountNumber <= " + instance_.last_name + ")");
    }
    int open_process() override { return view_->OPEN(); }
    void close_process() override {
        if (view_) view_->CLOSE();
        view_.reset();
    }

    int next_record() override {
        const int e = view_->NEXT();
        if (e != 0) return e;
        const std::string account = COA.AccountNumber.clip();
        loaded_ = months_.load(account);
        if (loaded_.error) {
            gl13_error_ = module::last_file_error(ACCESS.GL13, loaded_.error);
            return loaded_.error;
        }
        if (loaded_.missing) ledger::show_net_change_missing(account);
        // The zero flag: a current beginning balance or any month amount makes the account count.
        zero_ = !(kind_ == BalanceKind::Current && !COA.BeginningBalance.num().is_zero());
        for (const Money& m : loaded_.amounts)
            zero_ = zero_ && m.is_zero();
        return 0;
    }
    module::FileAccessError process_error(int code) override {
        if (gl13_error_.code) return gl13_error_;
        return ReportFrame::process_error(code);
    }
    std::string read_error_file() override { return gl13_error_.code ? "GL13" : "GL02"; }

    bool accept_record() override {
        if (!ledger::is_no_mask(mask_) && !ledger::MatchAccountMask(mask_.view(), COA.AccountNumber.view()))
            return false;
        const std::string_view exclude = kov::clip(request_.exclude_zero);
        if (exclude == "N") return true;
        return exclude == "Y" && !zero_;
    }

    void set_up_report(kov::Report& r) override {
        std::string title1;
        if (!first_.blank()) title1 = "Accounts from " + first_.clip() + " thru " + last_.clip();
        if (!ledger::is_no_mask(mask_)) title1 = "Account Mask " + mask_.clip();
        const bool excluding = kov::clip(request_.exclude_zero) == "Y";
        std::string title3;
        if (kind_ != BalanceKind::None) title3 = instance_.titles[static_cast<std::size_t>(kind_)];
        r.show("?COM:COMPANYNAME", company_);
        r.show("?ReportDate", run_date_);
        r.show("?ReportTime", run_time_);
        r.show("?LOC:TITLE1", cut(title1, 35));
        r.show("?LOC:TITLE2A", excluding ? "Zero-balance accounts with" : "");
        r.show("?LOC:TITLE2B", excluding ? "no activity are excluded" : "");
        r.show("?LOC:TITLE3", cut(title3, instance_.cumulative ? 33 : 28));
        const MonthColumns c = RotateMonthColumns(fiscal_year_end_, {}, {}, instance_.cumulative);
        for (int k = 1; k <= 12; ++k)
            r.show("?LOC:" + std::to_string(k) + "TITLE", cut(c.titles[k - 1], 9));
    }

    void print_record(kov::Report& r) override {
        // AddToReportTotals
        for (std::size_t m = 0; m < 12; ++m)
            totals_[m] += loaded_.amounts[m].num();
        const MonthColumns c =
            RotateMonthColumns(fiscal_year_end_, loaded_.amounts, totals_, instance_.cumulative, false);
        // The account's number and name show by their names (?COA:...) from the record read.
        for (std::size_t k = 0; k < 12; ++k)
            r.show(ColumnIds[k], c.amounts[k]);
        r.print("DETAIL");
        ++printed_;
        std::vector<std::string> row{CsvEscapeQuotes(COA.AccountNumber.view()),
                                     CsvEscapeQuotes(COA.GLDESCRIPTION.view())};
        for (const Money& a : c.amounts)
            row.push_back(csv_amount(a));
        csv_.add(row);
    }

    void print_end(kov::Report& r) override {
        const MonthColumns c = RotateMonthColumns(fiscal_year_end_, {}, totals_, instance_.cumulative);
        for (std::size_t k = 0; k < 12; ++k)
            r.show("?LOC:" + std::to_string(k + 1) + "TOTAL", c.totals[k]);
        r.show("?LOC:NUMBERPRINTED", printed_);
        r.print("TOTALS");
    }

    // No account listed ("Nothing to Print."): the header alone.
    void finish(bool completed) override {
        csv_.write((completed && !gl13_error_.code) || nothing_selected(), request_.create_csv == 1,
                   request_.csv_path);
    }

private:
    const MonthColumnsInstance& instance_;
    MonthColumnsRequest request_;
    BalanceKind kind_;
    MonthAmountsWalk months_; // after kind_
    kov::Str<15> first_, last_, mask_;
    int fiscal_year_end_ = 0;
    std::unique_ptr<ViewClass> view_;
    LoadedMonths loaded_;
    bool zero_ = true;
    MonthAmounts totals_{};
    int printed_ = 0; // LOC:NUMBERPRINTED (never wraps, however long the chart)
    module::FileAccessError gl13_error_;
    ledger::CsvOutput csv_;
};

} // namespace

void run_month_columns_report(const MonthColumnsInstance& instance, MonthColumnsRequest request) {
    module::ReportRunOptions r =
        ledger::run_options({request.preview != 0, kov::clip(request.pdf) == "Y", request.pdf_file},
                            instance.procedure, "NETCHG.TXT");
    r.mail_after_pdf = false; // no switch: "PDF Done" follows every PDF
    MonthColumnsReport(instance, std::move(r), std::move(request)).run();
}

} // namespace balances
