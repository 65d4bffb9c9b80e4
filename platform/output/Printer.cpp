#include "platform/output/Printer.h"

#include "platform/output/PagePainter.h"
#include "platform/runtime/Display.h"
#include "platform/runtime/FontMetrics.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Win1252.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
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
    copies_ = copies < 1 ? 1 : copies;
}

void Printer::set_pdf_file(const std::filesystem::path& file) {
    std::lock_guard lock(mutex_);
    pdf_file_ = file;
}

std::filesystem::path Printer::pdf_file() const {
    {
        std::lock_guard lock(mutex_);
        if (!pdf_file_.empty()) return pdf_file_;
    }
    return suite_settings()->print_to_pdf;
}

std::string Printer::name() const {
    if (auto file = pdf_file(); !file.empty()) return file.string();
    ensure_gui_application();
    return QPrinterInfo::defaultPrinterName().toStdString();
}

bool Printer::print(const PageList& pages, std::string* error, std::string_view title) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    if (pages.empty()) return true;
    ensure_gui_application();
    std::filesystem::path file = pdf_file();

    QPrinter printer(QPrinter::HighResolution);
    if (!file.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file.string()));
    } else {
        QString name = QPrinterInfo::defaultPrinterName();
        if (name.isEmpty()) return fail("no printer is installed");
        printer.setPrinterName(name);
    }
    printer.setCopyCount(1);
    printer.setFullPage(true);
    const std::string_view job = clip_trailing(title);
    printer.setDocName(QString::fromStdString(to_utf8(job.empty() ? std::string_view("Report") : job)));

    auto layout_for = [](const PageImage& page) {
        QPageSize size(QSizeF(page.width() / 1000.0, page.height() / 1000.0), QPageSize::Inch, QString(),
                       QPageSize::ExactMatch);
        return QPageLayout(size,
                           page.width() > page.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, 0));
    };

    // In a job set, a PDF file is written again with the set's earlier pages before this job's.
    std::vector<PageImage> earlier;
    bool in_set = false;
    if (!file.empty()) {
        std::lock_guard lock(mutex_);
        in_set = holds_set();
        if (in_set) earlier = set_pages_;
    }
    std::vector<PageImage> printed; // this job's pages, kept for the set

    try {
        const std::size_t count = earlier.size() + pages.size();
        auto page_at = [&](std::size_t i) {
            if (i < earlier.size()) return std::move(earlier[i]);
            PageImage page = PageImage::load(pages[i - earlier.size()]);
            if (in_set) printed.push_back(page);
            return page;
        };
        PageImage first = page_at(0);
        printer.setPageLayout(layout_for(first));
        QPainter painter;
        if (!painter.begin(&printer)) return fail("the printer " + name() + " cannot start the job");
        PagePainter page_painter(painter, printer.resolution());
        for (std::size_t i = 0; i < count; ++i) {
            PageImage page = i == 0 ? std::move(first) : page_at(i);
            if (i > 0) {
                printer.setPageLayout(layout_for(page));
                printer.newPage();
            }
            page_painter.paint(page);
        }
        if (!painter.end()) return fail("the printer " + name() + " did not finish the job");
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    if (in_set) {
        std::lock_guard lock(mutex_);
        if (holds_set())
            set_pages_.insert(set_pages_.end(), std::make_move_iterator(printed.begin()),
                              std::make_move_iterator(printed.end()));
    }
    return true;
}

Printer::JobSet::JobSet() {
    Printer& p = Printer::current();
    std::lock_guard lock(p.mutex_);
    if (p.sets_open_ > 0 && !p.holds_set()) return; // another thread's set goes on
    if (p.sets_open_++ == 0) {
        p.set_thread_ = std::this_thread::get_id();
        p.set_pages_.clear();
    }
}

Printer::JobSet::~JobSet() {
    Printer& p = Printer::current();
    std::lock_guard lock(p.mutex_);
    if (!p.holds_set()) return;
    if (--p.sets_open_ == 0) {
        p.set_pages_.clear();
        p.set_thread_ = {};
    }
}

std::string print_destination() {
    if (const std::filesystem::path file = Printer::current().pdf_file(); !file.empty())
        return "PDF: " + from_utf8(file.filename().string());
    return printer_name();
}

} // namespace kov
