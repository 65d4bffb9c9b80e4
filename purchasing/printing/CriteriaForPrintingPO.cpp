#include "purchasing/printing/CriteriaForPrintingPO.h"

#include "common/ReportFileName.h"
#include "common/ReportOutput.h"
#include "common/WindowFrame.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"
#include "resources/purchasing/CriteriaForPrintingPO.h"

#include <string>

namespace printing {

namespace {

// "PDF File Created in KOVT7DAT\REPORTS\PO folder.": the reports' note with a small "folder".
std::string PdfDoneNote() {
    std::string text = module::PdfDoneText();
    const std::size_t at = text.rfind("Folder.");
    if (at != std::string::npos) text[at] = 'f';
    return text;
}

class CriteriaWindow : public module::WindowFrame {
public:
    CriteriaWindow(kov::Window& w, PrintVariables& MOD, const PrintModule& m)
        : WindowFrame(w, Setup(m)), MOD(MOD), module_(m) {}

    int TAKEACCEPTED() override {
        const int f = FIELD();
        auto is = [&](const char* id) { return f != 0 && f == window().number(id); };
        if (is("?Preview") || is("?Print") || is("?PDF")) {
            UPDATE();
            // The PO the window was opened for, whatever another thread's window left in the set.
            MOD.LOCATION = location_;
            MOD.POToPrint = po_;
            const bool pdf = is("?PDF");
            MOD.Preview = is("?Preview") ? 1 : 0;
            MOD.PDF = pdf ? "Y" : "N";
            TakeCopyLabels(MOD);
            if (pdf) {
                module::ReportFileName name(module_.criteria_window);
                name.GetTodayDateParts();
                if (name.MakePdfFileName(MOD.PDFFileName) != 0) return Level.Notify; // stays open
            }
            // This window says where the PDF went, in its own words; the report keeps quiet.
            const kov::Str<1> mail = MOD.EMAILPDF;
            if (pdf) MOD.EMAILPDF = "Y";
            const module::ReportOutcome out = PrintByFormType(MOD, module_);
            MOD.EMAILPDF = mail;
            if (out.PdfWritten()) kov::MESSAGE(PdfDoneNote(), "PDF Done", kov::MessageIcon::Information);
            // Printed once the PDF was written ("PDF Done" said where) or the pages reached the
            // printer: a failed print job leaves the order unprinted.
            MarkPrinted(MOD, module_, out, !is("?Preview"));
            SETRESPONSE(kov::RequestCompleted);
        } else if (is("?Align")) {
            UPDATE();
            if (module_.Adjustments) MarkPrinted(MOD, module_, module_.Adjustments(MOD), false);
            MOD.COLLEFT = 0;
            MOD.LINEUP = 0;
            SETRESPONSE(kov::RequestCompleted);
        }
        return WindowFrame::TAKEACCEPTED();
    }

protected:
    void open_files() override { ACCESS.PO01POCompany.USEFILE(); }
    void close_files() override { ACCESS.PO01POCompany.CLOSE(); }

    void after_open() override {
        location_ = MOD.LOCATION;
        po_ = MOD.POToPrint;
        ReadCompany();
        const bool form_b = UsesFormB();
        kov::Window& w = window();
        w.hide(w.number("?Preview"), !form_b);
        w.hide(w.number("?MaskHint"), !form_b);
        w.hide(w.number("?Align"), form_b);
        w.hide(w.number("?PDF"), form_b);
        MOD.EMAILPDF = "N";
        if (!POCO.DefaultPOMessage.blank()) MOD.POMSG = POCO.DefaultPOMessage.view();
        w.display();
    }

private:
    static module::WindowSetup Setup(const PrintModule& m) {
        module::WindowSetup s;
        s.procedure = m.criteria_window;
        s.kind = module::OtherWindowKind;
        s.close_button = "?Cancel";
        s.sheet = "?Sheet1";
        s.navigable_buttons = {"?Align"};
        return s;
    }

    PrintVariables& MOD;
    const PrintModule& module_;
    kov::Str<4> location_;
    kov::Str<8> po_;
};

} // namespace

void CriteriaForPrintingPO(PrintVariables& MOD, const PrintModule& module) {
    kov::Window w(CriteriaForPrintingPOWindow());
    w.bind("?MOD:POMSG", MOD.POMSG);
    CriteriaWindow window(w, MOD, module);
    GLOBALRESPONSE = window.RUN();
}

} // namespace printing
