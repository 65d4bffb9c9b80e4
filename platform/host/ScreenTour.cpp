/*
 * Runs an automatic tour that pictures the suite's windows into PNG files. A Tour holds a list of
 * stops, and a 100 ms timer calls step(). For each stop it starts the procedure, waits for each
 * awaited window to stay visible for 600 ms, types its keys, saves its picture and presses its
 * button. It then closes everything and waits until no window, procedure or calendar thread
 * remains before the next stop. Failures are counted, and the event loop exits with 1 when any
 * occurred. The returned pointer alone holds the Tour, so the caller keeps it while the loop runs.
 */
#include "platform/host/ScreenTour.h"

#include "platform/display/qt/QtDisplay.h"
#include "platform/host/MainWindow.h"
#include "platform/host/MenuTable.h"
#include "platform/runtime/SharedLibrary.h"
#include "platform/runtime/Threads.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>

namespace kov::host {

namespace {

// How often step() runs once the tour has begun.
constexpr int PollMs = 100;
constexpr int SettleMs = 600; // a window is pictured once it has been shown this long
constexpr int WaitMs = 20000; // for a window to come, or for all to be closed

using CalendarFunction = std::int32_t(std::optional<std::int32_t>);

// The window names of a stop's "A|B", in order: whichever of them opens is the one meant.
std::vector<std::string> alternatives(const std::string& names) {
    std::vector<std::string> out;
    std::size_t from = 0;
    // The loop runs once past the last bar: "A|B" gives "A" and "B", "A" gives "A", "" gives one
    // empty name, and "A|" ends with an empty one.
    while (from <= names.size()) {
        std::size_t bar = names.find('|', from);
        if (bar == std::string::npos) bar = names.size();
        out.push_back(names.substr(from, bar - from));
        from = bar + 1;
    }
    return out;
}

// The tour's state; it lives until the event loop ends.
struct Tour {
    MainWindow& main;
    QtDisplay& display;
    std::vector<SharedLibrary>& modules;
    std::filesystem::path dir;
    std::vector<TourStop> stops;
    // Index into stops; equal to stops.size() when the tour is over.
    std::size_t stop = 0;
    // Index into the current stop's windows, of the window awaited now.
    std::size_t window = 0;
    // Start launches the stop's procedure, Wait works through its windows in order, and Close
    // waits until everything has gone.
    enum class Phase { Start, Wait, Close } phase = Phase::Start;
    QElapsedTimer clock; // since the phase began
    QElapsedTimer seen;  // since the awaited window was first seen
    // False until the awaited window is first seen visible. Clearing it restarts the settle time
    // and lets type_keys run again for the next window.
    bool seen_valid = false;
    // Shared with the calendar's thread, which clears it when the calendar returns. The Close
    // phase waits for it, since main.running() does not count that thread.
    std::shared_ptr<std::atomic<bool>> calendar_running = std::make_shared<std::atomic<bool>>(false);
    int failures = 0;
    // Fires step() every PollMs once the first picture has been taken.
    QTimer timer;

    Tour(MainWindow& m, QtDisplay& d, std::vector<SharedLibrary>& l, std::filesystem::path p)
        : main(m), display(d), modules(l), dir(std::move(p)), stops(screen_tour()) {}

    const SharedLibrary* library(const std::string& name) const {
        for (const SharedLibrary& l : modules)
            if (l.name() == name) return &l;
        return nullptr;
    }

    // Saves the widget's grab as dir/name.png and prints the path. A failed save counts a failure,
    // but the tour goes on.
    bool picture(QWidget* w, const std::string& name) {
        const std::filesystem::path file = dir / (name + ".png");
        if (w->grab().save(QString::fromStdString(file.string()))) {
            std::printf("screens: %s\n", file.c_str());
            return true;
        }
        std::fprintf(stderr, "screens: cannot write %s\n", file.c_str());
        ++failures;
        return false;
    }

    // A procedure's window by its procedure name or caption, or a window of the platform's own
    // (the previewer) by its object name.
    // "A|B": whichever of the two opens.
    QWidget* find_window(const std::string& names) const {
        // For each alternative in order, a procedure window by name is tried first, then any
        // visible top-level widget with that object name; the first found wins.
        for (const std::string& name : alternatives(names)) {
            if (QWidget* w = display.window_widget(name)) return w;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == QString::fromStdString(name)) return w;
        }
        return nullptr;
    }

    QWidget* press_target(const std::string& names, const std::string& control) const {
        for (const std::string& name : alternatives(names))
            if (QWidget* c = display.control_widget(name, control)) return c;
        return nullptr;
    }

    void next_stop() {
        ++stop;
        window = 0;
        phase = Phase::Start;
    }

    // Starts the stop's procedure; false when no library offers it.
    bool start_stop(const TourStop& s) {
        // The sign-on window belongs to the host, not a library, so the main window opens it,
        // counted like a procedure.
        if (s.library == HostStop && s.procedure == "SignOnWindow") {
            main.sign_on();
            return true;
        }
        const SharedLibrary* l = library(s.library);
        // A missing library or export answers false, and step() skips the stop.
        if (!l || !l->exports().has(s.procedure)) return false;
        // The calendar takes an optional date and answers one, so it cannot go through a menu
        // entry. It is called with no date on its own thread, tracked by calendar_running.
        if (s.procedure == "ZT::CALENDARBRESK") {
            auto* calendar = l->exports().function<CalendarFunction>(s.procedure);
            auto running = calendar_running;
            *running = true;
            START([calendar, running] {
                calendar(std::nullopt);
                *running = false;
            });
            return true;
        }
        // A menu entry starts the procedure just as its menu item would, counted in
        // main.running().
        for (const MenuEntry& e : main.entries())
            if (e.library == s.library && e.procedure == s.procedure) {
                main.start(e);
                return true;
            }
        // A procedure no menu offers (the on-order queue viewer) starts the same way.
        main.start(MenuEntry{s.library, s.procedure, "", ""});
        return true;
    }

    void step() {
        // After the last stop the timer stops and the loop exits with 1 when any failure was
        // counted, else 0.
        if (stop >= stops.size()) {
            timer.stop();
            QApplication::exit(failures ? 1 : 0);
            return;
        }
        const TourStop& s = stops[stop];
        switch (phase) {
        case Phase::Start:
            // An unoffered procedure is only reported on stdout and not counted as a failure.
            if (!start_stop(s)) {
                std::printf("screens: %s is not offered yet; skipped\n", s.procedure.c_str());
                next_stop();
                return;
            }
            // The clock now times the wait for the first window, and its settling starts when it
            // first appears.
            phase = Phase::Wait;
            clock.start();
            seen_valid = false;
            return;
        case Phase::Wait: {
            const TourWindow& w = s.windows[window];
            QWidget* widget = find_window(w.window);
            // A window that is missing or hidden restarts its settle time. After 20 s without it
            // the stop fails and everything is closed.
            if (!widget || !widget->isVisible()) {
                seen_valid = false;
                if (clock.elapsed() > WaitMs) {
                    std::fprintf(stderr, "screens: the window of %s never came\n", w.window.c_str());
                    ++failures;
                    close_all();
                }
                return;
            }
            // On first sight the settle timer starts and the window's keys are typed, once.
            if (!seen_valid) {
                seen.start();
                seen_valid = true;
                type_keys(w);
            }
            // Nothing more happens until the window has stayed visible for 600 ms.
            if (seen.elapsed() < SettleMs) return;
            // Pictures the top-level window that holds the widget; an empty picture name takes
            // none.
            if (!w.picture.empty()) picture(widget->window(), w.picture);
            if (!w.press.empty()) {
                auto* button = qobject_cast<QAbstractButton*>(press_target(w.window, w.press));
                if (!button) {
                    std::fprintf(stderr, "screens: %s has no button %s\n", w.window.c_str(), w.press.c_str());
                    ++failures;
                    close_all();
                    return;
                }
                // A push button is clicked directly. Any other button gets only a mouse-press
                // event at its centre, with no release.
                if (qobject_cast<QPushButton*>(button)) {
                    button->click();
                } else {
                    // A radio or check answers a press of the mouse, as for a person.
                    const QPointF at(button->width() / 2.0, button->height() / 2.0);
                    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton,
                                      Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(button, &press);
                }
            }
            // When the stop has more windows, the next one is awaited with a fresh clock and
            // settle time.
            if (++window < s.windows.size()) {
                clock.start();
                seen_valid = false;
                return;
            }
            // After the stop's last window, everything is closed and the Close phase begins.
            close_all();
            return;
        }
        case Phase::Close:
            // Questions asked on the way out get their default answer.
            if (QWidget* dialog = display.open_dialog())
                if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
            // Moves on only when no procedure window is open, no procedure started through the
            // main window is running, and the calendar thread has returned.
            if (display.open_windows() == 0 && main.running() == 0 && !*calendar_running) {
                next_stop();
                return;
            }
            if (clock.elapsed() > WaitMs) {
                std::fprintf(stderr, "screens: the windows of %s did not close\n", s.procedure.c_str());
                ++failures;
                // Jumping stop to the end makes the next step() exit the loop with 1.
                stop = stops.size(); // the rest would be pictured over these
            } else if (clock.elapsed() > 2000) {
                // From 2 s on, the close request is repeated on every poll, reaching windows that
                // opened or stayed open since the first.
                display.close_all();
            }
            return;
        }
    }

    // Types the stop's keys into their controls, as a person would.
    void type_keys(const TourWindow& w) {
        // Each control of the window gets its text, in order. A missing control counts a failure,
        // and the rest are still typed.
        for (const auto& [control, text] : w.keys) {
            QWidget* target = press_target(w.window, control);
            if (!target) {
                std::fprintf(stderr, "screens: %s has no control %s\n", w.window.c_str(), control.c_str());
                ++failures;
                continue;
            }
            // Focus moves to the control first, so the events land where a person's keystrokes
            // would.
            target->setFocus(Qt::OtherFocusReason);
            // Each key is a press followed by a release, both sent straight to the control.
            auto send = [target](int key, const QString& text) {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
                QApplication::sendEvent(target, &press);
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
                QApplication::sendEvent(target, &release);
            };
            // "{Down}" is a token, not text to type.
            if (text == "{Down}") {
                // A drop list takes its next entry as a pick from its list would.
                if (auto* box = qobject_cast<QComboBox*>(target))
                    emit box->activated(box->currentIndex() + 1);
                else
                    send(Qt::Key_Down, QString());
                continue;
            }
            // Each character is sent with its Unicode value as the key code. A Tab follows so the
            // control is left as a person moving on would leave it.
            for (const QChar c : QString::fromStdString(text))
                send(c.unicode(), QString(c));
            send(Qt::Key_Tab, QString());
        }
    }

    // The procedures' windows as their close boxes would, and the platform's own (the previewer).
    void close_all() {
        // Then the platform's own windows: visible top-level widgets with an object name that are
        // neither the main window nor a procedure window.
        display.close_all();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != main.widget() && !w->objectName().isEmpty() &&
                !display.window_widget(w->objectName().toStdString()))
                w->close();
        // The Close phase starts with a fresh clock for its 2 s and 20 s limits.
        phase = Phase::Close;
        clock.start();
    }
};

} // namespace

// Lists the hand-written stops first, in tour order. Each window gives the name or names to await,
// the picture's name ("" for none), the control to press ("" for none) and optional keys to type.
std::vector<TourStop> screen_tour() {
    std::vector<TourStop> stops{
        {"TAMBRILL", "ZT::CALENDARBRESK", {{"ZT::CALENDARBRESK", "calendar", ""}}},
        {HostStop, "SignOnWindow", {{"SignOnWindow", "sign-on", "", {{"?UserID", "DEMO"}}}}},
        {"TAMBRILL",
         "BrowsePO03PurchaseOrders",
         {{"BrowsePO03PurchaseOrders", "purchase-order-browse", "?Change"},
          {"UpdatePO03PurOrders", "purchase-order-form", "?DetailInfo"},
          {"UpdatePO04DetailForm", "purchase-order-line-detail", ""}}},
        {"TAMBRILL",
         "BrowsePO03PurchaseOrders",
         {{"BrowsePO03PurchaseOrders", "", "?Change"},
          {"UpdatePO03PurOrders", "", "?Print"},
          {"CriteriaForPrintingPOEmail|CriteriaForPrintingPO", "purchase-order-print-criteria", "?Preview"},
          {"PRINTPREVIEW", "purchase-order-preview", ""}}},
        {"TAMBRILL",
         "CriteriaForGeneratingPOFromReq",
         {{"CriteriaForGeneratingPOFromReq", "", "?POTypeVendor"},
          {"CriteriaForGeneratingPOFromReq", "generate-pos-from-requisitions", "?GenerateAndPrint"},
          {"CriteriaForPrintingGeneratedPOs", "generated-po-message", ""}}},
        {"TAMBRILL", "ViewtheItemQueue", {{"ViewtheItemQueue", "view-the-item-queue", ""}}},
        {"VORNEX", "CriteriaForGLReport", {{"CriteriaForGLReport", "general-ledger-criteria", ""}}},
        // The selected field marked: an account and the mask typed, the from-date entry (the next
        // stop) light yellow.
        {"VORNEX",
         "CriteriaForGLReport",
         // One control at a time: each waits for the window to take the one before.
         {{"CriteriaForGLReport", "", "", {{"?LOC:GLRPTACCT1", "1000-00"}}},
          {"CriteriaForGLReport",
           "general-ledger-criteria-highlight",
           "",
           {{"?LOC:GLRPTMASK", "???????????????"}}}}},
        {"TAMBRILL",
         "BrowsePO03PurchaseOrdersForInquiry",
         {{"BrowsePO03PurchaseOrdersForInquiry", "po-inquiry-browse", "?View"},
          {"UpdatePO03PurOrdersForInquiry", "po-inquiry-form", "?DetailInfo"},
          {"UpdatePO04DetailFormInquiry", "po-inquiry-line-form", ""}}},
        {"TAMBRILL",
         "CriteriaForReprintOrEmailPORange",
         // One control at a time: each waits for the window to take the one before.
         {{"CriteriaForReprintOrEmailPORange", "", "", {{"?MOD:VENDORFROM", "ACME"}}},
          {"CriteriaForReprintOrEmailPORange", "po-range-window", "?PDF", {{"?MOD:ACTIONTOTAKE", "{Down}"}}},
          {"EmailPurOrderConfirmationsWindow", "po-range-confirmation", ""}}},
        {"VORNEX",
         "CriteriaForPostedJEDetail",
         {{"CriteriaForPostedJEDetail", "posted-je-detail-criteria", "?Preview"},
          {"PRINTPREVIEW", "previewer", ""}}},
        {"VORNEX",
         "CriteriaForDisplayMonthlyTrialBalance",
         {{"CriteriaForDisplayMonthlyTrialBalance", "monthly-totals-post-month", "?OK"},
          {"DisplayMonthlyTrialBalance", "monthly-totals", ""}}},
        {"VORNEX",
         "CriteriaForMonthlyTrialBalance",
         {{"CriteriaForMonthlyTrialBalance", "monthly-trial-balance-criteria", ""}}},
        {"VORNEX",
         "CriteriaForWorkingTrialBalance",
         {{"CriteriaForWorkingTrialBalance", "working-trial-balance-criteria", ""}}},
        {"VORNEX",
         "CriteriaForNetChgReport",
         {{"CriteriaForNetChgReport", "net-change-criteria", "?Preview"},
          {"PRINTPREVIEW", "net-change-preview", ""}}},
        {"VORNEX",
         "CriteriaForRunningBalanceRpt",
         {{"CriteriaForRunningBalanceRpt", "running-balance-criteria", ""}}},
        {"VORNEX", "GLSpreadsheetInterface", {{"GLSpreadsheetInterface", "spreadsheet-interface", ""}}},
        {"TAMBRILL",
         "BrowsePO03PurchaseOrdersForClosing",
         {{"BrowsePO03PurchaseOrdersForClosing", "receipt-browse", "?Post"},
          {"UpdatePO03PurOrdersToClose", "receipt-form", "?FullClose"},
          {"CriteriaForDoubleCheckAClose", "receipt-double-check", ""}}},
        {"TAMBRILL",
         "PurgePurchaseOrders",
         {{"PurgePurchaseOrders", "purge-window", "?LookupPO1"},
          {"BrowsePO03ClosedPurchaseOrders", "closed-po-lookup", ""}}},
    };
    // Every other procedure of the menus: its first window.
    for (const MenuEntry& e : suite_menu_table()) {
        // Any menu procedure that no stop above names gets a stop that pictures its first window
        // under its procedure name and presses nothing.
        bool listed = false;
        for (const TourStop& s : stops)
            listed = listed || s.procedure == e.procedure;
        if (listed) continue;
        stops.push_back({std::string(e.library),
                         std::string(e.procedure),
                         {{std::string(e.procedure), std::string(e.procedure), ""}}});
    }
    return stops;
}

std::shared_ptr<void> start_screen_tour(MainWindow& main, QtDisplay& display,
                                        std::vector<SharedLibrary>& modules,
                                        const std::filesystem::path& dir) {
    std::error_code ec;
    // A folder that cannot be made is not reported here; its pictures then fail to save and are
    // counted.
    std::filesystem::create_directories(dir, ec);
    // The Tour is owned only by the returned pointer; the timer and its lambdas hold a raw pointer
    // to it.
    auto held = std::make_shared<Tour>(main, display, modules, dir);
    Tour* tour = held.get();
    // After 600 ms the main window is pictured, then polling starts. The single shot is tied to
    // the Tour's timer, so Qt drops it if the Tour is destroyed first.
    QTimer::singleShot(SettleMs, &tour->timer, [tour] {
        tour->picture(tour->main.widget(), "main-window");
        QObject::connect(&tour->timer, &QTimer::timeout, [tour] { tour->step(); });
        tour->timer.start(PollMs);
    });
    return held;
}

} // namespace kov::host
