// The window "Posted Journal Entry Detail Report": the order and the selection of the posted
// journal-entry detail report, its CSV file, and Print, Preview or PDF. It stays open after each
// run; the order and the CSV folder and file come back the next time it opens.
#include "resources/ledger/CriteriaForPostedJEDetail.h"
#include "common/CALENDARBRESK.h"
#include "common/LibraryGlobals.h"
#include "ledger/activity/ModuleVariables.h"
#include "ledger/activity/PostedJEDetail.h"
#include "ledger/common/AccountSelection.h"
#include "ledger/common/CriteriaSettings.h"
#include "ledger/common/CriteriaWindow.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"
#include "resources/ledger/LedgerCriteriaControls.h"

namespace activity {

namespace {

// The CSV folder field, file-name field and folder button. TAKEFIELDEVENT enables them only while
// the "?MOD:CSVFILE" box holds 1.
const std::vector<std::string> CsvControls{"?MOD:CSVFOLDER", "?MOD:FILEFORCSV", "?FolderButton"};

// The criteria window of the posted journal-entry detail report. LOC holds the criteria that
// run_report hands to PrintPostedJEDetailRpt, while the CSV choice and the amount live in MOD and
// GLO.
class PostedJEWindow : public ledger::CriteriaWindow {
public:
    explicit PostedJEWindow(kov::Window& w) : ledger::CriteriaWindow(w, window_setup()) {}

    // Reset at every open by before_open, and refilled by binding and by LoadCriteriaSettings.
    PostedJECriteria LOC;
    kov::Str<40> PRINTERNAME;
    // Filled by name_pdf and kept across runs while the window stays open.
    kov::Str<60> PDFFileName;
    // Set by LoadCriteriaSettings and reused by SaveCriteriaSettings, so a run saves to the same
    // settings file the window read at open.
    std::string report_ini_;
    // Set together with report_ini_, for the CSV location saved and loaded per program folder.
    std::string program_folder_;

protected:
    // Static because the constructor passes its result to the base class before the object exists.
    static module::WindowSetup window_setup() {
        module::WindowSetup s;
        s.procedure = "CriteriaForPostedJEDetail";
        s.help_topic = "Posted_Journal_Entry_Detail_Report.htm";
        s.close_button = "?Cancel";
        s.first_field = "?LOC:PostedJEOrder";
        s.navigable_buttons = {"?LookupExcl1", "?LookupExcl2", "?CalDate1", "?CalDate2"};
        s.menu_level = true;
        return s;
    }

    // Calls the base set_up first, then binds each control id to its field, so UPDATE and display
    // move values between the window and LOC, MOD and GLO.
    void set_up() override {
        ledger::CriteriaWindow::set_up();
        kov::Window& w = window();
        bind_printer_line(PRINTERNAME);
        w.bind("?LOC:PostedJEOrder", kov::FieldRef(LOC.PostedJEOrder));
        w.bind("?LOC:PostedJEAcct1", kov::FieldRef(LOC.PostedJEAcct1));
        w.bind("?LOC:PostedJEAcct2", kov::FieldRef(LOC.PostedJEAcct2));
        w.bind("?LOC:ExclAcct1", kov::FieldRef(LOC.ExclAcct1));
        w.bind("?LOC:ExclAcct2", kov::FieldRef(LOC.ExclAcct2));
        w.bind("?LOC:PostedJEMask", kov::FieldRef(LOC.PostedJEMask));
        w.bind("?LOC:PostedJEDate1", kov::FieldRef(LOC.PostedJEDate1));
        w.bind("?LOC:PostedJEDate2", kov::FieldRef(LOC.PostedJEDate2));
        w.bind("?LOC:PostedJEPM1", kov::FieldRef(LOC.PostedJEPM1));
        w.bind("?LOC:PostedJEPM2", kov::FieldRef(LOC.PostedJEPM2));
        w.bind("?LOC:PostedJEBatch", kov::FieldRef(LOC.PostedJEBatch));
        w.bind("?LOC:PostedJEDesc", kov::FieldRef(LOC.PostedJEDesc));
        w.bind("?GLO:PostedJEAmt", kov::FieldRef(::module::GLO.PostedJEAmt));
        w.bind("?MOD:CSVFILE", kov::FieldRef(MOD.CSVFILE));
        w.bind("?MOD:CSVFOLDER", kov::FieldRef(MOD.CSVFOLDER));
        w.bind("?MOD:FILEFORCSV", kov::FieldRef(MOD.FILEFORCSV));
        // These flags must follow the order of ledger::JournalBoxes and number at least as many,
        // because the loop pairs box i with flags[i] and names its control "?LOC:PostedJE" plus
        // the box name.
        kov::Str<1>* flags[] = {&LOC.PostedJEJE, &LOC.PostedJESJ, &LOC.PostedJECR,
                                &LOC.PostedJEPJ, &LOC.PostedJECD, &LOC.PostedJEPY,
                                &LOC.PostedJEJC, &LOC.PostedJEIN, &LOC.PostedJEUser};
        for (std::size_t i = 0; i < ledger::JournalBoxes.size(); ++i)
            w.bind("?LOC:PostedJE" + std::string(ledger::JournalBoxes[i]), kov::FieldRef(*flags[i]));
    }

    void open_files() override {
        RELATE.GL02.OPEN();
        RELATE.GL04.OPEN();
    }
    // Closes the files in the reverse order of open_files.
    void close_files() override {
        RELATE.GL04.CLOSE();
        RELATE.GL02.CLOSE();
    }

    // Resets LOC first, so only what LoadCriteriaSettings reads back survives from an earlier
    // open. The mask, the amount and the CSV box start over every time.
    int before_open() override {
        LOC = PostedJECriteria{};
        LoadCriteriaSettings();
        LOC.PostedJEMask = ledger::NoMask;
        ::module::GLO.PostedJEAmt = kov::Num(0);
        MOD.CSVFILE = 0;
        return 0;
    }

    int TAKEWINDOWEVENT() override {
        // Reads the company when the window opens, before the base class handles that event.
        if (EVENT() == kov::event::OpenWindow) read_company();
        return ledger::CriteriaWindow::TAKEWINDOWEVENT();
    }

    // The account range copies run before the base handling, and the date and post-month copies
    // after it. For example, with Date1 set and Date2 still 0, Date2 takes Date1 and is
    // redisplayed.
    int TAKEFIELDEVENT() override {
        const int f = FIELD();
        if (is(f, "?LOC:PostedJEAcct1"))
            fill_last(LOC.PostedJEAcct1, LOC.PostedJEAcct2, "?LOC:PostedJEAcct2");
        if (is(f, "?LOC:ExclAcct1")) fill_last(LOC.ExclAcct1, LOC.ExclAcct2, "?LOC:ExclAcct2");
        // Keeps the CSV folder, file and button enabled only while the box is 1.
        if (is(f, "?MOD:CSVFILE")) enable_csv(MOD.CSVFILE == 1, CsvControls);
        const int rc = ledger::CriteriaWindow::TAKEFIELDEVENT();
        if (is(f, "?LOC:PostedJEDate1") && LOC.PostedJEDate1 != 0 && LOC.PostedJEDate2 == 0) {
            LOC.PostedJEDate2 = LOC.PostedJEDate1;
            window().display(window().number("?LOC:PostedJEDate2"));
        }
        // Only a month the field takes goes on into "through": a refused one stays where it was typed.
        if (is(f, "?LOC:PostedJEPM1") && ledger::is_post_month(LOC.PostedJEPM1) && LOC.PostedJEPM2 == 0) {
            LOC.PostedJEPM2 = LOC.PostedJEPM1;
            window().display(window().number("?LOC:PostedJEPM2"));
        }
        return rc;
    }

    // Comparing id against a std::string_view compares the text, not the pointer. Returning
    // Level.Benign keeps the base class from handling the rejected date.
    int TAKEREJECTED() override {
        // A typed text that is no date: the calendar offers one.
        for (const char* id : {"?LOC:PostedJEDate1", "?LOC:PostedJEDate2"})
            if (is(FIELD(), id)) {
                ask_date(id == std::string_view("?LOC:PostedJEDate1") ? LOC.PostedJEDate1 : LOC.PostedJEDate2,
                         id);
                return Level.Benign;
            }
        return ledger::CriteriaWindow::TAKEREJECTED();
    }

    // Steps in order: account lookups and checks, the calendar buttons, empty dates, the
    // post-month limit, the folder button, the run buttons, then the base class. A lookup button
    // or a refused month returns before the later steps.
    int TAKEACCEPTED() override {
        const int f = FIELD();
        struct AccountField {
            const char* field;
            const char* lookup;
            kov::Str<15>* value;
        };
        // Pairs each account field with its lookup button and the LOC value both act on.
        const AccountField accounts[] = {{"?LOC:PostedJEAcct1", "?LookupAcct1", &LOC.PostedJEAcct1},
                                         {"?LOC:PostedJEAcct2", "?LookupAcct2", &LOC.PostedJEAcct2},
                                         {"?LOC:ExclAcct1", "?LookupExcl1", &LOC.ExclAcct1},
                                         {"?LOC:ExclAcct2", "?LookupExcl2", &LOC.ExclAcct2}};
        for (const AccountField& a : accounts) {
            // A lookup button ends the event at once, so none of the later steps run for it.
            if (is(f, a.lookup)) {
                look_up_account(*a.value);
                return Level.Benign;
            }
            if (is(f, a.field)) accept_account(*a.value, a.field);
        }
        // UPDATE first, so the calendar opens on the date as currently typed rather than on the
        // last bound value.
        if (is(f, "?CalDate1") || is(f, "?CalDate2")) {
            UPDATE();
            const bool first = is(f, "?CalDate1");
            ask_date(first ? LOC.PostedJEDate1 : LOC.PostedJEDate2,
                     first ? "?LOC:PostedJEDate1" : "?LOC:PostedJEDate2");
        }
        // Accepting a date field left at 0 opens the calendar on it.
        if (is(f, "?LOC:PostedJEDate1") && LOC.PostedJEDate1 == 0)
            ask_date(LOC.PostedJEDate1, "?LOC:PostedJEDate1");
        if (is(f, "?LOC:PostedJEDate2") && LOC.PostedJEDate2 == 0)
            ask_date(LOC.PostedJEDate2, "?LOC:PostedJEDate2");
        // A month above ledger::LastPostMonth is refused with a message. The field gets the focus
        // back, is marked changed, and Level.Notify skips the run buttons and the base class.
        for (auto [id, value] : {std::pair{"?LOC:PostedJEPM1", &LOC.PostedJEPM1},
                                 std::pair{"?LOC:PostedJEPM2", &LOC.PostedJEPM2}})
            if (is(f, id) && *value > ledger::LastPostMonth) {
                kov::MESSAGE("Post Month " + std::to_string(*value) + " is Not Valid.", "Invalid Entry",
                             kov::MessageIcon::Information);
                window().select(id);
                window().control(id).changed = true;
                return Level.Notify;
            }
        if (is(f, "?FolderButton")) choose_folder(MOD.CSVFOLDER, "?MOD:CSVFOLDER");
        // Calls run_report for whichever run button was pressed.
        take_run_buttons(f, [this](RunButton b) { run_report(b); });
        return ledger::CriteriaWindow::TAKEACCEPTED();
    }

private:
    // CALENDARVORNEX returns the chosen date, or 0 when none is chosen. On 0 the date stays as it
    // was and the focus goes back to its field.
    void ask_date(std::int32_t& date, const char* id) {
        if (const std::int32_t chosen = ZT::CALENDARVORNEX(date)) {
            date = chosen;
            window().display();
        } else {
            window().select(id);
        }
    }

    // The order comes from section "PJEDTL", key "ORDER", defaulting to "Account Number". Any
    // stored text that posted_je_order_number maps to 0 is replaced by "Account Number". The CSV
    // folder and file come from the location saved for this program folder.
    void LoadCriteriaSettings() {
        report_ini_ = ledger::report_ini_name();
        LOC.PostedJEOrder = ledger::read_criteria(report_ini_, "PJEDTL", "ORDER", "Account Number");
        if (posted_je_order_number(LOC.PostedJEOrder.view()) == 0) LOC.PostedJEOrder = "Account Number";
        program_folder_ = ledger::program_folder();
        const ledger::CsvLocation l = ledger::load_csv_location(ledger::PostedDetailCsv, program_folder_);
        MOD.CSVFOLDER = l.folder;
        MOD.FILEFORCSV = l.file;
    }

    void SaveCriteriaSettings() {
        ledger::save_criteria(report_ini_, "PJEDTL", "ORDER", LOC.PostedJEOrder.clip());
        ledger::save_csv_location(ledger::PostedDetailCsv, program_folder_, {MOD.CSVFOLDER, MOD.FILEFORCSV});
    }

    // Shows the message with no icon when the caption is empty, and moves the focus only when
    // focus is non-empty. It always returns false, so checks can return its result.
    bool refuse(const char* text, const char* caption, const char* focus) {
        kov::MESSAGE(text, caption, *caption ? kov::MessageIcon::Information : kov::MessageIcon::None);
        if (*focus) window().select(focus);
        return false;
    }

    // Stops at the first failed rule, so each run shows at most one message. Blank-to-blank
    // accounts pass, because blank > blank is false. A mask other than the no-mask value is
    // refused together with any account range. Post months must be both 0 or both set: 3 to 0 asks
    // for an ending month, and 5 to 3 is refused.
    bool checks() {
        if (LOC.PostedJEOrder.blank()) return refuse("You Must Select an Order for Report", "", "");
        if (LOC.PostedJEAcct1 > LOC.PostedJEAcct2)
            return refuse("Invalid Account Number Range", "Invalid Entry", "?LOC:PostedJEAcct1");
        if ((!LOC.PostedJEAcct1.blank() || !LOC.PostedJEAcct2.blank()) &&
            !ledger::is_no_mask(LOC.PostedJEMask))
            return refuse("Cannot Have Both a Mask and a Range", "Invalid Entry", "?LOC:PostedJEAcct1");
        // A from-date with a through-date of 0 is refused here, unless TAKEFIELDEVENT already
        // copied it across.
        if (LOC.PostedJEDate1 > LOC.PostedJEDate2)
            return refuse("Invalid Date Range", "Invalid Entry", "?LOC:PostedJEDate1");
        if (LOC.PostedJEPM1 != 0 && LOC.PostedJEPM2 == 0)
            return refuse("You Must Enter an Ending Post Month", "", "");
        if (LOC.PostedJEPM1 == 0 && LOC.PostedJEPM2 != 0)
            return refuse("You Must Enter a Beginning Post Month", "", "");
        if (LOC.PostedJEPM1 > LOC.PostedJEPM2)
            return refuse("Ending Post Month is Greater Than Beginning Post Month", "Invalid Entry",
                          "?LOC:PostedJEPM1");
        return true;
    }

    // UPDATE pulls the window's values first. CSVPath is composed before checks, so a refused run
    // still sets it. Settings are saved only after checks and name_pdf both pass, and the window
    // is redisplayed after the report returns because it stays open.
    void run_report(RunButton button) {
        // The path from the folder and file as they stand on the window, the ones the run saves.
        UPDATE();
        MOD.CSVPath = ledger::location_path({MOD.CSVFOLDER, MOD.FILEFORCSV});
        if (!checks()) return;
        // Print keeps the name of the last Preview or PDF run; the report does not use it.
        if (!name_pdf(button, "CriteriaForPostedJEDetail", PDFFileName)) return;
        SaveCriteriaSettings();
        PrintPostedJEDetailRpt(LOC,
                               {button == RunButton::Preview, button == RunButton::Pdf, PDFFileName.str()});
        window().display();
    }
};

} // namespace

} // namespace activity

// Builds the window from its resource, runs it, and stores the result in GLOBALRESPONSE.
void CriteriaForPostedJEDetail() {
    kov::Window w(activity::CriteriaForPostedJEDetailWindow());
    activity::PostedJEWindow ThisWindow(w);
    GLOBALRESPONSE = ThisWindow.RUN();
}
