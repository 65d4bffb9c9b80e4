// The posted journal-entry detail report: GL01 lines joined to their account's name, selected
// by the view's filter (range, dates, post months, batch, description, amount, journals) and,
// line by line, by the mask and the excluded range; grouped per account, batch or post month by
// the report's declared break, with a total line per group and a report total.
#include "resources/ledger/PrintPostedJEDetailRpt.h"
#include "common/LibraryGlobals.h"
#include "common/ReportFrame.h"
#include "ledger/activity/ModuleVariables.h"
#include "ledger/activity/PostedJEDetail.h"
#include "ledger/common/AccountSelection.h"
#include "ledger/common/CsvOutput.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/ViewClass.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Picture.h"

#include <array>

namespace activity {

namespace {

struct OrderRow {
    std::string_view text;
    std::string_view view_order;
    std::string_view title;
};
constexpr std::array<OrderRow, 4> Orders{{
    {"Account Number", "DTL:AccountNumber, DTL:TransactionDate", "Account Number Order"},
    {"Batch ID", "DTL:BatchID, DTL:JESource, DTL:PostMonth, DTL:AccountNumber", "Batch ID Order"},
    {"Post Month", "DTL:PostMonth, DTL:AccountNumber, DTL:TransactionDate", "Post Month Order"},
    {"Journal Entry Description", "DTL:Description, DTL:AccountNumber, DTL:TransactionDate",
     "Description Order"},
}};

std::string amount_text(const kov::Num& n, std::string_view picture) {
    return kov::format(kov::Value(n), picture);
}

// A check number as the report and its CSV rows show it: nine digits with leading zeros, empty
// when 0; a longer number whole (a cut or "#########" would name another check or none).
std::string check_number_text(std::uint32_t check) {
    if (check == 0) return "";
    std::string digits = std::to_string(check);
    if (digits.size() < 9) digits.insert(0, 9 - digits.size(), '0');
    return digits;
}

class PostedJEDetailReport : public module::ReportFrame {
public:
    PostedJEDetailReport(module::ReportRunOptions options, const PostedJECriteria& criteria)
        : ReportFrame(std::move(options)), LOC(criteria) {
        order_ = posted_je_order_number(LOC.PostedJEOrder.view());
        // The window's choices as they stand now: a later change cannot reach this run.
        amount_ = ::module::GLO.PostedJEAmt;
        negative_amount_ = -amount_.num();
        csv_wanted_ = MOD.CSVFILE == 1;
        csv_path_ = MOD.CSVPath.clip();
        csv_.target(csv_wanted_, csv_path_);
    }

protected:
    const kov::ReportDeclaration& declaration() const override {
        return PrintPostedJEDetailRptReport(order_);
    }
    FILEMANAGER& process_file() override { return ACCESS.GL01; }

    void open_files() override {
        ACCESS.GL01.USEFILE();
        ACCESS.GL02.USEFILE();
        ACCESS.GL04.USEFILE();
        if (ACCESS.GL04.TRYFETCHFIRST() != 0) ACCESS.GL04.CLEAR();
        company_ = COM.COMPANYNAME.clip();
        run_date_ = kov::today();
        run_time_ = kov::clock_time();
        ACCESS.GL02.SEND("QUICKSCAN=on");
    }
    void close_files() override {
        ACCESS.GL02.SEND("QUICKSCAN=off");
        ACCESS.GL04.CLOSE();
        ACCESS.GL02.CLOSE();
        ACCESS.GL01.CLOSE();
    }

    void bind_fields() override {
        bind_name("LOC:PostedJEOrder", kov::FieldRef(LOC.PostedJEOrder));
        bind_name("COA:AccountNumber", kov::FieldRef(COA.AccountNumber));
        bind_name("COA:GLDESCRIPTION", kov::FieldRef(COA.GLDESCRIPTION));
        bind_name("GLO:PostedJEAmt", kov::FieldRef(amount_));
    }

    // The account's name shows by its name from the chart record the view joins to each line.
    std::vector<FILEMANAGER*> field_files() override { return {&ACCESS.GL02}; }

    int set_filter() override {
        view_ = std::make_unique<ViewClass>(ACCESS.GL01);
        view_->JOIN(ACCESS.GL02, GL02Record::BYACCOUNTNUMBER, {"DTL:AccountNumber"});
        view_->SETORDER(Orders[(order_ ? order_ : 1) - 1].view_order);
        for (auto [name, ref] : std::initializer_list<std::pair<const char*, kov::FieldRef>>{
                 {"LOC:PostedJEAcct1", kov::FieldRef(LOC.PostedJEAcct1)},
                 {"LOC:PostedJEAcct2", kov::FieldRef(LOC.PostedJEAcct2)},
                 {"LOC:PostedJEDate1", kov::FieldRef(LOC.PostedJEDate1)},
                 {"LOC:PostedJEDate2", kov::FieldRef(LOC.PostedJEDate2)},
                 {"LOC:PostedJEPM1", kov::FieldRef(LOC.PostedJEPM1)},
                 {"LOC:PostedJEPM2", kov::FieldRef(LOC.PostedJEPM2)},
                 {"LOC:PostedJEBatch", kov::FieldRef(LOC.PostedJEBatch)},
                 {"LOC:PostedJEDesc", kov::FieldRef(LOC.PostedJEDesc)},
                 {"GLO:PostedJEAmt", kov::FieldRef(amount_)},
                 {"LOC:PostedJENegAmt", kov::FieldRef(negative_amount_)},
                 {"COA:AccountNumber", kov::FieldRef(COA.AccountNumber)}})
            view_->BIND(name, ref);
        return view_->SETFILTER(filter());
    }
    int open_process() override { return view_->OPEN(); }
    int next_record() override { return view_->NEXT(); }
    void close_process() override {
        if (view_) view_->CLOSE();
        view_.reset();
    }

    bool accept_record() override {
        if (!ledger::is_no_mask(LOC.PostedJEMask) &&
            !ledger::MatchAccountMask(LOC.PostedJEMask, DTL.AccountNumber))
            return false;
        // InExclusionRange
        if (!LOC.ExclAcct1.blank() && DTL.AccountNumber >= LOC.ExclAcct1 &&
            DTL.AccountNumber <= LOC.ExclAcct2)
            return false;
        return true;
    }

    void set_up_report(kov::Report& r) override {
        detail_ = {&r.control("?DTL:CHECKNUMBER"), &r.control("?LOC:TRANSAMT"), &r.control("?LOC:CRSIGN")};
        r.show("?COM:COMPANYNAME", company_);
        r.show("?ReportDate", run_date_);
        r.show("?ReportTime", run_time_);
        r.show("?LOC:RPTORDERTITLE", order_ ? std::string(Orders[order_ - 1].title) : "");
        std::array<std::string, 7> t; // titles 1 to 6
        const auto pm = [](std::uint16_t a, std::uint16_t b) {
            return "For Post Months " + std::to_string(a) + " thru " + std::to_string(b);
        };
        if (!LOC.PostedJEAcct1.blank())
            t[1] = "For Accounts " + LOC.PostedJEAcct1.clip() + " thru " + LOC.PostedJEAcct2.clip();
        if (!LOC.PostedJEAcct1.blank() && LOC.PostedJEPM1 != 0) t[3] = pm(LOC.PostedJEPM1, LOC.PostedJEPM2);
        if (LOC.PostedJEAcct1.blank() && LOC.PostedJEPM1 != 0) t[1] = pm(LOC.PostedJEPM1, LOC.PostedJEPM2);
        if (LOC.PostedJEDate1 != 0)
            t[2] = "For Dates " + kov::format(kov::Value(LOC.PostedJEDate1), "@d1") + " thru " +
                   kov::format(kov::Value(LOC.PostedJEDate2), "@d1");
        if (!ledger::is_no_mask(LOC.PostedJEMask))
            t[3] = "For Account Mask: " + std::string(LOC.PostedJEMask.view());
        if (!LOC.PostedJEDesc.blank()) t[4] = "For Description: " + std::string(LOC.PostedJEDesc.view());
        if (!LOC.PostedJEBatch.blank()) t[5] = "For Batch ID: " + std::string(LOC.PostedJEBatch.view());
        if (!amount_.is_zero()) {
            // Twelve places right-aligned; an amount from ten million up shown whole, not as "#".
            std::string shown = amount_text(amount_.num(), "@n12.2");
            if (shown.find('#') != std::string::npos)
                shown = ledger::csv_trimmed(amount_text(amount_.num(), "@n17.2"));
            t[6] = "For J/E Amount: " + shown;
        }
        for (int i = 1; i <= 6; ++i)
            r.show("?LOC:RPTTITLE" + std::to_string(i), t[i]);
    }

    void print_record(kov::Report& r) override {
        const GL01Record& line = DTL;
        const GL02Record& chart = COA;
        const kov::Num amount = line.TransAmount.num();
        const std::int32_t date = line.TransactionDate;
        check_field_.take(static_cast<std::uint32_t>(line.CHECKNUMBER), check_number_text);
        // The line's and its account's fields show by their names (?DTL:..., ?COA:...); the check
        // number and the amount are the report's own, each put in the room its control holds.
        detail_.check->show(check_field_.text);
        detail_.amount->show(amount.abs());
        detail_.sign->show(amount.is_negative() ? "CR" : "");
        r.print("DETAIL");
        ++lines_printed_;
        if (amount.is_zero()) return;
        if (csv_.rows() == 0)
            csv_.add({"Account Number", "Account Name", "Date", "Description", "Check", "Batch", "Journal",
                      "Post Month", "Amount"});
        // Lines of one date or check follow one another: their texts are made once.
        static const kov::Picture& date_picture = kov::Picture::of("@d1");
        static const kov::Picture& amount_picture = kov::Picture::of("@n-17.2");
        date_field_.take(date, [](std::int32_t d) {
            return ledger::csv_trimmed(kov::format(kov::Value(d), date_picture));
        });
        csv_.text(line.AccountNumber.view())
            .text(chart.GLDESCRIPTION.view())
            .field(date_field_.text)
            .text(line.Description.view())
            .field(check_field_.text)
            .text(line.BatchID.view())
            .text(line.JESource.view())
            .field(std::to_string(static_cast<int>(line.PostMonth)))
            .trimmed(kov::format(kov::Value(amount), amount_picture))
            .end_row();
    }

    void before_group_footer(kov::Report& r, const kov::ReportBreak&) override {
        show_signed(r, group_total("?GroupTotal"), "?LOC:SUBTOTAL", "?TOTAL:CRSIGN");
    }

    // Lines were read but none passed the mask and the excluded range: the report still shows
    // its zero totals (and a CSV file asked for is written empty).
    bool report_when_none_accepted() const override { return true; }

    void print_end(kov::Report& r) override {
        if (lines_printed_ == 0 && order_ != 4) {
            show_signed(r, kov::Num(0), "?LOC:SUBTOTAL", "?TOTAL:CRSIGN");
            r.print("TOTAL");
        }
        show_signed(r, group_total("?ReportTotal"), "?LOC:GRANDTOTAL", "?GRAND:CRSIGN");
        r.print("REPORTTOTAL");
    }

    // No line selected at all: an empty file, as when lines were read but none passed.
    void finish(bool completed) override {
        csv_.write(completed || nothing_selected(), csv_wanted_, csv_path_);
    }

private:
    static void show_signed(kov::Report& r, const kov::Num& total, std::string_view amount,
                            std::string_view sign) {
        r.show(amount, total.abs());
        r.show(sign, total.is_negative() ? "CR" : "");
    }

    // The selection the view makes: each clause that applies, joined by AND, every value bound.
    std::string filter() const {
        std::vector<std::string> clauses;
        if (!LOC.PostedJEAcct1.blank()) {
            // The chart's account, as joined; the detail line's own number lets the database
            // narrow the walk first (a joined line has the same number).
            clauses.push_back(
                "(DTL:AccountNumber >= LOC:PostedJEAcct1 AND DTL:AccountNumber <= LOC:PostedJEAcct2)");
            clauses.push_back(
                "(COA:AccountNumber >= LOC:PostedJEAcct1 AND COA:AccountNumber <= LOC:PostedJEAcct2)");
        }
        if (LOC.PostedJEDate1 != 0)
            clauses.push_back(
                "(DTL:TransactionDate >= LOC:PostedJEDate1 AND DTL:TransactionDate <= LOC:PostedJEDate2)");
        if (LOC.PostedJEPM1 != 0)
            clauses.push_back("(DTL:PostMonth >= LOC:PostedJEPM1 AND DTL:PostMonth <= LOC:PostedJEPM2)");
        if (!LOC.PostedJEBatch.blank()) clauses.push_back("(DTL:BatchID = LOC:PostedJEBatch)");
        if (!LOC.PostedJEDesc.blank()) clauses.push_back("(DTL:Description = LOC:PostedJEDesc)");
        // The amount's absolute value, debit or credit; the two comparisons let the database
        // take it (a negative criterion can match no line).
        if (amount_.num().is_negative())
            clauses.push_back("(ABS(DTL:TransAmount) = GLO:PostedJEAmt)");
        else if (!amount_.is_zero())
            clauses.push_back("(DTL:TransAmount = GLO:PostedJEAmt OR DTL:TransAmount = LOC:PostedJENegAmt)");
        if (std::string journals = BuildJournalFilter(); !journals.empty())
            clauses.push_back("(" + journals + ")");
        std::string filter;
        for (const std::string& c : clauses)
            filter += (filter.empty() ? "" : " AND ") + c;
        return filter;
    }

    std::string BuildJournalFilter() const {
        std::string list;
        const auto add = [&list](std::string_view code) {
            list += (list.empty() ? "" : " OR ") + std::string("DTL:JESource = '") + std::string(code) + "'";
        };
        const std::array<std::pair<const kov::Str<1>*, std::string_view>, 8> flags{{{&LOC.PostedJEJE, "JE"},
                                                                                    {&LOC.PostedJECR, "CR"},
                                                                                    {&LOC.PostedJECD, "CD"},
                                                                                    {&LOC.PostedJEIN, "IN"},
                                                                                    {&LOC.PostedJEPY, "PY"},
                                                                                    {&LOC.PostedJESJ, "SJ"},
                                                                                    {&LOC.PostedJEPJ, "PJ"},
                                                                                    {&LOC.PostedJEJC, "JC"}}};
        for (const auto& [flag, code] : flags)
            if (*flag == "1") add(code);
        if (LOC.PostedJEUser == "1")
            for (char n = '1'; n <= '9'; ++n)
                add(std::string("J") + n);
        return list;
    }

    // A text made from a value, kept while the next line brings the same value.
    template <class Key>
    struct FieldOf {
        Key key{};
        std::string text;
        bool made = false;
        template <class Make>
        void take(Key value, Make make) {
            if (made && key == value) return;
            key = value;
            text = make(value);
            made = true;
        }
    };

    // The detail band's controls the report fills itself, looked up once per run.
    struct DetailControls {
        kov::ReportControl *check = nullptr, *amount = nullptr, *sign = nullptr;
    };

    PostedJECriteria LOC;
    int order_ = 0;
    kov::Decimal<15, 2> amount_;
    kov::Decimal<15, 2> negative_amount_;
    long long lines_printed_ = 0;
    bool csv_wanted_ = false;
    std::string csv_path_;
    std::string company_;
    std::int32_t run_date_ = 0;
    std::int32_t run_time_ = 0;
    std::unique_ptr<ViewClass> view_;
    ledger::CsvOutput csv_;
    DetailControls detail_;
    FieldOf<std::int32_t> date_field_;
    FieldOf<std::uint32_t> check_field_;
};

} // namespace

int posted_je_order_number(std::string_view order) {
    for (std::size_t i = 0; i < Orders.size(); ++i)
        if (kov::clip(order) == Orders[i].text) return static_cast<int>(i) + 1;
    return 0;
}

void PrintPostedJEDetailRpt(const PostedJECriteria& criteria, const ledger::ReportRoute& route) {
    PostedJEDetailReport(ledger::run_options(route, "PrintPostedJEDetailRpt", "POSTEDJE.TXT"), criteria)
        .run();
}

} // namespace activity

void PrintPostedJEDetailRpt(std::string order, std::string first_account, std::string last_account,
                            std::string mask, std::int32_t first_date, std::int32_t last_date,
                            std::uint16_t first_post_month, std::uint16_t last_post_month, std::string batch,
                            std::string description, std::string je, std::string cr, std::string cd,
                            std::string in, std::string py, std::string sj, std::string pj, std::string jc,
                            std::string user, std::uint16_t preview, std::string pdf_file, std::string pdf,
                            std::string first_excluded, std::string last_excluded) {
    activity::PostedJECriteria c;
    c.PostedJEOrder = order;
    c.PostedJEAcct1 = first_account;
    c.PostedJEAcct2 = last_account;
    c.PostedJEMask = mask;
    c.PostedJEDate1 = first_date;
    c.PostedJEDate2 = last_date;
    c.PostedJEPM1 = first_post_month;
    c.PostedJEPM2 = last_post_month;
    c.PostedJEBatch = batch;
    c.PostedJEDesc = description;
    c.PostedJEJE = je;
    c.PostedJECR = cr;
    c.PostedJECD = cd;
    c.PostedJEIN = in;
    c.PostedJEPY = py;
    c.PostedJESJ = sj;
    c.PostedJEPJ = pj;
    c.PostedJEJC = jc;
    c.PostedJEUser = user;
    c.ExclAcct1 = first_excluded;
    c.ExclAcct2 = last_excluded;
    activity::PrintPostedJEDetailRpt(c, {preview != 0, kov::clip(pdf) == "Y", std::move(pdf_file)});
}
