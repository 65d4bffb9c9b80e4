/*
 * Builds the suite's main window around a QMainWindow subclass whose close can be refused. The
 * constructor gathers the menu entries each loaded library exports and makes one menu per run of
 * equal menu names, then adds a title page, a navigation toolbar and a status bar. Procedures,
 * sign-on and sign-off all go through Impl::run, which counts each in a shared atomic and, when
 * its thread ends, queues the status update and an optional follow-up back to the GUI thread.
 * Closing while procedures run sets quitting and asks the display to close their windows; ended()
 * closes the frame once the count reaches zero.
 */
#include "platform/host/MainWindow.h"

#include "platform/display/qt/QtDisplay.h"
#include "platform/host/SignOn.h"
#include "platform/host/SignOnWindow.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/SharedLibrary.h"
#include "platform/runtime/Threads.h"
#include "platform/runtime/Win1252.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <functional>

namespace kov::host {

namespace {

// The frame quits the application itself on an accepted close, because the constructor turns off
// quitting on the last window closed.
class Frame : public QMainWindow {
public:
    std::function<bool()> may_close; // false: keep the window (procedures are still closing)

protected:
    void closeEvent(QCloseEvent* event) override {
        // An empty may_close lets the window close at once.
        if (may_close && !may_close()) {
            event->ignore();
            return;
        }
        event->accept();
        QApplication::quit();
    }
};

// Uses the view's size, so the text needs no terminating null.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

struct MainWindow::Impl {
    std::vector<SharedLibrary>& modules;
    QtDisplay& display;
    Frame frame;
    std::vector<MenuEntry> entries;
    // Each worker's guard copies this shared_ptr, so the counter a worker lowers stays alive as
    // long as that copy does.
    std::shared_ptr<std::atomic<int>> running = std::make_shared<std::atomic<int>>(0);
    // Set when a close was refused because procedures were open. ended() then closes the frame
    // once none is left; a refused form close clears it again.
    bool quitting = false;
    QLabel* who = nullptr; // the status bar's "Signed on as ..."
    std::string user;

    Impl(std::vector<SharedLibrary>& m, QtDisplay& d) : modules(m), display(d) {}

    // Linear search by name; nullptr when no loaded library has that name.
    const SharedLibrary* library(std::string_view name) const {
        for (const SharedLibrary& l : modules)
            if (l.name() == name) return &l;
        return nullptr;
    }

    // Shows the count in the status bar: 0 clears it, 1 and more are worded. Once quitting and at
    // zero it closes the frame; that close passes through may_close, which now lets it go.
    void ended() {
        const int open = running->load();
        frame.statusBar()->showMessage(open == 0   ? QString()
                                       : open == 1 ? QObject::tr("1 procedure open")
                                                   : QObject::tr("%1 procedures open").arg(open));
        if (quitting && running->load() == 0) frame.close();
    }

    void show_user(std::string id) {
        user = std::move(id);
        who->setText(user.empty() ? QObject::tr("Not signed on")
                                  : QObject::tr("Signed on as %1").arg(qs(to_utf8(user))));
    }

    // Runs `body` on a thread of its own, counted among the running procedures; `then` runs
    // on the GUI thread once it has ended.
    void run(std::function<void()> body, std::function<void()> then = {}) {
        // The count rises before the thread starts, so a close at this moment already sees the
        // procedure as open.
        ++*running;
        ended();
        QObject* context = &frame;
        START([body = std::move(body), then = std::move(then), running = running, context, this] {
            // The guard acts in its destructor as the task's lambda leaves, by return or by stack
            // unwinding. The count therefore falls and the follow-up is queued however body ends.
            struct Ended {
                std::shared_ptr<std::atomic<int>> running;
                QObject* context;
                Impl* impl;
                std::function<void()> then;
                ~Ended() {
                    // Lowered on the worker thread before the queued call, so ended() on the GUI
                    // thread already reads the reduced count.
                    --*running;
                    // Dropped by Qt when the main window is gone already.
                    QMetaObject::invokeMethod(
                        context,
                        [impl = impl, then = then] {
                            // then runs before ended(), so a signed-on name is shown before a
                            // pending quit can close the frame.
                            if (then) then();
                            impl->ended();
                        },
                        Qt::QueuedConnection);
                }
            } ended{running, context, this, then};
            body();
        });
    }

    void add_navigation_toolbar() {
        struct Button {
            const char* text;
            QStyle::StandardPixmap icon;
            KeyCode stands_for;
            QKeySequence keys;
        };
        // Each button pairs the KeyCode sent to the procedure window with the frame shortcut that
        // triggers it.
        const Button buttons[] = {
            {"First", QStyle::SP_MediaSkipBackward, CtrlHome, QKeySequence(Qt::CTRL | Qt::Key_Home)},
            {"Page Up", QStyle::SP_MediaSeekBackward, PgUpKey, QKeySequence(Qt::Key_PageUp)},
            {"Prior", QStyle::SP_ArrowLeft, F6Key, QKeySequence(Qt::Key_F6)},
            {"Next", QStyle::SP_ArrowRight, F7Key, QKeySequence(Qt::Key_F7)},
            {"Page Down", QStyle::SP_MediaSeekForward, PgDnKey, QKeySequence(Qt::Key_PageDown)},
            {"Last", QStyle::SP_MediaSkipForward, CtrlEnd, QKeySequence(Qt::CTRL | Qt::Key_End)},
        };
        QToolBar* bar = frame.addToolBar(QStringLiteral("Navigation"));
        bar->setObjectName(QStringLiteral("NavigationToolbar"));
        bar->setMovable(false);
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        for (const Button& b : buttons) {
            // Icons come from the current style, so no image files are needed.
            QAction* a = bar->addAction(frame.style()->standardIcon(b.icon), QString::fromLatin1(b.text));
            a->setShortcut(b.keys);
            a->setToolTip(QStringLiteral("%1 record (%2)")
                              .arg(QString::fromLatin1(b.text), b.keys.toString(QKeySequence::NativeText)));
            const KeyCode k = b.stands_for;
            // k is captured by value, so each action sends its own key.
            QObject::connect(a, &QAction::triggered, &frame, [this, k] { display.send_toolbar(k); });
        }
    }
};

MainWindow::MainWindow(std::vector<SharedLibrary>& modules, QtDisplay& display, CompanyShown company)
    : impl_(std::make_unique<Impl>(modules, display)) {
    Frame& f = impl_->frame;
    // With no company name the title uses the code, e.g. "company 01".
    const QString name =
        company.name.empty() ? QObject::tr("company %1").arg(qs(company.code)) : qs(to_utf8(company.name));
    f.setWindowTitle(QObject::tr("KOV Accounting Suite - %1").arg(name));
    // Closing the frame must not end the application by itself: Frame::closeEvent decides, and
    // calls quit.
    QApplication::setQuitOnLastWindowClosed(false);

    // Entries are gathered library by library in module order, each library's entries in table
    // order.
    for (const SharedLibrary& l : modules)
        for (const MenuEntry& e : available_entries(suite_menu_table(), l.exports()))
            impl_->entries.push_back(e);

    QMenu* file = f.menuBar()->addMenu(QStringLiteral("&File"));
    QAction* on = file->addAction(QStringLiteral("Sign &On..."));
    QObject::connect(on, &QAction::triggered, &f, [this] { sign_on(); });
    QAction* off = file->addAction(QStringLiteral("Sign O&ff"));
    QObject::connect(off, &QAction::triggered, &f, [this] { sign_off(); });
    file->addSeparator();
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setShortcut(QKeySequence::Quit);
    QObject::connect(exit, &QAction::triggered, &f, [&f] { f.close(); });

    QMenu* current = nullptr;
    std::string_view current_name;
    for (const MenuEntry& e : impl_->entries) {
        // A menu is added each time the menu name differs from the previous entry's. Entries of
        // one menu must be adjacent to share it; a name that recurs later gets a second menu.
        if (!current || e.menu != current_name) {
            current = f.menuBar()->addMenu(qs(e.menu));
            current_name = e.menu;
        }
        QAction* a = current->addAction(qs(e.title));
        // The entry is copied into the lambda; its views point into the static table in
        // MenuTable.cpp.
        QObject::connect(a, &QAction::triggered, &f, [this, e] { start(e); });
    }

    QMenu* help = f.menuBar()->addMenu(QStringLiteral("&Help"));
    QAction* about = help->addAction(QStringLiteral("&About"));
    QObject::connect(about, &QAction::triggered, &f, [&f] {
        // open() shows the box window-modal and returns at once; WA_DeleteOnClose frees it when
        // dismissed.
        auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("About"),
                                    QStringLiteral("KOV Accounting Suite\nPurchase orders (TAMBRILL) and "
                                                   "general-ledger reports (VORNEX)."),
                                    QMessageBox::Ok, &f);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });

    // The title area: the company, its data folder and what the suite offers. Nothing in it
    // grows with a text from outside, so the window never outgrows the screen.
    const QRect screen = f.screen() ? f.screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // The page width is 640 pixels, or the screen's width when narrower. The labels below are
    // elided to it less 48 pixels for the 24-pixel left and right margins.
    const int wide = std::min(640, screen.width());
    auto* page = new QWidget(&f);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 18, 24, 18);
    auto* heading = new QLabel(page);
    heading->setTextFormat(Qt::PlainText);
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    heading->setFont(big);
    // The name is cut at the right with an ellipsis, so a long company name cannot widen the
    // window.
    heading->setText(QFontMetrics(big).elidedText(name, Qt::ElideRight, wide - 48));
    column->addWidget(heading);
    auto* folder = new QLabel(page);
    folder->setTextFormat(Qt::PlainText);
    const QString path = qs(company.data_folder);
    const QString prefix = QObject::tr("Data folder: ");
    folder->setText(prefix +
                    folder->fontMetrics().elidedText(
                        path, Qt::ElideMiddle, wide - 48 - folder->fontMetrics().horizontalAdvance(prefix)));
    folder->setToolTip(path);
    column->addWidget(folder);
    QStringList lines;
    for (const SharedLibrary& l : modules) {
        int n = 0;
        // Counts this library's entries among those gathered, to word its line of the page.
        for (const MenuEntry& e : impl_->entries)
            n += e.library == l.name() ? 1 : 0;
        QString library = QString::fromStdString(l.name());
        lines << (n == 0
                      ? QObject::tr("%1 loaded: none of its procedures can be started here yet").arg(library)
                  : n == 1 ? QObject::tr("%1 loaded: 1 procedure in the menus").arg(library)
                           : QObject::tr("%1 loaded: %2 procedures in the menus").arg(library).arg(n));
    }
    if (!impl_->entries.empty())
        lines << QObject::tr("Choose a procedure from the menus; each opens in a window of its own.");
    auto* body = new QLabel(lines.join(QStringLiteral("\n")), page);
    body->setTextFormat(Qt::PlainText);
    column->addWidget(body);
    column->addStretch(1);
    f.setCentralWidget(page);
    impl_->add_navigation_toolbar();
    impl_->who = new QLabel(&f);
    f.statusBar()->addPermanentWidget(impl_->who);
    // Starts as "Not signed on"; sign_on and sign_off change it later.
    impl_->show_user({});
    // The window may never be larger than the screen's available area.
    f.setMaximumSize(screen.size());
    f.resize(wide, std::min(360, screen.height()));

    // A form that keeps its unsaved work when asked at Exit keeps the suite open.
    impl_->display.on_close_refused([impl = impl_.get()] {
        // A refused form close cancels the pending quit and refreshes the status bar, so reaching
        // zero later no longer closes the frame.
        impl->quitting = false;
        impl->ended();
    });
    f.may_close = [this] {
        // With no procedure open the frame closes at once.
        if (impl_->running->load() == 0) return true;
        // Close the procedures' windows as their close boxes would; the suite ends when the last
        // procedure has ended (one that asks first may keep it open).
        impl_->quitting = true;
        // Refuses now, right after asking. The last ended() to reach zero closes the frame again
        // through this function, which then answers true.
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
    // An entry whose library is not loaded does nothing.
    if (!library) return;
    // The export is looked up as a procedure without parameters and run as a counted procedure on
    // its own thread.
    impl_->run(library->exports().function<void()>(entry.procedure));
}

void MainWindow::sign_on() {
    // The name is written on the worker thread and read in the follow-up on the GUI thread, which
    // is queued only after the worker's body has returned; the shared_ptr keeps it alive between
    // the two.
    auto user = std::make_shared<std::string>();
    Impl* impl = impl_.get();
    impl_->run([user] { *user = run_sign_on(); },
               [impl, user] {
                   // An empty answer leaves the shown user as it was.
                   if (!user->empty()) impl->show_user(*user);
               });
}

void MainWindow::sign_off() {
    Impl* impl = impl_.get();
    // Sign-off also runs as a counted procedure; the status bar changes to "Not signed on" once it
    // has ended.
    impl_->run([] { host::sign_off(); }, [impl] { impl->show_user({}); });
}

std::string MainWindow::signed_on_user() const {
    return impl_->user;
}

} // namespace kov::host
