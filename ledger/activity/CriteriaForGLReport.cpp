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

const std::vector<std::string> CsvControls{"?LOC:CSVFOLDER", "?LOC:FILEFORCSV", "?FolderButton"};

class GLWindow : public CriteriaWindow {
public:
    explicit GLWindow(kov::Window& w) : CriteriaWindow(w, Setup()) {}

    std::uint16_t GLRPTPM1 = 0, GLRPTPM2 = 0;
    kov::Str<1> GLRPTEXCL = "Y", PMSUBTOTALS = "N";
    kov::Str<15> GLRPTACCT1, GLRPTACCT2, GLRPTMASK;
    JournalFlags journal;
    std::uint16_t CSVFILE = 0;
    kov::Str<80> CSVFOLDER;
    kov::Str<20> FILEFORCSV;
    kov::Str<40> PRINTERNAME;
    kov::Str<60> PDFFileName;
    std::string report_ini_, program_folder_;
    CALENDARCLASS Calendar[2];

protected:
    static module::WindowSetup Setup() {
        module::WindowSetup s;
        s.procedure = "CriteriaForGLReport";
        s.help_topic = "General_Ledger_Report.htm";
        s.close_button = "?Cancel";
        s.first_field = "?LOC:GLRPTPM1";
        s.sheet = "?Sheet";
        // Only the five run buttons keep Enter and the arrow keys; the look-up, calendar and folder
        // buttons stay in the order.
        s.navigable_buttons = {"?LookupAcct1", "?LookupAcct2", "?CalFrom", "?CalTo", "?FolderButton"};
        s.menu_level = true;
        return s;
    }

    void set_up() override {
        CriteriaWindow::set_up();
        kov::Window& w = window();
        BindPrinterLine(PRINTERNAME);
        w.bind("?LOC:GLRPTPM1", kov::FieldRef(GLRPTPM1));
        w.bind("?LOC:GLRPTPM2", kov::FieldRef(GLRPTPM2));
        w.bind("?LOC:GLRPTEXCL", kov::FieldRef(GLRPTEXCL));
        w.bind("?LOC:PMSUBTOTALS", kov::FieldRef(PMSUBTOTALS));
        w.bind("?LOC:GLRPTACCT1", kov::FieldRef(GLRPTACCT1));
        w.bind("?LOC:GLRPTACCT2", kov::FieldRef(GLRPTACCT2));
        w.bind("?LOC:GLRPTMASK", kov::FieldRef(GLRPTMASK));
        w.bind("?MOD:DATEFROM", kov::FieldRef(MOD.DATEFROM));
        w.bind("?MOD:DATETO", kov::FieldRef(MOD.DATETO));
        BindCsv(CSVFILE, CSVFOLDER, FILEFORCSV);
        BindEmail();
        journal.Bind(w, "LOC:GLRPT");
    }

    void open_files() override { RELATE.GL02.OPEN(); }
    void close_files() override { RELATE.GL02.CLOSE(); }

    int before_open() override {
        GLRPTMASK = NoMask;
        GLRPTPM1 = GLRPTPM2 = static_cast<std::uint16_t>(kov::month_of(kov::today()));
        journal.Fill("0");
        report_ini_ = ReportIniName();
        GLRPTEXCL = ReadCriteria(report_ini_, "GLRPT", "EXCL", "Y");
        PMSUBTOTALS = ReadCriteria(report_ini_, "GLRPT", "PMSUB", "N");
        ::module::GLO.EMAILADDRESS = ReadCriteria(report_ini_, "GLRPT", "EMAIL", "");
        program_folder_ = ProgramFolder();
        const CsvLocation l = LoadCsvLocation(GeneralLedgerCsv, program_folder_);
        CSVFOLDER = l.folder;
        FILEFORCSV = l.file;
        GLRPTACCT1 = GLRPTACCT2 = "";
        CSVFILE = 0;
        return 0;
    }

    void after_open() override {
        ::module::GLO.EMAILPDF = "N";
        EnableEmail();
    }

    int TAKEFIELDEVENT() override {
        const int f = FIELD();
        if (is(f, "?LOC:GLRPTPM1") && GLRPTPM1 != 0 && GLRPTPM2 == 0) {
            GLRPTPM2 = GLRPTPM1;
            window().display(window().number("?LOC:GLRPTPM2"));
        }
        if (is(f, "?LOC:GLRPTACCT1")) FillLast(GLRPTACCT1, GLRPTACCT2, "?LOC:GLRPTACCT2");
        if (is(f, "?MOD:DATETO") && !kov::is_no_date(MOD.DATEFROM) && kov::is_no_date(MOD.DATETO)) {
            MOD.DATETO = MOD.DATEFROM;
            window().display(window().number("?MOD:DATETO"));
        }
        if (is(f, "?LOC:CSVFILE")) EnableCsv(CSVFILE == 1, CsvControls);
        if (is(f, "?GLO:EMAILPDF")) EnableEmail();
        return CriteriaWindow::TAKEFIELDEVENT();
    }

    int TAKEACCEPTED() override {
        const int f = FIELD();
        if (RefusePostMonth(f, GLRPTPM1, "?LOC:GLRPTPM1") || RefusePostMonth(f, GLRPTPM2, "?LOC:GLRPTPM2"))
            return Level.Notify;
        TakeAccountFields(f, GLRPTACCT1, GLRPTACCT2, "?LOC:GLRPTACCT1", "?LOC:GLRPTACCT2");
        if (is(f, "?CalFrom") || is(f, "?CalTo")) {
            UPDATE();
            const int i = is(f, "?CalFrom") ? 0 : 1;
            std::int32_t& date = i == 0 ? MOD.DATEFROM : MOD.DATETO;
            if (Calendar[i].ASK("Select a Date", date) == kov::RequestCompleted) {
                date = Calendar[i].SELECTEDDATE;
                window().display();
            }
        }
        if (is(f, "?FolderButton")) ChooseFolder(CSVFOLDER, "?LOC:CSVFOLDER");
        TakeRunButtons(f, [this](RunButton b) { RunReport(b); });
        return CriteriaWindow::TAKEACCEPTED();
    }

private:
    // The post-month checks: only the print run gives their messages a caption and an icon.
    bool RefuseMonths(RunButton b, const std::string& text) {
        if (b == RunButton::Print) return Refuse(text, "?LOC:GLRPTPM1");
        kov::MESSAGE(text, "", kov::MessageIcon::None);
        window().select("?LOC:GLRPTPM1");
        return false;
    }

    // The fiscal year's end month of the company record (December when it holds none).
    static int FiscalYearEnd() {
        RELATE.GL04.OPEN();
        ReadCompany();
        const int end = COM.FiscalYearEndMonth;
        RELATE.GL04.CLOSE();
        return end >= 1 && end <= 12 ? end : 12;
    }

    bool Checks(RunButton b) {
        if (GLRPTPM1 == 0 || GLRPTPM2 == 0)
            return RefuseMonths(b, "You Must Enter a Beginning and Ending Post Month");
        // The months run in fiscal order (13-18 after the year's last month): a first month
        // after the last would list nothing under a title that promises a range.
        const int fiscal_end = FiscalYearEnd();
        if (FiscalPosition(GLRPTPM1, fiscal_end) > FiscalPosition(GLRPTPM2, fiscal_end))
            return RefuseMonths(b, "Beginning Post Month Comes After Ending Post Month");
        if (kov::is_no_date(MOD.DATEFROM) != kov::is_no_date(MOD.DATETO) || MOD.DATETO < MOD.DATEFROM)
            return Refuse("Enter Valid Date Range", "?MOD:DATEFROM");
        return RangeAndMaskValid(GLRPTACCT1, GLRPTACCT2, GLRPTMASK, "Invalid Account Range",
                                 "?LOC:GLRPTACCT1");
    }

    void RunReport(RunButton b) {
        // The path from the folder and file as they stand on the window, the ones the run saves.
        UPDATE();
        const std::string csv_path = CsvPath({CSVFOLDER, FILEFORCSV});
        if (!Checks(b)) return;
        if (!NamePdf(b, "CriteriaForGLReport", PDFFileName)) return;
        const module::ReportOutcome out = PrintGeneralLedgerReport(
            GLRPTPM1, GLRPTPM2, GLRPTEXCL.str(), GLRPTACCT1.str(), GLRPTACCT2.str(), GLRPTMASK.str(),
            journal.Flag("JE"), journal.Flag("CR"), journal.Flag("CD"), journal.Flag("JC"),
            journal.Flag("SJ"), journal.Flag("PJ"), journal.Flag("PY"), journal.Flag("IN"),
            journal.Flag("User"), PMSUBTOTALS.str(), b == RunButton::Preview ? "1" : "0", PDFFileName.str(),
            b == RunButton::Pdf ? "Y" : "N", CSVFILE, csv_path);
        if (b == RunButton::Preview) MailPdfIfWritten(true, module::SendPdfForGLReport, out);
        SaveSettings();
        if (b == RunButton::Pdf) MailPdfIfWritten(false, module::SendPdfForGLReport, out);
        window().display();
    }

    void SaveSettings() {
        SaveCriteria(report_ini_, "GLRPT", "EXCL", GLRPTEXCL.clip());
        SaveCriteria(report_ini_, "GLRPT", "PMSUB", PMSUBTOTALS.clip());
        SaveCriteria(report_ini_, "GLRPT", "EMAIL", ::module::GLO.EMAILADDRESS.clip());
        SaveCsvLocation(GeneralLedgerCsv, program_folder_, {CSVFOLDER, FILEFORCSV});
    }
};

} // namespace

} // namespace activity

void CriteriaForGLReport() {
    kov::Window w(activity::CriteriaForGLReportWindow());
    activity::GLWindow ThisWindow(w);
    GLOBALRESPONSE = ThisWindow.RUN();
}
