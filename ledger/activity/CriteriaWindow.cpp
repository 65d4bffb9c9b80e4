/*
 * Shared helpers of the ledger criteria windows, all acting on the window given at construction.
 * Account fields are checked through the COA buffer and GL02, and RUN(1, kov::SelectRecord) offers
 * a selection when a lookup or a failed fetch needs one. Other helpers copy the first of a range
 * into the last, enable the email and CSV controls, choose a folder and mail a written PDF.
 * Helpers that read typed values call UPDATE before using them.
 */
#include "ledger/activity/CriteriaWindow.h"

#include "common/LibraryGlobals.h"
#include "common/ReportOutput.h"
#include "ledger/activity/CriteriaSettings.h"
#include "platform/global/Files.h"
#include "platform/global/Globals.h"
#include "platform/runtime/Display.h"
#include "platform/runtime/Window.h"
#include "platform/siblings/Siblings.h"

namespace activity {

CriteriaWindow::CriteriaWindow(kov::Window& window, module::WindowSetup setup)
    : WindowFrame(window, std::move(setup)) {}

int CriteriaWindow::Control(std::string_view id) const {
    return window().number(id);
}

void CriteriaWindow::set_up() {
    // Registers a single run-table entry. LookUpAccount and AcceptAccount both call RUN(1,
    // kov::SelectRecord).
    SETRUNTABLE({[] { kov_exports_HASKET()->call<void()>("BROWSECOA2"); }});
}

// UPDATE first, so the typed number seeds COA.AccountNumber. The field changes only when the
// selection completes, and control is not used.
void CriteriaWindow::LookUpAccount(kov::Str<15>& field, std::string_view control) {
    UPDATE();
    COA.AccountNumber = field;
    if (RUN(1, kov::SelectRecord) == kov::RequestCompleted) field = COA.AccountNumber;
    window().display();
    (void)control;
}

// A blank field that is not required is accepted as it is. A failed fetch, or a fetched number
// that differs from the field, opens the selection. Cancelling it returns the focus to the field
// without redisplay.
void CriteriaWindow::AcceptAccount(kov::Str<15>& field, std::string_view control) {
    if (field.blank() && !window().control(control).required) return;
    COA.AccountNumber = field;
    if (ACCESS.GL02.TRYFETCH(GL02Record::BYACCOUNTNUMBER) != 0 || COA.AccountNumber != field) {
        if (RUN(1, kov::SelectRecord) == kov::RequestCompleted) {
            field = COA.AccountNumber;
        } else {
            window().select(control);
            return;
        }
    }
    window().display();
}

// Copies only when first is non-blank and last is still blank, so a typed last value is never
// overwritten.
void CriteriaWindow::FillLast(const kov::Str<15>& first, kov::Str<15>& last, std::string_view last_control) {
    if (!first.blank() && last.blank()) {
        last = first;
        window().display(Control(last_control));
    }
}

// With EMAILPDF "Y", the address field is enabled with a white background and Print is disabled.
// Otherwise the address field is disabled with no background colour.
void CriteriaWindow::EnableEmail() {
    constexpr kov::Colour White = 0xFFFFFF;
    const bool on = ::module::GLO.EMAILPDF == "Y";
    kov::Window& w = window();
    w.disable(Control("?GLO:EMAILADDRESS"), !on);
    w.control("?GLO:EMAILADDRESS").background = on ? White : kov::ColourNone;
    w.disable(Control("?Print"), on);
}

// Mails only when EMAILPDF is "Y" and the report wrote a PDF. A preview also needs
// PreviewPdfRequested to be 1, and it is reset to 0 after sending.
void CriteriaWindow::MailPdfIfWritten(bool preview, const module::SendPdfMember& member,
                                      std::string_view pdf_file) {
    if (::module::GLO.EMAILPDF != "Y" || !module::ReportPdfWritten) return;
    if (preview && module::PreviewPdfRequested != 1) return;
    module::SendPdfByEmail(member, ::module::GLO.EMAILADDRESS.view(), pdf_file);
    if (preview) module::PreviewPdfRequested = 0;
}

void CriteriaWindow::EnableCsv(bool ticked, const std::vector<std::string>& controls) {
    for (const std::string& id : controls)
        window().disable(Control(id), !ticked);
}

// Opens the folder dialog at the current folder. The control is redisplayed only when
// TakeChosenFolder accepts the choice.
void CriteriaWindow::ChooseFolder(kov::Str<80>& folder, std::string_view control) {
    UPDATE();
    if (std::optional<std::string> chosen = kov::ask_folder("", folder.clip()))
        if (TakeChosenFolder(*chosen, folder)) window().display(Control(control));
}

std::string CriteriaWindow::PrinterLine() {
    return "Selected Printer: " + kov::printer_name();
}

} // namespace activity
