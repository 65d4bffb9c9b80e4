/*
 * Sends a report's page images either to the system's default printer or, when a PDF file is
 * named, into that print file. Printer::current() is a shared instance whose copy count, PDF path
 * and job-set state sit under mutex_. print() paints every page through paint_job, on a QPrinter
 * for a printer or on a QPdfWriter buffered in memory for a file; the finished buffer then goes to
 * a PrintFile. A JobSet opened on a thread makes that thread's jobs share one PrintFile, so they
 * follow each other in the file until the outermost set closes.
 */
#include "platform/output/Printer.h"

#include "platform/output/PagePainter.h"
#include "platform/output/PrintFile.h"
#include "platform/runtime/Display.h"
#include "platform/runtime/FontMetrics.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Win1252.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace kov {

Printer& Printer::current() {
    static Printer printer;
    return printer;
}

int Printer::copies() const {
    std::lock_guard lock(mutex_);
    return copies_;
}

void Printer::set_copies(int copies) {
    std::lock_guard lock(mutex_);
    // Values below 1, including zero and negatives, become 1.
    copies_ = copies < 1 ? 1 : copies;
}

void Printer::set_pdf_file(const std::filesystem::path& file) {
    std::lock_guard lock(mutex_);
    pdf_file_ = file;
}

// The path set here wins over the suite settings. The lock is released before the settings are
// read.
std::filesystem::path Printer::pdf_file() const {
    {
        std::lock_guard lock(mutex_);
        if (!pdf_file_.empty()) return pdf_file_;
    }
    return suite_settings()->print_to_pdf;
}

std::string Printer::name() const {
    // A named PDF file stands in for the printer's name.
    if (auto file = pdf_file(); !file.empty()) return file.string();
    // The Qt application must exist before QPrinterInfo is queried.
    ensure_gui_application();
    return QPrinterInfo::defaultPrinterName().toStdString();
}

namespace {

// The print file's resolution, as a high-resolution printer's.
constexpr int PrintFileDpi = 1200;

// Page sizes are in thousandths of an inch: 11000 x 8500 gives an 11 x 8.5 inch landscape page.
// ExactMatch keeps that size rather than snapping it to a standard paper.
QPageLayout layout_for(const PageImage& page) {
    QPageSize size(QSizeF(page.width() / 1000.0, page.height() / 1000.0), QPageSize::Inch, QString(),
                   QPageSize::ExactMatch);
    return QPageLayout(size, page.width() > page.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

// Draws the pages in list order on the device, each on paper of its own size. Answers "" or why
// the job did not go through (`device_name` names the device in that text). Throws when a page
// cannot be read.
std::string paint_job(QPagedPaintDevice& device, int dpi, const PageList& pages,
                      const std::string& device_name) {
    // This requires a non-empty list; print() returns early on one. The first page's layout is set
    // before painter.begin, because later pages change layout only ahead of newPage().
    PageImage page = PageImage::load(pages.front());
    device.setPageLayout(layout_for(page));
    QPainter painter;
    if (!painter.begin(&device)) return "the printer " + device_name + " cannot start the job";
    PagePainter page_painter(painter, dpi);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            page = PageImage::load(pages[i]);
            device.setPageLayout(layout_for(page));
            device.newPage();
        }
        page_painter.paint(page);
    }
    // painter.end() is where a device can report an unfinished job, so its result is checked.
    if (!painter.end()) return "the printer " + device_name + " did not finish the job";
    return {};
}

} // namespace

Printer::Printer() = default;
Printer::~Printer() = default;

bool Printer::print(const PageList& pages, std::string* error, std::string_view title) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    // An empty job succeeds without touching the printer or the file.
    if (pages.empty()) return true;
    ensure_gui_application();
    const std::filesystem::path file = pdf_file();
    const std::string_view job = clip_trailing(title);
    // An empty title becomes "Report".
    const QString doc_name = QString::fromStdString(to_utf8(job.empty() ? std::string_view("Report") : job));

    try {
        if (file.empty()) {
            const QString name = QPrinterInfo::defaultPrinterName();
            if (name.isEmpty()) return fail("no printer is installed");
            QPrinter printer(QPrinter::HighResolution);
            printer.setPrinterName(name);
            // One copy is requested from the printer, whatever copies() holds.
            printer.setCopyCount(1);
            printer.setFullPage(true);
            printer.setDocName(doc_name);
            const std::string why = paint_job(printer, printer.resolution(), pages, name.toStdString());
            return why.empty() ? true : fail(why);
        }

        // The PDF engine does not tell of a failed write: the job is made in memory, where no
        // write fails, and the print file takes it whole or not at all.
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            writer.setResolution(PrintFileDpi);
            writer.setTitle(doc_name);
            const std::string why = paint_job(writer, PrintFileDpi, pages, file.string());
            if (!why.empty()) return fail(why);
        }
        const std::string_view bytes(pdf.data().constData(), static_cast<std::size_t>(pdf.data().size()));
        std::unique_ptr<PrintFile> one_job;
        PrintFile* into = nullptr;
        {
            std::lock_guard lock(mutex_);
            // A set opened on this thread reuses one PrintFile, replaced only when the target path
            // has changed. Other jobs get a PrintFile of their own that ends with this call.
            if (holds_set()) {
                if (!set_file_ || set_file_->target() != file) set_file_ = std::make_unique<PrintFile>(file);
                into = set_file_.get();
            }
        }
        if (!into) into = (one_job = std::make_unique<PrintFile>(file)).get();
        // The add happens outside the lock. Its exceptions are turned into an error text by the
        // catch below.
        into->add(bytes);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return true;
}

// Sets nest on the thread that opened the first one: only the outermost open starts with no print
// file. A set made on another thread while one is open does nothing, and its destructor does
// nothing either.
Printer::JobSet::JobSet() {
    Printer& p = Printer::current();
    std::lock_guard lock(p.mutex_);
    if (p.sets_open_ > 0 && !p.holds_set()) return; // another thread's set goes on
    if (p.sets_open_++ == 0) {
        p.set_thread_ = std::this_thread::get_id();
        p.set_file_.reset();
    }
}

Printer::JobSet::~JobSet() {
    Printer& p = Printer::current();
    std::lock_guard lock(p.mutex_);
    if (!p.holds_set()) return;
    // The file is dropped only when the outermost set closes, so the next set starts a fresh
    // chain.
    if (--p.sets_open_ == 0) {
        p.set_file_.reset();
        p.set_thread_ = {};
    }
}

std::string print_destination() {
    // The file name alone is shown, without its directory.
    if (const std::filesystem::path file = Printer::current().pdf_file(); !file.empty())
        return "PDF: " + from_utf8(file.filename().string());
    return printer_name();
}

} // namespace kov
