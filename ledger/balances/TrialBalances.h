// The trial balances: the monthly totals on screen, the monthly and the working trial balance and
// their criteria windows.
#pragma once

#include "common/ReportOutcome.h"

#include <cstdint>
#include <string>

// One post month: start balance, the month's debits and credits and the ending balance of every
// selected account, and four grand totals. The journal flags come in the order JE, CR, CD, IN,
// PY, SJ, PJ, JC, User. Reads GLO:EMAILPDF besides its parameters. What the run put out (exported
// as returning nothing).
module::ReportOutcome PrintMonthlyTrialBalance(std::uint16_t post_month, std::string exclude_zero,
                                               std::string first_account, std::string last_account,
                                               std::string mask, std::string je, std::string cr,
                                               std::string cd, std::string in, std::string py, std::string sj,
                                               std::string pj, std::string jc, std::string user,
                                               std::uint16_t preview, std::uint16_t year,
                                               std::string pdf_file, std::string pdf,
                                               std::uint16_t create_csv, std::string csv_path);

// The window "Monthly Trial Balance Report".
void CriteriaForMonthlyTrialBalance();

// One post month: every selected account's ending balance in a debit or a credit column, the
// totals of both. The journal flags come in the order JE, CR, CD, IN, PY, SJ, PJ, JC, User.
void PrintWorkingTrialBalance(std::uint16_t post_month, std::string exclude_zero, std::string first_account,
                              std::string last_account, std::string mask, std::string je, std::string cr,
                              std::string cd, std::string in, std::string py, std::string sj, std::string pj,
                              std::string jc, std::string user, std::uint16_t preview, std::uint16_t year,
                              std::string pdf_file, std::string pdf);

// The window "Working Trial Balance Report".
void CriteriaForWorkingTrialBalance();

// The window "Display Monthly Trial Balance Report": the post month to show, and the
// beginning-balance check of the ledger maintenance library on a thread of its own.
void CriteriaForDisplayMonthlyTrialBalance();
// The totals window of one post month: beginning balance, debits, credits and ending balance of
// the whole ledger.
void DisplayMonthlyTrialBalance(std::uint16_t post_month);
