#include "purchasing/printing/CriteriaForPrintingPOEmail.h"

#include "common/ReportFileName.h"
#include "common/ReportOutput.h"
#include "common/WindowFrame.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Window.h"
#include "resources/purchasing/CriteriaForPrintingPOEmail.h"

#include <string>

namespace printing {

namespace {

constexpr kov::Colour White = kov::rgb(255, 255, 255);

class CriteriaEmailWindow : public module::WindowFrame {
public:
    CriteriaEmailWindow(kov::Window& w, PrintVariables& MOD, const PrintModule& m)
        : WindowFrame(w, Setup(m)), MOD(MOD), module_(m) {}

    // What happens after the window closed: mail the PDF made here to the address shown here
    // (both kept as the window took them: another window may change the module's set meanwhile).
    bool mail_after = false;
    std::string pdf_made; // the PDF name this window made
    std::string mail_to;  // the address on the window when the PDF was asked for
    // The PO the window was opened for: the module's set may name another by the time a button
    // is pressed, when a window on another thread printed meanwhile.
    kov::Str<4> location;
    kov::Str<8> po;

    int TAKEACCEPTED() override {
        const int f = FIELD();
        auto is = [&](const char* id) { return f != 0 && f == window().number(id); };
        if (is("?MOD:EMAILPDF")) {
            window().update(f);
            ShowEmailChoice();
        } else if (is("?Align")) {
            UPDATE();
            if (module_.Adjustments) MarkPrinted(MOD, module_, module_.Adjustments(MOD), false);
            MOD.COLLEFT = 0;
            MOD.LINEUP = 0;
            SETRESPONSE(kov::RequestCompleted);
        } else if (is("?Preview")) {
            UPDATE();
            TakeOwnPO();
            MOD.Preview = 1;
            MOD.PDF = "N";
            TakeCopyLabels(MOD); // as Print and PDF do, so printing from the previewer is labelled
            module::ReportOutcome out;
            if (form_b_) {
                out = PrintByFormType(MOD, module_);
            } else {
                mail_to = MOD.EMAILADDRESS.clip();
                const bool mail = MOD.EMAILPDF == "Y";
                if (!NamePdf()) return Level.Notify; // the window stays open
                out = PrintByFormType(MOD, module_);
                // A PDF asked for inside the previewer is mailed when the person wants it mailed.
                mail_after = module::PreviewPdfRequested == 1 && mail && out.PdfWritten();
                if (module::PreviewPdfRequested == 1 && !mail_after) module::PreviewPdfRequested = 0;
            }
            // Pages printed or written as a PDF from the previewer count where the module says so.
            MarkPrinted(MOD, module_, out, false);
            SETRESPONSE(kov::RequestCompleted);
        } else if (is("?Print")) {
            UPDATE();
            TakeOwnPO();
            MOD.Preview = 0;
            MOD.PDF = "N";
            TakeCopyLabels(MOD);
            // Printed only once the pages reached the printer: a failed job leaves it unprinted.
            MarkPrinted(MOD, module_, PrintByFormType(MOD, module_), true);
            SETRESPONSE(kov::RequestCompleted);
        } else if (is("?PDF")) {
            UPDATE();
            TakeOwnPO();
            MOD.Preview = 0;
            MOD.PDF = "Y";
            TakeCopyLabels(MOD);
            mail_to = MOD.EMAILADDRESS.clip();
            const bool mail = MOD.EMAILPDF == "Y";
            if (!NamePdf()) return Level.Notify;
            const module::ReportOutcome out = PrintByFormType(MOD, module_);
            MarkPrinted(MOD, module_, out, true);
            mail_after = mail && out.PdfWritten();
            SETRESPONSE(kov::RequestCompleted);
        }
        return WindowFrame::TAKEACCEPTED();
    }

protected:
    void open_files() override { ACCESS.PO01POCompany.USEFILE(); }
    void close_files() override { ACCESS.PO01POCompany.CLOSE(); }

    void after_open() override {
        location = MOD.LOCATION;
        po = MOD.POToPrint;
        ReadCompany();
        form_b_ = UsesFormB();
        kov::Window& w = window();
        w.hide(w.number("?Align"), form_b_);
        w.hide(w.number("?PDF"), form_b_);
        // Mail goes with a PDF, and only form A writes one.
        w.hide(w.number("?EmailGroup"), form_b_);
        w.hide(w.number("?MOD:EMAILPDF"), form_b_);
        w.hide(w.number("?EmailPrompt"), form_b_);
        w.hide(w.number("?MOD:EMAILADDRESS"), form_b_);
        MOD.EMAILPDF = "N";
        if (!POCO.DefaultPOMessage.blank()) MOD.POMSG = POCO.DefaultPOMessage.view();
        ShowEmailChoice();
        w.display();
    }

private:
    void TakeOwnPO() {
        MOD.LOCATION = location;
        MOD.POToPrint = po;
    }

    static module::WindowSetup Setup(const PrintModule& m) {
        module::WindowSetup s;
        s.procedure = m.email_window;
        s.kind = module::OtherWindowKind;
        s.close_button = "?Cancel";
        s.sheet = "?Sheet1";
        s.navigable_buttons = {"?Align"};
        return s;
    }

    void ShowEmailChoice() {
        kov::Window& w = window();
        const int address = w.number("?MOD:EMAILADDRESS");
        const bool mail = MOD.EMAILPDF == "Y";
        w.disable(address, !mail);
        w.control(address).background = mail ? White : kov::ColourNone;
        w.disable(w.number("?Print"), mail);
        w.display();
    }

    // The PDF's name: today's first free one. False (the person was told) when none is free.
    bool NamePdf() {
        module::ReportFileName name(module_.email_window);
        name.GetTodayDateParts();
        if (name.MakePdfFileName(MOD.PDFFileName) != 0) return false;
        pdf_made = MOD.PDFFileName.clip();
        return true;
    }

    PrintVariables& MOD;
    const PrintModule& module_;
    bool form_b_ = false;
};

} // namespace

void CriteriaForPrintingPOEmail(PrintVariables& MOD, const PrintModule& module) {
    kov::Window w(CriteriaForPrintingPOEmailWindow());
    w.bind("?MOD:POMSG", MOD.POMSG);
    w.bind("?MOD:EMAILPDF", MOD.EMAILPDF);
    w.bind("?MOD:EMAILADDRESS", MOD.EMAILADDRESS);
    CriteriaEmailWindow window(w, MOD, module);
    const std::int32_t response = window.RUN();
    if (window.mail_after && module.mail) {
        module::SendPdfByEmail(*module.mail, window.mail_to, window.pdf_made);
        module::PreviewPdfRequested = 0;
    }
    GLOBALRESPONSE = response;
}

} // namespace printing
