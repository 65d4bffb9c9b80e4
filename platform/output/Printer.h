// The runtime's printer: the current printer (CUPS, through Qt), its copy count, and flushing a
// page list to it. A setting sends printing to a PDF file instead, for tests and for machines
// without a printer ("[Print]" of the suite settings).
#pragma once

#include "platform/runtime/PageImage.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace kov {

class PrintFile;

class Printer {
public:
    // The process's printer, as every report run sees it.
    static Printer& current();

    // The copy count reports keep, change and give back. Flushing a list prints each listed page
    // once: copies are made by HANDLECOPIES repeating the list.
    int copies() const;
    void set_copies(int copies);

    // The current printer's name: the system's default printer, or the PDF file when printing
    // goes to one; "" when there is neither.
    std::string name() const;

    // Print to this PDF file instead of a printer. Until a file is set here, the suite settings'
    // "[Print] ToPdf" decides; setting an empty path goes back to them.
    void set_pdf_file(const std::filesystem::path& file);
    std::filesystem::path pdf_file() const;

    // Prints the pages in list order, each on paper of its own size, as one job named `title`
    // (the report's title; "Report" when blank). False with *error set when there is no printer,
    // a page cannot be read or the job fails. A job printed into the PDF file is there whole when
    // this answers true; when it answers false the file is as the last good job left it.
    bool print(const PageList& pages, std::string* error = nullptr, std::string_view title = {});

    // The jobs of one print run (a form, then its labelled copies). While the thread that opened
    // the set holds it, each job it prints into the PDF file follows the set's earlier jobs in
    // the file, as the sheets would lie on the printer's tray; outside a set a job replaces the
    // file. A real printer takes each job as it comes either way.
    class JobSet {
    public:
        JobSet();
        ~JobSet();
        JobSet(const JobSet&) = delete;
        JobSet& operator=(const JobSet&) = delete;
    };

private:
    Printer();
    ~Printer();
    mutable std::mutex mutex_;
    int copies_ = 1;
    std::filesystem::path pdf_file_;
    // The open job set: its thread, how many sets that thread has open, and the PDF file its
    // jobs have printed into so far.
    std::thread::id set_thread_;
    int sets_open_ = 0;
    std::unique_ptr<PrintFile> set_file_;
    // The calling thread holds the open job set (mutex_ held).
    bool holds_set() const { return sets_open_ > 0 && set_thread_ == std::this_thread::get_id(); }
};

// Where Print goes, as a window names it (Windows-1252): "PDF: " and the file's name when
// printing goes to a PDF file, else the display's printer; "" when there is neither.
std::string print_destination();

} // namespace kov
