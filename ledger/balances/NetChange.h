// Net change, running balance and the spreadsheet interface.
#pragma once

#include <cstdint>
#include <string>

// Every selected account's net change of one balance kind ("Current", "Budget", "Prior Year",
// "Memo") in the twelve fiscal months, with column totals and the count of accounts listed.
void PrintNetChgRpt(std::string account_type, std::string first_account, std::string last_account,
                    std::string mask, std::string exclude_zero, std::uint16_t preview, std::string pdf_file,
                    std::string pdf, std::uint16_t create_csv, std::string csv_path);
// The same with the columns cumulated from the start of the fiscal year.
void PrintRunningBalanceRpt(std::string account_type, std::string first_account, std::string last_account,
                            std::string mask, std::string exclude_zero, std::uint16_t preview,
                            std::string pdf_file, std::string pdf, std::uint16_t create_csv,
                            std::string csv_path);

// The windows "Net Change Report" and "Running Balance Report".
void CriteriaForNetChgReport();
void CriteriaForRunningBalanceRpt();

// The window "Spreadsheet Interface": account balances to a CSV file, format A or B.
void GLSpreadsheetInterface();
