/*
 * Shared event handling for the ledger criteria windows: the derived windows call these helpers
 * from their own events for run buttons, account fields, validation messages, CSV and email
 * controls, the printer line and the company record. The account look-ups preset COA.AccountNumber
 * and then start run-table entry 1, so the browse opens at the field's value, and a completed
 * selection is copied back into the field. GL04 is opened here only through open_company_file,
 * which records it so that close_company_file closes only what it opened.
 */
#include "ledger/common/CriteriaWindow.h"

#include "common/LibraryGlobals.h"
#include "common/ReportOutput.h"
#include "ledger/common/AccountSelection.h"
#include "ledger/common/CriteriaSettings.h"
#include "ledger/common/LedgerValues.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/output/Printer.h"
#include "platform/runtime/Display.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"
#include "platform/siblings/Siblings.h"

namespace ledger {

namespace {

// Only the run buttons keep Enter and the arrow keys for themselves: the account look-ups, the CSV
// folder button and the buttons the window's setup names stay in the order.
module::WindowSetup with_common_buttons(module::WindowSetup setup) {
    // The three buttons are appended to whatever buttons the window's own setup already names.
    for (const char* id : {"?LookupAcct1", "?LookupAcct2", "?FolderButton"})
        setup.navigable_buttons.emplace_back(id);
    return setup;
}

} // namespace

CriteriaWindow::CriteriaWindow(kov::Window& window, module::WindowSetup setup)
    : WindowFrame(window, with_common_buttons(std::move(setup))) {}

void CriteriaWindow::set_up() {
    // RUN(1, ...) in the look-ups below starts this entry.
    SETRUNTABLE({[] { kov_exports_HASKET()->call<void()>("BROWSECOA2"); }});
}

void CriteriaWindow::take_run_buttons(int field, const std::function<void(RunButton)>& run) {
    // Each check is separate, and a field matches at most one button, so `run` is called once at
    // most.
    if (is(field, "?Print")) run(RunButton::Print);
    if (is(field, "?Preview")) run(RunButton::Preview);
    if (is(field, "?PDF")) run(RunButton::Pdf);
}

void CriteriaWindow::take_account_fields(int field, kov::Str<15>& first, kov::Str<15>& last,
                                         std::string_view first_control, std::string_view last_control) {
    if (is(field, first_control)) accept_account(first, first_control);
    if (is(field, last_control)) accept_account(last, last_control);
    if (is(field, "?LookupAcct1")) look_up_account(first);
    if (is(field, "?LookupAcct2")) look_up_account(last);
}

bool CriteriaWindow::refuse_post_month(int field, int post_month, std::string_view control) {
    // Any other field, or a valid month, returns false at once with no message.
    if (!is(field, control) || is_post_month(post_month)) return false;
    kov::MESSAGE("Post Month " + std::to_string(post_month) + " is Not Valid.", "Invalid Entry",
                 kov::MessageIcon::Information);
    window().select(control);
    window().control(control).changed = true;
    return true;
}

bool CriteriaWindow::refuse(const std::string& text, std::string_view focus) {
    kov::MESSAGE(text, "Invalid Entry", kov::MessageIcon::Information);
    window().select(focus);
    return false;
}

bool CriteriaWindow::range_and_mask_valid(const kov::Str<15>& first, const kov::Str<15>& last,
                                          const kov::Str<15>& mask, const std::string& range_text,
                                          std::string_view focus) {
    // The order check comes first, so a last account before the first is reported with the
    // caller's text even when a mask is also set.
    if (last < first) return refuse(range_text, focus);
    // Either end of a range, together with a mask that is not all "?", is refused.
    if ((!first.blank() || !last.blank()) && !is_no_mask(mask))
        return refuse("Cannot Have Both a Mask and a Range", focus);
    return true;
}

bool CriteriaWindow::name_pdf(RunButton button, std::string_view procedure, kov::Str<60>& pdf_file) {
    // A Print run needs no PDF name, and `pdf_file` is left as it was.
    if (button == RunButton::Print) return true;
    module::ReportFileName names(procedure);
    names.GetTodayDateParts();
    // Any nonzero result from MakePdfFileName stops the run.
    return names.MakePdfFileName(pdf_file) == 0;
}

void CriteriaWindow::look_up_account(kov::Str<15>& field) {
    // UPDATE first, so that what was typed in the field seeds the browse.
    UPDATE();
    COA.AccountNumber = field;
    // A cancelled browse leaves the field as typed; the window is redisplayed either way.
    if (RUN(1, kov::SelectRecord) == kov::RequestCompleted) field = COA.AccountNumber;
    window().display();
}

void CriteriaWindow::accept_account(kov::Str<15>& field, std::string_view control) {
    // A blank field that is not required is accepted as it stands; a blank required field still
    // goes through the chart check and the browse.
    if (field.blank() && !window().control(control).required) return;
    COA.AccountNumber = field;
    // A fetch that succeeds but comes back with another account number is treated the same as a
    // failed fetch.
    if (ACCESS.GL02.TRYFETCH(GL02Record::BYACCOUNTNUMBER) != 0 || COA.AccountNumber != field) {
        // A fetch that finds nothing clears the record: the browse is to open at the account
        // typed (or the next one), not at the top of the chart.
        ACCESS.GL02.CLEAR();
        COA.AccountNumber = field;
        if (RUN(1, kov::SelectRecord) == kov::RequestCompleted) {
            field = COA.AccountNumber;
        } else {
            // On cancel the field keeps the typed value and the window is not redisplayed.
            window().select(control);
            return;
        }
    }
    window().display();
}

void CriteriaWindow::fill_last(const kov::Str<15>& first, kov::Str<15>& last, std::string_view last_control) {
    // Only a given first with a blank last fills it: first "100" gives last "100", a range of one
    // account.
    if (!first.blank() && last.blank()) {
        last = first;
        window().display(window().number(last_control));
    }
}

void CriteriaWindow::enable_email() {
    constexpr kov::Colour White = 0xFFFFFF;
    const bool on = ::module::GLO.EMAILPDF == "Y";
    kov::Window& w = window();
    w.disable(w.number("?GLO:EMAILADDRESS"), !on);
    w.control("?GLO:EMAILADDRESS").background = on ? White : kov::ColourNone;
    // Print is disabled whenever the switch is on and enabled again when it is off.
    w.disable(w.number("?Print"), on);
}

void CriteriaWindow::mail_pdf_if_written(bool preview, const module::SendPdfMember& member,
                                         const module::ReportOutcome& out) {
    // Nothing is mailed when the switch is off or when the run wrote no PDF.
    if (::module::GLO.EMAILPDF != "Y" || !out.pdf_written) return;
    // After a preview, mail is sent only when PreviewPdfRequested is 1. Clearing it afterwards
    // means the next preview mails again only if asked.
    if (preview && module::PreviewPdfRequested != 1) return;
    module::SendPdfByEmail(member, ::module::GLO.EMAILADDRESS.view(), out.pdf_file);
    if (preview) module::PreviewPdfRequested = 0;
}

void CriteriaWindow::enable_csv(bool ticked, const std::vector<std::string>& controls) {
    // Each listed control is enabled when the box is ticked and disabled otherwise.
    for (const std::string& id : controls)
        window().disable(window().number(id), !ticked);
}

void CriteriaWindow::choose_folder(kov::Str<80>& folder, std::string_view control) {
    // UPDATE first, so the dialog starts from the folder currently typed in the field.
    UPDATE();
    // A cancelled dialog gives no value and leaves the field alone; a folder that is too long is
    // refused in take_chosen_folder.
    if (std::optional<std::string> chosen = kov::ask_folder("", folder.clip()))
        if (take_chosen_folder(*chosen, folder)) window().display(window().number(control));
}

std::string CriteriaWindow::printer_line() {
    return "Selected Printer: " + kov::print_destination();
}

void CriteriaWindow::bind_printer_line(kov::Str<40>& line) {
    line = printer_line();
    window().bind("?LOC:PRINTERNAME", kov::FieldRef(line));
}

void CriteriaWindow::bind_csv(std::uint16_t& check, kov::Str<80>& folder, kov::Str<20>& file) {
    window().bind("?LOC:CSVFILE", kov::FieldRef(check));
    window().bind("?LOC:CSVFOLDER", kov::FieldRef(folder));
    window().bind("?LOC:FILEFORCSV", kov::FieldRef(file));
}

void CriteriaWindow::bind_email() {
    window().bind("?GLO:EMAILPDF", kov::FieldRef(::module::GLO.EMAILPDF));
    window().bind("?GLO:EMAILADDRESS", kov::FieldRef(::module::GLO.EMAILADDRESS));
}

void CriteriaWindow::read_company() {
    // When GL04 has no first record, or the read fails, the record is cleared, so its fields read
    // blank instead of holding an earlier company.
    if (ACCESS.GL04.TRYFETCHFIRST() != 0) ACCESS.GL04.CLEAR();
}

void CriteriaWindow::open_company_file() {
    RELATE.GL04.OPEN();
    company_open_ = true;
    read_company();
}

void CriteriaWindow::close_company_file() {
    // A second call, or a call without open_company_file, closes nothing.
    if (company_open_) RELATE.GL04.CLOSE();
    company_open_ = false;
}

} // namespace ledger
