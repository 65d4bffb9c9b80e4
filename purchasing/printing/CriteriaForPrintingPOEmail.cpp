#include "purchasing/printing/CriteriaForPrintingPOEmail.h"

#include "common/ReportOutput.h"
#include "platform/global/Globals.h"
#include "platform/runtime/Window.h"
#include "purchasing/printing/PrintCriteriaWindow.h"
#include "resources/purchasing/CriteriaForPrintingPOEmail.h"

#include <string>

namespace printing {

namespace {

constexpr kov::Colour White = kov::rgb(255, 255, 255);

// Form A's window: the e-mail options beside the message; a PDF made here may be mailed once
// the window closed.
class CriteriaEmailWindow : public PrintCriteriaWindow {
public:
    CriteriaEmailWindow(kov::Window& w, PrintVariables& MOD, const PrintModule& m)
        : PrintCriteriaWindow(w, layout(m), MOD, m) {}

    // What happens after the window closed: mail the PDF made here to the address shown here
    // (both kept as the window took them: another window may change the module's set meanwhile).
    bool mail_after = false;
    std::string pdf_made; // the PDF name this window made
    std::string mail_to;  // the address on the window when the PDF was asked for

protected:
    After run(Button button) override {
        take_own_po();
        // Preview takes the labels as Print and PDF do, so printing from the previewer is labelled.
        take_choice(button, true);
        const bool preview = button == Button::Preview;
        // Printed only once the pages reached the printer: a failed job leaves it unprinted.
        if (button == Button::Print || (preview && form_b())) {
            mark_printed(MOD, module_, print_by_form_type(MOD, module_), !preview);
            return After::Close;
        }
        mail_to = MOD.EMAILADDRESS.clip();
        const bool mail = MOD.EMAILPDF == "Y";
        if (!name_pdf()) return After::Refused;
        pdf_made = MOD.PDFFileName.clip();
        const module::ReportOutcome out = print_report(true);
        if (preview) {
            // A PDF asked for inside the previewer is mailed when the person wants it mailed.
            mail_after = module::PreviewPdfRequested == 1 && mail && out.pdf_written;
            if (module::PreviewPdfRequested == 1 && !mail_after) module::PreviewPdfRequested = 0;
        } else {
            mail_after = mail && out.pdf_written;
        }
        // Pages printed or written as a PDF from the previewer count where the module says so.
        mark_printed(MOD, module_, out, !preview);
        return After::Close;
    }

    void take_field(int field) override {
        if (!is(field, "?MOD:EMAILPDF")) return;
        window().update(field);
        show_email_choice();
    }

    void opened() override { show_email_choice(); }

private:
    // Mail goes with a PDF, and only form A writes one.
    static CriteriaLayout layout(const PrintModule& m) {
        return {m.email_window,
                "?Sheet1",
                {},
                {"?Align", "?PDF", "?EmailGroup", "?MOD:EMAILPDF", "?EmailPrompt", "?MOD:EMAILADDRESS"}};
    }

    void show_email_choice() {
        kov::Window& w = window();
        const int address = w.number("?MOD:EMAILADDRESS");
        const bool mail = MOD.EMAILPDF == "Y";
        w.disable(address, !mail);
        w.control(address).background = mail ? White : kov::ColourNone;
        w.disable(w.number("?Print"), mail);
        w.display();
    }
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
