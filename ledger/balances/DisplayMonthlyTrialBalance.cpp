// The totals window of one post month. The totals are summed before the window opens; a read
// that fails shows warning 35 naming its file, and no totals are shown.
#include "resources/ledger/DisplayMonthlyTrialBalance.h"
#include "common/AccessWarnings.h"
#include "common/WindowFrame.h"
#include "ledger/balances/MonthlyTotals.h"
#include "ledger/balances/TrialBalanceRules.h"
#include "ledger/balances/TrialBalances.h"
#include "ledger/common/LedgerValues.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/ManagerLookup.h"
#include "platform/runtime/Window.h"

namespace balances {

namespace {

// Sums one post month's totals before opening and shows them read from its four Money fields.
class TotalsWindow : public module::WindowFrame {
public:
    // The post month has already passed is_post_month in DisplayMonthlyTrialBalance before this
    // window is built.
    TotalsWindow(kov::Window& w, int post_month) : WindowFrame(w, window_setup()), post_month_(post_month) {}

    Money BEGBALANCE, DEBITTOTAL, CREDITTOTAL, ENDINGBALANCE;

protected:
    static module::WindowSetup window_setup() {
        module::WindowSetup s;
        s.procedure = "DisplayMonthlyTrialBalance";
        s.help_topic = "CriteriaForDisplayMonthlyTrialBalance.htm";
        s.close_button = "?Cancel";
        s.sheet = "?CurrentTab";
        s.menu_level = true;
        return s;
    }

    void set_up() override {
        kov::Window& w = window();
        w.bind("?LOC:BEGBALANCE", kov::FieldRef(BEGBALANCE));
        w.bind("?LOC:DEBITTOTAL", kov::FieldRef(DEBITTOTAL));
        w.bind("?LOC:CREDITTOTAL", kov::FieldRef(CREDITTOTAL));
        w.bind("?LOC:ENDINGBALANCE", kov::FieldRef(ENDINGBALANCE));
    }

    void open_files() override {
        // GL01 opens through RELATE, while GL02, GL13 and GL04 open through USEFILE; close_files
        // closes them in the reverse order.
        RELATE.GL01.OPEN();
        for (FILEMANAGER* f : {&ACCESS.GL02, &ACCESS.GL13, &ACCESS.GL04})
            f->USEFILE();
    }
    void close_files() override {
        for (FILEMANAGER* f : {&ACCESS.GL04, &ACCESS.GL13, &ACCESS.GL02})
            f->CLOSE();
        RELATE.GL01.CLOSE();
    }

    int before_open() override {
        // The fiscal year end is taken only when the first GL04 fetch returns 0 and the month lies
        // in 1-12. For example, 6 gives 6, while 0 or 13 leave 12.
        int fiscal_end = 12;
        if (ACCESS.GL04.TRYFETCHFIRST() == 0 && COM.FiscalYearEndMonth >= 1 && COM.FiscalYearEndMonth <= 12)
            fiscal_end = COM.FiscalYearEndMonth;
        const MonthlyTotals t = sum_monthly_totals(post_month_, fiscal_end);
        if (t.error) {
            // In the driver's words and code when it failed, as every report shows a read error.
            const FILEMANAGER* file = kov::file_manager(t.file);
            module::ShowAccessWarningForFile(module::RecordRetrievalWarning, t.file,
                                             file ? module::last_file_error(*file, t.error)
                                                  : module::FileAccessError{t.error, {}, 0});
            // Cancelled before opening: the window never shows, and no totals are set.
            return kov::RequestCancelled;
        }
        BEGBALANCE = t.beginning;
        DEBITTOTAL = t.debits;
        CREDITTOTAL = t.credits;
        ENDINGBALANCE = t.ending;
        return 0;
    }

    void after_open() override {
        std::string title = ledger::post_month_title(post_month_);
        // Only the first 10 characters of the title are kept; a 14-character title loses its last
        // 4.
        if (title.size() > 10) title.resize(10);
        window().set_caption("Monthly Trial Balance Totals for " + title);
        window().display();
    }

private:
    int post_month_;
};

} // namespace

} // namespace balances

void DisplayMonthlyTrialBalance(std::uint16_t post_month) {
    // Checked again here, because any caller can pass a month. An invalid month shows the warning,
    // clears GLOBALREQUEST and answers Cancelled without building a window.
    if (!ledger::is_post_month(post_month)) {
        GLOBALREQUEST = 0;
        balances::show_post_month_not_valid(post_month);
        GLOBALRESPONSE = kov::RequestCancelled;
        return;
    }
    kov::Window w(balances::DisplayMonthlyTrialBalanceWindow());
    balances::TotalsWindow ThisWindow(w, post_month);
    GLOBALRESPONSE = ThisWindow.RUN();
}
