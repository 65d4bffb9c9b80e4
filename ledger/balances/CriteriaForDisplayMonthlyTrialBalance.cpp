// The window "Display Monthly Trial Balance Report": OK shows the totals of the post month and
// comes back here; "Check Beginning Balances" starts the ledger maintenance library's
// beginning-balance report on a thread of its own and does not wait for it.
#include "resources/ledger/CriteriaForDisplayMonthlyTrialBalance.h"
#include "common/WindowFrame.h"
#include "ledger/balances/TrialBalanceRules.h"
#include "ledger/balances/TrialBalances.h"
#include "platform/global/Globals.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Window.h"
#include "platform/siblings/Siblings.h"

namespace balances {

namespace {

class PostMonthWindow : public module::WindowFrame {
public:
    explicit PostMonthWindow(kov::Window& w) : WindowFrame(w, window_setup()) {}

    std::uint16_t POSTMONTH = 0;

protected:
    static module::WindowSetup window_setup() {
        module::WindowSetup s;
        s.procedure = "CriteriaForDisplayMonthlyTrialBalance";
        s.help_topic = "Display_Monthly_Trial_Balance_Totals.htm";
        s.close_button = "?Cancel";
        s.first_field = "?LOC:POSTMONTH";
        s.sheet = "?CurrentTab";
        s.menu_level = true;
        s.navigable_buttons = {"?CheckBegBal"};
        return s;
    }

    void set_up() override { window().bind("?LOC:POSTMONTH", kov::FieldRef(POSTMONTH)); }

    int before_open() override {
        POSTMONTH = static_cast<std::uint16_t>(kov::month_of(kov::today()));
        return 0;
    }

    int TAKEACCEPTED() override {
        const int f = FIELD();
        if (is(f, "?LOC:POSTMONTH") && !ledger::is_post_month(POSTMONTH)) {
            refuse_post_month();
            return Level.Notify;
        }
        if (is(f, "?OK")) {
            UPDATE();
            // Whatever got into the field, a month outside 1-18 is not shown.
            if (!ledger::is_post_month(POSTMONTH)) {
                refuse_post_month();
                return Level.Notify;
            }
            DisplayMonthlyTrialBalance(POSTMONTH);
            return Level.Benign;
        }
        if (is(f, "?CheckBegBal")) {
            STARTSIBLING(kov_exports_JOSTRA()->function<void()>("PRINTBEGINNINGBALANCEYEARENDCLOSEREPORT"));
            window().display();
            return Level.Benign;
        }
        return WindowFrame::TAKEACCEPTED();
    }

private:
    void refuse_post_month() {
        show_post_month_not_valid(POSTMONTH);
        window().select("?LOC:POSTMONTH");
        window().control("?LOC:POSTMONTH").changed = true;
    }
};

} // namespace

} // namespace balances

void CriteriaForDisplayMonthlyTrialBalance() {
    kov::Window w(balances::CriteriaForDisplayMonthlyTrialBalanceWindow());
    balances::PostMonthWindow ThisWindow(w);
    GLOBALRESPONSE = ThisWindow.RUN();
}
