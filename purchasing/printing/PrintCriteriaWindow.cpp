/*
 * Implements the shared print windows. PrintWindow keeps the company file open while the window is
 * and reads its first record. PrintCriteriaWindow turns Preview, Print, PDF and Align into a run()
 * or align() result and maps that result to the event's answer. The helpers let run() restore the
 * PO snapshotted at open, set the output choices, reserve a PDF name and print by form type.
 */
#include "purchasing/printing/PrintCriteriaWindow.h"

#include "common/ReportFileName.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Window.h"

#include <utility>

namespace printing {

PrintWindow::PrintWindow(kov::Window& w, module::WindowSetup setup, PrintVariables& vars,
                         const PrintModule& m)
    : WindowFrame(w, std::move(setup)), MOD(vars), module_(m) {}

module::WindowSetup PrintWindow::print_setup(std::string procedure, std::string sheet) {
    module::WindowSetup s;
    s.procedure = std::move(procedure);
    s.kind = module::OtherWindowKind;
    s.close_button = "?Cancel";
    s.sheet = std::move(sheet);
    return s;
}

void PrintWindow::open_files() {
    ACCESS.PO01POCompany.USEFILE();
}

void PrintWindow::close_files() {
    ACCESS.PO01POCompany.CLOSE();
}

void PrintWindow::read_company() {
    ACCESS.PO01POCompany.TRYFETCHFIRST();
}

module::WindowSetup PrintCriteriaWindow::criteria_setup(const CriteriaLayout& layout) {
    module::WindowSetup s = print_setup(layout.procedure, layout.sheet);
    s.navigable_buttons = {"?Align"};
    return s;
}

PrintCriteriaWindow::PrintCriteriaWindow(kov::Window& w, CriteriaLayout layout, PrintVariables& vars,
                                         const PrintModule& m)
    : PrintWindow(w, criteria_setup(layout), vars, m), layout_(std::move(layout)) {}

int PrintCriteriaWindow::TAKEACCEPTED() {
    const int f = FIELD();
    if (is(f, "?Preview") || is(f, "?Print") || is(f, "?PDF")) {
        // UPDATE runs before run() so that the message and other screen values are in MOD when
        // run() reads them.
        UPDATE();
        return answer(run(is(f, "?Preview") ? Button::Preview : is(f, "?PDF") ? Button::Pdf : Button::Print));
    }
    if (is(f, "?Align")) return answer(align());
    take_field(f);
    return WindowFrame::TAKEACCEPTED();
}

int PrintCriteriaWindow::answer(After after) {
    // Refused answers Notify, which keeps the window open. Only Close sets RequestCompleted before
    // the default handling runs.
    if (after == After::Refused) return Level.Notify;
    if (after == After::StayOpen) return Level.Benign;
    SETRESPONSE(kov::RequestCompleted);
    return WindowFrame::TAKEACCEPTED();
}

PrintCriteriaWindow::After PrintCriteriaWindow::align() {
    UPDATE();
    adjust();
    return After::Close;
}

void PrintCriteriaWindow::adjust() {
    // own_button is false, so whatever the adjustment window printed counts only when
    // every_route_marks_printed is set. With no adjustments procedure nothing runs, but the
    // offsets are still zeroed.
    if (module_.adjustments) mark_printed(MOD, module_, module_.adjustments(MOD), false);
    MOD.COLLEFT = 0;
    MOD.LINEUP = 0;
}

void PrintCriteriaWindow::after_open() {
    // These are snapshotted at open so that take_own_po can put this window's PO back before each
    // run.
    location_ = MOD.LOCATION;
    po_ = MOD.POToPrint;
    // The company must be read before uses_form_b, which tests POCO:FormType.
    read_company();
    form_b_ = uses_form_b();
    kov::Window& w = window();
    for (const std::string& id : layout_.form_b_only)
        w.hide(w.number(id), !form_b_);
    for (const std::string& id : layout_.form_a_only)
        w.hide(w.number(id), form_b_);
    MOD.EMAILPDF = "N";
    // A blank default message leaves whatever MOD:POMSG already held.
    if (!POCO.DefaultPOMessage.blank()) MOD.POMSG = POCO.DefaultPOMessage.view();
    opened();
    w.display();
}

void PrintCriteriaWindow::take_choice(Button button, bool labels) {
    MOD.Preview = button == Button::Preview ? 1 : 0;
    MOD.PDF = button == Button::Pdf ? "Y" : "N";
    if (labels) take_copy_labels(MOD);
}

void PrintCriteriaWindow::take_own_po() {
    MOD.LOCATION = location_;
    MOD.POToPrint = po_;
}

bool PrintCriteriaWindow::name_pdf() {
    module::ReportFileName name(layout_.procedure);
    name.GetTodayDateParts();
    // Only a zero result from MakePdfFileName counts as a reserved name.
    return name.MakePdfFileName(MOD.PDFFileName) == 0;
}

module::ReportOutcome PrintCriteriaWindow::print_report(bool named) {
    auto report = [this] { return print_by_form_type(MOD, module_); };
    return named ? module::run_into_reserved_pdf(MOD.PDFFileName.view(), report) : report();
}

} // namespace printing
