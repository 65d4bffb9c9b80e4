#include "purchasing/inquiry/CriteriaForReprintOrEmailPORange.h"

#include "common/CodeFields.h"
#include "common/LibraryGlobals.h"
#include "common/ReportFileName.h"
#include "common/WindowFrame.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/framework/CALENDARCLASS.h"
#include "platform/output/Printer.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Window.h"
#include "platform/siblings/Siblings.h"
#include "purchasing/common/UserActionLog.h"
#include "purchasing/inquiry/BrowsePO03PurchaseOrdersForInquiry.h"
#include "purchasing/inquiry/EmailPdfsByVendor.h"
#include "purchasing/inquiry/EmailPurOrderConfirmationsWindow.h"
#include "purchasing/inquiry/InquiryPrintProcedures.h"
#include "purchasing/inquiry/ModuleVariables.h"
#include "purchasing/inquiry/RangeWalk.h"
#include "purchasing/inquiry/SmtpPassword.h"
#include "purchasing/printing/PrintModule.h"
#include "resources/purchasing/CriteriaForReprintOrEmailPORange.h"

#include <string>
#include <vector>

namespace inquiry {

namespace {

constexpr const char* MissingData = "Missing Data";
constexpr const char* WindowName = "CriteriaForReprintOrEmailPORange";

// A typed code, its look-up button, the numbered look-up that offers the codes on file and the
// variable it is typed into.
enum class CodeKind { Vendor, PO, Smtp };
struct CodeField {
    const char* field;
    const char* button;
    int lookup;
    CodeKind kind;
    std::string (*code)();                  // the clipped value
    void (*store)(const std::string& code); // puts a chosen code
};
constexpr CodeField CodeFields[] = {
    {"?MOD:VENDORFROM", "?LookupVendorFrom", 1, CodeKind::Vendor, [] { return MOD.VENDORFROM.clip(); },
     [](const std::string& code) { MOD.VENDORFROM = code; }},
    {"?MOD:VENDORTO", "?LookupVendorTo", 2, CodeKind::Vendor, [] { return MOD.VENDORTO.clip(); },
     [](const std::string& code) { MOD.VENDORTO = code; }},
    {"?MOD:POFROM", "?LookupPOFrom", 3, CodeKind::PO, [] { return MOD.POFROM.clip(); },
     [](const std::string& code) { MOD.POFROM = code; }},
    {"?MOD:POTO", "?LookupPOTo", 4, CodeKind::PO, [] { return MOD.POTO.clip(); },
     [](const std::string& code) { MOD.POTO = code; }},
    {"?GLO:SMTPCODE", "?LookupSmtp", 5, CodeKind::Smtp, [] { return module::GLO.SMTPCODE.clip(); },
     [](const std::string& code) { module::GLO.SMTPCODE = code; }},
};

enum class Run { Print, Preview, Pdf };

bool action_is_email() {
    return kov::upper(MOD.ACTIONTOTAKE.clip()) == "EMAIL";
}

class RangeWindow : public module::WindowFrame {
public:
    explicit RangeWindow(kov::Window& w) : WindowFrame(w, setup()) {}

protected:
    static module::WindowSetup setup() {
        module::WindowSetup s;
        s.procedure = WindowName;
        s.help_topic = "ReprintEmailPOs.htm";
        s.close_button = "?Cancel";
        s.first_field = "?MOD:ACTIONTOTAKE";
        s.navigable_buttons = {"?LookupVendorFrom", "?LookupVendorTo", "?LookupPOFrom", "?LookupPOTo",
                               "?CalendarFrom",     "?CalendarTo",     "?LookupSmtp",   "?Align"};
        return s;
    }

    void set_up() override {
        kov::Window& w = window();
        w.bind("?MOD:ACTIONTOTAKE", kov::FieldRef(MOD.ACTIONTOTAKE));
        w.bind("?MOD:VENDORFROM", kov::FieldRef(MOD.VENDORFROM));
        w.bind("?MOD:VENDORTO", kov::FieldRef(MOD.VENDORTO));
        w.bind("?MOD:POFROM", kov::FieldRef(MOD.POFROM));
        w.bind("?MOD:POTO", kov::FieldRef(MOD.POTO));
        w.bind("?MOD:PODATEFROM", kov::FieldRef(MOD.PODATEFROM));
        w.bind("?MOD:PODATETO", kov::FieldRef(MOD.PODATETO));
        w.bind("?MOD:BODY", kov::FieldRef(MOD.BODY));
        w.bind("?GLO:USESMTP", kov::FieldRef(module::GLO.USESMTP));
        w.bind("?GLO:SMTPCODE", kov::FieldRef(module::GLO.SMTPCODE));
        w.bind("?GLO:USERPASSWORD", kov::FieldRef(module::GLO.USERPASSWORD));
        w.bind("?MOD:POMSG", kov::FieldRef(MOD.POMSG));
        auto cormast = [] { kov_exports_CORMAST()->call<void()>("BROWSEAP02VENDORFORINQUIRY"); };
        auto inquiry = [] { BrowsePO03PurchaseOrdersForInquiry(); };
        SETRUNTABLE({cormast, cormast, inquiry, inquiry,
                     [] { kov_exports_FENWORK()->call<void()>("BROWSESMTP01SETTINGS"); }});
    }

    void open_files() override {
        for (RELATIONMANAGER* f : {&RELATE.AP02VENDOR, &RELATE.KOVUSERS, &RELATE.KOVUSERACTIONS,
                                   &RELATE.PO01POCompany, &RELATE.SMTPSETTINGS})
            f->OPEN();
        ACCESS.PO03POHEADER.USEFILE();
        FILESOPENED = true;
    }
    void close_files() override {
        for (RELATIONMANAGER* f : {&RELATE.AP02VENDOR, &RELATE.KOVUSERS, &RELATE.KOVUSERACTIONS,
                                   &RELATE.PO01POCompany, &RELATE.SMTPSETTINGS})
            f->CLOSE();
        ACCESS.PO03POHEADER.CLOSE();
    }

    int before_open() override {
        // The ranges and the text live while the window is open; each opening starts afresh.
        MOD.VENDORFROM = "";
        MOD.VENDORTO = "";
        MOD.POFROM = "";
        MOD.POTO = "";
        MOD.PODATEFROM = 0;
        MOD.PODATETO = 0;
        MOD.BODY = "";
        MOD.ACTIONTOTAKE = "REPRINT";
        module::GLO.USESMTP = "N";
        if (ACCESS.PO01POCompany.TRYFETCHFIRST() != 0) ACCESS.PO01POCompany.CLEAR();
        company_ = POCO;
        if (!company_.DefaultPOMessage.blank()) MOD.POMSG = company_.DefaultPOMessage.view();
        return 0;
    }

    void after_open() override {
        kov::Window& w = window();
        // Form B has no PDF and no alignment; every other type prints form A.
        const bool form_b = prints_form_b();
        w.hide(w.number("?PDF"), form_b);
        w.hide(w.number("?Align"), form_b);
        w.hide(w.number("?Preview"), false);
        show_action();
        w.display();
    }

public:
    int TAKEEVENT() override {
        // The SMTP code's settings record is looked at on every event of its field, first.
        if (is(FIELD(), "?GLO:SMTPCODE")) {
            window().update(FIELD());
            if (take_smtp_code()) window().display(control("?GLO:USERPASSWORD"));
        }
        return WindowFrame::TAKEEVENT();
    }

    int TAKEFIELDEVENT() override {
        const int f = FIELD();
        const int rc = WindowFrame::TAKEFIELDEVENT();
        if (EVENT() == kov::event::Selected) {
            // Entering an empty last value of a range fills it from the first.
            if (is(f, "?MOD:VENDORTO")) fill_last(MOD.VENDORFROM, MOD.VENDORTO, "?MOD:VENDORTO");
            if (is(f, "?MOD:POTO")) fill_last(MOD.POFROM, MOD.POTO, "?MOD:POTO");
            if (is(f, "?MOD:PODATETO") && kov::is_no_date(MOD.PODATETO) && !kov::is_no_date(MOD.PODATEFROM)) {
                MOD.PODATETO = MOD.PODATEFROM;
                window().display(control("?MOD:PODATETO"));
            }
        }
        if (is(f, "?MOD:ACTIONTOTAKE")) {
            window().update(f);
            show_action();
        }
        return rc;
    }

    int TAKEACCEPTED() override {
        const int f = FIELD();
        if (const auto taken = module::take_code_fields(*this, f, CodeFields)) return *taken;
        if (is(f, "?GLO:USERPASSWORD")) {
            window().update(f);
            take_typed_password();
        }
        if (is(f, "?CalendarFrom") || is(f, "?CalendarTo")) {
            kov::ask_calendar_date(*this, is(f, "?CalendarFrom") ? MOD.PODATEFROM : MOD.PODATETO);
            window().display();
            return Level.Benign;
        }
        if (is(f, "?Print")) return press(Run::Print);
        if (is(f, "?Preview")) return press(Run::Preview);
        if (is(f, "?PDF")) return press(Run::Pdf);
        if (is(f, "?Align")) {
            UPDATE();
            // A caller without a PO: the adjustment window cannot print an invoice from here.
            MOD.LOCATION = "";
            MOD.POToPrint = "";
            CriteriaForPOLaserAdjustmentsFromInq();
            MOD.COLLEFT = 0;
            MOD.LINEUP = 0;
            SETRESPONSE(kov::RequestCompleted);
        }
        return WindowFrame::TAKEACCEPTED();
    }

private:
    int control(const char* id) const { return window().number(id); }
    bool prints_form_b() const { return company_.FormType == "B"; }

    void show_action() {
        kov::Window& w = window();
        const bool email = action_is_email();
        w.disable(control("?Print"), email);
        w.disable(control("?Preview"), email);
        w.display();
    }

    template <std::size_t N>
    void fill_last(const kov::Str<N>& first, kov::Str<N>& last, const char* last_control) {
        if (last.blank() && !first.blank()) {
            last = first.view();
            window().display(control(last_control));
        }
    }
    void fill_empty_lasts() {
        if (MOD.VENDORTO.blank()) MOD.VENDORTO = MOD.VENDORFROM.view();
        if (MOD.POTO.blank()) MOD.POTO = MOD.POFROM.view();
        if (kov::is_no_date(MOD.PODATETO)) MOD.PODATETO = MOD.PODATEFROM;
        window().display();
    }

public:
    // ---- Codes and their look-ups (see common/CodeFields.h)
    std::string code_of(const CodeField& c) const { return c.code(); }
    void set_code(const CodeField& c, const std::string& code) {
        c.store(code);
        if (c.kind == CodeKind::Smtp) take_smtp_code();
    }
    static bool on_file(const CodeField& c, const std::string& code) {
        switch (c.kind) {
        case CodeKind::Vendor:
            APVEN.VendCode = code;
            return ACCESS.AP02VENDOR.TRYFETCH(APVEN.UKVENDCODE) == 0;
        case CodeKind::PO:
            POH.PONUMBER = code;
            return ACCESS.PO03POHEADER.TRYFETCH(POH.AKPONUM) == 0;
        case CodeKind::Smtp:
            SMTP.Code = code;
            return ACCESS.SMTPSETTINGS.TRYFETCH(SMTP.PKSMTPNAME) == 0;
        }
        return false;
    }
    // The look-up, starting from the field's value; true with the chosen code.
    bool look_up(const CodeField& c, const std::string& start, std::string& chosen) {
        switch (c.kind) {
        case CodeKind::Vendor:
            APVEN.VendCode = start;
            break;
        case CodeKind::PO:
            POH.PONUMBER = start;
            break;
        case CodeKind::Smtp:
            SMTP.Code = start;
            break;
        }
        if (RUN(c.lookup, kov::SelectRecord) != kov::RequestCompleted) return false;
        chosen = c.kind == CodeKind::Vendor ? APVEN.VendCode.clip()
                 : c.kind == CodeKind::PO   ? POH.PONUMBER.clip()
                                            : SMTP.Code.clip();
        return true;
    }

private:
    // ---- The runs
    int press(Run run) {
        UPDATE();
        if (checks(run)) start(run);
        return Level.Benign;
    }

    bool warn(const char* text, const char* caption, const char* focus) {
        kov::MESSAGE(text, caption, kov::MessageIcon::Exclamation);
        if (focus) window().select(control(focus));
        return false;
    }

    bool checks(Run run) {
        fill_empty_lasts();
        if (MOD.VENDORFROM.blank() && MOD.POFROM.blank() && kov::is_no_date(MOD.PODATEFROM))
            return warn("You must select Vendor, Date or PO Number range.", MissingData, nullptr);
        if (run != Run::Pdf || !action_is_email()) return true;
        const bool smtp = module::GLO.USESMTP == "Y";
        if (smtp && module::GLO.SMTPCODE.blank())
            return warn("Please Select Your SMTP Settings.", MissingData, "?GLO:SMTPCODE");
        // The password goes only with the settings it was saved for.
        if (smtp && take_smtp_code()) window().display(control("?GLO:USERPASSWORD"));
        if (smtp && module::GLO.USERPASSWORD.empty())
            return warn("Your SMTP settings require a user password.", MissingData, "?GLO:USERPASSWORD");
        MOD.EmailConfirmed = "N";
        EmailPurOrderConfirmationsWindow();
        if (MOD.EmailConfirmed != "Y") {
            kov::MESSAGE("Emailing Canceled.", "Note", kov::MessageIcon::Exclamation);
            return false;
        }
        return true;
    }

    void start(Run run) {
        // What every report of the run prints with, kept for the run alone: a print window on
        // another thread shares the module's set, and neither may change the other's choices.
        run_ = MOD;
        run_.Preview = run == Run::Preview ? 1 : 0;
        run_.PDF = run == Run::Pdf ? "Y" : "N";
        if (run != Run::Preview) printing::take_copy_labels(run_, company_);
        run_.EMAILPDF = "N";
        queue_.clear();
        void_left_out_.clear();
        count_ = 0;
        PORange range;
        range.VENDORFROM = MOD.VENDORFROM.view();
        range.VENDORTO = MOD.VENDORTO.view();
        range.POFROM = MOD.POFROM.view();
        range.POTO = MOD.POTO.view();
        range.PODATEFROM = MOD.PODATEFROM;
        range.PODATETO = MOD.PODATETO;
        const bool email = run == Run::Pdf && action_is_email();
        // A routine that fails (no PDF name left today) ends the run: no message, no mail.
        // The orders of one run are one print run: printed into a file, the file holds them all.
        kov::Printer::JobSet print_run;
        if (!WalkPORange(range, [&] { return PrintRangePO(email); })) {
            queue_.clear();
            return;
        }
        tell_void_left_out();
        if (count_ == 0) {
            kov::MESSAGE(run == Run::Print     ? "Nothing to Print"
                         : run == Run::Preview ? "Nothing to Preview"
                                               : "Nothing to PDF");
            return;
        }
        if (!email || queue_.empty()) return;
        purchasing::LogUserAction(purchasing::EmailPoAction,
                                  purchasing::email_range_details(
                                      range.VENDORFROM.view(), range.VENDORTO.view(), range.POFROM.view(),
                                      range.POTO.view(), range.PODATEFROM, range.PODATETO));
        EmailPdfsByVendor(queue_);
    }

    // A void PO is never mailed to its vendor: nothing on the form says it is void.
    void tell_void_left_out() {
        if (void_left_out_.empty()) return;
        std::string list;
        for (const std::string& po : void_left_out_)
            list += (list.empty() ? "" : ", ") + po;
        kov::MESSAGE("These purchase orders are void and were not emailed:|" + list + ".",
                     "Void POs Not Sent", kov::MessageIcon::Exclamation);
    }

    // One PO of the range (in POH): named, printed, and queued for mailing when its own run wrote
    // its PDF. With the action EMAIL a void PO is left out: not printed, queued or counted.
    bool PrintRangePO(bool email) {
        if (action_is_email() && POH.Status == "V") {
            void_left_out_.push_back(POH.PONUMBER.clip());
            return true;
        }
        ++count_;
        // Each purchase order prints from the run's own choices, never through the module's set.
        printing::PrintVariables vars = run_;
        vars.LOCATION = POH.LOCATION.view();
        vars.POToPrint = POH.PONUMBER.view();
        const kov::Str<9> vendor = POH.VENDCODE;
        module::ReportOutcome out;
        if (!prints_form_b()) {
            module::ReportFileName name(WindowName);
            name.GetTodayDateParts();
            if (name.MakePdfFileName(vars.PDFFileName) != 0) return false;
            // A report that did not run (the PO gone meanwhile, and said so) leaves its name free.
            out = module::run_into_reserved_pdf(
                vars.PDFFileName.view(), [&] { return print_form_a_for_range(vars, action_is_email()); });
            run_.logo_path = vars.logo_path; // found once for the run
        } else {
            out = print_form_b_from_inquiry(vars);
        }
        if (email && out.pdf_written) queue_.push_back({vendor, out.pdf_file});
        return true;
    }

    PO01POCompanyRecord company_{};
    printing::PrintVariables run_;           // the print choices of the run
    std::vector<QueuedPdf> queue_;           // the PDFs this run wrote for mailing (the system's EmailQueue)
    std::vector<std::string> void_left_out_; // void POs an EMAIL run did not mail
    int count_ = 0;
};

} // namespace

void CriteriaForReprintOrEmailPORange() {
    kov::Window w(CriteriaForReprintOrEmailPORangeWindow());
    RangeWindow window(w);
    GLOBALRESPONSE = window.RUN();
}

} // namespace inquiry
