// The suite's main window: a menu per area with the procedures the loaded libraries export
// (see MenuTable.h). Each choice starts its procedure on a thread of its own, so any number of
// them can be open at once. Closing the main window asks the open procedures' windows to close
// and ends the suite once they have.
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

class MainWindow {
public:
    // `modules` must outlive the window; `place` says where the suite runs (for the title area).
    MainWindow(std::vector<SharedLibrary>& modules, QtDisplay& display, std::string place);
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

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace kov::host
