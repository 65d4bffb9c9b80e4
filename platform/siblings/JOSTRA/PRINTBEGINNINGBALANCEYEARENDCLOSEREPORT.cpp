// The beginning-balance report of the ledger maintenance library. It runs on a thread of its own
// (the caller does not wait), reads the chart of accounts through this thread's managers, and
// hands its pages to the previewer; Print and "Create PDF on Exit" go from there.
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/output/PageOutput.h"
#include "platform/output/Previewer.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Picture.h"
#include "platform/runtime/Report.h"
#include "platform/runtime/TempFolder.h"
#include "platform/siblings/JOSTRA/BeginningBalanceLayout.h"
#include "platform/siblings/JOSTRA/Procedures.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace jostra {

namespace {

using Amount = kov::Decimal<18, 2>;

// Strips leading and trailing spaces, so "  -12.50 " becomes "-12.50". An empty or all-space
// string gives an empty one, because find_first_not_of answers npos and substr is skipped.
std::string trimmed(std::string s) {
    const auto first = s.find_first_not_of(' ');
    const auto last = s.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// A PDF file's name as the person sees it, and where it is on this host.
struct PdfName {
    std::string name;
    std::filesystem::path path;
};

// The first free name of today: REPORTS\GL\BEGBALANCES + yymmdd + 001-999 + company + .PDF;
// an empty name when none is left or the names cannot be mapped.
PdfName FreePdfName() {
    const kov::DayNumber d = kov::today();
    char date[8];
    // Two digits each of year (modulo 100), month and day make six characters, which fit date[8]
    // with the terminator.
    std::snprintf(date, sizeof date, "%02d%02d%02d", kov::year_of(d) % 100, kov::month_of(d), kov::day_of(d));
    const std::string stem = GLO.DATADRV.clip() + "REPORTS\\GL\\BEGBALANCES" + date;
    for (int n = 1; n <= 999; ++n) {
        char counter[4];
        // n from 1 to 999 always gives three digits, so counter[4] is enough; n = 7 gives "007".
        std::snprintf(counter, sizeof counter, "%03d", n);
        // With counter 7 and company code AB the name ends in "BEGBALANCES" + yymmdd +
        // "007AB.PDF".
        const std::string name = stem + counter + GLO.CURRENTCODE.clip() + ".PDF";
        const kov::MappedPath p = kov::map_path(name);
        // A name that cannot be mapped ends the search with an empty result instead of trying the
        // next counter.
        if (!p.ok()) return {};
        std::error_code ec;
        // The error_code overload of exists answers false on failure, so a name whose check fails
        // counts as free.
        if (!std::filesystem::exists(p.path, ec)) return {name, p.path};
    }
    // All 999 names of today are taken.
    return {};
}

// Writes the pages under the first free name and reports the outcome. A missing name and a failed
// write both end in the error box, with the no-name text or write_pdf's text after the "||".
void WritePdf(const kov::PageList& pages) {
    const PdfName pdf = FreePdfName();
    std::string error = pdf.name.empty() ? "No free PDF file name is left for today." : std::string();
    if (error.empty()) {
        std::error_code ec;
        // Any error from creating REPORTS\GL is discarded, and the write is tried anyway.
        std::filesystem::create_directories(pdf.path.parent_path(), ec);
        if (kov::write_pdf(pages, pdf.path, &error)) {
            kov::MESSAGE("PDF File Created: " + pdf.name, "PDF Done", kov::MessageIcon::Information);
            return;
        }
    }
    kov::MESSAGE("The PDF file could not be written.||" + error, "PDF Error", kov::MessageIcon::Exclamation);
}

// One report run owns a temporary folder and the Report built on the shared layout inside it.
// Print fills the pages and Preview shows them; the destructor frees the pages and then removes
// the folder.
class BeginningBalanceRun {
public:
    BeginningBalanceRun()
        : folder_(kov::make_temp_subfolder("begbal-")), report_(BeginningBalanceLayout(), folder_) {}
    // Errors from remove_all go into ec instead of being thrown.
    ~BeginningBalanceRun() {
        kov::free_page_list(report_.pages());
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // The pages of every account; a read error answers its code (nothing is shown then).
    int Print() {
        // If the first GL04 record cannot be fetched, its buffer is cleared, so the company name
        // shown next comes from a cleared record instead of stale data.
        if (ACCESS.GL04.TRYFETCHFIRST() != 0) ACCESS.GL04.CLEAR();
        report_.show("?CompanyName", COM.COMPANYNAME.clip());
        report_.show("?ReportDate", kov::today());
        report_.show("?ReportTime", kov::clock_time());
        ACCESS.GL02.CLEAR();
        // The GL02 buffer is cleared before SET positions on BYACCOUNTNUMBER, so the walk starts
        // from cleared key values and TRYNEXT then goes through the accounts in that key order.
        ACCESS.GL02.SET(GL02Record::BYACCOUNTNUMBER, GL02Record::BYACCOUNTNUMBER);
        Amount debits, credits;
        for (;;) {
            const int e = ACCESS.GL02.TRYNEXT();
            // "Record not available" ends the walk. Any other non-zero code abandons the run, and
            // the caller then shows that code without a preview.
            if (e == kov::ErrRecordNotAvailable) break;
            if (e != 0) return e;
            const kov::Num balance = COA.BeginningBalance.num();
            Amount debit, credit;
            // A negative balance goes to the credit column as its magnitude, and zero or positive
            // goes to debit. For example, -250.00 shows credit 250.00 while debit stays
            // default-constructed.
            if (balance.sign() < 0)
                credit = Amount(-balance);
            else
                debit = Amount(balance);
            debits += debit.num();
            credits += credit.num();
            report_.show("?AccountNumber", COA.AccountNumber.clip());
            report_.show("?Description", COA.GLDESCRIPTION.clip());
            report_.show("?Debit", debit);
            report_.show("?Credit", credit);
            report_.print("DETAIL");
        }
        report_.show("?DebitTotal", debits);
        report_.show("?CreditTotal", credits);
        report_.print("TOTALS");
        // The out-of-balance band prints only when the totals differ. For example, debits 1000.00
        // and credits 990.00 give a difference of 10.00.
        const kov::Num difference = debits.num() - credits.num();
        if (difference.sign() != 0) {
            report_.show("?OutOfBalance", "Beginning balances are out of balance by " +
                                                  trimmed(kov::format(kov::Value(difference), "@n-18.2")));
            report_.print("OUTOFBALANCE");
        }
        // end_page closes the last page, and prepare_pages runs on the finished list before
        // Preview hands it out.
        report_.end_page();
        kov::prepare_pages(report_.pages());
        return 0;
    }

    void Preview() {
        // The previewer writes 1 here when a PDF is asked for. The PDF is written after the
        // preview returns and before any printing.
        std::int16_t create_pdf = 0;
        kov::PreviewRequest request;
        request.pages = &report_.pages();
        request.title = report_.name();
        request.create_pdf = &create_pdf;
        const int answer = kov::PRINTPREVIEW(request);
        if (create_pdf == 1) WritePdf(report_.pages());
        if (answer == kov::PreviewPrint) {
            std::string error;
            if (!kov::print_pages(report_.pages(), 1, report_.name(), &error))
                kov::MESSAGE("The report could not be printed.||" + error, "Print Error",
                             kov::MessageIcon::Exclamation);
        }
    }

private:
    // folder_ must stay declared before report_, because members initialise in declaration order
    // and report_ is constructed with folder_.
    std::filesystem::path folder_;
    kov::Report report_;
};

} // namespace

} // namespace jostra

// GL02 and GL04 stay open for the whole run and close in reverse order. The try keeps an exception
// from skipping the CLOSE calls, and the run object (pages freed, folder removed) is destroyed
// before the files close.
void PRINTBEGINNINGBALANCEYEARENDCLOSEREPORT() {
    for (FILEMANAGER* f : {&ACCESS.GL02, &ACCESS.GL04})
        f->OPEN();
    try {
        jostra::BeginningBalanceRun run;
        // A non-zero code from Print means no preview; the message shows that code.
        if (const int e = run.Print())
            kov::MESSAGE("The chart of accounts could not be read (error " + std::to_string(e) +
                             ").||The beginning-balance report was not made.",
                         "Beginning Balance Report", kov::MessageIcon::Exclamation);
        else
            run.Preview();
    } catch (const std::exception& e) {
        kov::MESSAGE(std::string("The beginning-balance report could not be made.||") + e.what(),
                     "Beginning Balance Report", kov::MessageIcon::Exclamation);
    }
    for (FILEMANAGER* f : {&ACCESS.GL04, &ACCESS.GL02})
        f->CLOSE();
}
