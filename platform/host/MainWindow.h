// The suite's main window: a menu per area with the procedures the loaded libraries export
// (see MenuTable.h). Each choice starts its procedure on a thread of its own, so any number of
// them can be open at once. Closing the main window asks the open procedures' windows to close
// and ends the suite once they have.
//
// The File menu signs a user on and off (SignOnWindow.h); the status bar names who is signed on.
// The record-navigation toolbar (first, page up, prior, next, page down, last; in the frame also
// Ctrl+Home, PgUp, F6, F7, PgDn, Ctrl+End) sends its command to the procedure window used last,
// whose toolbar object moves the form's record.
#pragma once

#include "platform/host/MenuTable.h"

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace kov {
class QtDisplay;
class SharedLibrary;
} // namespace kov

namespace kov::host {

// The company the suite runs on, as the main window shows it.
struct CompanyShown {
    std::string name;        // Windows-1252; "" when the company names none
    std::string code;        // "01"
    std::string data_folder; // the data folder on this host
};

class MainWindow {
public:
    // `modules` must outlive the window. The title names the company; the window shows its data
    // folder, shortened in the middle where it is too long, so the window fits the screen.
    MainWindow(std::vector<SharedLibrary>& modules, QtDisplay& display, CompanyShown company);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    QWidget* widget() const;
    void show();
    // The entries shown in the menus, in order.
    const std::vector<MenuEntry>& entries() const;
    // Starts an entry's procedure on a thread of its own (as its menu item does).
    void start(const MenuEntry& entry);
    // Procedures started from the menus that have not ended yet.
    int running() const;
    // Opens the "Sign On" window (on a thread of its own); Sign Off signs the user off.
    void sign_on();
    void sign_off();
    // The user signed on from this window, "" when none.
    std::string signed_on_user() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace kov::host
