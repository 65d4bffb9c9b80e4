// How every window that writes a report as a PDF names the file: the data folder's report area,
// an 11-character report stem, today's date (yymmdd), a three-digit counter and the company code,
// e.g. K:\KOVT7DAT\REPORTS\PO\PURCHASEORD21030500101.PDF.
//
// Each such window owns one ReportFileName for its stem. The name it makes is reserved: the file
// is created, empty, before the name is handed out, so two clerks making a PDF of the same report
// on the same day never get the same name. The PDF writer replaces the empty file; a run that
// writes no PDF removes it (release_pdf_reservation).
#pragma once

#include "common/ReportOutcome.h"
#include "platform/runtime/Str.h"

#include <functional>
#include <string_view>

namespace module {

// A report stem and the area of the data folder its PDF files go to.
struct ReportNameRule {
    std::string_view stem; // 11 characters
    std::string_view area; // "REPORTS\PO\" or "REPORTS\GL\"
};

// The rule of a window that names PDF files ("CriteriaForGLReport"); nullptr for any other.
const ReportNameRule* report_name_rule_for(std::string_view window);

// Today's date as the text parts the name is made of.
struct TodayDateParts {
    kov::Str<2> month;      // "03"
    kov::Str<2> day;        // "05"
    kov::Str<4> year;       // "2021"
    kov::Str<2> short_year; // "21"
};

class ReportFileName {
public:
    // Throws std::invalid_argument for a window that has no rule.
    explicit ReportFileName(std::string_view window);
    explicit ReportFileName(ReportNameRule rule) : rule_(rule) {}

    const ReportNameRule& rule() const { return rule_; }
    const TodayDateParts& date_parts() const { return parts_; }

    // Fills the date parts from today's date. Never fails (0).
    int GetTodayDateParts();
    // Puts the first free name into `target` and reserves it. 0 on success; non-zero, after
    // telling the person why, when all 999 names of the day are taken or the report folder
    // cannot be made or written. The report folder is created when missing.
    int MakePdfFileName(kov::Str<60>& target);

private:
    ReportNameRule rule_;
    TodayDateParts parts_;
};

// Removes the reservation `MakePdfFileName` made when it is still empty (no PDF was written into
// it); a file with content is never touched.
void release_pdf_reservation(std::string_view pdf_file);

// Runs `report` into the name `reserved` that MakePdfFileName made, and releases the name when
// the run wrote no PDF into it: its report never started (the record gone meanwhile), was
// cancelled, or failed. The run's outcome is answered as it came.
ReportOutcome run_into_reserved_pdf(std::string_view reserved, const std::function<ReportOutcome()>& report);

} // namespace module
