// The general ledger report: account by account (the chart of accounts is the walk), a balance
// brought forward, the lines of the chosen post months in fiscal order with debit and credit
// columns, month subtotals with year-to-date figures, the account's total, subtotals by account
// level, and report totals that say whether the ledger balances.
//
// The walk's records are accounts; each account's months and lines are read by the account's
// handler (the lines from one pass over GL01 beside the walk, AccountLines), and its level subtotal closes on
// the account whose level code marks the end of the level, so these figures are the report's own rather than
// breaks on a key of the walk.
//
// A read of GL01 or GL13 that fails ends the run as a failed read of the walk does: nothing is
// printed or written, no CSV, no flag, no mail.
#include "resources/ledger/PrintGeneralLedgerReport.h"
#include "common/AccessWarnings.h"
#include "common/LibraryGlobals.h"
#include "common/ReportFrame.h"
#include "ledger/activity/GeneralLedger.h"
#include "ledger/activity/ModuleVariables.h"
#include "ledger/common/AccountLines.h"
#include "ledger/common/AccountReport.h"
#include "ledger/common/AccountSelection.h"
#include "ledger/common/CsvOutput.h"
#include "ledger/common/StartOfMonthBalance.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Picture.h"

#include <array>
#include <charconv>

namespace activity {

namespace {

std::string fmt(const kov::Num& n, const kov::Picture& picture) {
    return kov::format(kov::Value(n), picture);
}
// An integer's decimal digits, as std::to_string writes them, without making a string.
struct DecimalText {
    template <class Int>
    explicit DecimalText(Int v)
        : size(static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, v).ptr - digits)) {}
    operator std::string_view() const { return {digits, size}; }
    char digits[12];
    std::size_t size;
};
std::string cr_of(const kov::Num& n, const char* mark = "CR") {
    return n.is_negative() ? mark : "";
}

class GeneralLedgerReport : public ledger::AccountReport {
public:
    GeneralLedgerReport(module::ReportRunOptions options, GLCriteria o)
        : ledger::AccountReport(std::move(options)), o_(std::move(o)) {
        date_from_ = MOD.DATEFROM;
        date_to_ = MOD.DATETO;
        csv_.target(o_.create_csv, o_.csv_path);
    }

protected:
    const kov::ReportDeclaration& declaration() const override { return PrintGeneralLedgerReportReport(); }

    int open_process() override {
        ACCESS.GL02.SET(GL02Record::BYACCOUNTNUMBER);
        if (o_.accounts.has_range())
            lines_.open(o_.accounts.first.view(), o_.accounts.last.view());
        else
            lines_.open();
        // Without the company record's fiscal year no balance forward can be trusted.
        if (company_error_.code) {
            pending_error_ = company_error_.code;
            pending_file_ = ACCESS.GL04.name();
            pending_detail_ = company_error_;
        }
        return 0;
    }
    int next_record() override {
        if (pending_error_) return pending_error_; // a read of the account's lines failed
        return ACCESS.GL02.TRYNEXT();
    }
    module::FileAccessError process_error(int code) override {
        if (pending_error_) return pending_detail_;
        return ReportFrame::process_error(code);
    }
    // Warning 35 names the file whose read failed: GL01 or GL13 when the account's lines or net
    // changes could not be read.
    std::string read_error_file() override {
        return pending_error_ ? pending_file_ : ReportFrame::read_error_file();
    }
    // The detail lines' fields show by name from the GL01 buffer the account's lines are read into.
    std::vector<FILEMANAGER*> field_files() override { return {&ACCESS.GL01}; }
    bool accept_record() override { return o_.accounts.selects(COA.AccountNumber); }
    void close_process() override { lines_.close(); }

    void set_up_report(kov::Report& r) override {
        detail_ =
            DetailBand{&r.band("DETAIL"), &r.control("?LOC:DEBITAMOUNT"), &r.control("?LOC:CREDITAMOUNT")};
        r.show("?COM:COMPANYNAME", company_);
        r.show("?ReportDate", run_date_);
        r.show("?ReportTime", run_time_);
        r.show("?PostMonths", "Post Month(s) " + std::to_string(o_.first_month) + " Through " +
                                  std::to_string(o_.last_month));
        std::string zero1, zero2, used, range;
        if (o_.exclude) zero1 = "Zero-Balance Accounts With", zero2 = "No Activity Are Excluded";
        if (o_.accounts.has_range())
            used = "Accounts From " + o_.accounts.first.clip() + " Thru " + o_.accounts.last.clip();
        else if (o_.accounts.has_mask())
            used = "Accounts Using Mask " + o_.accounts.mask.clip();
        if (!kov::is_no_date(date_from_)) {
            const std::string text = "For " +
                                     ledger::csv_trimmed(kov::format(kov::Value(date_from_), "@d1")) +
                                     " thru " + ledger::csv_trimmed(kov::format(kov::Value(date_to_), "@d1"));
            if (used.empty())
                used = text;
            else if (zero1.empty())
                zero1 = text;
            else
                range = text;
        }
        r.show("?LOC:ZEROBALS1", zero1);
        r.show("?LOC:ZEROBALS2", zero2);
        r.show("?LOC:ACCTSUSED", used);
        r.show("?LOC:DATERANGETITLE", range);
        clear_continued(r);
    }

    void print_record(kov::Report& r) override {
        if (pending_error_) return;
        process_account(r);
    }

    void print_end(kov::Report& r) override {
        if (pending_error_) return;
        if (last_level_) print_level_subtotal(r);
        const kov::Num total = grand_total_.num();
        const bool whole = !o_.accounts.has_range() && !o_.accounts.has_mask() && !o_.journals.any();
        r.show("?LOC:GRANDDBTOTAL", grand_db_);
        r.show("?LOC:GRANDCRTOTAL", grand_cr_);
        r.show("?LOC:REPORTGRANDTOTAL", total.abs());
        r.show("?LOC:REPORTGRANDTOTALFLAG", cr_of(total));
        r.show("?LOC:LEDGERBALANCE", whole && !total.is_zero() ? "*****  Ledger out of balance *****" : "");
        r.print("REPORTTOTALS");
    }

    void finish(bool completed) override {
        // No account selected: an empty file (the report's CSV has no header).
        csv_.write((completed && !pending_error_) || nothing_selected(), o_.create_csv, o_.csv_path);
        if (completed && !pending_error_) set_report_flag();
    }

private:
    struct LevelPair {
        ledger::Money activity, balance;
        bool marked = false;
    };

    // ---- One account
    void process_account(kov::Report& r) {
        account_ = COA.AccountNumber;
        name_ = COA.GLDESCRIPTION;
        level_ = level_of(COA.LevelCode.clip());
        forward_printed_ = detail_printed_ = month_subtotal_printed_ = level_printed_ = false;
        acct_db_ = acct_cr_ = ledger::Money(0);
        // The start balance and the sort months of the range.
        const ledger::StartBalance start =
            ledger::start_of_month_balance(account_.view(), COA.BeginningBalance.num(), o_.first_month,
                                           fiscal_end_, ledger::BalanceReading::Fetching);
        if (failed(start.error, ACCESS.GL13)) return;
        const ledger::SortMonthOf last = ledger::find_sort_month(account_.view(), o_.last_month, fiscal_end_);
        if (failed(last.error, ACCESS.GL13)) return;
        s1_ = start.sort_month;
        s2_ = last.sort_month;
        start_ = start.balance;
        if (failed(lines_.take(account_.view()), ACCESS.GL01)) return;
        if (!kov::is_no_date(date_from_) && !add_lines_before_date_from()) return;
        for (LevelPair& p : levels_)
            p.balance += start_.num();
        if (!o_.exclude || !start_.is_zero()) print_balance_forward(r);
        if (lines_.any()) {
            list_months(r);
            if (pending_error_) return;
        }
        add_account_to_totals();
        // The account total.
        const kov::Num total = start_.num() + acct_db_.num() - acct_cr_.num();
        bool total_printed = false;
        if (forward_printed_ && detail_printed_) {
            if (!o_.month_subtotals || month_subtotal_printed_) {
                r.show("?LOC:ACCTDBTOTAL", acct_db_);
                r.show("?LOC:ACCTCRTOTAL", acct_cr_);
                r.show("?LOC:ACCOUNTTOTAL", total.abs());
                r.show("?LOC:ACCOUNTTOTALCR", total.is_negative() ? "CR#" : "  #");
                r.print("ACCOUNTTOTAL");
                total_printed = true;
                print_level_subtotal(r);
                month_subtotal_printed_ = false;
            }
        } else if (forward_printed_ || level_ != 0) {
            select_level(level_);
            print_level_subtotal(r);
        }
        grand_total_ += total;
        if (total_printed && o_.create_csv)
            csv_.field("JournalTotal")
                .text(account_.view())
                .trimmed(fmt(acct_db_.num(), pictures_.total))
                .trimmed(fmt(acct_cr_.num(), pictures_.total))
                .trimmed(fmt(total, pictures_.balance))
                .end_row();
        last_level_ = level_;
    }

    // The lines of the range's post months dated before the from-date belong to the balance
    // brought forward: each post month of sort months S1 to S2 once.
    bool add_lines_before_date_from() {
        for (int m = s1_; m <= s2_; ++m) {
            int pm = 0;
            const int e = net_change_of(m, pm);
            if (failed(e, ACCESS.GL13)) return false;
            if (pm == 0) continue;
            lines_.each_of_month(pm, [this] {
                if (DTL.TransactionDate < date_from_) start_ += DTL.TransAmount.num();
            });
        }
        return true;
    }

    void list_months(kov::Report& r) {
        for (int m = s1_; m <= s2_; ++m) {
            int pm = 0;
            const int e = net_change_of(m, pm);
            if (failed(e, ACCESS.GL13)) return;
            if (pm == 0) {
                ledger::show_net_change_missing(account_.view());
                return;
            }
            month_lines_ = false;
            monthly_ = ledger::Money(0);
            month_ = pm;
            lines_.each_of_month(pm, [this, &r] {
                if (o_.exclude && !forward_printed_) print_balance_forward(r);
                const std::int32_t date = DTL.TransactionDate;
                if (!kov::is_no_date(date_from_) && (date < date_from_ || date > date_to_)) return;
                if (o_.journals.selects(DTL.JESource)) print_line(r);
            });
            if (o_.month_subtotals && month_lines_) print_month_subtotal(r);
        }
    }

    // The post month of the account's net-change record of sort month m (0 when it has none).
    // A keyed read of that record: the first at or after (account, m) counts only when it is
    // that one, and reading one record costs less than a walk's page (twelve an account).
    int net_change_of(int m, int& post_month) {
        ACCESS.GL13.CLEAR();
        BAL.AccountNumber = account_;
        BAL.SortMonth = m;
        const int e = ACCESS.GL13.TRYFETCH(GL13Record::BYACCOUNTNUMBERSORTMONTH);
        post_month = 0;
        if (e == 0 && BAL.AccountNumber == account_ && BAL.SortMonth == m) post_month = BAL.PostMonth;
        return e == kov::ErrRecordNotFound ? 0 : e;
    }

    // A read of `file` answered `e`: anything but 0 ends the run, and the first failure is the
    // one warning 35 tells of.
    bool failed(int e, FILEMANAGER& file) {
        if (e == 0) return false;
        if (!pending_error_) {
            pending_error_ = e;
            pending_file_ = file.name();
            pending_detail_ = module::last_file_error(file, e);
        }
        return true;
    }

    void print_balance_forward(kov::Report& r) {
        clear_continued(r);
        r.show("?LOC:FINALBEGACCTBAL", start_.num().abs());
        r.show("?LOC:BEGACCTBALANCEFLAG", cr_of(start_.num()));
        r.print("BALANCEFORWARD");
        r.show("?LOC:PAGEACCOUNTNO", account_.clip());
        r.show("?LOC:PAGEACCOUNTDESC", name_.clip());
        r.show("?LOC:CONTINUED", "(Continued)");
        forward_printed_ = true;
        if (!o_.create_csv) return;
        csv_.field("BalanceForward")
            .text(account_.view())
            .text(name_.view())
            .trimmed(fmt(start_.num(), pictures_.forward))
            .end_row();
    }

    // The account's printed lines count in the level and report totals once it is done: the
    // levels' figures are read only when a level subtotal prints, after the account.
    void add_account_to_totals() {
        if (!detail_printed_) return;
        const kov::Num change = acct_db_.num() - acct_cr_.num();
        for (LevelPair& p : levels_) {
            p.activity += change;
            p.balance += change;
        }
        if (level_ != 0) select_level(level_);
        grand_db_ += acct_db_.num();
        grand_cr_ += acct_cr_.num();
    }

    void print_line(kov::Report& r) {
        const kov::Num amount = DTL.TransAmount.num();
        const bool is_credit = amount.is_negative();
        const kov::Num debit = is_credit ? kov::Num(0) : amount;
        const kov::Num credit = is_credit ? -amount : kov::Num(0);
        if (is_credit)
            acct_cr_ += credit;
        else
            acct_db_ += debit;
        // The line's own fields show by their names (?DTL:...); the two amount columns in place.
        detail_.debit->show(debit);
        detail_.credit->show(credit);
        r.print(*detail_.band);
        detail_printed_ = month_lines_ = true;
        monthly_ += amount;
        if (!o_.create_csv) return;
        const std::uint32_t check = DTL.CHECKNUMBER;
        const std::int32_t date = DTL.TransactionDate;
        if (date != csv_date_.date) // a month's lines come in date order: most share the last one's
            csv_date_ = {date, kov::format(kov::Value(date), pictures_.date)};
        csv_.field("Detail")
            .text(account_.view())
            .trimmed(csv_date_.text)
            .text(DTL.Description.view())
            .field(check ? std::string_view(DecimalText(check)) : std::string_view())
            .text(DTL.BatchID.view())
            .text(DTL.JESource.view())
            .trimmed(is_credit ? zero_.csv : fmt(debit, pictures_.line))
            .trimmed(is_credit ? fmt(credit, pictures_.line) : zero_.csv)
            .end_row();
    }

    void print_month_subtotal(kov::Report& r) {
        const kov::Num year_to_date = acct_db_.num() - acct_cr_.num(); // the account's lines so far
        const kov::Num running = start_.num() + year_to_date;
        r.show("?LOC:PMTITLE", ledger::month_subtotal_title(month_));
        r.show("?LOC:MONTHLYSUB", monthly_.num().abs());
        r.show("?LOC:SUBCR1", cr_of(monthly_.num()));
        r.show("?LOC:PMYTDSUB", year_to_date.abs());
        r.show("?LOC:SUBCR2", cr_of(year_to_date));
        r.show("?LOC:PMYTDRUNNINGSUB", running.abs());
        r.show("?LOC:SUBCR3", cr_of(running));
        r.print("MONTHSUBTOTAL");
        monthly_ = ledger::Money(0);
        month_subtotal_printed_ = true;
    }

    static int level_of(std::string_view code) {
        return code.size() == 1 && code[0] >= '1' && code[0] <= '4' ? code[0] - '0' : 0;
    }

    void select_level(int k) {
        if (k < 1 || k > 4) return;
        selected_activity_ = levels_[k - 1].activity;
        selected_balance_ = levels_[k - 1].balance;
        levels_[k - 1].marked = true;
        stars_ = std::string(k, '*');
    }

    void print_level_subtotal(kov::Report& r) {
        if (level_printed_ || level_ == 0) return;
        level_printed_ = true;
        r.show("?LOC:SUBSTARS", stars_);
        r.show("?LOC:SUBTOTALAMT", selected_activity_.num().abs());
        r.show("?LOC:SUBTOTALCR", cr_of(selected_activity_.num()));
        r.show("?LOC:SUBACCTTOTAL", selected_balance_.num().abs());
        r.show("?LOC:SUBACCTCR", cr_of(selected_balance_.num()));
        r.print("LEVELSUBTOTAL");
        for (int k = 4; k >= 1; --k)
            if (levels_[k - 1].marked) {
                for (int j = 0; j < k; ++j)
                    levels_[j].activity = levels_[j].balance = ledger::Money(0);
                levels_[k - 1].marked = false;
            }
    }

    static void clear_continued(kov::Report& r) {
        r.show("?LOC:PAGEACCOUNTNO", "");
        r.show("?LOC:PAGEACCOUNTDESC", "");
        r.show("?LOC:CONTINUED", "");
    }

    // A completed run over one whole fiscal year without any selection marks the company record;
    // only that field changes, and only when it changes.
    void set_report_flag() {
        const bool whole_year = o_.first_month == ledger::first_fiscal_month(fiscal_end_) &&
                                (o_.last_month == fiscal_end_ || o_.last_month >= 13);
        const bool no_selection = !o_.accounts.has_range() && o_.accounts.last.blank() &&
                                  kov::clip(o_.accounts.mask.view()) == ledger::NoMask &&
                                  !o_.journals.any() && kov::is_no_date(date_from_);
        if (!whole_year || !no_selection) return;
        ACCESS.GL04.USEFILE();
        if (ACCESS.GL04.TRYFETCHFIRST() == 0 && COM.GLReportFlag != "Y") {
            COM.GLReportFlag = "Y";
            ACCESS.GL04.UPDATE();
        }
        ACCESS.GL04.CLOSE();
    }

    // The detail line's band and amount controls, looked up once per run (a million lines print
    // them).
    struct DetailBand {
        const kov::ReportBand* band = nullptr;
        kov::ReportControl *debit = nullptr, *credit = nullptr;
    };
    DetailBand detail_;

    // The CSV's pictures, parsed once.
    struct Pictures {
        const kov::Picture& date = kov::Picture::of("@d1");
        const kov::Picture& line = kov::Picture::of("@n14.2B");
        const kov::Picture& total = kov::Picture::of("@n14.2");
        const kov::Picture& balance = kov::Picture::of("@n-17.2");
        const kov::Picture& forward = kov::Picture::of("@n-18.2");
    };

    GLCriteria o_;
    const Pictures pictures_;
    // The texts of the zero column of every line (a line is either a debit or a credit), and the
    // CSV text of the last line's date.
    struct ZeroTexts {
        std::string csv;
    };
    const ZeroTexts zero_{fmt(kov::Num(0), pictures_.line)};
    struct DateText {
        std::int32_t date = 0;
        std::string text;
    };
    DateText csv_date_{0, kov::format(kov::Value(std::int32_t{0}), pictures_.date)};
    std::int32_t date_from_ = 0, date_to_ = 0;
    int pending_error_ = 0;
    std::string pending_file_;
    module::FileAccessError pending_detail_;
    ledger::CsvOutput csv_; // rows only when a CSV file is asked for
    ledger::AccountLines lines_;

    kov::Str<15> account_;
    kov::Str<30> name_;
    int level_ = 0, last_level_ = 0;
    int s1_ = 0, s2_ = 0, month_ = 0;
    ledger::Money start_, acct_db_, acct_cr_, monthly_;
    ledger::Money grand_db_, grand_cr_, grand_total_;
    bool forward_printed_ = false, detail_printed_ = false, month_lines_ = false,
         month_subtotal_printed_ = false, level_printed_ = false;
    std::array<LevelPair, 4> levels_{};
    ledger::Money selected_activity_, selected_balance_;
    std::string stars_;
};

} // namespace

module::ReportOutcome PrintGeneralLedgerReport(GLCriteria criteria, const ledger::ReportRoute& route) {
    module::ReportRunOptions r = ledger::run_options(route, "PrintGeneralLedgerReport", "GLMTDYTD.TXT");
    r.mail_after_pdf = module::GLO.EMAILPDF == "Y";
    return GeneralLedgerReport(std::move(r), std::move(criteria)).run();
}

} // namespace activity

module::ReportOutcome PrintGeneralLedgerReport(std::uint16_t first_post_month, std::uint16_t last_post_month,
                                               std::string exclude, std::string first_account,
                                               std::string last_account, std::string mask, std::string je,
                                               std::string cr, std::string cd, std::string jc, std::string sj,
                                               std::string pj, std::string py, std::string in,
                                               std::string user, std::string month_subtotals,
                                               std::string preview, std::string pdf_file, std::string pdf,
                                               std::uint16_t create_csv, std::string csv_path) {
    activity::GLCriteria c;
    c.first_month = first_post_month;
    c.last_month = last_post_month;
    c.exclude = kov::clip(exclude) == "Y";
    c.accounts.first = first_account;
    c.accounts.last = last_account;
    c.accounts.mask = mask;
    c.journals = ledger::JournalSelection::from_flags(je, cr, cd, jc, sj, pj, py, in, user);
    c.month_subtotals = kov::clip(month_subtotals) == "Y";
    c.create_csv = create_csv == 1;
    c.csv_path = csv_path;
    return activity::PrintGeneralLedgerReport(
        std::move(c), {kov::clip(preview) == "1", kov::clip(pdf) == "Y", std::move(pdf_file)});
}
