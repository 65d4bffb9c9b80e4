#include "purchasing/entry/generation/CriteriaForPrintingGeneratedPOs.h"

#include "common/ReportFileName.h"
#include "common/WindowFrame.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Window.h"
#include "purchasing/entry/EntryPrintProcedures.h"
#include "purchasing/entry/ModuleVariables.h"
#include "resources/purchasing/CriteriaForPrintingGeneratedPOs.h"

namespace entry {

namespace {

constexpr const char* Procedure = "CriteriaForPrintingGeneratedPOs";

class MessageWindow : public module::WindowFrame {
public:
    explicit MessageWindow(kov::Window& w) : WindowFrame(w, Setup()) {}

    int TAKEACCEPTED() override {
        const int f = FIELD();
        auto is = [&](const char* id) { return f != 0 && f == window().number(id); };
        if (is("?Preview")) {
            UPDATE();
            MOD.Preview = 1;
            MOD.PDF = "N";
            if (printing::UsesFormB()) {
                PrintPOFormBMASKReport();
                return Level.Benign; // the window stays open
            }
            // Form A's previewer may write the first purchase order's PDF: it gets its own name.
            if (!name_pdf()) return Level.Notify;
            SETRESPONSE(kov::RequestCompleted);
        } else if (is("?Print") || is("?PDF")) {
            UPDATE();
            const bool pdf = is("?PDF");
            MOD.Preview = 0;
            MOD.PDF = pdf ? "Y" : "N";
            printing::TakeCopyLabels(MOD);
            if (pdf && !name_pdf()) return Level.Notify;
            SETRESPONSE(kov::RequestCompleted);
        } else if (is("?Align")) {
            // No purchase order is written yet: nothing to print a test invoice from.
            MOD.POToPrint = "";
            CriteriaForPOLaserAdjustments();
            MOD.COLLEFT = 0;
            MOD.LINEUP = 0;
            return Level.Benign;
        }
        return WindowFrame::TAKEACCEPTED();
    }

protected:
    void open_files() override { ACCESS.PO01POCompany.USEFILE(); }
    void close_files() override { ACCESS.PO01POCompany.CLOSE(); }

    void after_open() override {
        printing::ReadCompany();
        const bool form_b = printing::UsesFormB();
        kov::Window& w = window();
        w.hide(w.number("?MaskHint"), !form_b);
        w.hide(w.number("?Align"), form_b);
        w.hide(w.number("?PDF"), form_b);
        MOD.EMAILPDF = "N";
        if (!POCO.DefaultPOMessage.blank()) MOD.POMSG = POCO.DefaultPOMessage.view();
        w.display();
    }

private:
    // The first free PDF name of the day; false, after the person was told why (no free name),
    // when there is none: the window then stays open.
    static bool name_pdf() {
        module::ReportFileName name(Procedure);
        name.GetTodayDateParts();
        return name.MakePdfFileName(MOD.PDFFileName) == 0;
    }

    static module::WindowSetup Setup() {
        module::WindowSetup s;
        s.procedure = Procedure;
        s.kind = module::OtherWindowKind;
        s.close_button = "?Cancel";
        s.navigable_buttons = {"?Align"};
        return s;
    }
};

} // namespace

void CriteriaForPrintingGeneratedPOs() {
    kov::Window w(CriteriaForPrintingGeneratedPOsWindow());
    w.bind("?MOD:POMSG", kov::FieldRef(MOD.POMSG));
    MessageWindow window(w);
    GLOBALRESPONSE = window.RUN();
}

bool AskGeneratedPOMessage() {
    CriteriaForPrintingGeneratedPOs();
    return GLOBALRESPONSE == kov::RequestCompleted;
}

} // namespace entry
