// The general ledger report and its criteria window.
#pragma once

#include "common/ReportOutcome.h"

#include <cstdint>
#include <string>

// The report over post months `first_post_month` to `last_post_month`. Reads MOD:DATEFROM,
// MOD:DATETO and GLO:EMAILPDF besides its parameters. What the run put out (exported as returning
// nothing).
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
