#include "purchasing/entry/generation/CriteriaForGeneratingPOFromReq.h"

#include "common/CodeFields.h"
#include "common/ReportFileName.h"
#include "common/ReportOutput.h"
#include "common/WindowFrame.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/framework/CALENDARCLASS.h"
#include "platform/output/Printer.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Display.h"
#include "platform/runtime/Exports.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"
#include "platform/siblings/Siblings.h"
#include "purchasing/common/UserActionLog.h"
#include "purchasing/entry/EntryPrintProcedures.h"
#include "purchasing/entry/ModuleVariables.h"
#include "purchasing/entry/generation/CriteriaForPrintingGeneratedPOs.h"
#include "purchasing/entry/generation/GeneratePOs.h"
#include "resources/purchasing/CriteriaForGeneratingPOFromReq.h"

namespace entry::generation {

namespace {

struct GenerationValues {
    kov::Str<1> POTYPE;
    kov::Str<2> CLASSFROM, CLASSTO;
    kov::Str<9> VENDORFROM, VENDORTO;
    std::int32_t DATEFROM = 0, DATETO = 0;
    kov::Str<40> PRINTERNAME;
};

// A typed code, its look-up button and the numbered look-up that offers the codes on file.
struct CodeField {
    const char* field;
    const char* button;
    int lookup;
};
constexpr CodeField CodeFields[] = {
    {"?MOD:LOCATION", "?LookupLocation", 1}, {"?LOC:CLASSFROM", "?LookupClassFrom", 2},
    {"?LOC:CLASSTO", "?LookupClassTo", 2},   {"?LOC:VENDORFROM", "?LookupVendorFrom", 4},
    {"?LOC:VENDORTO", "?LookupVendorTo", 4},
};

class GenerationWindow : public module::WindowFrame {
public:
    explicit GenerationWindow(kov::Window& w) : WindowFrame(w, setup()) {}

    GenerationValues LOC;

protected:
    static module::WindowSetup setup() {
        module::WindowSetup s;
        s.procedure = "CriteriaForGeneratingPOFromReq";
        s.help_topic = "GeneratePOsFromReqs.htm";
        s.close_button = "?Cancel";
        s.first_field = "?MOD:LOCATION";
        s.menu_level = true;
        s.navigable_buttons = {"?LookupLocation", "?LookupClassFrom", "?LookupClassTo", "?LookupVendorFrom",
                               "?LookupVendorTo", "?CalendarFrom",    "?CalendarTo"};
        return s;
    }

    void set_up() override {
        kov::Window& w = window();
        w.bind("?MOD:LOCATION", kov::FieldRef(MOD.LOCATION));
        w.bind("?LOC:POTYPE", kov::FieldRef(LOC.POTYPE));
        w.bind("?LOC:CLASSFROM", kov::FieldRef(LOC.CLASSFROM));
        w.bind("?LOC:CLASSTO", kov::FieldRef(LOC.CLASSTO));
        w.bind("?LOC:VENDORFROM", kov::FieldRef(LOC.VENDORFROM));
        w.bind("?LOC:VENDORTO", kov::FieldRef(LOC.VENDORTO));
        w.bind("?LOC:DATEFROM", kov::FieldRef(LOC.DATEFROM));
        w.bind("?LOC:DATETO", kov::FieldRef(LOC.DATETO));
        w.bind("?LOC:PRINTERNAME", kov::FieldRef(LOC.PRINTERNAME));
        auto eskard = [](const char* name) { return [name] { kov_exports_ESKARD()->call<void()>(name); }; };
        auto cormast = [] { kov_exports_CORMAST()->call<void()>("BROWSEAP02VENDORFORINQUIRY"); };
        SETRUNTABLE({eskard("BROWSEIN03LOCATIONFILE"), eskard("BROWSEIN05CLASSFILE"),
                     eskard("BROWSEIN05CLASSFILE"), cormast, cormast});
    }

    void open_files() override {
        for (RELATIONMANAGER* f : opened_files())
            f->OPEN();
        for (FILEMANAGER* f : used_files())
            f->USEFILE();
        FILESOPENED = true;
    }
    void close_files() override {
        for (RELATIONMANAGER* f : opened_files())
            f->CLOSE();
        for (FILEMANAGER* f : used_files())
            f->CLOSE();
    }

    int before_open() override {
        LOC = GenerationValues{};
        LOC.PRINTERNAME = "Selected Printer: " + kov::print_destination();
        if (ACCESS.PO01POCompany.TRYFETCHFIRST() != 0) ACCESS.PO01POCompany.CLEAR();
        if (ACCESS.IN01COMPANY.TRYFETCHFIRST() != 0) ACCESS.IN01COMPANY.CLEAR();
        MOD.LOCATION = INCO.DefaultLocation;
        return 0;
    }

    int TAKEFIELDEVENT() override {
        const int rc = WindowFrame::TAKEFIELDEVENT();
        const int f = FIELD();
        // A range's last value follows its first: cleared with it, filled from it when blank.
        if (is(f, "?LOC:CLASSFROM")) couple(LOC.CLASSFROM, LOC.CLASSTO, "?LOC:CLASSTO");
        if (is(f, "?LOC:VENDORFROM")) couple(LOC.VENDORFROM, LOC.VENDORTO, "?LOC:VENDORTO");
        if (is(f, "?LOC:DATEFROM")) {
            if (kov::is_no_date(LOC.DATEFROM))
                LOC.DATETO = 0;
            else if (kov::is_no_date(LOC.DATETO))
                LOC.DATETO = LOC.DATEFROM;
            window().display(window().number("?LOC:DATETO"));
        }
        return rc;
    }

    int TAKEACCEPTED() override {
        const int f = FIELD();
        if (const auto taken = module::take_code_fields(*this, f, CodeFields)) return *taken;
        if (is(f, "?CalendarFrom") || is(f, "?CalendarTo")) {
            const bool first = is(f, "?CalendarFrom");
            // Back on the date field: a first date chosen here fills a blank last date as a typed
            // one does.
            if (kov::ask_calendar_date(*this, first ? LOC.DATEFROM : LOC.DATETO))
                window().select(first ? "?LOC:DATEFROM" : "?LOC:DATETO");
            window().display();
            return Level.Benign;
        }
        if (is(f, "?GenerateAndPrint") || is(f, "?GenerateOnly")) {
            UPDATE();
            if (checks_pass()) generate(is(f, "?GenerateAndPrint"));
            return Level.Benign;
        }
        return WindowFrame::TAKEACCEPTED();
    }

private:
    static std::vector<RELATIONMANAGER*> opened_files() {
        return {&RELATE.AP02VENDOR, &RELATE.AP11TERMSCODE,  &RELATE.IN01COMPANY,
                &RELATE.KOVUSERS,   &RELATE.KOVUSERACTIONS, &RELATE.PO01POCompany};
    }
    static std::vector<FILEMANAGER*> used_files() {
        return {&ACCESS.IN03LOCATION,     &ACCESS.IN05CLASS,  &ACCESS.PO03POHEADER, &ACCESS.PO04PODetail,
                &ACCESS.PO05REQUISITIONS, &ACCESS.PO02POITEM, &ACCESS.IN02INVITEM};
    }

    template <std::size_t N>
    void couple(const kov::Str<N>& first, kov::Str<N>& last, const char* last_control) {
        if (first.blank())
            last = "";
        else if (last.blank())
            last = first;
        window().display(window().number(last_control));
    }

public:
    // ---- Codes and their look-ups (see common/CodeFields.h)
    std::string code_of(const CodeField& c) const {
        const std::string id = c.field;
        if (id == "?MOD:LOCATION") return MOD.LOCATION.clip();
        if (id == "?LOC:CLASSFROM") return LOC.CLASSFROM.clip();
        if (id == "?LOC:CLASSTO") return LOC.CLASSTO.clip();
        if (id == "?LOC:VENDORFROM") return LOC.VENDORFROM.clip();
        return LOC.VENDORTO.clip();
    }
    void set_code(const CodeField& c, const std::string& code) {
        const std::string id = c.field;
        if (id == "?MOD:LOCATION") MOD.LOCATION = code;
        if (id == "?LOC:CLASSFROM") LOC.CLASSFROM = code;
        if (id == "?LOC:CLASSTO") LOC.CLASSTO = code;
        if (id == "?LOC:VENDORFROM") LOC.VENDORFROM = code;
        if (id == "?LOC:VENDORTO") LOC.VENDORTO = code;
    }
    static bool on_file(const CodeField& c, const std::string& code) {
        if (c.lookup == 1) {
            INLO.Location = code;
            return ACCESS.IN03LOCATION.TRYFETCH(INLO.PKLOCATION) == 0;
        }
        if (c.lookup == 2) {
            INCL.Class = code;
            return ACCESS.IN05CLASS.TRYFETCH(INCL.PKCLASS) == 0;
        }
        APVEN.VendCode = code;
        return ACCESS.AP02VENDOR.TRYFETCH(APVEN.UKVENDCODE) == 0;
    }
    // The look-up offers the codes on file from its own start.
    bool look_up(const CodeField& c, const std::string& /*start*/, std::string& chosen) {
        if (RUN(c.lookup, kov::SelectRecord) != kov::RequestCompleted) return false;
        chosen = c.lookup == 1   ? INLO.Location.clip()
                 : c.lookup == 2 ? INCL.Class.clip()
                                 : APVEN.VendCode.clip();
        return true;
    }

private:
    bool refuse(const char* message, const char* focus) {
        kov::MESSAGE(message, "Invalid Entry", kov::MessageIcon::Exclamation);
        window().select(focus);
        return false;
    }
    bool checks_pass() {
        if (LOC.VENDORTO.clip() < LOC.VENDORFROM.clip())
            return refuse("Invalid Vendor Range", "?LOC:VENDORFROM");
        if (LOC.DATETO < LOC.DATEFROM) return refuse("Invalid Date Range", "?LOC:DATEFROM");
        if (LOC.CLASSTO.clip() < LOC.CLASSFROM.clip()) return refuse("Invalid Class Range", "?LOC:CLASSFROM");
        if (MOD.LOCATION.blank()) return refuse("Location must be entered", "?MOD:LOCATION");
        if (LOC.POTYPE != "D" && LOC.POTYPE != "V")
            return refuse("Select Vendor or Due Date option", "?LOC:POTYPE");
        return true;
    }

    void generate(bool print) {
        if (print) {
            // Cancel there ends the run before anything is written or logged.
            if (!AskGeneratedPOMessage()) return;
            MOD.PrintPO = "Y";
        } else {
            MOD.PrintPO = "N"; // Generate Only never prints
        }
        generation::GenerationCriteria c;
        c.location = MOD.LOCATION.clip();
        c.one_per_vendor = LOC.POTYPE == "V";
        c.class_from = LOC.CLASSFROM.clip();
        c.class_to = LOC.CLASSTO.clip();
        c.vendor_from = LOC.VENDORFROM.clip();
        c.vendor_to = LOC.VENDORTO.clip();
        c.date_from = LOC.DATEFROM;
        c.date_to = LOC.DATETO;
        c.print = print;
        purchasing::LogUserAction(purchasing::GeneratePoAction,
                                  purchasing::generation_details(c.location, c.one_per_vendor, c.class_from,
                                                                 c.class_to, c.vendor_from, c.vendor_to,
                                                                 c.date_from, c.date_to));
        kov::Window progress(CriteriaForGeneratingPOFromReqProgressWindow());
        progress.open("GeneratingProgress");
        progress.display();
        const int bar = progress.number("?Progress");
        int tick = 0;
        bool first = true;
        // The orders of one run are one print run: printed into a file, the file holds them all.
        kov::Printer::JobSet print_run;
        const auto result = generation::GeneratePOsFromRequisitions(
            c, [&] { return !print || print_order(first); },
            [&] {
                tick = (tick + 1) % 25;
                progress.set_progress(bar, tick);
            });
        progress.close();
        // The name the message window reserved stays free when no purchase order took it.
        if (print && first && names_pdf()) module::release_pdf_reservation(MOD.PDFFileName.view());
        MOD.PrintPO = "N";
        std::string refused;
        for (const std::string& r : result.refused)
            refused += (refused.empty() ? "" : "|") + r;
        if (!refused.empty())
            kov::MESSAGE(refused, "Generate PO's From Requisitions", kov::MessageIcon::Exclamation);
        if (!result.message.empty())
            kov::MESSAGE(result.message, "Generate PO's From Requisitions", kov::MessageIcon::Exclamation);
    }

    // Form A written to PDF, or previewed (its previewer may write the PDF), names a file.
    static bool names_pdf() { return !printing::uses_form_b() && (MOD.PDF == "Y" || MOD.Preview == 1); }

    // Prints the purchase order just written (in POH). Every purchase order of a run that names
    // PDF files gets a file of its own: the first the name chosen in the message window, each
    // later one the next free name. When the day's names run out the order is marked unprinted
    // (as when its PDF could not be written or its print job failed) and the run stops, leaving the
    // requisitions not yet taken on file.
    bool print_order(bool& first) {
        const kov::Str<4> location = POH.LOCATION;
        const kov::Str<8> number = POH.PONUMBER;
        if (names_pdf() && !first) {
            module::ReportFileName name("CriteriaForPrintingGeneratedPOs");
            name.GetTodayDateParts();
            if (name.MakePdfFileName(MOD.PDFFileName) != 0) {
                mark_unprinted(location, number);
                return false;
            }
        }
        first = false;
        MOD.POToPrint = number;
        MOD.LOCATION = location;
        const module::ReportOutcome out = printing::print_by_form_type(MOD, entry_printing());
        // A PDF the report could not write, or a print job that failed, leaves the order
        // unprinted and stops the run (the report told the person why).
        const bool printed = MOD.Preview != 0 || out.reached_output();
        if (!printed) {
            mark_unprinted(location, number);
            return false;
        }
        return true;
    }
    static void mark_unprinted(const kov::Str<4>& location, const kov::Str<8>& number) {
        POH.LOCATION = location;
        POH.PONUMBER = number;
        if (ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM) != 0) return;
        POH.Status = "N";
        ACCESS.PO03POHEADER.UPDATE();
    }
};

} // namespace

void CriteriaForGeneratingPOFromReq() {
    kov::Window w(CriteriaForGeneratingPOFromReqWindow());
    GenerationWindow window(w);
    GLOBALRESPONSE = window.RUN();
}

} // namespace entry::generation
