#include "platform/host/MainWindow.h"

#include "platform/display/qt/QtDisplay.h"
#include "platform/runtime/SharedLibrary.h"
#include "platform/runtime/Threads.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QVBoxLayout>

#include <atomic>
#include <functional>

namespace kov::host {

namespace {

class Frame : public QMainWindow {
public:
    std::function<bool()> may_close; // false: keep the window (procedures are still closing)

protected:
    void closeEvent(QCloseEvent* event) override {
        if (may_close && !may_close()) {
            event->ignore();
            return;
        }
        event->accept();
        QApplication::quit();
    }
};

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

struct MainWindow::Impl {
    std::vector<SharedLibrary>& modules;
    QtDisplay& display;
    Frame frame;
    std::vector<MenuEntry> entries;
    std::shared_ptr<std::atomic<int>> running = std::make_shared<std::atomic<int>>(0);
    bool quitting = false;

    Impl(std::vector<SharedLibrary>& m, QtDisplay& d) : modules(m), display(d) {}

    const SharedLibrary* library(std::string_view name) const {
        for (const SharedLibrary& l : modules)
            if (l.name() == name) return &l;
        return nullptr;
    }

    void ended() {
        frame.statusBar()->showMessage(
            running->load() ? QObject::tr("%1 procedures open").arg(running->load()) : QString());
        if (quitting && running->load() == 0) frame.close();
    }
};

MainWindow::MainWindow(std::vector<SharedLibrary>& modules, QtDisplay& display, std::string place)
    : impl_(std::make_unique<Impl>(modules, display)) {
    Frame& f = impl_->frame;
    f.setWindowTitle(QStringLiteral("KOV Accounting Suite"));
    QApplication::setQuitOnLastWindowClosed(false);

    for (const SharedLibrary& l : modules)
        for (const MenuEntry& e : available_entries(suite_menu_table(), l.exports()))
            impl_->entries.push_back(e);

    QMenu* file = f.menuBar()->addMenu(QStringLiteral("&File"));
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setShortcut(QKeySequence::Quit);
    QObject::connect(exit, &QAction::triggered, &f, [&f] { f.close(); });

    QMenu* current = nullptr;
    std::string_view current_name;
    for (const MenuEntry& e : impl_->entries) {
        if (!current || e.menu != current_name) {
            current = f.menuBar()->addMenu(qs(e.menu));
            current_name = e.menu;
        }
        QAction* a = current->addAction(qs(e.title));
        QObject::connect(a, &QAction::triggered, &f, [this, e] { start(e); });
    }

    QMenu* help = f.menuBar()->addMenu(QStringLiteral("&Help"));
    QAction* about = help->addAction(QStringLiteral("&About"));
    QObject::connect(about, &QAction::triggered, &f, [&f] {
        auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("About"),
                                    QStringLiteral("KOV Accounting Suite\nPurchase orders (TAMBRILL) and "
                                                   "general-ledger reports (VORNEX)."),
                                    QMessageBox::Ok, &f);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });

    // The title area: where the suite runs and what it offers.
    auto* page = new QWidget(&f);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 18, 24, 18);
    auto* heading = new QLabel(QStringLiteral("<h2>KOV Accounting Suite</h2>"), page);
    column->addWidget(heading);
    QStringList lines;
    lines << QObject::tr("Company data: %1").arg(QString::fromStdString(place).toHtmlEscaped());
    for (const SharedLibrary& l : modules) {
        int n = 0;
        for (const MenuEntry& e : impl_->entries)
            n += e.library == l.name() ? 1 : 0;
        QString name = QString::fromStdString(l.name());
        lines << (n == 0 ? QObject::tr("%1 loaded: none of its procedures can be started here yet").arg(name)
                  : n == 1 ? QObject::tr("%1 loaded: 1 procedure in the menus").arg(name)
                           : QObject::tr("%1 loaded: %2 procedures in the menus").arg(name).arg(n));
    }
    if (!impl_->entries.empty())
        lines << QObject::tr("Choose a procedure from the menus; each opens in a window of its own.");
    auto* body = new QLabel(lines.join(QStringLiteral("<br>")), page);
    body->setTextFormat(Qt::RichText);
    column->addWidget(body);
    column->addStretch(1);
    f.setCentralWidget(page);
    f.resize(640, 360);

    f.may_close = [this] {
        if (impl_->running->load() == 0) return true;
        // Close the procedures' windows as their close boxes would; the suite ends when the last
        // procedure has ended (one that asks first may keep it open).
        impl_->quitting = true;
        impl_->display.close_all();
        return false;
    };
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::widget() const {
    return &impl_->frame;
}

void MainWindow::show() {
    impl_->frame.show();
}

const std::vector<MenuEntry>& MainWindow::entries() const {
    return impl_->entries;
}

int MainWindow::running() const {
    return impl_->running->load();
}

void MainWindow::start(const MenuEntry& entry) {
    const SharedLibrary* library = impl_->library(entry.library);
    if (!library) return;
    auto* procedure = library->exports().function<void()>(entry.procedure);
    auto running = impl_->running;
    ++*running;
    impl_->ended();
    QObject* context = &impl_->frame;
    Impl* impl = impl_.get();
    START([procedure, running, context, impl] {
        struct Ended {
            std::shared_ptr<std::atomic<int>> running;
            QObject* context;
            Impl* impl;
            ~Ended() {
                --*running;
                // Dropped by Qt when the main window is gone already.
                QMetaObject::invokeMethod(
                    context, [impl = impl] { impl->ended(); }, Qt::QueuedConnection);
            }
        } ended{running, context, impl};
        procedure();
    });
}

} // namespace kov::host
