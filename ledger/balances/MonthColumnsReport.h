// The net change report and the running balance report are one report: every selected account
// of the chart with twelve fiscal-month columns of one balance kind, taken from its net-change
// records, with column totals and a count of the accounts listed. The running balance shows the
// columns cumulated. What differs between the two is data: an instance below.
#pragma once

#include "platform/runtime/ReportDeclaration.h"

#include <array>
#include <cstdint>
#include <string>

namespace balances {

struct MonthColumnsInstance {
    const char* procedure;             // "PrintNetChgRpt": the error handler's name, the report's title
    const char* first_name;            // the names the range filter binds: "LOC:NetChgRptAcct1"
    const char* last_name;             //   and "LOC:NetChgRptAcct2"
    std::array<const char*, 4> titles; // LOC:TITLE3 by kind: Current, Budget, Prior Year, Memo
    bool cumulative;                   // RotateMonthColumns sums the columns from the first
    const kov::ReportDeclaration& (*layout)();
};

// The parameters of PrintNetChgRpt and PrintRunningBalanceRpt, in call order.
struct MonthColumnsRequest {
    std::string kind, first_account, last_account, mask, exclude_zero;
    std::uint16_t preview = 0;
    std::string pdf_file, pdf;
    std::uint16_t create_csv = 0;
    std::string csv_path;
};

void run_month_columns_report(const MonthColumnsInstance& instance, MonthColumnsRequest request);

} // namespace balances
