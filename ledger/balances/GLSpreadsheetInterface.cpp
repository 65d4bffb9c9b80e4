// The window "Spreadsheet Interface": the kind, the account range, the file and the format are
// checked on OK, the export runs (format A or B) and the window closes, however the export
// ended once its file was made; a file that cannot be made leaves the window open as typed. The
// window opens no export file of its own: opening and cancelling it creates nothing.
#include "resources/ledger/GLSpreadsheetInterface.h"
#include "ledger/balances/NetChange.h"
#include "ledger/balances/SpreadsheetExport.h"
#include "ledger/common/CriteriaSettings.h"
#include "ledger/common/CriteriaWindow.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/framework/SELECTFILECLASS.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"

namespace balances {

namespace {

constexpr std::string_view Section = "SIRPT";

class SpreadsheetWindow : public ledger::CriteriaWindow {
public:
    explicit SpreadsheetWindow(kov::Window& w) : CriteriaWindow(w, window_setup()) {}

    kov::Str<20> ACCOUNTTYPE;
    kov::Str<15> ACCOUNTFROM, ACCOUNTTO;
    kov::Str<50> CSVNAME;
    kov::Str<1> OPTION1 = "B";
    std::uint16_t ENDMONTH = 0;

protected:
    static module::WindowSetup window_setup() {
        module::WindowSetup s;
        s.procedure = "GLSpreadsheetInterface";
        s.help_topic = "Spreadsheet_Interface.htm";
        s.close_button = "?Cancel";
        s.sheet = "?Sheet";
        s.menu_level = true;
        // OK, Cancel and Help keep their keys; the look-up and file buttons stay in the order.
        s.navigable_buttons = {"?LookupFrom", "?LookupTo", "?FileButton"};
        return s;
    }

    void set_up() override {
        CriteriaWindow::set_up();
        kov::Window& w = window();
        w.bind("?LOC:ACCOUNTTYPE", kov::FieldRef(ACCOUNTTYPE));
        w.bind("?LOC:ACCOUNTFROM", kov::FieldRef(ACCOUNTFROM));
        w.bind("?LOC:ACCOUNTTO", kov::FieldRef(ACCOUNTTO));
        w.bind("?LOC:CSVNAME", kov::FieldRef(CSVNAME));
        w.bind("?LOC:OPTION1", kov::FieldRef(OPTION1));
        w.bind("?LOC:ENDMONTH", kov::FieldRef(ENDMONTH));
        Select.ADDMASK("CSV Files", "*.CSV");
        Select.DEFAULTFILE = "GLSSFILE.CSV";
    }

    void open_files() override {
        RELATE.GL02.OPEN();
        ACCESS.GL13.USEFILE();
    }
    void close_files() override {
        ACCESS.GL13.CLOSE();
        RELATE.GL02.CLOSE();
    }

    int before_open() override {
        OPTION1 = ledger::read_criteria(ledger::report_ini_name(), Section, "OPTION1", "B");
        CSVNAME = GLO.DATADRV.clip() + "GLSSFILE.CSV";
        ACCOUNTTYPE = "Regular";
        return 0;
    }

    int TAKEFIELDEVENT() override {
        if (is(FIELD(), "?LOC:ACCOUNTFROM")) fill_last(ACCOUNTFROM, ACCOUNTTO, "?LOC:ACCOUNTTO");
        return CriteriaWindow::TAKEFIELDEVENT();
    }

    int TAKEACCEPTED() override {
        const int f = FIELD();
        if (is(f, "?LOC:ACCOUNTFROM")) accept_account(ACCOUNTFROM, "?LOC:ACCOUNTFROM");
        if (is(f, "?LOC:ACCOUNTTO")) accept_account(ACCOUNTTO, "?LOC:ACCOUNTTO");
        if (is(f, "?LookupFrom")) look_up_account(ACCOUNTFROM);
        if (is(f, "?LookupTo")) look_up_account(ACCOUNTTO);
        if (is(f, "?FileButton")) choose_file();
        if (is(f, "?OK")) {
            ok();
            return Level.Notify;
        }
        return CriteriaWindow::TAKEACCEPTED();
    }

private:
    // A chosen name is taken only whole: a cut one would write the file somewhere else.
    void choose_file() {
        UPDATE();
        const std::string chosen = Select.ASK(true);
        if (chosen.empty()) return;
        if (kov::clip(chosen).size() > kov::Str<50>::size()) {
            kov::MESSAGE("The file name is longer than 50 characters.", "Invalid Entry",
                         kov::MessageIcon::Information);
            return;
        }
        CSVNAME = chosen;
        window().display(window().number("?LOC:CSVNAME"));
    }

    bool checks() {
        if (OPTION1 == "A" && !ledger::is_post_month(ENDMONTH))
            return refuse("Invalid Post Month (1-18)", "?LOC:ENDMONTH");
        if (ACCOUNTFROM.blank()) return refuse("Account Range Must be Entered", "?LOC:ACCOUNTFROM");
        if (ACCOUNTTO.blank()) return refuse("Account Range Must be Entered", "?LOC:ACCOUNTTO");
        if (ACCOUNTTO < ACCOUNTFROM) return refuse("Invalid Account Range", "?LOC:ACCOUNTFROM");
        if (CSVNAME.blank()) return refuse("File Name Must be Entered", "?LOC:CSVNAME");
        return true;
    }

    void ok() {
        UPDATE();
        if (!checks()) return;
        SpreadsheetRequest r;
        r.kind = spreadsheet_kind(ACCOUNTTYPE.view());
        r.first = ACCOUNTFROM;
        r.last = ACCOUNTTO;
        r.end_month = ENDMONTH;
        r.file = CSVNAME.clip();
        const ExportEnd end = OPTION1 == "A" ? period_ending_export(r) : periods_export(r);
        if (end == ExportEnd::CreateFailed) {
            // Nothing was exported: the window stays as it was typed, for another name.
            window().select("?LOC:CSVNAME");
            return;
        }
        ledger::save_criteria(ledger::report_ini_name(), Section, "OPTION1", OPTION1.clip());
        SETRESPONSE(kov::RequestCompleted);
        window().post(kov::event::CloseWindow);
    }

    SELECTFILECLASS Select;
};

} // namespace

} // namespace balances

void GLSpreadsheetInterface() {
    kov::Window w(balances::GLSpreadsheetInterfaceWindow());
    balances::SpreadsheetWindow ThisWindow(w);
    GLOBALRESPONSE = ThisWindow.RUN();
}
