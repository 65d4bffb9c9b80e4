// The window "General Ledger Report": what the general ledger report prints, checked, run to the
// previewer, the printer or a PDF file, and the PDF mailed when asked for. The choices are saved
// after each run; the date range stays for the life of the library.
#include "resources/ledger/CriteriaForGLReport.h"
#include "common/LibraryGlobals.h"
#include "common/ReportOutput.h"
#include "common/SendPdfByEmail.h"
#include "ledger/activity/GeneralLedger.h"
#include "ledger/activity/ModuleVariables.h"
#include "ledger/common/AccountSelection.h"
#include "ledger/common/CriteriaSettings.h"
#include "ledger/common/CriteriaWindow.h"
#include "ledger/common/JournalFlags.h"
#include "ledger/common/LedgerValues.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/framework/CALENDARCLASS.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"
#include "resources/ledger/LedgerCriteriaControls.h"

namespace activity {

namespace {

// These controls are enabled only while the CSV box is ticked.
const std::vector<std::string> CsvControls{"?LOC:CSVFOLDER", "?LOC:FILEFORCSV", "?FolderButton"};

// The window's own fields hold the criteria that run_report copies into a GLCriteria.
class GLWindow : public ledger::CriteriaWindow {
public:
    explicit GLWindow(kov::Window& w) : ledger::CriteriaWindow(w, window_setup()) {}

    // A post month of 0 means none entered, and checks refuses it.
    std::uint16_t GLRPTPM1 = 0, GLRPTPM2 = 0;
    // Flags compared against "Y" when the report runs.
    kov::Str<1> GLRPTEXCL = "Y", PMSUBTOTALS = "N";
    kov::Str<15> GLRPTACCT1, GLRPTACCT2, GLRPTMASK;
    ledger::JournalFlags journal;
    // 1 means write a CSV file too.
    std::uint16_t CSVFILE = 0;
    kov::Str<80> CSVFOLDER;
    kov::Str<20> FILEFORCSV;
    kov::Str<40> PRINTERNAME;
    kov::Str<60> PDFFileName;
    // Set in before_open and reused by save_settings to write back to the same places.
    std::string report_ini_, program_folder_;

protected:
    // Static because its result is needed by the base constructor, before the members exist.
    static module::WindowSetup window_setup() {
        module::WindowSetup s;
        s.procedure = "CriteriaForGLReport";
        s.help_topic = "General_Ledger_Report.htm";
        s.close_button = "?Cancel";
        s.first_field = "?LOC:GLRPTPM1";
        s.sheet = "?Sheet";
        s.navigable_buttons = {"?CalFrom", "?CalTo"};
        s.menu_level = true;
        return s;
    }

    void set_up() override {
        ledger::CriteriaWindow::set_up();
        kov::Window& w = window();
        bind_printer_line(PRINTERNAME);
        w.bind("?LOC:GLRPTPM1", kov::FieldRef(GLRPTPM1));
        w.bind("?LOC:GLRPTPM2", kov::FieldRef(GLRPTPM2));
        w.bind("?LOC:GLRPTEXCL", kov::FieldRef(GLRPTEXCL));
        w.bind("?LOC:PMSUBTOTALS", kov::FieldRef(PMSUBTOTALS));
        w.bind("?LOC:GLRPTACCT1", kov::FieldRef(GLRPTACCT1));
        w.bind("?LOC:GLRPTACCT2", kov::FieldRef(GLRPTACCT2));
        w.bind("?LOC:GLRPTMASK", kov::FieldRef(GLRPTMASK));
        w.bind("?MOD:DATEFROM", kov::FieldRef(MOD.DATEFROM));
        w.bind("?MOD:DATETO", kov::FieldRef(MOD.DATETO));
        bind_csv(CSVFILE, CSVFOLDER, FILEFORCSV);
        bind_email();
        journal.bind(w, "LOC:GLRPT");
    }

    void open_files() override { RELATE.GL02.OPEN(); }
    void close_files() override { RELATE.GL02.CLOSE(); }

    // Each open starts both post months at the current month, clears the account range and turns
    // CSV off. The flags, the e-mail address and the CSV folder and file come from the saved
    // settings.
    int before_open() override {
        GLRPTMASK = ledger::NoMask;
        GLRPTPM1 = GLRPTPM2 = static_cast<std::uint16_t>(kov::month_of(kov::today()));
        journal.fill("0");
        report_ini_ = ledger::report_ini_name();
        GLRPTEXCL = ledger::read_criteria(report_ini_, "GLRPT", "EXCL", "Y");
        PMSUBTOTALS = ledger::read_criteria(report_ini_, "GLRPT", "PMSUB", "N");
        ::module::GLO.EMAILADDRESS = ledger::read_criteria(report_ini_, "GLRPT", "EMAIL", "");
        program_folder_ = ledger::program_folder();
        const ledger::CsvLocation l = ledger::load_csv_location(ledger::GeneralLedgerCsv, program_folder_);
        CSVFOLDER = l.folder;
        FILEFORCSV = l.file;
        GLRPTACCT1 = GLRPTACCT2 = "";
        CSVFILE = 0;
        return 0;
    }

    // E-mailing the PDF is turned off on each open, and enable_email then sets the controls to
    // match.
    void after_open() override {
        ::module::GLO.EMAILPDF = "N";
        enable_email();
    }

    int TAKEFIELDEVENT() override {
        const int f = FIELD();
        // The ending month is filled only when it is empty and the first month is valid. For
        // example, entering 5 with the ending month at 0 makes both 5.
        if (is(f, "?LOC:GLRPTPM1") && ledger::is_post_month(GLRPTPM1) && GLRPTPM2 == 0) {
            GLRPTPM2 = GLRPTPM1;
            window().display(window().number("?LOC:GLRPTPM2"));
        }
        if (is(f, "?LOC:GLRPTACCT1")) fill_last(GLRPTACCT1, GLRPTACCT2, "?LOC:GLRPTACCT2");
        // An empty end date takes the start date.
        if (is(f, "?MOD:DATETO") && !kov::is_no_date(MOD.DATEFROM) && kov::is_no_date(MOD.DATETO)) {
            MOD.DATETO = MOD.DATEFROM;
            window().display(window().number("?MOD:DATETO"));
        }
        if (is(f, "?LOC:CSVFILE")) enable_csv(CSVFILE == 1, CsvControls);
        if (is(f, "?GLO:EMAILPDF")) enable_email();
        // The base handler runs after the window's own handling.
        return ledger::CriteriaWindow::TAKEFIELDEVENT();
    }

    int TAKEACCEPTED() override {
        const int f = FIELD();
        if (refuse_post_month(f, GLRPTPM1, "?LOC:GLRPTPM1") ||
            refuse_post_month(f, GLRPTPM2, "?LOC:GLRPTPM2"))
            return Level.Notify;
        take_account_fields(f, GLRPTACCT1, GLRPTACCT2, "?LOC:GLRPTACCT1", "?LOC:GLRPTACCT2");
        if (is(f, "?CalFrom") || is(f, "?CalTo")) {
            if (kov::ask_calendar_date(*this, is(f, "?CalFrom") ? MOD.DATEFROM : MOD.DATETO))
                window().display();
        }
        if (is(f, "?FolderButton")) choose_folder(CSVFOLDER, "?LOC:CSVFOLDER");
        take_run_buttons(f, [this](RunButton b) { run_report(b); });
        return ledger::CriteriaWindow::TAKEACCEPTED();
    }

private:
    // The post-month checks: only the print run gives their messages a caption and an icon.
    bool refuse_months(RunButton b, const std::string& text) {
        // Runs other than print always stop here, returning false.
        if (b == RunButton::Print) return refuse(text, "?LOC:GLRPTPM1");
        kov::MESSAGE(text, "", kov::MessageIcon::None);
        window().select("?LOC:GLRPTPM1");
        return false;
    }

    // The fiscal year's end month of the company record (December when it holds none).
    static int fiscal_year_end() {
        // The company file is open only long enough to read the month.
        RELATE.GL04.OPEN();
        read_company();
        const int end = COM.FiscalYearEndMonth;
        RELATE.GL04.CLOSE();
        // Anything outside 1 to 12, such as 0, is treated as 12.
        return end >= 1 && end <= 12 ? end : 12;
    }

    bool checks(RunButton b) {
        if (GLRPTPM1 == 0 || GLRPTPM2 == 0)
            return refuse_months(b, "You Must Enter a Beginning and Ending Post Month");
        // The months run in fiscal order (13-18 after the year's last month): a first month
        // after the last would list nothing under a title that promises a range.
        const int fiscal_end = fiscal_year_end();
        if (ledger::fiscal_position(GLRPTPM1, fiscal_end) > ledger::fiscal_position(GLRPTPM2, fiscal_end))
            return refuse_months(b, "Beginning Post Month Comes After Ending Post Month");
        // The two dates must be either both empty or both set, and in order. A start date without
        // an end date is refused.
        if (kov::is_no_date(MOD.DATEFROM) != kov::is_no_date(MOD.DATETO) || MOD.DATETO < MOD.DATEFROM)
            return refuse("Enter Valid Date Range", "?MOD:DATEFROM");
        return range_and_mask_valid(GLRPTACCT1, GLRPTACCT2, GLRPTMASK, "Invalid Account Range",
                                    "?LOC:GLRPTACCT1");
    }

    void run_report(RunButton b) {
        // The path from the folder and file as they stand on the window, the ones the run saves.
        UPDATE();
        // The CSV path is taken before checks, from the values UPDATE just read off the window.
        const std::string csv_path = ledger::location_path({CSVFOLDER, FILEFORCSV});
        if (!checks(b)) return;
        // A false result from name_pdf stops the run.
        if (!name_pdf(b, "CriteriaForGLReport", PDFFileName)) return;
        GLCriteria c;
        c.first_month = GLRPTPM1;
        c.last_month = GLRPTPM2;
        c.exclude = GLRPTEXCL == "Y";
        c.accounts.first = GLRPTACCT1;
        c.accounts.last = GLRPTACCT2;
        c.accounts.mask = GLRPTMASK;
        c.journals = journal.selection();
        c.month_subtotals = PMSUBTOTALS == "Y";
        c.create_csv = CSVFILE == 1;
        c.csv_path = csv_path;
        const module::ReportOutcome out = PrintGeneralLedgerReport(
            std::move(c), {b == RunButton::Preview, b == RunButton::Pdf, PDFFileName.str()});
        // For a preview the PDF is mailed before the settings are saved; for a PDF run it is
        // mailed after.
        if (b == RunButton::Preview) mail_pdf_if_written(true, module::SendPdfForGLReport, out);
        save_settings();
        if (b == RunButton::Pdf) mail_pdf_if_written(false, module::SendPdfForGLReport, out);
        window().display();
    }

    // Only the flags, the e-mail address and the CSV location are saved; the months and accounts
    // are set afresh on each open.
    void save_settings() {
        ledger::save_criteria(report_ini_, "GLRPT", "EXCL", GLRPTEXCL.clip());
        ledger::save_criteria(report_ini_, "GLRPT", "PMSUB", PMSUBTOTALS.clip());
        ledger::save_criteria(report_ini_, "GLRPT", "EMAIL", ::module::GLO.EMAILADDRESS.clip());
        ledger::save_csv_location(ledger::GeneralLedgerCsv, program_folder_, {CSVFOLDER, FILEFORCSV});
    }
};

} // namespace

} // namespace activity

// Runs the window until it closes and leaves its result in GLOBALRESPONSE.
void CriteriaForGLReport() {
    kov::Window w(activity::CriteriaForGLReportWindow());
    activity::GLWindow ThisWindow(w);
    GLOBALRESPONSE = ThisWindow.RUN();
}
