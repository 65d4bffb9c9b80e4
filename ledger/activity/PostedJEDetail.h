// The posted journal-entry detail report and its criteria window.
#pragma once

#include "ledger/common/ReportRoute.h"
#include "platform/runtime/Str.h"

#include <cstdint>
#include <string>

namespace activity {

// The criteria of one run, as the window holds them and the report binds them for its filter.
struct PostedJECriteria {
    kov::Str<25> PostedJEOrder;
    kov::Str<15> PostedJEAcct1;
    kov::Str<15> PostedJEAcct2;
    kov::Str<15> ExclAcct1;
    kov::Str<15> ExclAcct2;
    kov::Str<15> PostedJEMask;
    std::int32_t PostedJEDate1 = 0;
    std::int32_t PostedJEDate2 = 0;
    std::uint16_t PostedJEPM1 = 0;
    std::uint16_t PostedJEPM2 = 0;
    kov::Str<8> PostedJEBatch;
    kov::Str<40> PostedJEDesc;
    kov::Str<1> PostedJEJE, PostedJECR, PostedJECD, PostedJEIN, PostedJEPY, PostedJESJ, PostedJEPJ,
        PostedJEJC, PostedJEUser;
};

// The report orders: 1 "Account Number", 2 "Batch ID", 3 "Post Month", 4 "Journal Entry
// Description"; 0 for any other text (the report runs it as the account order).
int posted_je_order_number(std::string_view order);

// The report. Reads GLO:PostedJEAmt, MOD:CSVFILE and MOD:CSVPath besides the criteria.
void PrintPostedJEDetailRpt(const PostedJECriteria& criteria, const ledger::ReportRoute& route);

} // namespace activity

// The same for the library's callers, the criteria one by one.
void PrintPostedJEDetailRpt(std::string order, std::string first_account, std::string last_account,
                            std::string mask, std::int32_t first_date, std::int32_t last_date,
                            std::uint16_t first_post_month, std::uint16_t last_post_month, std::string batch,
                            std::string description, std::string je, std::string cr, std::string cd,
                            std::string in, std::string py, std::string sj, std::string pj, std::string jc,
                            std::string user, std::uint16_t preview, std::string pdf_file, std::string pdf,
                            std::string first_excluded, std::string last_excluded);

// The window "Posted Journal Entry Detail Report".
void CriteriaForPostedJEDetail();
