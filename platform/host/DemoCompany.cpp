#include "platform/host/DemoCompany.h"

#include "demo/DemoCompany.h"
#include "demo/DemoCompanyInquiry.h"
#include "platform/host/DemoCompanyLogo.h"
#include "platform/host/SignOn.h"
#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/SharedLibrary.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kov::host {

namespace fs = std::filesystem;

std::string demo_settings_text(const fs::path& dir) {
    // Folders relative to this file, so the demo folder can be moved as a whole.
    return "; Settings of the demo company made by suite --demo.\n"
           "[Drives]\n"
           "K=.\n"
           "[Folders]\n"
           "Ini=.\n"
           "Help=help\n"
           "Temp=tmp\n"
           "[Mail]\n"
           "; Messages go to the demo's outbox/ folder; Compose=xdg-email hands them to the desktop's\n"
           "; mail client instead, and Sendmail=/usr/sbin/sendmail sends what the range run mails.\n"
           "Compose=" +
           (dir / demo::DemoMailScript).string() +
           "\n"
           "Sendmail=" +
           (dir / demo::DemoSendmailScript).string() + "\n" + demo::demo_company_settings_text();
}

namespace {

// Holds the demo folder for one process at a time: a second suite started on the same new
// folder waits here while the first builds the company, then finds it built.
class FolderHold {
public:
    FolderHold(const fs::path& dir, const std::string& shown) {
        fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0)
            throw std::runtime_error("cannot open the folder " + shown + ": " + std::strerror(errno));
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
        std::fprintf(stderr, "suite: another suite is building the demo company in %s; waiting for it\n",
                     shown.c_str());
        while (::flock(fd_, LOCK_EX) != 0)
            if (errno != EINTR)
                throw std::runtime_error("cannot wait for the folder " + shown + ": " + std::strerror(errno));
    }
    ~FolderHold() { ::close(fd_); } // closing lets the lock go
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

private:
    int fd_ = -1;
};

// Gives the demo's help folder the pages the suite ships (the "help" folder beside the suite),
// adding those it lacks; a page someone changed there stays as it is. Help is no reason not to
// start: a page that cannot be copied is left out.
void copy_help_pages(const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    for (fs::directory_iterator it(executable_folder() / "help", ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code copy_ec;
        if (it->is_regular_file(copy_ec))
            fs::copy_file(it->path(), to / it->path().filename(), fs::copy_options::skip_existing, copy_ec);
    }
}

} // namespace

fs::path prepare_demo_company(const fs::path& given) {
    // Messages name the folder as the person gave it.
    const std::string shown = given.string();
    if (given.empty())
        throw std::runtime_error("--demo \"\" names no folder: give the folder of the demo company");
    std::error_code ec;
    fs::path dir = fs::absolute(given, ec);
    if (ec) throw std::runtime_error("cannot use " + shown + ": " + ec.message());
    fs::path settings = dir / "suite.ini";
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec))
        throw std::runtime_error(shown + " is not a folder: give a new or empty folder for the demo company");
    fs::create_directories(dir, ec);
    if (ec) throw std::runtime_error("cannot make the folder " + shown + ": " + ec.message());
    FolderHold hold(dir, shown);
    if (!fs::exists(settings, ec)) {
        if (::access(dir.c_str(), W_OK) != 0)
            throw std::runtime_error("cannot write in the folder " + shown + ": " + std::strerror(errno) +
                                     ": give a folder you may write in");
        // The company first: a build that fails leaves the folder as empty as it found it.
        demo::build_demo_company(dir, {write_demo_logo, password_form});
        fs::create_directories(dir / "help", ec);
        if (!ec) fs::create_directories(dir / "tmp", ec);
        if (ec) throw std::runtime_error("cannot make the demo folders in " + shown + ": " + ec.message());
        // Written whole or not at all, through an exclusive temporary file beside it.
        try {
            replace_file(settings, demo_settings_text(dir));
        } catch (const FileReplacementError& e) {
            throw std::runtime_error("cannot write the settings file in " + shown + ": " + e.what());
        }
    }
    copy_help_pages(dir / "help");
    ::setenv("KOV_SUITE_SETTINGS", settings.c_str(), 1);
    reload_suite_settings();
    return settings;
}

} // namespace kov::host
