// The windows "Net Change Report" and "Running Balance Report": one window, two instances. The
// kind, the accounts or a mask and the CSV file are chosen, checked, and the report run to the
// previewer, the printer or a PDF file; the exclusion and the CSV names are saved after every
// run that passed the checks, and the window stays open.
#include "resources/ledger/CriteriaForNetChgReport.h"
#include "common/ReportFileName.h"
#include "ledger/balances/NetChange.h"
#include "ledger/common/AccountSelection.h"
#include "ledger/common/CriteriaSettings.h"
#include "ledger/common/CriteriaWindow.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"

namespace balances {

namespace {

using PrintProcedure = decltype(&PrintNetChgRpt);

// Everything that differs between the two windows; the one window class reads all of it through
// i_.
struct CriteriaInstance {
    const char* procedure;
    const char* help_topic;
    const char* section; // of the report INI file
    ledger::CsvReportKeys csv;
    MonthColumnsCriteriaNames names;
    // Builds the kov::Window that run_criteria hands to the window class.
    const kov::WindowDecl& (*layout)();
    // Typed from PrintNetChgRpt, so the running-balance print must take the same arguments in the
    // same order.
    PrintProcedure print;
};

// Net change: its own procedure, help topic, INI section, CSV keys, control names, layout and
// print.
const CriteriaInstance NetChangeCriteria{
    "CriteriaForNetChgReport", "~Net_Change_Report.htm",       "NCRPT",        ledger::NetChangeCsv,
    NetChangeCriteriaNames,    &CriteriaForNetChgReportWindow, &PrintNetChgRpt};
// Running balance: the same shape as above, with each member its own.
const CriteriaInstance RunningBalanceCriteria{
    "CriteriaForRunningBalanceRpt", "Running_Balance.htm",       "RBRPT",
    ledger::RunningBalanceCsv,      RunningBalanceCriteriaNames, &CriteriaForRunningBalanceRptWindow,
    &PrintRunningBalanceRpt};

const std::vector<std::string> CsvControls{"?LOC:CSVFOLDER", "?LOC:FILEFORCSV", "?FolderButton"};

class MonthColumnsCriteria : public ledger::CriteriaWindow {
public:
    MonthColumnsCriteria(kov::Window& w, const CriteriaInstance& instance)
        : CriteriaWindow(w, window_setup(instance)), i_(instance) {}

    // The account kind starts as "Current" at each opening; checks refuses it blank.
    kov::Str<19> ACCTS;
    kov::Str<1> EXCLZERO = "Y";
    kov::Str<15> acct1, acct2, MASK;
    std::uint16_t CSVFILE = 0;
    kov::Str<80> CSVFOLDER;
    kov::Str<20> FILEFORCSV;
    kov::Str<40> PRINTERNAME;
    kov::Str<60> PDFFileName;

protected:
    static module::WindowSetup window_setup(const CriteriaInstance& i) {
        module::WindowSetup s;
        s.procedure = i.procedure;
        s.help_topic = i.help_topic;
        s.close_button = "?Cancel";
        s.menu_level = true;
        return s;
    }
    // Turns a control name into its window id: "X" becomes "?X".
    std::string id(const char* name) const { return std::string("?") + name; }

    void set_up() override {
        CriteriaWindow::set_up();
        kov::Window& w = window();
        bind_printer_line(PRINTERNAME);
        w.bind(id(i_.names.kind), kov::FieldRef(ACCTS));
        w.bind(id(i_.names.exclude), kov::FieldRef(EXCLZERO));
        w.bind(id(i_.names.acct1), kov::FieldRef(acct1));
        w.bind(id(i_.names.acct2), kov::FieldRef(acct2));
        w.bind(id(i_.names.mask), kov::FieldRef(MASK));
        bind_csv(CSVFILE, CSVFOLDER, FILEFORCSV);
    }

    void open_files() override { RELATE.GL02.OPEN(); }
    void close_files() override {
        close_company_file();
        RELATE.GL02.CLOSE();
    }

    // LoadCriteriaSettings, then the values every opening starts from.
    int before_open() override {
        // Only EXCL and the CSV location outlast a closing; the kind, the range, the mask and the
        // CSV choice are reset below.
        report_ini_ = ledger::report_ini_name();
        EXCLZERO = ledger::read_criteria(report_ini_, i_.section, "EXCL", "Y");
        program_folder_ = ledger::program_folder();
        const ledger::CsvLocation l = ledger::load_csv_location(i_.csv, program_folder_);
        CSVFOLDER = l.folder;
        FILEFORCSV = l.file;
        ACCTS = "Current";
        acct1 = acct2 = "";
        MASK = ledger::NoMask;
        CSVFILE = 0;
        return 0;
    }

    void after_open() override {
        open_company_file();
        window().display();
    }

    int TAKEFIELDEVENT() override {
        const int f = FIELD();
        // The account ids come from the instance, but the CSV ids are the same for both windows.
        if (is(f, id(i_.names.acct1))) fill_last(acct1, acct2, id(i_.names.acct2));
        if (is(f, "?LOC:CSVFILE")) enable_csv(CSVFILE == 1, CsvControls);
        return CriteriaWindow::TAKEFIELDEVENT();
    }

    int TAKEACCEPTED() override {
        const int f = FIELD();
        take_account_fields(f, acct1, acct2, id(i_.names.acct1), id(i_.names.acct2));
        if (is(f, "?FolderButton")) choose_folder(CSVFOLDER, "?LOC:CSVFOLDER");
        take_run_buttons(f, [this](RunButton b) { run_report(b); });
        return CriteriaWindow::TAKEACCEPTED();
    }

private:
    bool checks() {
        // Two blank ends compare equal and pass. A last account below the first is refused, with
        // focus on the last.
        if (acct2 < acct1) return refuse("Invalid Account Number Range", id(i_.names.acct2));
        // A range and a mask together are refused; either one alone passes, as do a blank range
        // and NoMask together.
        if ((!acct1.blank() || !acct2.blank()) && !ledger::is_no_mask(MASK))
            return refuse("You Cannot Have Both an Account Range and a Mask", id(i_.names.acct1));
        if (ACCTS.blank()) {
            // Shown as a message only, with no control selected, unlike the refusals above.
            kov::MESSAGE("You Must Select An Account Type");
            return false;
        }
        return true;
    }

    void run_report(RunButton b) {
        // The values on the screen first: a path made before them could send the file elsewhere.
        UPDATE();
        const std::string csv_path = ledger::location_path({CSVFOLDER, FILEFORCSV});
        if (!checks()) return;
        if (!name_pdf(b, i_.procedure, PDFFileName)) return;
        // 1 previews; "Y" only for the PDF button, so the printer gets "N".
        i_.print(ACCTS.str(), acct1.str(), acct2.str(), MASK.str(), EXCLZERO.str(),
                 b == RunButton::Preview ? 1 : 0, PDFFileName.str(), b == RunButton::Pdf ? "Y" : "N", CSVFILE,
                 csv_path);
        // SaveCriteriaSettings
        ledger::save_criteria(report_ini_, i_.section, "EXCL", EXCLZERO.clip());
        // Both settings are saved after every run that passed the checks and got a PDF name,
        // whatever the report did.
        ledger::save_csv_location(i_.csv, program_folder_, {CSVFOLDER, FILEFORCSV});
        window().display();
    }

    // A reference: the instance must outlive the window. Both instances are namespace-scope
    // constants.
    const CriteriaInstance& i_;
    std::string report_ini_, program_folder_;
};

// One window and one window class for either report; the instance decides which.
void run_criteria(const CriteriaInstance& instance) {
    kov::Window w(instance.layout());
    MonthColumnsCriteria ThisWindow(w, instance);
    GLOBALRESPONSE = ThisWindow.RUN();
}

} // namespace

} // namespace balances

// Net change.
void CriteriaForNetChgReport() {
    balances::run_criteria(balances::NetChangeCriteria);
}

// Running balance.
void CriteriaForRunningBalanceRpt() {
    balances::run_criteria(balances::RunningBalanceCriteria);
}
