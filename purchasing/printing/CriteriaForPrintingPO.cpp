#include "purchasing/printing/CriteriaForPrintingPO.h"

#include "common/ReportOutput.h"
#include "platform/global/Globals.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"
#include "purchasing/printing/PrintCriteriaWindow.h"
#include "resources/purchasing/CriteriaForPrintingPO.h"

#include <string>

namespace printing {

namespace {

// "PDF File Created in KOVT7DAT\REPORTS\PO folder.": the reports' note with a small "folder".
std::string pdf_done_note() {
    std::string text = module::pdf_done_text();
    const std::size_t at = text.rfind("Folder.");
    if (at != std::string::npos) text[at] = 'f';
    return text;
}

// Form B previews here; form A prints or writes a PDF and aligns. Every button prints by the
// company's form type.
class CriteriaWindow : public PrintCriteriaWindow {
public:
    CriteriaWindow(kov::Window& w, PrintVariables& MOD, const PrintModule& m)
        : PrintCriteriaWindow(w, layout(m), MOD, m) {}

protected:
    After run(Button button) override {
        take_own_po();
        take_choice(button, true);
        const bool pdf = button == Button::Pdf;
        if (pdf && !name_pdf()) return After::Refused;
        // This window says where the PDF went, in its own words; the report keeps quiet.
        const kov::Str<1> mail = MOD.EMAILPDF;
        if (pdf) MOD.EMAILPDF = "Y";
        const module::ReportOutcome out = print_report(pdf);
        MOD.EMAILPDF = mail;
        if (out.pdf_written) kov::MESSAGE(pdf_done_note(), "PDF Done", kov::MessageIcon::Information);
        // Printed once the PDF was written ("PDF Done" said where) or the pages reached the
        // printer: a failed print job leaves the order unprinted.
        mark_printed(MOD, module_, out, button != Button::Preview);
        return After::Close;
    }

private:
    static CriteriaLayout layout(const PrintModule& m) {
        return {m.criteria_window, "?Sheet1", {"?Preview", "?MaskHint"}, {"?Align", "?PDF"}};
    }
};

} // namespace

void CriteriaForPrintingPO(PrintVariables& MOD, const PrintModule& module) {
    kov::Window w(CriteriaForPrintingPOWindow());
    w.bind("?MOD:POMSG", MOD.POMSG);
    CriteriaWindow window(w, MOD, module);
    GLOBALRESPONSE = window.RUN();
}

} // namespace printing
