/*
 * Maps a window to its report stem and area, builds dated PDF names from them, and reserves each
 * name by creating the file empty. GetTodayDateParts must run before MakePdfFileName, because the
 * name is read from parts_. release_pdf_reservation deletes a reserved file that is still empty.
 * run_into_reserved_pdf wraps a report run with that release.
 */
#include "common/ReportFileName.h"

#include "platform/global/Globals.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Paths.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace module {

namespace {

struct WindowRule {
    std::string_view window;
    ReportNameRule rule;
};

constexpr std::string_view PoArea = "REPORTS\\PO\\";
constexpr std::string_view GlArea = "REPORTS\\GL\\";

// Lookup is an exact, case-sensitive match on the window name, so a name that differs only in case
// gets no rule. Several PO windows share the PURCHASEORD stem and therefore share one daily
// counter.
constexpr std::array<WindowRule, 13> Rules{{
    {"CriteriaForPrintingPOEmail", {"PURCHASEORD", PoArea}},
    {"CriteriaForPrintingPO", {"PURCHASEORD", PoArea}},
    {"CriteriaForReprintOrEmailPORange", {"PURCHASEORD", PoArea}},
    {"CriteriaForPrintingPOfromInquiryEmail", {"PURCHASEORD", PoArea}},
    {"CriteriaForPrintingPOfromInquiry", {"PURCHASEORD", PoArea}},
    {"CriteriaForPrintingGeneratedPOs", {"GENPURCHORD", PoArea}},
    {"PurgePurchaseOrders", {"PURORDPURGE", PoArea}},
    {"CriteriaForGLReport", {"MYGENLEDGER", GlArea}},
    {"CriteriaForPostedJEDetail", {"POSTEDJEDTL", GlArea}},
    {"CriteriaForMonthlyTrialBalance", {"MONTRIALBAL", GlArea}},
    {"CriteriaForWorkingTrialBalance", {"WRKTRIALBAL", GlArea}},
    {"CriteriaForNetChgReport", {"COANETCHANG", GlArea}},
    {"CriteriaForRunningBalanceRpt", {"RUNGBALANCE", GlArea}},
}};

constexpr int LastCounter = 999;

// For month 3 this gives "03". The n % 100 keeps the result at two digits.
std::string two_digits(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n % 100);
    return b;
}

void tell(std::string_view text, std::string_view caption) {
    kov::MESSAGE(text, caption, kov::MessageIcon::Information, kov::BUTTON_OK);
}

} // namespace

const ReportNameRule* report_name_rule_for(std::string_view window) {
    for (const WindowRule& r : Rules)
        if (r.window == window) return &r.rule;
    return nullptr;
}

ReportFileName::ReportFileName(std::string_view window) {
    const ReportNameRule* rule = report_name_rule_for(window);
    if (!rule) throw std::invalid_argument("no PDF file name rule for window " + std::string(window));
    rule_ = *rule;
}

int ReportFileName::GetTodayDateParts() {
    kov::Ymd d = kov::ymd_of(kov::today());
    char year[8];
    std::snprintf(year, sizeof year, "%04d", d.year);
    parts_.month = two_digits(d.month);
    parts_.day = two_digits(d.day);
    parts_.year = year;
    // The year "2021" gives "21".
    parts_.short_year = std::string_view(year).substr(2, 2);
    return 0;
}

int ReportFileName::MakePdfFileName(kov::Str<60>& target) {
    // The data folder and the company code become part of the name: neither may lead elsewhere.
    for (const std::string& refusal : {kov::folder_refusal(GLO.DATADRV.view(), "The data folder"),
                                       kov::name_part_refusal(GLO.CURRENTCODE.view(), "The company code")}) {
        // An empty refusal means the part passed its check.
        if (refusal.empty()) continue;
        target = "";
        tell(refusal, "PDF File Name");
        return 1;
    }
    const std::string folder = std::string(kov::clip(GLO.DATADRV.view())) + std::string(rule_.area);
    kov::MappedPath host_folder = kov::map_path(folder);
    if (!host_folder.ok()) {
        tell("The report folder " + folder + " cannot be found: " + host_folder.error, "PDF File Name");
        return 1;
    }
    std::error_code ec;
    // The error_code overload does not throw, and a folder that already exists is not an error.
    std::filesystem::create_directories(host_folder.path, ec);
    if (ec) {
        tell("The report folder " + folder + " cannot be created: " + ec.message(), "PDF File Name");
        return 1;
    }
    // The counter is formatted "%03d", so LastCounter = 999 is the largest value that keeps three
    // digits.
    for (int counter = 1; counter <= LastCounter; ++counter) {
        char number[8];
        std::snprintf(number, sizeof number, "%03d", counter);
        // For example, PURCHASEORD + "21" + "03" + "05" + "001" + the company code + ".PDF".
        std::string name = folder + std::string(rule_.stem) + std::string(parts_.short_year.view()) +
                           std::string(parts_.month.view()) + std::string(parts_.day.view()) + number +
                           std::string(kov::clip(GLO.CURRENTCODE.view())) + ".PDF";
        target = name;
        // The mapping matches a name that differs only in case, so such a file counts as taken.
        kov::MappedPath file = kov::map_path(kov::clip(target.view()));
        if (!file.ok()) {
            tell("The PDF file " + name + " cannot be named: " + file.error, "PDF File Name");
            return 1;
        }
        // With O_EXCL, creating and checking for an existing file happen in one step: a file
        // already there makes the call fail with EEXIST, so two runs cannot both get the same
        // name. The descriptor is closed at once because the empty file itself is the reservation.
        int fd = ::open(file.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return 0;
        }
        // Any error other than EEXIST ends the search instead of trying the next number.
        if (errno != EEXIST) {
            tell("The PDF file " + name + " cannot be created: " + std::strerror(errno), "PDF File Name");
            target = "";
            return 1;
        }
    }
    // Reached only when all 999 numbers of the day are taken.
    target = "";
    tell("You Have 999 reports with this name. Erase/Move some and try again.", "Max Reached");
    return 1;
}

void release_pdf_reservation(std::string_view pdf_file) {
    std::string_view name = kov::clip(pdf_file);
    if (name.empty()) return;
    kov::MappedPath file = kov::map_path(name);
    if (!file.ok()) return;
    std::error_code ec;
    // The !ec check keeps a file_size failure from counting as an empty file. Only an empty
    // regular file is removed, so a written PDF survives.
    if (std::filesystem::is_regular_file(file.path, ec) && std::filesystem::file_size(file.path, ec) == 0 &&
        !ec)
        std::filesystem::remove(file.path, ec);
}

ReportOutcome run_into_reserved_pdf(std::string_view reserved, const std::function<ReportOutcome()>& report) {
    // The name is copied before the run, so the release removes the name that was reserved.
    const std::string name(kov::clip(reserved)); // kept: the run may change what `reserved` shows
    ReportOutcome out = report();
    if (!out.pdf_written) release_pdf_reservation(name);
    return out;
}

} // namespace module
