// The Qt previewer window: a tool bar (page navigation, zoom, "Create PDF on Exit", Print,
// Exit) over a scrolling view of one page, drawn by the page painter. It opens within the
// screen's available area; Ctrl++ and Ctrl+- zoom, Page Up/Down, Home and End page, Esc closes. It lives on
// the GUI thread; the rest of the system reaches it only through show_qt_previewer and render_previewer_png
// (Previewer.h), so its widget classes stay inside this file.
#include "platform/display/qt/QtOwnedWindow.h"
#include "platform/output/PagePainter.h"
#include "platform/output/Previewer.h"
#include "platform/runtime/FontMetrics.h"
#include "platform/runtime/Win1252.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QThread>
#include <QVBoxLayout>

#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace kov {

namespace {

// One page at the zoom's size. Only the page shown is held in memory.
class PreviewerPageView : public QWidget {
public:
    // The white palette fills the area before any page has been loaded.
    explicit PreviewerPageView(QWidget* parent) : QWidget(parent) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

    // The page file is read again on every call, including a zoom change. Only this one page is
    // kept, and a load error replaces any earlier page.
    void show_page(const std::string& file, int zoom) {
        zoom_ = zoom;
        error_.clear();
        try {
            page_ = PageImage::load(file);
        } catch (const std::exception& e) {
            page_.reset();
            error_ = e.what();
        }
        // Sizes are in thousandths of an inch, so a failed load keeps a letter-sized (8.5 x 11
        // inch) blank. At 96 logical dpi and 150 %, dpi() is 144, so the width is 8500 * 144 /
        // 1000 = 1224 pixels.
        int w = page_ ? page_->width() : 8500, h = page_ ? page_->height() : 11000;
        setFixedSize(static_cast<int>(w * dpi() / 1000.0), static_cast<int>(h * dpi() / 1000.0));
        update();
    }

protected:
    // When no page is loaded and there is no error, only the white fill is painted.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (page_) {
            PagePainter(painter, dpi()).paint(*page_);
        } else if (!error_.empty()) {
            painter.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignTop | Qt::TextWordWrap,
                             QString::fromStdString("This page cannot be shown: " + error_));
        }
    }

private:
    // This is the screen's logical dpi scaled by the zoom, so the painter draws the page's inches
    // at the zoomed size.
    double dpi() const { return logicalDpiX() * zoom_ / 100.0; }
    // This holds a value only after a successful load.
    std::optional<PageImage> page_;
    std::string error_;
    int zoom_ = 100;
};

// The window state behind the tool bar. Every control change goes through show_page or set_zoom to
// refresh(), and every way out (a button, Esc, the close box, destruction) goes through finish()
// or the destructor, so done_ answers once.
class PreviewerWindow : public QWidget {
public:
    // `done` is called once, with PreviewPrint or PreviewClosed and whether "Create PDF on Exit"
    // was ticked, when the person leaves the window.
    PreviewerWindow(const PreviewRequest& request, std::function<void(int, bool)> done,
                    QWidget* parent = nullptr);
    ~PreviewerWindow() override;

    void show_page(int page); // 1-based
    void set_zoom(int zoom);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void finish(int result);
    void refresh();
    void fit_to_screen();

    // The list is copied from the request, so the window never reads the caller's list after
    // construction.
    PageList pages_;
    int page_ = 1;
    int zoom_ = 100;
    bool offer_print_ = true;
    // This is set by the first finish(). Later closes and the destructor then leave done_ alone.
    bool finished_ = false;
    std::function<void(int, bool)> done_;
    PreviewerPageView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* page_label_ = nullptr;
    QLabel* zoom_label_ = nullptr;
    QPushButton* first_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* last_ = nullptr;
    QCheckBox* create_pdf_ = nullptr;
};

// A zoom of zero or less starts at 100. A positive zoom is taken as it is.
PreviewerWindow::PreviewerWindow(const PreviewRequest& request, std::function<void(int, bool)> done,
                                 QWidget* parent)
    : QWidget(parent, window_flags(parent)), pages_(request.pages ? *request.pages : PageList{}),
      zoom_(request.zoom > 0 ? request.zoom : 100), offer_print_(request.offer_print),
      done_(std::move(done)) {
    setWindowTitle(QString::fromStdString(to_utf8(request.title.empty() ? "Print Preview" : request.title)));
    setObjectName("PRINTPREVIEW");
    auto* bar = new QHBoxLayout;
    // Each button is parented to the window and appended to the tool bar in call order, so the
    // order of these calls is the tool bar's order.
    auto button = [&](const char* text, const char* tip) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setToolTip(QString::fromUtf8(tip));
        b->setAutoDefault(false);
        // The arrow and zoom buttons take only the room of their sign, so the tool bar fits a
        // small screen.
        if (QString::fromUtf8(text).size() <= 2)
            b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 20);
        bar->addWidget(b);
        return b;
    };
    first_ = button("|<", "First page");
    previous_ = button("<", "Previous page");
    page_label_ = new QLabel(this);
    page_label_->setObjectName("?Page");
    page_label_->setMinimumWidth(90);
    page_label_->setAlignment(Qt::AlignCenter);
    bar->addWidget(page_label_);
    next_ = button(">", "Next page");
    last_ = button(">|", "Last page");
    bar->addSpacing(12);
    QPushButton* zoom_out = button("-", "Zoom out");
    zoom_label_ = new QLabel(this);
    zoom_label_->setObjectName("?Zoom");
    zoom_label_->setMinimumWidth(44);
    zoom_label_->setAlignment(Qt::AlignCenter);
    bar->addWidget(zoom_label_);
    QPushButton* zoom_in = button("+", "Zoom in");
    bar->addSpacing(12);
    create_pdf_ = new QCheckBox(QString::fromStdString(to_utf8(request.create_pdf_text)), this);
    create_pdf_->setObjectName("?CreatePdf");
    create_pdf_->setVisible(request.create_pdf != nullptr);
    bar->addWidget(create_pdf_);
    bar->addStretch(1);
    QPushButton* print = button("&Print", "Print the report");
    // finish() also turns Print into PreviewClosed when it is not offered.
    print->setEnabled(offer_print_);
    print->setObjectName("?Print");
    QPushButton* exit = button("E&xit", "Close the previewer");
    exit->setObjectName("?Exit");

    view_ = new PreviewerPageView(this);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint); // the screen, not the tool bar, sets the limit
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);

    connect(first_, &QPushButton::clicked, this, [this] { show_page(1); });
    connect(previous_, &QPushButton::clicked, this, [this] { show_page(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { show_page(page_ + 1); });
    connect(last_, &QPushButton::clicked, this, [this] { show_page(static_cast<int>(pages_.size())); });
    connect(zoom_out, &QPushButton::clicked, this, [this] { set_zoom(next_zoom(zoom_, -1)); });
    connect(zoom_in, &QPushButton::clicked, this, [this] { set_zoom(next_zoom(zoom_, +1)); });
    connect(print, &QPushButton::clicked, this, [this] { finish(PreviewPrint); });
    connect(exit, &QPushButton::clicked, this, [this] { finish(PreviewClosed); });
    // The window is sized before refresh() so that the first page loads into a window of its final
    // size.
    fit_to_screen();
    refresh();
}

// With an available area of 1366 x 728, the size becomes min(900, 1350) = 900 by min(1000, 688) =
// 688. It is placed at left + (1366 - 900 - 16) / 2 = 225 and top + (728 - 688 - 40) / 2 = 0.
void PreviewerWindow::fit_to_screen() {
    // A letter page at 100 % wants about 900 x 1000; a smaller screen gets what it has room for,
    // frame included, and the window starts inside its available area.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // Without any screen, the window takes the full letter size and is not placed.
    if (!s) {
        resize(900, 1000);
        return;
    }
    const QRect area = s->availableGeometry();
    const int frame_w = 16, frame_h = 40; // room for the window manager's frame and title
    const int w = std::min(900, area.width() - frame_w), h = std::min(1000, area.height() - frame_h);
    // The floor of 200 x 150 keeps a tiny or negative available area from giving an unusable
    // window.
    resize(std::max(w, 200), std::max(h, 150));
    move(area.left() + std::max(0, (area.width() - width() - frame_w) / 2),
         area.top() + std::max(0, (area.height() - height() - frame_h) / 2));
}

// For a window closed through finish(), finished_ is already set and nothing more is sent.
PreviewerWindow::~PreviewerWindow() {
    // A window taken down without a choice (the application ending) still answers its caller.
    if (!finished_ && done_) done_(PreviewClosed, false);
}

void PreviewerWindow::show_page(int page) {
    int count = static_cast<int>(pages_.size());
    // An empty list keeps page 1, which page_caption shows as "No pages".
    page_ = count == 0 ? 1 : std::clamp(page, 1, count);
    refresh();
}

void PreviewerWindow::set_zoom(int zoom) {
    zoom_ = zoom;
    refresh();
}

void PreviewerWindow::refresh() {
    int count = static_cast<int>(pages_.size());
    page_label_->setText(QString::fromStdString(page_caption(page_, count)));
    zoom_label_->setText(QString::number(zoom_) + "%");
    // Navigation buttons are enabled only where a move would change the page. With no pages, all
    // four are disabled.
    first_->setEnabled(page_ > 1);
    previous_->setEnabled(page_ > 1);
    next_->setEnabled(page_ < count);
    last_->setEnabled(page_ < count);
    // With no pages the view is never given a file and stays blank.
    if (count > 0) view_->show_page(pages_[static_cast<std::size_t>(page_ - 1)], zoom_);
}

void PreviewerWindow::finish(int result) {
    if (finished_) return;
    finished_ = true;
    // The box counts only when it was offered (visible) and ticked.
    bool pdf = create_pdf_ && create_pdf_->isVisible() && create_pdf_->isChecked();
    if (done_) done_(result == PreviewPrint && offer_print_ ? PreviewPrint : PreviewClosed, pdf);
    // close() raises closeEvent, which calls finish again, and that call returns at once because
    // finished_ is set.
    if (isVisible()) close();
}

void PreviewerWindow::closeEvent(QCloseEvent* event) {
    finish(PreviewClosed);
    event->accept();
}

void PreviewerWindow::keyPressEvent(QKeyEvent* event) {
    // A Ctrl key that is not a zoom key falls through to the plain-key handling below.
    if (event->modifiers() & Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal: // the + key without Shift
            set_zoom(next_zoom(zoom_, +1));
            return;
        case Qt::Key_Minus:
            set_zoom(next_zoom(zoom_, -1));
            return;
        default:
            break;
        }
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        finish(PreviewClosed);
        return;
    case Qt::Key_PageDown:
        show_page(page_ + 1);
        return;
    case Qt::Key_PageUp:
        show_page(page_ - 1);
        return;
    case Qt::Key_Home:
        show_page(1);
        return;
    case Qt::Key_End:
        show_page(static_cast<int>(pages_.size()));
        return;
    default:
        // Keys not handled here go to QWidget's handler.
        QWidget::keyPressEvent(event);
    }
}

} // namespace

// Called on a procedure thread. It queues the window's creation on the GUI thread and blocks until
// done_ reports the choice.
std::optional<int> show_qt_previewer(PreviewRequest& request, std::function<QWidget*()> owner) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Waiting on the GUI thread would stop the very event loop that must show the window, so the
    // function declines there and the runtime previewer runs instead.
    if (!app || QThread::currentThread() == app->thread()) return std::nullopt;
    // Shared ownership keeps the answer alive for whichever side finishes last, the waiting thread
    // or the callback.
    struct Answer {
        std::mutex mutex;
        std::condition_variable ready;
        bool done = false;
        int result = PreviewClosed;
        bool pdf = false;
    };
    auto answer = std::make_shared<Answer>();
    // The request and its pages are captured by value, so the GUI thread works on its own copies
    // while this thread waits.
    PreviewRequest copy = request;
    PageList pages = request.pages ? *request.pages : PageList{};
    QMetaObject::invokeMethod(
        app,
        [copy, pages, answer, owner]() mutable {
            // The copy's list pointer is reset to the lambda's own list, because the caller's
            // pointer belongs to the waiting thread.
            copy.pages = &pages;
            QWidget* over = owner ? owner() : nullptr;
            auto* w = new PreviewerWindow(
                copy,
                [answer](int result, bool pdf) {
                    std::lock_guard g(answer->mutex);
                    answer->done = true;
                    answer->result = result;
                    answer->pdf = pdf;
                    answer->ready.notify_all();
                },
                over);
            // The window deletes itself when closed. By then finish() has answered, so the
            // destructor sends nothing.
            w->setAttribute(Qt::WA_DeleteOnClose);
            // The window that asked waits for the previewer: it takes nothing meanwhile.
            if (over) w->setWindowModality(Qt::WindowModal);
            w->show();
        },
        Qt::QueuedConnection);
    std::unique_lock g(answer->mutex);
    // The predicate guards against spurious wakeups, and the flag is only set under the mutex.
    answer->ready.wait(g, [&] { return answer->done; });
    // The flag is written here on the caller's thread, not by the GUI thread.
    if (request.create_pdf) *request.create_pdf = answer->pdf ? 1 : 0;
    return answer->result;
}

bool ensure_widget_application() {
    // An existing application answers true only when it is a widget application, and nothing is
    // created.
    if (QCoreApplication::instance())
        return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    // With no display and no chosen platform, the offscreen platform lets widgets be built
    // headless. The last setenv argument (0) never overrides an existing value.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Static, because QApplication keeps references to argc and argv for its whole lifetime.
    static int argc = 1;
    static char name[] = "kov-suite";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives as long as the process, as the runtime's own does
    return true;
}

bool render_previewer_png(const PreviewRequest& request, int page, const std::filesystem::path& png) {
    if (!ensure_widget_application()) return false;
    // The empty callback means the window's destruction reports nothing to anyone.
    PreviewerWindow w(request, {});
    w.resize(760, 820);
    w.show_page(page);
    w.show();
    // Pending layout and paint events are run before grab(), so the picture shows the page at its
    // laid-out size.
    QApplication::processEvents();
    bool ok = w.grab().save(QString::fromStdString(png.string()), "PNG");
    w.hide();
    return ok;
}

} // namespace kov
