// The window "Working Trial Balance Report": what the working trial balance prints, checked and
// run to the previewer, the printer or a PDF file. The exclusion is saved after each run that
// passed the checks; everything else starts afresh at each opening.
#include "resources/ledger/CriteriaForWorkingTrialBalance.h"
#include "common/ReportFileName.h"
#include "ledger/balances/TrialBalanceRules.h"
#include "ledger/balances/TrialBalances.h"
#include "ledger/common/AccountSelection.h"
#include "ledger/common/CriteriaSettings.h"
#include "ledger/common/CriteriaWindow.h"
#include "ledger/common/JournalFlags.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"
#include "resources/ledger/LedgerCriteriaControls.h"

namespace balances {

namespace {

// Holds only EXCL for this window.
constexpr std::string_view Section = "WTBRPT";

class WorkingTrialWindow : public ledger::CriteriaWindow {
public:
    explicit WorkingTrialWindow(kov::Window& w) : CriteriaWindow(w, window_setup()) {}

    // Both start at today's month and year at each opening.
    std::uint16_t WORKINGPM = 0, PRINTYEAR = 0;
    kov::Str<1> EXCLUDEZERO = "Y";
    kov::Str<15> WorkingAcct1, WorkingAcct2, WORKINGMASK;
    ledger::JournalFlags journal;
    kov::Str<40> PRINTERNAME;
    kov::Str<60> PDFFileName;
    // Set in before_open; run_report saves EXCL into this same file.
    std::string report_ini_;

protected:
    static module::WindowSetup window_setup() {
        module::WindowSetup s;
        s.procedure = "CriteriaForWorkingTrialBalance";
        s.help_topic = "Working_Trial_Balance_Report.HTM";
        s.close_button = "?Cancel";
        s.first_field = "?LOC:WORKINGPM";
        s.menu_level = true;
        return s;
    }

    void set_up() override {
        CriteriaWindow::set_up();
        kov::Window& w = window();
        bind_printer_line(PRINTERNAME);
        w.bind("?LOC:WORKINGPM", kov::FieldRef(WORKINGPM));
        w.bind("?LOC:PRINTYEAR", kov::FieldRef(PRINTYEAR));
        w.bind("?LOC:EXCLUDEZERO", kov::FieldRef(EXCLUDEZERO));
        w.bind("?LOC:WorkingAcct1", kov::FieldRef(WorkingAcct1));
        w.bind("?LOC:WorkingAcct2", kov::FieldRef(WorkingAcct2));
        w.bind("?LOC:WORKINGMASK", kov::FieldRef(WORKINGMASK));
        journal.bind(w, "LOC:WORKING");
    }

    // GL04 is open as long as the window is.
    void open_files() override {
        // Opened GL02 then GL04, and closed in the reverse order.
        RELATE.GL02.OPEN();
        RELATE.GL04.OPEN();
    }
    void close_files() override {
        RELATE.GL04.CLOSE();
        RELATE.GL02.CLOSE();
    }

    // EXCL alone is read from the INI file; everything else starts afresh.
    int before_open() override {
        report_ini_ = ledger::report_ini_name();
        EXCLUDEZERO = ledger::read_criteria(report_ini_, Section, "EXCL", "Y");
        WORKINGMASK = ledger::NoMask;
        WORKINGPM = static_cast<std::uint16_t>(kov::month_of(kov::today()));
        PRINTYEAR = static_cast<std::uint16_t>(kov::year_of(kov::today()));
        WorkingAcct1 = WorkingAcct2 = "";
        // Every journal flag starts as "", where the monthly trial balance starts them as "0".
        journal.fill("");
        return 0;
    }

    // Unlike the other criteria windows, this one reads the company here and calls no display
    // itself.
    void after_open() override { read_company(); }

    int TAKEFIELDEVENT() override {
        if (is(FIELD(), "?LOC:WorkingAcct1")) fill_last(WorkingAcct1, WorkingAcct2, "?LOC:WorkingAcct2");
        return CriteriaWindow::TAKEFIELDEVENT();
    }

    int TAKEACCEPTED() override {
        const int f = FIELD();
        // A refused post month returns Notify at once, skipping the account handling, the run
        // buttons and the base class.
        if (refuse_post_month(f, WORKINGPM, "?LOC:WORKINGPM")) return Level.Notify;
        take_account_fields(f, WorkingAcct1, WorkingAcct2, "?LOC:WorkingAcct1", "?LOC:WorkingAcct2");
        take_run_buttons(f, [this](RunButton b) { run_report(b); });
        return CriteriaWindow::TAKEACCEPTED();
    }

private:
    bool checks() {
        // A post month outside 1-18 never reaches the report, however it got into the field.
        if (!ledger::is_post_month(WORKINGPM))
            return refuse("Post Month " + std::to_string(WORKINGPM) + " is Not Valid.", "?LOC:WORKINGPM");
        // One call checks the order of the range and that no range is given with a mask; a false
        // return means it has already refused.
        if (!range_and_mask_valid(WorkingAcct1, WorkingAcct2, WORKINGMASK, "Invalid Account Range",
                                  "?LOC:WorkingAcct1"))
            return false;
        if (EXCLUDEZERO != "Y" && EXCLUDEZERO != "N")
            return refuse("Enter Y or N for Excluding Zero Accounts", "?LOC:EXCLUDEZERO");
        return true;
    }

    // No CSV output here: the run is checked, named, printed and its exclusion saved.
    void run_report(RunButton b) {
        UPDATE();
        if (!checks()) return;
        if (!name_pdf(b, "CriteriaForWorkingTrialBalance", PDFFileName)) return;
        // Whatever the print returns is not looked at; the exclusion below is saved after every
        // such run.
        PrintWorkingTrialBalance(WORKINGPM, EXCLUDEZERO.str(), WorkingAcct1.str(), WorkingAcct2.str(),
                                 WORKINGMASK.str(), journal.flag("JE"), journal.flag("CR"),
                                 journal.flag("CD"), journal.flag("IN"), journal.flag("PY"),
                                 journal.flag("SJ"), journal.flag("PJ"), journal.flag("JC"),
                                 journal.flag("User"), b == RunButton::Preview ? 1 : 0, PRINTYEAR,
                                 PDFFileName.str(), b == RunButton::Pdf ? "Y" : "N");
        ledger::save_criteria(report_ini_, Section, "EXCL", EXCLUDEZERO.clip());
        window().display();
    }
};

} // namespace

} // namespace balances

void CriteriaForWorkingTrialBalance() {
    kov::Window w(balances::CriteriaForWorkingTrialBalanceWindow());
    balances::WorkingTrialWindow ThisWindow(w);
    GLOBALRESPONSE = ThisWindow.RUN();
}
