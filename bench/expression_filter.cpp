// Per-record filter evaluation: how long the evaluator takes for the filters a ledger report
// cannot hand to the database, over a million detail lines held in one record buffer.
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Expression.h"
#include "platform/runtime/Str.h"

#include <chrono>
#include <cstdio>

int main() {
    kov::Str<15> account;
    kov::Str<2> source;
    kov::Decimal<13, 2> amount;
    long date = 0;
    kov::Str<15> acct1("1000"), acct2("1999");
    long date1 = 81000, date2 = 82000;
    kov::Decimal<11, 2> wanted(kov::Num::from_scaled(12550, 2));
    kov::Bindings b;
    b.bind("COA:AccountNumber", account);
    b.bind("DTL:JESource", source);
    b.bind("DTL:TransAmount", amount);
    b.bind("DTL:TransactionDate", date);
    b.bind("LOC:PostedJEAcct1", acct1);
    b.bind("LOC:PostedJEAcct2", acct2);
    b.bind("LOC:PostedJEDate1", date1);
    b.bind("LOC:PostedJEDate2", date2);
    b.bind("GLO:PostedJEAmt", wanted);

    const char* filters[] = {
        "(DTL:JESource = 'JE' OR DTL:JESource = 'CR' OR DTL:JESource = 'J1' OR DTL:JESource = 'J9')",
        "(COA:AccountNumber >= LOC:PostedJEAcct1 and COA:AccountNumber <= LOC:PostedJEAcct2) AND "
        "(DTL:TransactionDate >= LOC:PostedJEDate1 and DTL:TransactionDate <= LOC:PostedJEDate2) AND "
        "(ABS(DTL:TransAmount) = GLO:PostedJEAmt)",
    };
    const char* codes[] = {"JE", "CR", "CD", "J1", "J5", "IN"};
    constexpr int Records = 1000000;
    for (const char* text : filters) {
        auto parsed = kov::parse_expression(text);
        if (!parsed.ok) {
            std::printf("parse error: %s\n", parsed.error.c_str());
            return 1;
        }
        long passed = 0;
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < Records; ++i) {
            account = std::to_string(1000 + i % 2000);
            source = codes[i % 6];
            amount = kov::Num::from_scaled((i % 3 == 0 ? -1 : 1) * (12000 + i % 1000), 2);
            date = 80000 + i % 3000;
            passed += kov::passes(parsed.expr, b) ? 1 : 0;
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%-60.60s %8.0f ns/record, %ld of %d passed\n", text, seconds * 1e9 / Records, passed,
                    Records);
    }
    return 0;
}
