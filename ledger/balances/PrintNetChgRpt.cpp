// The two instances of the month-columns report: net change and running balance.
#include "resources/ledger/PrintNetChgRpt.h"
#include "ledger/balances/MonthColumnsReport.h"
#include "ledger/balances/NetChange.h"

namespace balances {

const MonthColumnsInstance NetChangeInstance{
    "PrintNetChgRpt",
    "LOC:NetChgRptAcct1",
    "LOC:NetChgRptAcct2",
    {"Current Net Change Report", "Budget Net Change Report", "Prior Year Net Change Report",
     "Memo Net Change Report"},
    false,
    &PrintNetChgRptReport,
};

const MonthColumnsInstance RunningBalanceInstance{
    "PrintRunningBalanceRpt",
    "LOC:RunBalRptAcct1",
    "LOC:RunBalRptAcct2",
    {"Current Running Balance Report", "Budget Running Balance Report", "Prior Year Running Balance Report",
     "Memo Running Balance Report"},
    true,
    &PrintRunningBalanceRptReport,
};

} // namespace balances

void PrintNetChgRpt(std::string account_type, std::string first_account, std::string last_account,
                    std::string mask, std::string exclude_zero, std::uint16_t preview, std::string pdf_file,
                    std::string pdf, std::uint16_t create_csv, std::string csv_path) {
    balances::run_month_columns_report(balances::NetChangeInstance,
                                       {account_type, first_account, last_account, mask, exclude_zero,
                                        preview, pdf_file, pdf, create_csv, csv_path});
}

void PrintRunningBalanceRpt(std::string account_type, std::string first_account, std::string last_account,
                            std::string mask, std::string exclude_zero, std::uint16_t preview,
                            std::string pdf_file, std::string pdf, std::uint16_t create_csv,
                            std::string csv_path) {
    balances::run_month_columns_report(balances::RunningBalanceInstance,
                                       {account_type, first_account, last_account, mask, exclude_zero,
                                        preview, pdf_file, pdf, create_csv, csv_path});
}
