#include "common/ReportFrame.h"

#include "common/ModuleIdentity.h"
#include "common/ModuleServices.h"
#include "common/ReportDisplayStrings.h"
#include "common/ReportFileName.h"
#include "common/ReportOutput.h"
#include "platform/global/Globals.h"
#include "platform/global/data/FILEMANAGER.h"
#include "platform/global/data/RecordFields.h"
#include "platform/output/PageOutput.h"
#include "platform/output/Previewer.h"
#include "platform/output/Printer.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/TempFolder.h"
#include "platform/runtime/Window.h"
#include "resources/common/ProgressWindow.h"

#include <stdexcept>

namespace module {

namespace {

constexpr int FirstRecordsPerCycle = 25;
constexpr std::string_view CancelControl = "?PROGRESS:CANCEL";

void name_procedure(std::optional<std::string_view> name) {
    if (ModuleErrors) ModuleErrors->SETPROCEDURENAME(name);
}

} // namespace

ReportFrame::ReportFrame(ReportRunOptions options) : options_(std::move(options)) {}

ReportFrame::~ReportFrame() {
    close_page_folder();
}

void ReportFrame::open_files() {
    process_file().USEFILE();
}

void ReportFrame::close_files() {
    process_file().CLOSE();
}

FileAccessError ReportFrame::process_error(int code) {
    FileAccessError e = last_file_error(process_file());
    if (e.code != code) e = FileAccessError{code, {}, 0};
    return e;
}

std::string ReportFrame::read_error_file() {
    return process_file().name();
}

void ReportFrame::bind_process_fields() {
    FILEMANAGER& file = process_file();
    const kov::FileDecl& decl = file.declaration();
    for (const kov::FieldDecl& f : decl.fields) {
        const std::string name = decl.prefix + ":" + f.name;
        if (f.bind && !names_.contains(name)) names_.bind(name, f.bind(file.buffer()));
    }
}

void ReportFrame::bind_field_controls() {
    std::vector<FILEMANAGER*> files = field_files();
    files.insert(files.begin(), &process_file());
    for (FILEMANAGER* file : files)
        kov::bind_record_fields(*report_, file->declaration(), file->buffer());
}

const kov::Value& ReportFrame::group_key(std::string_view break_id) const {
    if (!groups_)
        throw std::out_of_range("report " + declaration_.name + " has no break " + std::string(break_id));
    return groups_->key(break_id);
}

kov::Num ReportFrame::group_total(std::string_view control) const {
    if (!groups_)
        throw std::out_of_range("report " + declaration_.name + " has no total shown by " +
                                std::string(control));
    return groups_->total(control);
}

kov::PageList& ReportFrame::pages() {
    return report_ ? report_->pages() : empty_pages_;
}

// ---- The run

long long ReportFrame::progress_whole() {
    FILEMANAGER& file = process_file();
    return ReportProgressMeasure == ProgressMeasure::Bytes ? file.BYTES() : file.RECORDS();
}

ReportOutcome ReportFrame::run() {
    start_run();
    if (failure_.empty()) run_progress_window();
    after_loop();
    return outcome_;
}

void ReportFrame::start_run() {
    // 1. Names and texts.
    name_procedure(options_.procedure);
    SetUpPreviewerTexts();
    // 2. Printer, PDF, icon; then the report's own start-up.
    outcome_ = ReportOutcome{};
    kov::Printer::current().set_copies(1);
    pdf_wanted_ = options_.pdf;
    PreviewerIcon = "pdfprvw.ico";
    set_up();
    // 3. Bindings, response, files.
    bind_fields();
    local_response_ = kov::RequestCancelled;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    files_opened_ = true;
    open_files();
    // 4. The whole the progress bar measures, taken before any read.
    progress_.start(progress_whole());
    records_per_cycle_ = FirstRecordsPerCycle;
    try {
        page_folder_ = kov::make_temp_subfolder("report-");
    } catch (const std::exception& e) {
        failed(e.what());
    }
}

void ReportFrame::run_progress_window() {
    kov::Window w(ProgressWindow());
    window_ = &w;
    // 5. The progress window.
    w.set_progress(w.number("?PROGRESS:THERMOMETER"), 0);
    w.control("?PROGRESS:PCTTEXT").text = ReportDisplayStrings.ProgWinPctText;
    percent_shown_ = -1;
    w.set_caption(options_.preview ? ReportDisplayStrings.ProgWinTitlePrvw
                                   : ReportDisplayStrings.ProgWinTitlePrnt);
    w.control("?PROGRESS:USERSTRING").text = ReportDisplayStrings.ProgWinUsrText;
    w.alert_window(kov::EscKey);
    ThisMakeover.STYLEWINDOW(4);
    // 6. Quick scan while the file is read from end to end.
    process_file().SEND("QUICKSCAN=on");
    w.open(options_.procedure);
    while (w.accept()) {
        try {
            switch (w.event()) {
            case kov::event::OpenWindow:
                take_open_window();
                break;
            case kov::event::Timer:
                take_timer();
                break;
            case kov::event::AlertKey:
                if (w.keycode() == kov::EscKey) w.post(kov::event::Accepted, w.number(CancelControl));
                break;
            case kov::event::Accepted:
                if (w.is(w.field(), CancelControl)) take_cancel();
                break;
            case kov::event::CloseWindow:
                // The close box asks as Cancel does; only the frame closes the window outright.
                if (!closing_) {
                    w.cancel_close();
                    take_cancel();
                }
                break;
            default:
                break;
            }
        } catch (const std::exception& e) {
            failed(e.what());
            end_loop(true);
        }
    }
    window_ = nullptr;
}

void ReportFrame::end_loop(bool stop_reading) {
    if (stop_reading && window_) window_->set_timer(0);
    closing_ = true;
    if (window_) window_->post(kov::event::CloseWindow);
}

void ReportFrame::read_until_accepted() {
    for (;;) {
        ReadNextReportRecord();
        CheckReportEnd();
        if (record_status_ == 1) return;
        if (accept_record()) return;
    }
}

void ReportFrame::take_open_window() {
    if (int e = set_filter()) ShowAccessWarningPlain(ViewOpenWarning, process_error(e));
    if (int e = open_process()) ShowAccessWarningPlain(ViewOpenWarning, process_error(e));
    read_until_accepted();
    if (record_status_ == 1 && reached_end_ && read_any_ && report_when_none_accepted()) {
        // Records were read, none belonged: the report is its end alone (zero totals).
        OpenReport();
        if (groups_) groups_->finish();
        print_end(*report_);
        local_response_ = kov::RequestCompleted;
        end_loop(true);
        return;
    }
    if (record_status_ == 1) {
        local_response_ = kov::RequestCancelled;
        nothing_selected_ = reached_end_ && !read_error_;
    }
    if (local_response_ == kov::RequestCancelled) {
        end_loop(true); // nothing to report
        return;
    }
    have_record_ = true;
    OpenReport();
}

void ReportFrame::take_timer() {
    if (!report_) return;
    for (int i = 0; i < records_per_cycle_; ++i) {
        print_accepted();
        read_until_accepted();
        if (record_status_ == 1) {
            if (read_error_) {
                after_read_error();
                return;
            }
            local_response_ = kov::RequestCompleted;
            break;
        }
        have_record_ = true;
        local_response_ = kov::RequestCancelled;
    }
    if (record_status_ == 1) end_loop(true);
}

void ReportFrame::take_cancel() {
    const ReportDisplayStringSet& s = ReportDisplayStrings;
    if (kov::MESSAGE(s.CancelAreYouSureText, s.CancelAreYouSureTitle, kov::MessageIcon::Exclamation,
                     s.ButtonYesNo, 2) != 1)
        return;
    records_per_cycle_ = 1;
    const bool pages = report_ && (!report_->pages().empty() || report_->page_open());
    if (options_.preview && pages) {
        switch (kov::MESSAGE(s.CancelPrvwPartialText, s.CancelPrvwPartialTitle, kov::MessageIcon::Exclamation,
                             s.ButtonYesNoCancel, 2)) {
        case 1:
            local_response_ = kov::RequestCompleted;
            partial_preview_ = true;
            cancelled_ = true;
            end_loop(true);
            return;
        case 2:
            local_response_ = kov::RequestCancelled;
            cancelled_ = true;
            end_loop(true);
            return;
        default:
            return; // carry on with the report
        }
    }
    local_response_ = kov::RequestCancelled;
    cancelled_ = true;
    end_loop(true);
}

void ReportFrame::after_read_error() {
    // The run cannot go on; what it made so far may be looked at, as after a cancel, but it
    // goes nowhere.
    local_response_ = kov::RequestCancelled;
    const bool pages = report_ && (!report_->pages().empty() || report_->page_open());
    if (options_.preview && pages) {
        const ReportDisplayStringSet& s = ReportDisplayStrings;
        if (kov::MESSAGE(s.CancelPrvwPartialText, s.CancelPrvwPartialTitle, kov::MessageIcon::Exclamation,
                         s.ButtonYesNoCancel, 2) == 1)
            partial_preview_ = true;
    }
    end_loop(true);
}

// ---- The routine family

int ReportFrame::SetUpPreviewerTexts() {
    LoadReportDisplayStrings(options_.previewer_ini, "", "Preview", "Do you wish to PREVIEW this Report?");
    return 0;
}

int ReportFrame::ReadNextReportRecord() {
    int e = next_record();
    if (e == 0) {
        read_any_ = true;
        local_response_ = kov::RequestCompleted;
        ShowReportProgress();
        return 0;
    }
    if (e != kov::ErrRecordNotAvailable) {
        ShowAccessWarningForFile(RecordRetrievalWarning, read_error_file(), process_error(e));
        // The records after the one that failed were never read: whatever the run made so far is
        // incomplete and must not go out as if it were the report.
        read_error_ = true;
        cancelled_ = true;
    } else {
        reached_end_ = true;
        if (report_) {
            print_accepted();
            if (groups_) groups_->finish();
            print_end(*report_);
        }
    }
    local_response_ = kov::RequestCancelled;
    return 0;
}

void ReportFrame::print_accepted() {
    if (!have_record_) return;
    have_record_ = false;
    if (groups_) groups_->next_record();
    print_record(*report_);
}

int ReportFrame::CheckReportEnd() {
    record_status_ = local_response_ == kov::RequestCancelled ? 1 : 0;
    return 0;
}

int ReportFrame::ShowReportProgress() {
    long long amount = ReportProgressMeasure == ProgressMeasure::Bytes
                           ? static_cast<long long>(process_file().declaration().record_size)
                           : 1;
    const bool changed = progress_.add(amount);
    if (window_) {
        if (changed) window_->set_progress(window_->number("?PROGRESS:THERMOMETER"), progress_.bar_value());
        // The text changes with the percentage only: most records leave it as it stands.
        if (progress_.percent() != percent_shown_) {
            percent_shown_ = progress_.percent();
            window_->control("?PROGRESS:PCTTEXT").text =
                progress_.percent_text(ReportDisplayStrings.ProgWinPctText);
        }
    }
    return 0;
}

int ReportFrame::OpenReport() {
    kov::Printer& printer = kov::Printer::current();
    printer.set_copies(1);
    if (!report_) {
        declaration_ = declaration();
        if (kov::clip(declaration_.name).empty()) declaration_.name = options_.procedure;
        report_ = std::make_unique<kov::Report>(declaration_, page_folder_);
        bind_field_controls();
        if (kov::ReportGroups::declared(declaration_)) {
            bind_process_fields();
            groups_ = std::make_unique<kov::ReportGroups>(*report_, names_);
            groups_->on_band([this](kov::Report& r, const kov::ReportBreak& b, bool header) {
                if (header)
                    before_group_header(r, b);
                else
                    before_group_footer(r, b);
            });
        }
    }
    if (printer.copies() != report_copies_) report_copies_ = printer.copies();
    kept_copies_ = report_copies_;
    if (options_.copies_by_previewer) report_copies_ = 1;
    set_up_report(*report_);
    return 0;
}

int ReportFrame::CloseReport() {
    // The files.
    if (files_opened_) {
        close_process();
        close_files();
        files_opened_ = false;
    }
    // The PDF note: only for a file that was written, and not when it is about to be mailed.
    if (outcome_.pdf_written && !options_.mail_after_pdf) note(pdf_done_text(), "PDF Done");
    if (pdf_failed_)
        kov::MESSAGE("The PDF file " + std::string(kov::clip(options_.pdf_file)) +
                         " could not be written.||" + pdf_error_,
                     "PDF Not Created", kov::MessageIcon::Exclamation, kov::BUTTON_OK);
    if (!outcome_.pdf_written) release_pdf_reservation(options_.pdf_file);
    if (!failure_.empty())
        kov::MESSAGE("The report could not be produced.||" + failure_, "Report Error",
                     kov::MessageIcon::Exclamation, kov::BUTTON_OK);
    // The report's closing work.
    // Completed: the records read to their end and the run answers completed (an empty walk,
    // "Nothing to Print.", answers cancelled).
    finish(reached_end_ && !cancelled_ && failure_.empty() && local_response_ == kov::RequestCompleted);
    // The answer, the procedure name, the bindings.
    GLOBALRESPONSE = local_response_ == 0 ? kov::RequestCancelled : local_response_;
    name_procedure(std::nullopt);
    unbind_fields();
    names_.clear();
    // The side list, and the run's page images.
    side_pages_.clear();
    close_page_folder();
    return 1;
}

// ---- After the loop

void ReportFrame::after_loop() {
    if (files_opened_) process_file().SEND("QUICKSCAN=off");
    if (failure_.empty()) {
        try {
            if (options_.preview)
                preview_path();
            else
                print_path();
        } catch (const std::exception& e) {
            failed(e.what());
        }
    }
    if (!failure_.empty()) local_response_ = kov::RequestCancelled;
    end_outcome();
    if (report_) kov::free_page_list(report_->pages());
    groups_.reset();
    report_.reset();
    kov::free_page_list(saved_pages_);
    CloseReport();
}

// The pages are prepared once, whichever way they go out: the last page ended, every
// page-of-pages text completed, the saved copy taken for a report's labelled copies.
void ReportFrame::prepare_pages() {
    if (!report_) return;
    kov::prepare_pages(*report_);
    saved_pages_ = report_->pages();
}

void ReportFrame::preview_path() {
    const bool go_on = (local_response_ == kov::RequestCompleted && !cancelled_) || partial_preview_;
    if (!go_on) {
        if (!report_) note(ReportDisplayStrings.NothingToPrvwText, ReportDisplayStrings.NothingToPrvwTitle);
        return;
    }
    prepare_pages();
    if (pdf_wanted_ && !cancelled_) {
        write_pdf();
        return;
    }
    if (pages().empty()) {
        note(ReportDisplayStrings.NothingToPrvwText, ReportDisplayStrings.NothingToPrvwTitle);
        return;
    }
    show_previewer(partial_preview_);
}

void ReportFrame::show_previewer(bool partial) {
    // A run that ended on a read error is shown, never printed or written.
    const bool complete = !read_error_;
    kov::PreviewRequest request;
    request.pages = &pages();
    request.zoom = 100;
    request.title = declaration_.name;
    request.ini_name = options_.previewer_ini;
    request.text_output = "~" + options_.text_output;
    request.icon = std::string(kov::clip(PreviewerIcon.view()));
    request.offer_print = complete;
    // The flag tells what the person chose in this preview, never what an earlier run left.
    PreviewPdfRequested = 0;
    request.create_pdf = options_.can_write_pdf && complete && !partial ? &PreviewPdfRequested : nullptr;
    const int result = kov::PRINTPREVIEW(request);
    outcome_.previewed = true;
    GLOBALRESPONSE = result;
    if (PreviewPdfRequested == 1) pdf_wanted_ = true;
    if (pdf_wanted_ && complete && !partial) {
        write_pdf();
        if (!options_.mail_after_pdf) PreviewPdfRequested = 0;
    }
    if (result == kov::PreviewPrint && complete) {
        kov::Printer& printer = kov::Printer::current();
        const int kept = printer.copies();
        printer.set_copies(report_copies_);
        print_with_copies(report_copies_);
        printer.set_copies(kept);
    }
    // A run the person saw whole (or the part they asked to see) completed, printed or not.
    local_response_ = read_error_ ? kov::RequestCancelled : kov::RequestCompleted;
}

void ReportFrame::print_path() {
    if (cancelled_) return; // the page list is freed after; nothing goes out
    if (!report_) {
        note(ReportDisplayStrings.NothingToPrntText, ReportDisplayStrings.NothingToPrntTitle);
        return;
    }
    prepare_pages();
    // A run whose pages went nowhere (the PDF could not be written, the printer failed) did not
    // complete: its closing work (a CSV, a flag that the report was run) is not done.
    if (pdf_wanted_) {
        if (!write_pdf()) local_response_ = kov::RequestCancelled;
        return;
    }
    if (pages().empty()) {
        note(ReportDisplayStrings.NothingToPrntText, ReportDisplayStrings.NothingToPrntTitle);
        return;
    }
    kov::Printer& printer = kov::Printer::current();
    const int printer_copies = printer.copies();
    printer.set_copies(report_copies_);
    if (!print_with_copies(options_.copies_by_previewer ? printer_copies : report_copies_))
        local_response_ = kov::RequestCancelled;
}

bool ReportFrame::print_with_copies(int copies) {
    // The pages and the report's extra copies are one print run: printed into a file, the
    // file holds them all.
    kov::Printer::JobSet run;
    std::string error;
    // The list grows by the copies as it goes to the printer: each page is counted once per copy.
    const int one_copy = static_cast<int>(pages().size());
    if (!kov::print_pages(pages(), copies, declaration_.name, &error)) {
        print_failed(error);
        return false;
    }
    outcome_.pages_printed += one_copy * (copies < 1 ? 1 : copies);
    print_extra_copies();
    return true;
}

bool ReportFrame::flush_to_printer(const kov::PageList& pages) {
    std::string error;
    if (kov::Printer::current().print(pages, &error, declaration_.name)) {
        outcome_.pages_printed += static_cast<int>(pages.size());
        return true;
    }
    print_failed(error);
    return false;
}

void ReportFrame::print_failed(const std::string& error) {
    if (outcome_.failure.empty()) outcome_.failure = "The report could not be printed: " + error;
    kov::MESSAGE("The report could not be printed.||" + error, "Print Error", kov::MessageIcon::Exclamation,
                 kov::BUTTON_OK);
}

bool ReportFrame::write_pdf() {
    const std::string name(kov::clip(options_.pdf_file));
    auto fail = [&](std::string why) {
        pdf_failed_ = true;
        pdf_error_ = std::move(why);
        if (outcome_.failure.empty())
            outcome_.failure = "The PDF file " + name + " could not be written: " + pdf_error_;
        return false;
    };
    if (pages().empty()) return fail("The report has no pages.");
    kov::MappedPath file = kov::map_path(name);
    if (name.empty() || !file.ok()) return fail(name.empty() ? "No PDF file name was given." : file.error);
    std::error_code ec;
    std::filesystem::create_directories(file.path.parent_path(), ec);
    if (ec)
        return fail("The folder " + file.path.parent_path().string() + " cannot be created: " + ec.message());
    std::string error;
    if (!kov::write_pdf(pages(), file.path, &error, declaration_.name)) return fail(error);
    outcome_.pdf_written = true;
    outcome_.pdf_file = name;
    return true;
}

void ReportFrame::note(const std::string& text, const std::string& caption) {
    kov::MESSAGE(text, caption, kov::MessageIcon::Information, ReportDisplayStrings.ButtonOk, 1);
}

void ReportFrame::failed(const std::string& what) {
    if (failure_.empty()) failure_ = what.empty() ? std::string("Unknown error.") : what;
    cancelled_ = true;
    local_response_ = kov::RequestCancelled;
}

// How the run ended, once its pages went wherever they went.
void ReportFrame::end_outcome() {
    using End = ReportOutcome::End;
    if (!failure_.empty() && outcome_.failure.empty()) outcome_.failure = failure_;
    if (!outcome_.failure.empty())
        outcome_.end = End::Failed;
    else if (cancelled_ && !partial_preview_)
        outcome_.end = End::Cancelled;
    else if (!report_ || (!outcome_.reached_output() && !outcome_.previewed))
        outcome_.end = End::NothingSelected;
    else
        outcome_.end = End::Completed;
}

void ReportFrame::close_page_folder() {
    if (page_folder_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(page_folder_, ec);
    page_folder_.clear();
}

} // namespace module
