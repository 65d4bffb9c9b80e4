// The window "Working Trial Balance Report": what the working trial balance prints, checked and
// run to the previewer, the printer or a PDF file. The exclusion is saved after each run that
// passed the checks; everything else starts afresh at each opening.
#include "resources/ledger/CriteriaForWorkingTrialBalance.h"
#include "common/ReportFileName.h"
#include "ledger/activity/AccountSelection.h"
#include "ledger/activity/CriteriaSettings.h"
#include "ledger/activity/CriteriaWindow.h"
#include "ledger/balances/TrialBalanceRules.h"
#include "ledger/balances/TrialBalances.h"
#include "platform/global/Files.h"
#include "platform/global/Globals.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"
#include "resources/ledger/LedgerCriteriaControls.h"

namespace balances {

namespace {

using activity::JournalBoxes;

constexpr std::string_view Section = "WTBRPT";

class WorkingTrialWindow : public activity::CriteriaWindow {
public:
    explicit WorkingTrialWindow(kov::Window& w) : CriteriaWindow(w, Setup()) {}

    std::uint16_t WORKINGPM = 0, PRINTYEAR = 0;
    kov::Str<1> EXCLUDEZERO = "Y";
    kov::Str<15> WorkingAcct1, WorkingAcct2, WORKINGMASK;
    std::array<kov::Str<1>, 9> journal{}; // in the window's order (JournalBoxes)
    kov::Str<40> PRINTERNAME;
    kov::Str<60> PDFFileName;
    std::string report_ini_;

protected:
    static module::WindowSetup Setup() {
        module::WindowSetup s;
        s.procedure = "CriteriaForWorkingTrialBalance";
        s.help_topic = "Working_Trial_Balance_Report.HTM";
        s.close_button = "?Cancel";
        s.first_field = "?LOC:WORKINGPM";
        s.menu_level = true;
        return s;
    }

    std::string Journal(std::string_view code) const {
        for (std::size_t i = 0; i < JournalBoxes.size(); ++i)
            if (std::string_view(JournalBoxes[i]) == code) return journal[i].str();
        return "0";
    }

    void set_up() override {
        CriteriaWindow::set_up();
        kov::Window& w = window();
        PRINTERNAME = PrinterLine();
        w.bind("?LOC:PRINTERNAME", kov::FieldRef(PRINTERNAME));
        w.bind("?LOC:WORKINGPM", kov::FieldRef(WORKINGPM));
        w.bind("?LOC:PRINTYEAR", kov::FieldRef(PRINTYEAR));
        w.bind("?LOC:EXCLUDEZERO", kov::FieldRef(EXCLUDEZERO));
        w.bind("?LOC:WorkingAcct1", kov::FieldRef(WorkingAcct1));
        w.bind("?LOC:WorkingAcct2", kov::FieldRef(WorkingAcct2));
        w.bind("?LOC:WORKINGMASK", kov::FieldRef(WORKINGMASK));
        for (std::size_t i = 0; i < JournalBoxes.size(); ++i)
            w.bind("?LOC:WORKING" + std::string(JournalBoxes[i]), kov::FieldRef(journal[i]));
    }

    // GL04 is open as long as the window is.
    void open_files() override {
        RELATE.GL02.OPEN();
        RELATE.GL04.OPEN();
    }
    void close_files() override {
        RELATE.GL04.CLOSE();
        RELATE.GL02.CLOSE();
    }

    int before_open() override {
        report_ini_ = activity::ReportIniName();
        EXCLUDEZERO = activity::ReadCriteria(report_ini_, Section, "EXCL", "Y");
        WORKINGMASK = activity::NoMask;
        WORKINGPM = static_cast<std::uint16_t>(kov::month_of(kov::today()));
        PRINTYEAR = static_cast<std::uint16_t>(kov::year_of(kov::today()));
        WorkingAcct1 = WorkingAcct2 = "";
        for (auto& j : journal)
            j = "";
        return 0;
    }

    void after_open() override {
        if (ACCESS.GL04.TRYFETCHFIRST() != 0) ACCESS.GL04.CLEAR();
    }

    int TAKEFIELDEVENT() override {
        if (FIELD() == Control("?LOC:WorkingAcct1"))
            FillLast(WorkingAcct1, WorkingAcct2, "?LOC:WorkingAcct2");
        return CriteriaWindow::TAKEFIELDEVENT();
    }

    int TAKEACCEPTED() override {
        const int f = FIELD();
        if (f == Control("?LOC:WORKINGPM") && !PostMonthValid(WORKINGPM)) {
            ShowPostMonthNotValid(WORKINGPM);
            window().select("?LOC:WORKINGPM");
            window().control("?LOC:WORKINGPM").changed = true;
            return Level.Notify;
        }
        if (f == Control("?LOC:WorkingAcct1")) AcceptAccount(WorkingAcct1, "?LOC:WorkingAcct1");
        if (f == Control("?LOC:WorkingAcct2")) AcceptAccount(WorkingAcct2, "?LOC:WorkingAcct2");
        if (f == Control("?LookupAcct1")) LookUpAccount(WorkingAcct1, "?LOC:WorkingAcct1");
        if (f == Control("?LookupAcct2")) LookUpAccount(WorkingAcct2, "?LOC:WorkingAcct2");
        if (f == Control("?Print")) RunReport(Button::Print);
        if (f == Control("?Preview")) RunReport(Button::Preview);
        if (f == Control("?PDF")) RunReport(Button::Pdf);
        return CriteriaWindow::TAKEACCEPTED();
    }

private:
    enum class Button { Print, Preview, Pdf };

    bool Refuse(const std::string& text, const char* focus) {
        kov::MESSAGE(text, "Invalid Entry", kov::MessageIcon::Information);
        window().select(focus);
        return false;
    }

    bool Checks() {
        // A post month outside 1-18 never reaches the report, however it got into the field.
        if (!PostMonthValid(WORKINGPM))
            return Refuse("Post Month " + std::to_string(WORKINGPM) + " is Not Valid.", "?LOC:WORKINGPM");
        if (WorkingAcct1 > WorkingAcct2) return Refuse("Invalid Account Range", "?LOC:WorkingAcct1");
        if ((!WorkingAcct1.blank() || !WorkingAcct2.blank()) && !activity::IsNoMask(WORKINGMASK))
            return Refuse("Cannot Have Both a Mask and a Range", "?LOC:WorkingAcct1");
        if (EXCLUDEZERO != "Y" && EXCLUDEZERO != "N")
            return Refuse("Enter Y or N for Excluding Zero Accounts", "?LOC:EXCLUDEZERO");
        return true;
    }

    void RunReport(Button b) {
        UPDATE();
        if (!Checks()) return;
        if (b != Button::Print) {
            module::ReportFileName names("CriteriaForWorkingTrialBalance");
            names.GetTodayDateParts();
            if (names.MakePdfFileName(PDFFileName) != 0) return;
        }
        PrintWorkingTrialBalance(WORKINGPM, EXCLUDEZERO.str(), WorkingAcct1.str(), WorkingAcct2.str(),
                                 WORKINGMASK.str(), Journal("JE"), Journal("CR"), Journal("CD"),
                                 Journal("IN"), Journal("PY"), Journal("SJ"), Journal("PJ"), Journal("JC"),
                                 Journal("User"), b == Button::Preview ? 1 : 0, PRINTYEAR, PDFFileName.str(),
                                 b == Button::Pdf ? "Y" : "N");
        activity::SaveCriteria(report_ini_, Section, "EXCL", EXCLUDEZERO.clip());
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
