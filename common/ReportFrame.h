// The frame every report procedure of both libraries runs in, written once.
//
// A report procedure derives from ReportFrame, names what is its own (the declaration, the
// process file and how to walk it, what it prints per record and at the end, its copy step and
// closing work) and calls run(). The frame does the rest: the display strings, the progress
// window whose timer reads the process file a batch of records per event, Cancel and Esc with
// their two questions, the group breaks and totals, the partial preview, and at the end the
// previewer, the printer or the PDF file, then CloseReport.
//
//   class PrintPurgeList : public module::ReportFrame { ... };
//   ReportOutcome out = PrintPurgeList(options).run(); // GLOBALRESPONSE: 1 completed, 2 cancelled
//
// The run returns what it put out (common/ReportOutcome.h): pages at the printer, the PDF and its
// name, whether the previewer showed it, or why nothing went out. Callers decide from that alone.
//
// The hooks a report overrides and the frame's own helpers are in snake_case, as WindowFrame's
// are (set_up, open_files, bind_name, group_total, ...); the routines of the report family keep
// their own names (OpenReport, CloseReport, ...).
//
// Group breaks and totals are declared with the report (kov::ReportDeclaration::breaks and
// ::totals) and printed by the frame; a report writes no break logic of its own:
//
//   r.breaks = {{"ACCOUNT", "GLT:ACCOUNT", "ACCTHEAD", "ACCTFOOT"},    // outermost first
//               {"MONTH", "LOC:MONTH", "", "MONTHFOOT"}};
//   r.totals = {{"?MONTH:AMOUNT", "GLT:AMOUNT", kov::TotalKind::Sum, "MONTH"},
//               {"?ACCT:AMOUNT", "GLT:AMOUNT", kov::TotalKind::Sum, "ACCOUNT"},
//               {"?ACCT:BALANCE", "GLT:AMOUNT", kov::TotalKind::Sum, "ACCOUNT"}, // in the detail band: a
//               running balance
//               {"?LINES", "", kov::TotalKind::Count, ""}};                   // the whole report
//
// Keys and values are expressions over bound names: the process file's fields are bound as
// PREFIX:FIELD; the report binds anything else in bind_fields() with bind_name() (a field of
// another buffer, or a function such as the month of a date). For every accepted record the frame
// prints the footers of the groups that ended (innermost first), the headers of the groups that
// start (outermost first), adds the record to the totals, then calls print_record(); at the end
// of the records it prints every open group's footer, then calls print_end(). A total's control
// shows its figure through its picture: in a footer, the group's total; in a detail band, the
// running total with the record being printed; in the end band, a total without a break.
// Group bands print when the next group's first record is already in the buffers: a footer
// that shows the ended group's key reads it with group_key(), and before_group_header() and
// before_group_footer() run just before each group band so the report can set its texts.
// See platform/runtime/ReportGroups.h for the order in detail.
//
// What differs by library comes from common/ReportOutput.h (the progress measure and the folder
// word of the "PDF Done" note); what differs by report comes from ReportRunOptions and the
// virtual hooks below.
//
// Unlike the frame this one replaces, a run that ends on a read error (warning 35) ends as a
// cancelled one: nothing is printed, no PDF is written and the report's closing work is told the
// run did not complete; its pages can be looked at through the partial-preview question only.
#pragma once

#include "common/AccessWarnings.h"
#include "common/ReportOutcome.h"
#include "common/ReportProgress.h"
#include "platform/runtime/PageImage.h"
#include "platform/runtime/Report.h"
#include "platform/runtime/ReportGroups.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FILEMANAGER;

namespace kov {
class Window;
}

namespace module {

struct ReportRunOptions {
    std::string procedure;                     // named to the error handler ("PrintPOFormALaserReport")
    std::string previewer_ini = "KOVCPCS.INI"; // where the display strings are read
    std::string text_output;                   // the previewer's text-output name, without the "~"
    bool preview = false;                      // show the previewer instead of printing
    bool pdf = false;                          // write the pages to `pdf_file`
    std::string pdf_file;                      // the system's name of the PDF file (MOD:PDFFileName)
    bool mail_after_pdf = false;               // the report's mail-after-PDF switch is "Y"
    bool can_write_pdf = true;                 // the previewer offers "Create PDF on Exit"
    // Page-of-pages texts are completed on every run's pages, whatever the route, so that no page
    // ever shows "{pages}"; the switch is kept for the reports that state it.
    bool page_of_pages = false;
    bool copies_by_previewer = false; // the report's copy count stays 1; copies go by the kept count
};

class ReportFrame {
public:
    explicit ReportFrame(ReportRunOptions options);
    virtual ~ReportFrame();
    ReportFrame(const ReportFrame&) = delete;
    ReportFrame& operator=(const ReportFrame&) = delete;

    // The whole run, and what it put out. GLOBALRESPONSE holds 1 (completed) or 2 (cancelled)
    // afterwards.
    ReportOutcome run();

    const ReportRunOptions& options() const { return options_; }
    int local_response() const { return local_response_; }
    bool report_opened() const { return report_ != nullptr; }
    const ReportProgress& progress() const { return progress_; }
    int records_per_cycle() const { return records_per_cycle_; }
    bool pdf_wanted() const { return pdf_wanted_; }
    // What the run has put out so far (the whole of it once Run returned).
    const ReportOutcome& outcome() const { return outcome_; }

protected:
    // ---- What each report says about itself (the hooks).
    virtual const kov::ReportDeclaration& declaration() const = 0;
    // The file the run walks: measured for the progress bar, sent QUICKSCAN, named in warning 35;
    // its fields are bound for the breaks and totals as PREFIX:FIELD.
    virtual FILEMANAGER& process_file() = 0;
    // The whole the progress bar measures, taken before any read: the process file's size in
    // bytes or records (the library's measure). A report that reads a known part of the file
    // (one order's lines by key) may measure that part instead, sparing a count of a large file.
    virtual long long progress_whole();
    // Opening and closing the report's files (default: the process file alone).
    virtual void open_files();
    virtual void close_files();
    // The report's own start-up, after the frame's (copy counts and the like).
    virtual void set_up() {}
    // The files besides the process file whose records the report's controls show by name:
    // a control named after a field ("?DTL:Description", "?POH:PONUMBER") shows that field of
    // the file's buffer, through its picture, each time its band prints. The process file's
    // fields are always shown so; a control the report shows or binds itself is the report's.
    virtual std::vector<FILEMANAGER*> field_files() { return {}; }
    // Makes the names the report's filter, controls, breaks and totals use known
    // (BindReportFields; see bind_name), and drops what it bound elsewhere at the end.
    virtual void bind_fields() {}
    virtual void unbind_fields() {}
    // Positions the walk at its start: the filter (non-zero: warning 36, the run goes on
    // unfiltered) and the view's opening (non-zero: warning 36, the run goes on).
    virtual int set_filter() { return 0; }
    virtual int open_process() = 0;
    // Reads the next record: 0, 33 at the end, any other code on a read error (warning 35).
    virtual int next_record() = 0;
    virtual void close_process() {}
    // The error a failed walk step left (default: the process file's last error, with the
    // driver's own text and code).
    virtual FileAccessError process_error(int code);
    // The file warning 35 names when a read fails (default: the process file). A report that
    // reads other files beside its walk names the one that failed.
    virtual std::string read_error_file();
    // Whether the record just read belongs in the report.
    virtual bool accept_record() { return true; }
    // Whether a walk that read records but accepted none still makes a report of its end
    // (print_end on an open report) rather than "nothing to print". An empty walk never does.
    virtual bool report_when_none_accepted() const { return false; }
    // OpenReport's part of the report's own: titles, header texts, copies.
    virtual void set_up_report(kov::Report&) {}
    // Prints what one accepted record gives. Called once per accepted record, in order, with the
    // report open, after the group bands the record starts.
    virtual void print_record(kov::Report&) {}
    // What the report prints when the records are done (totals, the lines of a form), after the
    // last groups' footers.
    virtual void print_end(kov::Report&) {}
    // Just before a declared group's header or footer band prints.
    virtual void before_group_header(kov::Report&, const kov::ReportBreak&) {}
    virtual void before_group_footer(kov::Report&, const kov::ReportBreak&) {}
    // The extra copy step after the pages went to the printer (labelled copies of the PO form).
    virtual void print_extra_copies() {}
    // The report's closing work (the ledger reports' CSV), told whether the run completed: read
    // to its end and answering completed (an empty walk, "Nothing to Print.", did not).
    virtual void finish(bool completed) { (void)completed; }
    // The walk read to its end and accepted no record, nothing cancelled or failed: the run
    // completed with nothing to report ("Nothing to Print."). Its closing work may still leave
    // what a report of no rows leaves (a CSV file of its header alone).
    bool nothing_selected() const { return nothing_selected_ && !cancelled_ && failure_.empty(); }

    // ---- What the routines may use.
    kov::Report& report() { return *report_; }
    kov::PageList& pages();
    const kov::PageList& saved_pages() const { return saved_pages_; }
    // Copy counts: the report's own and the value kept for the copy handling.
    int report_copies() const { return report_copies_; }
    int kept_copies() const { return kept_copies_; }
    void set_report_copies(int copies) { report_copies_ = copies < 1 ? 1 : copies; }
    void set_kept_copies(int copies) { kept_copies_ = copies < 1 ? 1 : copies; }
    // A name the breaks, totals and filter may use besides the process file's fields.
    void bind_name(std::string_view name, kov::FieldRef variable) { names_.bind(name, variable); }
    void bind_name(std::string_view name, std::function<kov::Value()> compute) {
        names_.bind(name, std::move(compute));
    }
    const kov::Bindings& bound_names() const { return names_; }
    // The key of a declared break's current group (the ended one while its footer prints).
    const kov::Value& group_key(std::string_view break_id) const;
    // The figure of the declared total shown by `control`.
    kov::Num group_total(std::string_view control) const;
    // Sends a page list to the printer once; a failure is told to the person. False when it failed.
    bool flush_to_printer(const kov::PageList& pages);

    // ---- The routine family, as the frame runs them (exposed for the report's own use).
    int SetUpPreviewerTexts();
    int ReadNextReportRecord();
    int CheckReportEnd();
    int ShowReportProgress();
    int OpenReport();
    int CloseReport();

private:
    void start_run();
    void run_progress_window();
    void take_open_window();
    void take_timer();
    void take_cancel();
    void after_read_error();
    void read_until_accepted();
    void print_accepted();
    void bind_process_fields();
    void bind_field_controls();
    void end_loop(bool stop_reading);
    void after_loop();
    void prepare_pages();
    void preview_path();
    void print_path();
    void show_previewer(bool partial);
    bool print_with_copies(int copies);
    void print_failed(const std::string& error);
    bool write_pdf();
    void note(const std::string& text, const std::string& caption);
    void failed(const std::string& what);
    void close_page_folder();
    void end_outcome();

    ReportRunOptions options_;
    ReportOutcome outcome_;
    ReportProgress progress_;
    kov::Window* window_ = nullptr;
    std::unique_ptr<kov::Report> report_;
    kov::Bindings names_;
    std::unique_ptr<kov::ReportGroups> groups_;
    kov::ReportDeclaration declaration_;
    std::filesystem::path page_folder_;
    kov::PageList empty_pages_;
    kov::PageList saved_pages_;
    kov::PageList side_pages_;

    int local_response_ = 2;
    int record_status_ = 0;
    int records_per_cycle_ = 25;
    int percent_shown_ = -1; // the percentage the progress window's text shows; -1: none yet
    int report_copies_ = 1;
    int kept_copies_ = 1;
    bool files_opened_ = false;
    bool pdf_wanted_ = false;
    bool pdf_failed_ = false;
    std::string pdf_error_;
    bool partial_preview_ = false;
    bool cancelled_ = false;  // the person confirmed Cancel, or a read error ended the run
    bool read_error_ = false; // warning 35 ended the run
    bool reached_end_ = false;
    bool closing_ = false;     // the frame itself asked the progress window to close
    bool have_record_ = false; // a record was accepted and waits to be printed
    bool read_any_ = false;    // the walk read at least one record
    std::string failure_;      // why the run could not go on (a page could not be written, ...)

    // The walk ended without a record to report.
    bool nothing_selected_ = false;
};

} // namespace module
