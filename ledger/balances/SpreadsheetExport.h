// The two spreadsheet exports of a range of accounts, into the flat files GLCSV and GLCSV2:
//   format A (period_ending_export): account, description, the kind's beginning balance plus its
//     net changes in fiscal order up to and with the chosen post month (all of them when the
//     account has no record for that month); a calendar month missing among those counts 0, and
//     the accounts that miss one are named in one message after the export ("Net Change record
//     missing for:");
//   format B (periods_export): account, description cut to 20, the kind's beginning balance and
//     the net change of each of the 18 fiscal periods (sort months 1-18), 0 where none.
//
// The export file is created and opened only for the export: its lines go to a new file beside
// the chosen one, which GLO:CSVNAME (GLO:CSV2NAME) names while the export runs, and which takes
// the chosen file's place at the end; the name is then put back to the data folder's
// "TMPFILE.CSV" ("TMP2FILE.CSV") however the export ends. A record that cannot be added stops
// the export with its message and the chosen file holds the lines written before it; a read of
// GL02 or GL13 that fails stops it with its message and leaves the chosen file as it was.
#pragma once

#include "ledger/balances/MonthColumns.h"
#include "platform/runtime/Str.h"

#include <string>

namespace balances {

struct SpreadsheetRequest {
    BalanceKind kind = BalanceKind::Current;
    kov::Str<15> first, last;
    int end_month = 0; // format A: the post month whose ending balance is written
    std::string file;  // the system's name of the CSV file
};

// CreateFailed: the file could not be made ("Unable to create: <file>" with the system's reason
// shown); nothing was read or written.
enum class ExportEnd { Done, CreateFailed, WriteFailed, read_failed };

// The kind the window's "Account Type:" names ("Regular" is the current balance).
BalanceKind spreadsheet_kind(std::string_view account_type);

ExportEnd period_ending_export(const SpreadsheetRequest& request);
ExportEnd periods_export(const SpreadsheetRequest& request);

} // namespace balances
