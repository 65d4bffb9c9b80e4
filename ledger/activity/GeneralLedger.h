// The general ledger report and its criteria window.
#pragma once

#include "common/ReportOutcome.h"
#include "ledger/common/AccountSelection.h"
#include "ledger/common/ReportRoute.h"

#include <cstdint>
#include <string>

namespace activity {

// The criteria of one run, as the window takes them.
struct GLCriteria {
    int first_month = 0, last_month = 0; // post months
    bool exclude = false;                // zero-balance accounts with no activity left out
    ledger::AccountSelection accounts;
    ledger::JournalSelection journals;
    bool month_subtotals = false;
    bool create_csv = false;
    std::string csv_path;
};

// The report over the criteria's post months. Reads MOD:DATEFROM, MOD:DATETO and GLO:EMAILPDF
// besides them. What the run put out.
module::ReportOutcome PrintGeneralLedgerReport(GLCriteria criteria, const ledger::ReportRoute& route);

} // namespace activity

// The same for the library's callers, the criteria one by one ("Y" and "1" for yes).
// (Exported as returning nothing.)
module::ReportOutcome PrintGeneralLedgerReport(std::uint16_t first_post_month, std::uint16_t last_post_month,
                                               std::string exclude, std::string first_account,
                                               std::string last_account, std::string mask, std::string je,
                                               std::string cr, std::string cd, std::string jc, std::string sj,
                                               std::string pj, std::string py, std::string in,
                                               std::string user, std::string month_subtotals,
                                               std::string preview, std::string pdf_file, std::string pdf,
                                               std::uint16_t create_csv, std::string csv_path);

// The window "General Ledger Report".
void CriteriaForGLReport();
