#include "ledger/balances/SpreadsheetExport.h"

#include "common/AccessWarnings.h"
#include "ledger/common/StartOfMonthBalance.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Paths.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace balances {

namespace {

void show_write_failed(int code) {
    kov::MESSAGE("Unable to Write to File. It May Already Be Open. Error Code = " + std::to_string(code));
}

void show_read_failed(FILEMANAGER& file, int code) {
    module::ShowAccessWarningForFile(module::RecordRetrievalWarning, file.name(),
                                     module::last_file_error(file, code));
}

// Puts the name variable back when the export ends, however it ends.
class ExportName {
public:
    ExportName(kov::Str<50>& name, const char* temporary) : name_(name), temporary_(temporary) {}
    ~ExportName() { name_ = GLO.DATADRV.clip() + temporary_; }
    ExportName(const ExportName&) = delete;
    ExportName& operator=(const ExportName&) = delete;

private:
    kov::Str<50>& name_;
    const char* temporary_;
};

// The account's records in sort-month order, from sort month 1, at most 18; `take` answers
// whether to go on. 0, or the code of a read that failed other than at the end of the records.
int read_sort_months(std::string_view account, const std::function<bool()>& take) {
    ACCESS.GL13.CLEAR();
    BAL.AccountNumber = account;
    BAL.SortMonth = 1;
    ACCESS.GL13.SETRANGE(GL13Record::BYACCOUNTNUMBERSORTMONTH, 1);
    for (int read = 0; read < 18; ++read) {
        const int e = ACCESS.GL13.TRYNEXT();
        if (e == kov::ErrRecordNotAvailable) return 0;
        if (e != 0) return e;
        if (BAL.AccountNumber != account) return 0;
        if (!take()) return 0;
    }
    return 0;
}

void show_create_failed(const SpreadsheetRequest& r, const std::string& reason) {
    kov::MESSAGE("Unable to create: " + r.file + "||" + reason, "File Creation Error!",
                 kov::MessageIcon::Exclamation);
}

// The rows go to a new file beside the chosen one, which takes its place only at the end: a read
// that fails leaves the chosen file as it was.
std::unique_ptr<kov::FileReplacement> make_rows_file(const SpreadsheetRequest& r) {
    const kov::MappedPath mapped = kov::map_path(r.file);
    if (!mapped.ok()) {
        show_create_failed(r, mapped.error);
        return nullptr;
    }
    try {
        return std::make_unique<kov::FileReplacement>(mapped.path);
    } catch (const kov::FileReplacementError& e) {
        show_create_failed(r, e.reason());
        return nullptr;
    }
}

// Creates and opens the export file (`name` names it meanwhile), walks the range, adds one record
// per account (`fill` fills the buffer and answers a read error of GL13, or 0) and closes the
// file. Its rows replace the chosen file unless a read failed; a record that could not be added
// leaves those before it.
ExportEnd run_export(FILEMANAGER& out, kov::Str<50>& name, const SpreadsheetRequest& r,
                     const std::function<int()>& fill) {
    out.CLOSE(); // the window keeps no export file open; a stray one is closed first
    const std::unique_ptr<kov::FileReplacement> rows = make_rows_file(r);
    if (!rows) return ExportEnd::CreateFailed;
    name = rows->open_name();
    int e = out.CREATE();
    if (e != 0) {
        show_create_failed(r, out.ERROR());
        return ExportEnd::CreateFailed;
    }
    e = out.OPEN();
    if (e != 0) {
        show_write_failed(e);
        return ExportEnd::WriteFailed;
    }
    ExportEnd end = ExportEnd::Done;
    ACCESS.GL02.CLEAR();
    COA.AccountNumber = r.first;
    ACCESS.GL02.SET(GL02Record::BYACCOUNTNUMBER, GL02Record::BYACCOUNTNUMBER);
    for (;;) {
        e = ACCESS.GL02.TRYNEXT();
        if (e == kov::ErrRecordNotAvailable) break;
        if (e != 0) {
            show_read_failed(ACCESS.GL02, e);
            end = ExportEnd::read_failed;
            break;
        }
        if (COA.AccountNumber > r.last) break;
        if (int read = fill()) {
            show_read_failed(ACCESS.GL13, read);
            end = ExportEnd::read_failed;
            break;
        }
        if (int w = out.TRYINSERT()) {
            show_write_failed(w);
            end = ExportEnd::WriteFailed;
            break;
        }
    }
    if (int c = out.CLOSE(); c != 0 && end == ExportEnd::Done) {
        show_write_failed(c);
        end = ExportEnd::WriteFailed;
    }
    if (end == ExportEnd::read_failed) return end; // dropped: the chosen file stays as it was
    try {
        rows->commit();
    } catch (const kov::FileReplacementError&) {
        if (end == ExportEnd::Done) show_write_failed(kov::ErrFileSystem);
        end = ExportEnd::WriteFailed;
    }
    return end;
}

} // namespace

BalanceKind spreadsheet_kind(std::string_view account_type) {
    return kov::clip(account_type) == "Regular" ? BalanceKind::Current : kind_of(account_type);
}

ExportEnd period_ending_export(const SpreadsheetRequest& r) {
    ExportName name(GLO.CSVNAME, "TMPFILE.CSV");
    std::vector<std::string> missing_for; // said once, after the export
    const ExportEnd end = run_export(ACCESS.GLCSV, GLO.CSVNAME, r, [&r, &missing_for] {
        const std::string account = COA.AccountNumber.clip();
        Money balance = kind_beginning_balance(r.kind, COA);
        bool reached = false;
        int last_sort = 12; // the fiscal months the balance covers (all twelve without the chosen one)
        std::array<bool, 13> seen{};
        const int e = read_sort_months(account, [&] {
            balance += kind_amount(r.kind, BAL);
            if (BAL.SortMonth >= 1 && BAL.SortMonth <= 12) seen[BAL.SortMonth] = true;
            reached = BAL.PostMonth == r.end_month;
            if (reached) last_sort = std::min<int>(BAL.SortMonth, 12);
            return !reached;
        });
        if (e) return e;
        // A month of 1-12 the balance should hold but has no record is said once for the account.
        bool missing = false;
        for (int k = 1; k <= last_sort; ++k)
            missing = missing || !seen[k];
        if (missing) missing_for.push_back(account);
        ACCESS.GLCSV.CLEAR();
        CSV.AccountNumber = COA.AccountNumber;
        CSV.Description = COA.GLDESCRIPTION;
        CSV.Balance = balance.num();
        return 0;
    });
    ledger::show_net_change_missing(missing_for);
    return end;
}

ExportEnd periods_export(const SpreadsheetRequest& r) {
    ExportName name(GLO.CSV2NAME, "TMP2FILE.CSV");
    return run_export(ACCESS.GLCSV2, GLO.CSV2NAME, r, [&r] {
        const std::string account = COA.AccountNumber.clip();
        ACCESS.GLCSV2.CLEAR();
        CSV2.AccountNumber = COA.AccountNumber;
        CSV2.Description = COA.GLDESCRIPTION.view();
        CSV2.BeginningBalance = kind_beginning_balance(r.kind, COA);
        const std::array<kov::PDec<15, 2>*, 18> periods{
            &CSV2.Period1,  &CSV2.Period2,  &CSV2.Period3,  &CSV2.Period4,  &CSV2.Period5,  &CSV2.Period6,
            &CSV2.Period7,  &CSV2.Period8,  &CSV2.Period9,  &CSV2.Period10, &CSV2.Period11, &CSV2.Period12,
            &CSV2.Period13, &CSV2.Period14, &CSV2.Period15, &CSV2.Period16, &CSV2.Period17, &CSV2.Period18};
        return read_sort_months(account, [&] {
            // A sort month outside 1-18 has no period: it places nothing.
            const int k = BAL.SortMonth;
            if (k >= 1 && k <= 18) *periods[k - 1] = kind_amount(r.kind, BAL);
            return true;
        });
    });
}

} // namespace balances
