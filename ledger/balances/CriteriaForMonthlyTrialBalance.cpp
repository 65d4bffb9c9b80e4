// The window "Monthly Trial Balance Report": what the monthly trial balance prints, checked, run
// to the previewer, the printer or a PDF file, and the PDF mailed when this run wrote it. The
// exclusion, the address and the CSV names are saved after each run that passed the checks.
#include "resources/ledger/CriteriaForMonthlyTrialBalance.h"
#include "common/LibraryGlobals.h"
#include "common/ReportOutput.h"
#include "common/SendPdfByEmail.h"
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

// The CSV folder, file name and folder button, which enable_csv switches on together only while
// CSVFILE is 1.
const std::vector<std::string> CsvControls{"?LOC:CSVFOLDER", "?LOC:FILEFORCSV", "?FolderButton"};
// Section of the report INI file under which before_open reads, and save_settings writes, the EXCL
// and EMAIL keys.
constexpr std::string_view Section = "MTBRPT";

class MonthlyTrialWindow : public ledger::CriteriaWindow {
public:
    explicit MonthlyTrialWindow(kov::Window& w) : CriteriaWindow(w, window_setup()) {}

    // TRIALPM must pass is_post_month (1-18) before a run. Both values start at today's month and
    // year at each opening.
    std::uint16_t TRIALPM = 0, PRINTYEAR = 0;
    // Only "Y" or "N" reaches the report; checks refuses anything else typed here.
    kov::Str<1> EXCLUDEZERO = "Y";
    kov::Str<15> TrialAcct1, TrialAcct2, TRIALMASK;
    ledger::JournalFlags journal;
    // 1 asks for the CSV file as well; the CSV controls and the print call both go by this value.
    std::uint16_t CSVFILE = 0;
    kov::Str<80> CSVFOLDER;
    kov::Str<20> FILEFORCSV;
    kov::Str<40> PRINTERNAME;
    kov::Str<60> PDFFileName;
    // Fixed in before_open, so save_settings writes back to the same INI file and program folder
    // the settings were read from.
    std::string report_ini_, program_folder_;

protected:
    static module::WindowSetup window_setup() {
        module::WindowSetup s;
        s.procedure = "CriteriaForMonthlyTrialBalance";
        s.help_topic = "Monthly_Trial_Balance_Report.htm";
        s.close_button = "?Cancel";
        s.first_field = "?LOC:TRIALPM";
        s.menu_level = true;
        return s;
    }

    void set_up() override {
        CriteriaWindow::set_up();
        kov::Window& w = window();
        bind_printer_line(PRINTERNAME);
        w.bind("?LOC:TRIALPM", kov::FieldRef(TRIALPM));
        w.bind("?LOC:PRINTYEAR", kov::FieldRef(PRINTYEAR));
        w.bind("?LOC:EXCLUDEZERO", kov::FieldRef(EXCLUDEZERO));
        w.bind("?LOC:TrialAcct1", kov::FieldRef(TrialAcct1));
        w.bind("?LOC:TrialAcct2", kov::FieldRef(TrialAcct2));
        w.bind("?LOC:TRIALMASK", kov::FieldRef(TRIALMASK));
        bind_csv(CSVFILE, CSVFOLDER, FILEFORCSV);
        bind_email();
        journal.bind(w, "LOC:TRIAL");
    }

    void open_files() override { RELATE.GL02.OPEN(); }
    // close_company_file pairs with open_company_file in after_open.
    void close_files() override {
        close_company_file();
        RELATE.GL02.CLOSE();
    }

    // Only the exclusion, the address and the CSV names come back from earlier runs; every other
    // criterion is reset here at each opening. The address lands in the global GLO.EMAILADDRESS
    // rather than in a member.
    int before_open() override {
        report_ini_ = ledger::report_ini_name();
        EXCLUDEZERO = ledger::read_criteria(report_ini_, Section, "EXCL", "Y");
        ::module::GLO.EMAILADDRESS = ledger::read_criteria(report_ini_, Section, "EMAIL", "");
        program_folder_ = ledger::program_folder();
        const ledger::CsvLocation l =
            ledger::load_csv_location(ledger::MonthlyTrialBalanceCsv, program_folder_);
        CSVFOLDER = l.folder;
        FILEFORCSV = l.file;
        // The mask starts as NoMask, so a range typed alone does not fail the range-or-mask check.
        TRIALMASK = ledger::NoMask;
        TRIALPM = static_cast<std::uint16_t>(kov::month_of(kov::today()));
        PRINTYEAR = static_cast<std::uint16_t>(kov::year_of(kov::today()));
        TrialAcct1 = TrialAcct2 = "";
        // Every journal flag starts as "0" here, where the working trial balance starts them as
        // "".
        journal.fill("0");
        CSVFILE = 0;
        return 0;
    }

    void after_open() override {
        open_company_file();
        ::module::GLO.EMAILPDF = "N";
        enable_email();
        window().display();
    }

    int TAKEFIELDEVENT() override {
        const int f = FIELD();
        if (is(f, "?LOC:TrialAcct1")) fill_last(TrialAcct1, TrialAcct2, "?LOC:TrialAcct2");
        if (is(f, "?LOC:CSVFILE")) enable_csv(CSVFILE == 1, CsvControls);
        if (is(f, "?GLO:EMAILPDF")) {
            enable_email();
            window().display();
        }
        return CriteriaWindow::TAKEFIELDEVENT();
    }

    int TAKEACCEPTED() override {
        const int f = FIELD();
        // A refused post month ends the event here with Notify, so no other handler and not the
        // base TAKEACCEPTED see it.
        if (refuse_post_month(f, TRIALPM, "?LOC:TRIALPM")) return Level.Notify;
        take_account_fields(f, TrialAcct1, TrialAcct2, "?LOC:TrialAcct1", "?LOC:TrialAcct2");
        if (is(f, "?FolderButton")) choose_folder(CSVFOLDER, "?LOC:CSVFOLDER");
        // take_run_buttons hands run_report the button pressed, and that choice picks between
        // previewer, printer and PDF file.
        take_run_buttons(f, [this](RunButton b) { run_report(b); });
        return CriteriaWindow::TAKEACCEPTED();
    }

private:
    bool checks() {
        // Zero gets its own message. For example, 0 gives "Post Month must be Entered", while 19
        // gives "Post Month 19 is Not Valid.".
        if (TRIALPM == 0) return refuse("Post Month must be Entered", "?LOC:TRIALPM");
        if (!ledger::is_post_month(TRIALPM))
            return refuse("Post Month " + std::to_string(TRIALPM) + " is Not Valid.", "?LOC:TRIALPM");
        if (!range_and_mask_valid(TrialAcct1, TrialAcct2, TRIALMASK, "Invalid Account Number Range",
                                  "?LOC:TrialAcct1"))
            return false;
        if (EXCLUDEZERO != "Y" && EXCLUDEZERO != "N")
            return refuse("Enter Y or N for Excluding Zero Accounts", "?LOC:EXCLUDEZERO");
        return true;
    }

    void run_report(RunButton b) {
        UPDATE();
        // The path is made after UPDATE, so it uses the folder and file name now on the screen.
        const std::string csv_path = ledger::location_path({CSVFOLDER, FILEFORCSV});
        if (!checks()) return;
        // If no PDF name is settled, nothing is printed and nothing is saved.
        if (!name_pdf(b, "CriteriaForMonthlyTrialBalance", PDFFileName)) return;
        const module::ReportOutcome out = PrintMonthlyTrialBalance(
            TRIALPM, EXCLUDEZERO.str(), TrialAcct1.str(), TrialAcct2.str(), TRIALMASK.str(),
            journal.flag("JE"), journal.flag("CR"), journal.flag("CD"), journal.flag("IN"),
            journal.flag("PY"), journal.flag("SJ"), journal.flag("PJ"), journal.flag("JC"),
            journal.flag("User"), b == RunButton::Preview ? 1 : 0, PRINTYEAR, PDFFileName.str(),
            b == RunButton::Pdf ? "Y" : "N", CSVFILE, csv_path);
        // A preview's PDF is mailed before the settings are saved, a PDF run's after; a printer
        // run mails nothing. The outcome tells mail_pdf_if_written whether this run wrote the
        // file.
        if (b == RunButton::Preview) mail_pdf_if_written(true, module::SendPdfForMonthlyTrialBalance, out);
        // Saved whatever the report's outcome, once the checks and the PDF name have passed.
        save_settings();
        if (b == RunButton::Pdf) mail_pdf_if_written(false, module::SendPdfForMonthlyTrialBalance, out);
        window().display();
    }

    void save_settings() {
        ledger::save_criteria(report_ini_, Section, "EXCL", EXCLUDEZERO.clip());
        ledger::save_criteria(report_ini_, Section, "EMAIL", ::module::GLO.EMAILADDRESS.clip());
        ledger::save_csv_location(ledger::MonthlyTrialBalanceCsv, program_folder_, {CSVFOLDER, FILEFORCSV});
    }
};

} // namespace

} // namespace balances

void CriteriaForMonthlyTrialBalance() {
    kov::Window w(balances::CriteriaForMonthlyTrialBalanceWindow());
    balances::MonthlyTrialWindow ThisWindow(w);
    GLOBALRESPONSE = ThisWindow.RUN();
}
