/*
 * Builds the demo company in a staging folder under DIR and then renames it into place.
 * build_demo_company checks the target, clears any leftover staging folder and runs build_into,
 * which calls each record and file writer in turn. It then moves the loose files out before the
 * data folder, so a data folder in DIR marks a finished build. check_folder and is_allowed limit
 * DIR to names the demo itself leaves there. Any exception removes the staging folder and
 * propagates.
 */
#include "demo/DemoCompany.h"

#include "demo/DemoCompanyEntry.h"
#include "demo/DemoCompanyFolders.h"
#include "demo/DemoCompanyInquiry.h"
#include "demo/DemoCompanyLedger.h"
#include "demo/DemoCompanyNetChange.h"
#include "demo/DemoCompanyOrders.h"
#include "demo/DemoCompanyPurchasing.h"
#include "demo/DemoCompanyReceipts.h"
#include "demo/DemoCompanyRequisitions.h"
#include "demo/DemoCompanyScope.h"
#include "platform/global/Globals.h"
#include "platform/runtime/Date.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <system_error>

namespace kov::demo {

namespace fs = std::filesystem;

namespace {

constexpr const char* DataFolderName = "KOVT7DAT";
// The staging folder. is_allowed admits it, so one left by an interrupted build does not block the
// next build.
constexpr const char* BuildingName = ".building";
// What DIR may hold before the demo is built: what `suite --demo` makes first, and what an
// interrupted build leaves. The INI files are moved in before the data folder.
constexpr const char* InPlaceBeforeData[] = {"DATADRV.INI", "CSVGL.INI", DemoMailScript, DemoSendmailScript,
                                             DemoSignOnFile};
// Matched without regard to case by is_allowed. outbox is where the demo's mail script files
// messages.
constexpr const char* Allowed[] = {"suite.ini",    ".suite.ini.new",   "help",        "tmp",
                                   BuildingName,   "DATADRV.INI",      "CSVGL.INI",   "outbox",
                                   DemoMailScript, DemoSendmailScript, DemoSignOnFile};

std::string lower(std::string text) {
    // The cast to unsigned char keeps bytes above 127 in the range std::tolower accepts.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool is_allowed(const fs::path& name) {
    const std::string n = lower(name.string());
    return std::any_of(std::begin(Allowed), std::end(Allowed), [&](const char* a) { return lower(a) == n; });
}

// Refuses a DIR that holds anything the demo did not put there.
void check_folder(const fs::path& dir) {
    std::error_code ec;
    // On an unreadable folder the iterator starts at its end, so the loop does nothing and the
    // error is thrown below.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!is_allowed(entry.path().filename()))
            throw std::runtime_error(dir.string() + " already holds " + entry.path().filename().string() +
                                     ", which is not part of a demo company: give an empty or new folder");
    }
    if (ec) throw std::runtime_error("cannot read the folder " + dir.string() + ": " + ec.message());
}

void move_into_place(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec)
        throw std::runtime_error("cannot move " + from.string() + " to " + to.string() + ": " + ec.message());
}

void build_into(const fs::path& building, const DemoHost& host) {
    // Held for the whole build, so every writer below runs inside it.
    DemoCompanyScope scope(building);
    write_demo_folders(building);
    host.write_logo(building / DataFolderName / "LOGO.PNG");
    const DayNumber now = today();
    // The sign-on writer supplies the clear password, and only the host's one-way form is passed
    // on, to company 02's setup as well.
    const std::string password_kept = host.password_form(DemoUserID, write_demo_sign_on(building));
    write_demo_purchasing_setup(demo_order_count(), password_kept);
    write_demo_inventory_and_orders(now);
    write_demo_requisitions(now);
    write_demo_entry_extras();
    write_demo_inquiry_orders(now);
    write_demo_sendmail_script(building);
    write_demo_receipts(now);
    write_demo_ledger(year_of(now));
    write_demo_net_change_extras(year_of(now));
    // A second company, "02", prints its purchase orders on pre-printed form B.
    GLO.CURRENTCODE = DemoFormBCompanyCode;
    write_demo_purchasing_setup(demo_order_count(), password_kept, DemoFormBCompany);
    write_demo_inventory_and_orders(now);
    GLO.CURRENTCODE = DemoCompanyCode;
}

} // namespace

std::string demo_company_settings_text() {
    return std::string("[Company]\nDataFolder=") + DemoDataFolder + "\nCode=" + DemoCompanyCode + "\n";
}

bool build_demo_company(const fs::path& given, const DemoHost& host) {
    if (given.empty()) throw std::runtime_error("the demo company needs a folder");
    std::error_code ec;
    const fs::path dir = fs::absolute(given, ec);
    if (ec) throw std::runtime_error("cannot use " + given.string() + ": " + ec.message());
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec))
        throw std::runtime_error(dir.string() + " is not a folder");
    // Checked before check_folder, so a built DIR answers false untouched even if it holds other
    // files.
    if (fs::is_directory(dir / DataFolderName, ec)) return false;
    if (fs::exists(dir, ec)) check_folder(dir);

    const fs::path building = dir / BuildingName;
    // Removal errors are ignored here; create_directories reports its own.
    fs::remove_all(building, ec); // what an interrupted build left
    fs::create_directories(building, ec);
    if (ec)
        throw std::runtime_error("cannot make the demo folder " + building.string() + ": " + ec.message());
    try {
        build_into(building, host);
        // If a later move fails, these files stay in DIR. check_folder admits them, and the next
        // build's rename replaces them.
        for (const char* name : InPlaceBeforeData)
            move_into_place(building / name, dir / name);
        // The data folder last: once it is there, the company is whole.
        move_into_place(building / DataFolderName, dir / DataFolderName);
    } catch (...) {
        // ec absorbs any removal error, so the original exception is the one rethrown.
        fs::remove_all(building, ec);
        throw;
    }
    fs::remove_all(building, ec);
    return true;
}

} // namespace kov::demo
